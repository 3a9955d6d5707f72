#!/usr/bin/python3
"""Checks the text table and its callers: strings.xml is well-formed, has no duplicate or empty entries, each text
holds exactly the conversions its callers pass (assets/text/formats.toml), and every text key written as a literal in
the library's sources (Classes/) exists. With a resource folder, also checks that the built strings.xml is current.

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
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")


def key_pattern(literal):
    """A regex for the keys a literal can stand for: printf conversions become number (or any) runs."""
    parts = re.split(r"(%[-+ #0]*\d*(?:ll|l|h)?[dius])", literal)
    regex = "".join((r"\d+" if p[-1] in "diu" else r".+") if p.startswith("%") else re.escape(p) for p in parts)
    return re.compile(regex + r"\Z")


def used_keys(src):
    """(file, line, literal) for each literal key in Classes/."""
    root = Path(src) / "Classes"
    if not root.is_dir():
        return
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in LOOKUPS.finditer(text):
            yield path.relative_to(src), text.count("\n", 0, match.start()) + 1, match.group(1)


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
    problems += strings.check(entries, strings.read_formats(src / strings.FORMATS))
    report = [f"{strings.SOURCE}:{p}" for p in problems]
    report += check_callers(src, {e.key for e in entries})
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
