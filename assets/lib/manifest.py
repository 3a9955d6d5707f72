"""Reads assets/<area>/manifest.toml files into flat lists of entries that know their file and line.

A manifest holds arrays of tables, one array per kind ([[picture]], [[sheet]], ...). An entry with `pattern`
and `range = [first, last]` (inclusive) or `values = [...]` stands for one entry per number; each copy gets
`name = pattern % number` and `index = number`.
"""
import re
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

HEADER = re.compile(r"^\s*\[\[\s*([A-Za-z_][A-Za-z0-9_]*)\s*\]\]")


class ManifestError(Exception):
    """A problem in a manifest, already formatted as "file:line: message"."""


@dataclass
class Entry:
    kind: str
    data: dict
    area: str
    manifest: str  # path relative to the repository, e.g. "assets/common/manifest.toml"
    line: int
    members: list = field(default_factory=list)  # pictures packed into this sheet

    @property
    def name(self):
        return self.data["name"]

    def where(self):
        return f"{self.manifest}:{self.line}"


def header_lines(text):
    """Line numbers of the [[kind]] headers, per kind, in file order."""
    lines = {}
    for number, line in enumerate(text.splitlines(), start=1):
        match = HEADER.match(line)
        if match:
            lines.setdefault(match.group(1), []).append(number)
    return lines


def pattern_numbers(data, where):
    if "values" in data:
        return list(data["values"])
    bounds = data.get("range")
    if not (isinstance(bounds, list) and len(bounds) == 2 and all(isinstance(b, int) for b in bounds)):
        raise ManifestError(f"{where}: a pattern needs range = [first, last] or values = [...]")
    return list(range(bounds[0], bounds[1] + 1))


def expand(data, where):
    """One entry per name: a pattern entry becomes one copy per number."""
    if "pattern" not in data:
        if "name" not in data:
            raise ManifestError(f"{where}: an entry needs a name (or a pattern)")
        return [data]
    copies = []
    for number in pattern_numbers(data, where):
        copy = {k: v for k, v in data.items() if k not in ("pattern", "range", "values")}
        try:
            copy["name"] = data["pattern"] % number
        except (TypeError, ValueError) as error:
            raise ManifestError(f"{where}: bad pattern {data['pattern']!r}: {error}") from None
        copy["index"] = number
        copies.append(copy)
    return copies


def load_manifest(path, assets_dir):
    """All entries of one manifest, expanded, in file order per kind."""
    path = Path(path)
    rel = path.relative_to(Path(assets_dir).parent).as_posix()
    text = path.read_text(encoding="utf-8")
    try:
        doc = tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        line = re.search(r"line (\d+)", str(error))
        raise ManifestError(f"{rel}:{line.group(1) if line else 1}: {error}") from None
    lines = header_lines(text)
    area = path.parent.name
    entries = []
    for kind, tables in doc.items():
        if not isinstance(tables, list) or not all(isinstance(t, dict) for t in tables):
            raise ManifestError(f"{rel}:1: '{kind}' is not a list of [[{kind}]] entries")
        kind_lines = lines.get(kind, [])
        for position, table in enumerate(tables):
            line = kind_lines[position] if position < len(kind_lines) else 1
            for data in expand(table, f"{rel}:{line}"):
                entries.append(Entry(kind, data, area, rel, line))
    return entries


def load_all(assets_dir):
    """Every manifest under assets/, sorted by area, with names checked for duplicates."""
    entries = []
    for path in sorted(Path(assets_dir).glob("*/manifest.toml")):
        entries.extend(load_manifest(path, assets_dir))
    seen = {}
    for entry in entries:
        first = seen.get(entry.name)
        if first is not None:
            raise ManifestError(f"{entry.where()}: duplicate name '{entry.name}' (first at {first.where()})")
        seen[entry.name] = entry
    return entries


def attach_sheet_members(entries):
    """Moves pictures that name a `sheet` into that sheet's members; they are not written on their own."""
    sheets = {e.name: e for e in entries if e.kind == "sheet"}
    kept = []
    for entry in entries:
        sheet_name = entry.data.get("sheet") if entry.kind == "picture" else None
        if sheet_name is None:
            kept.append(entry)
            continue
        sheet = sheets.get(sheet_name)
        if sheet is None:
            raise ManifestError(f"{entry.where()}: picture '{entry.name}' names unknown sheet '{sheet_name}'")
        sheet.members.append(entry)
    return kept
