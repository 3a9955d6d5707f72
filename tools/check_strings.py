#!/usr/bin/python3
"""Checks the text table and its callers: strings.xml is well-formed, has no duplicate or empty entries, each text
holds exactly the conversions its callers pass (assets/text/formats.toml), every text key written as a literal in
the library's sources (Classes/) exists (in a lookup, or as a named text constant: kTitleText = "key"), and where a source formats a looked-up text in place (a printf-like call
whose format is the lookup) it passes as many values as the text has conversions. With a resource folder, also
checks that the built strings.xml is current.

Usage: python3 tools/check_strings.py [--src REPO] [RESOURCE_DIR]
Exits 1 and prints "file:line: problem" lines when anything is wrong.
"""
import argparse
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "assets"))

from lib.kinds import strings  # noqa: E402

# The calls that look a text up by a literal key; a key built with a number ("x_%d") matches every key it can form.
LOOKUPS = re.compile(r"\b(?:getStringByKey|textByKey|text_by_key|textFor|TextTable::get|Texts::get)\s*\(\s*"
                     r"(?:[A-Za-z_][\w:]*\s*,\s*)?\"((?:[^\"\\]|\\.)+)\"")
# A text key given a name, as the sources name their constants: kNotBuiltText = "game_not_ready".
NAMED_KEYS = re.compile(r"\bk\w*Text(?:Key)?\s*(?:=|\{)\s*\"((?:[^\"\\]|\\.)+)\"")
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
# printf-like calls: the format is one argument, the values it converts are the arguments after it.
FORMATTER = re.compile(r"\b(?:[\w:]*[Ff]ormat\w*|s?n?printf)\s*\(")


def key_pattern(literal):
    """A regex for the keys a literal can stand for: printf conversions become number (or any) runs."""
    parts = re.split(r"(%[-+ #0]*\d*(?:ll|l|h)?[dius])", literal)
    regex = "".join((r"\d+" if p[-1] in "diu" else r".+") if p.startswith("%") else re.escape(p) for p in parts)
    return re.compile(regex + r"\Z")


def library_sources(src):
    """(path relative to src, text) of each source file of the library (Classes/)."""
    root = Path(src) / "Classes"
    if not root.is_dir():
        return
    for path in sorted(root.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path.relative_to(src), path.read_text(encoding="utf-8", errors="replace")


def used_keys(src):
    """(file, line, literal) for each literal key in Classes/: looked up in place, or named as a text constant."""
    for path, text in library_sources(src):
        for pattern in (LOOKUPS, NAMED_KEYS):
            for match in pattern.finditer(text):
                yield path, text.count("\n", 0, match.start()) + 1, match.group(1)


def call_arguments(text, open_paren):
    """The top-level arguments of the call whose "(" is at open_paren, as texts; None when it is not closed."""
    depth, start, args, quote = 0, open_paren + 1, [], None
    for i in range(open_paren, len(text)):
        ch = text[i]
        if quote:
            if ch == "\\":
                continue
            if ch == quote and text[i - 1] != "\\":
                quote = None
        elif ch in "\"'":
            quote = ch
        elif ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return [a.strip() for a in args if a.strip()]
        elif ch == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
    return None


def formatted_lookups(src):
    """(file, line, key, values passed) for each printf-like call whose format argument is a literal lookup."""
    for path, text in library_sources(src):
        for match in FORMATTER.finditer(text):
            args = call_arguments(text, match.end() - 1)
            for position, arg in enumerate(args or []):
                lookup = LOOKUPS.search(arg)
                if lookup and "%" not in lookup.group(1):
                    yield path, text.count("\n", 0, match.start()) + 1, lookup.group(1), len(args) - position - 1
                    break


def check_arguments(src, formats):
    problems = []
    for path, line, key, passed in formatted_lookups(src):
        wanted = formats.get(key, [])
        if passed != len(wanted):
            problems.append(f"{path}:{line}: '{key}' takes {len(wanted)} value(s) ({' '.join(wanted) or 'none'}) "
                            f"but this call passes {passed}")
    return problems


def check_callers(src, keys):
    problems = []
    for path, line, literal in used_keys(src):
        if "%" in literal:
            pattern = key_pattern(literal)
            if not any(pattern.match(k) for k in keys):
                problems.append(f"{path}:{line}: no text key of the form '{literal}' in {strings.SOURCE}")
        elif literal not in keys:
            problems.append(f"{path}:{line}: text key '{literal}' is not in {strings.SOURCE}")
    return problems


def check(src, res=None):
    src = Path(src)
    source = src / strings.SOURCE
    entries, problems = strings.parse(source)
    formats = strings.read_formats(src / strings.FORMATS)
    problems += strings.check(entries, formats)
    report = [f"{strings.SOURCE}:{p}" for p in problems]
    report += check_callers(src, {e.key for e in entries})
    report += check_arguments(src, formats)
    if res is not None:
        built = Path(res) / "strings.xml"
        if not built.is_file() or built.read_bytes() != source.read_bytes():
            report.append(f"{built}:1: not the current {strings.SOURCE} (build the resources)")
    return report


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=str(REPO), help="the repository root (default: this checkout)")
    parser.add_argument("res", nargs="?", help="a built resource folder to compare strings.xml with")
    args = parser.parse_args(argv)
    report = check(args.src, args.res)
    for line in report:
        print(line, file=sys.stderr)
    if not report:
        print(f"check_strings: {strings.SOURCE} and its callers agree")
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
