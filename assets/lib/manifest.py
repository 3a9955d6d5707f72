"""Reads assets/<area>/manifest.toml files into flat lists of entries that know their file and line.

A manifest holds arrays of tables, one array per kind ([[picture]], [[sheet]], ...). An entry with `pattern`
and `range = [first, last]` (inclusive) or `values = [...]` stands for one entry per number; each copy gets
`name = pattern % number` and `index = number`. A value may itself be a list (`values = [[0, 1], [0, 2]]`) for a
pattern with several numbers ("a%d%d.png"); `index` is then that list. `each = { key = [v1, v2, ...] }` gives
each copy its own value of a key, in the order of the numbers.

A table `[defaults.KIND]` at the top of a manifest gives keys that every entry of that kind in the file starts
with (an entry's own keys win), so a long list of alike pictures states only what differs.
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
    numbers = pattern_numbers(data, where)
    each = data.get("each", {})
    if not isinstance(each, dict) or any(not isinstance(v, list) or len(v) != len(numbers) for v in each.values()):
        raise ManifestError(f"{where}: 'each' gives one list per key, as long as the numbers ({len(numbers)})")
    for position, number in enumerate(numbers):
        copy = {k: v for k, v in data.items() if k not in ("pattern", "range", "values", "each")}
        copy.update({key: values[position] for key, values in each.items()})
        try:
            copy["name"] = data["pattern"] % (tuple(number) if isinstance(number, list) else number)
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
    defaults = doc.pop("defaults", {})
    if not isinstance(defaults, dict):
        raise ManifestError(f"{rel}:1: 'defaults' is a table of [defaults.KIND] tables")
    entries = []
    for kind, tables in doc.items():
        if not isinstance(tables, list) or not all(isinstance(t, dict) for t in tables):
            raise ManifestError(f"{rel}:1: '{kind}' is not a list of [[{kind}]] entries")
        kind_lines = lines.get(kind, [])
        for position, table in enumerate(tables):
            line = kind_lines[position] if position < len(kind_lines) else 1
            for data in expand(dict(defaults.get(kind, {}), **table), f"{rel}:{line}"):
                entries.append(Entry(kind, data, area, rel, line))
    return entries


def load_all(assets_dir):
    """Every manifest under assets/, sorted by area, with entry names checked for duplicates."""
    entries = []
    for path in sorted(Path(assets_dir).glob("*/manifest.toml")):
        entries.extend(load_manifest(path, assets_dir))
    check_unique((entry.name, entry) for entry in entries)
    return entries


def check_unique(named_entries):
    """Stops at the second entry that provides a name already provided: the engine keeps one picture per name
    (sheet frames share one cache), so a second one would silently replace the first."""
    seen = {}
    for name, entry in named_entries:
        first = seen.get(name)
        if first is not None and first is not entry:
            raise ManifestError(f"{entry.where()}: duplicate name '{name}' (first at {first.where()})")
        seen[name] = entry


def attach_sheet_members(entries):
    """Moves pictures that name a `sheet` into that sheet's members; they are not written on their own."""
    sheets = {e.name: e for e in entries if e.kind == "sheet"}
    kept = []
    for entry in entries:
        sheet_name = entry.data.get("sheet") if entry.kind == "picture" else None
        if not sheet_name:  # none, or "" to opt out of a [defaults.picture] sheet
            entry.data.pop("sheet", None)
            kept.append(entry)
            continue
        sheet = sheets.get(sheet_name)
        if sheet is None:
            raise ManifestError(f"{entry.where()}: picture '{entry.name}' names unknown sheet '{sheet_name}'")
        sheet.members.append(entry)
    return kept
