"""[[strings]]: the text table. The source (assets/text/strings.xml) is read line by line, checked, and copied to the
resource folder unchanged.

The checks, shared with tools/check_strings.py: the file is well-formed UTF-8 XML; every <string> has a non-empty
key in its first attribute and a non-empty text; no key appears twice (the later would silently win); and each text's
printf conversions are exactly those its callers pass (assets/text/formats.toml), none for a text not listed there.
"""
import re
import tomllib
import xml.parsers.expat
from pathlib import Path

SOURCE = "assets/text/strings.xml"
FORMATS = "assets/text/formats.toml"
# A printf conversion: flags, width, precision, length, type; "%%" is a plain percent sign.
CONVERSION = re.compile(r"%(?P<flags>[-+ #0]*)(?P<width>\d+|\*)?(?:\.(?P<prec>\d+|\*))?(?P<len>hh|h|ll|l|j|z|t|L)?"
                        r"(?P<type>[diouxXeEfgGcsp%])")


class Entry:
    def __init__(self, key, text, line):
        self.key, self.text, self.line = key, text, line


def source_path(ctx):
    return Path(ctx.assets_dir) / "text" / "strings.xml"


def parse(path):
    """The entries of a strings file in order, and the problems found, each "line: message"."""
    entries, problems, state = [], [], {}
    parser = xml.parsers.expat.ParserCreate("UTF-8")

    def start(name, attrs):
        if name != "string":
            return
        line = parser.CurrentLineNumber
        if not attrs:
            problems.append(f"{line}: a <string> without a key attribute")
            return
        state.update(key=next(iter(attrs.values())), text=[], line=line)

    def text(data):
        if "text" in state:
            state["text"].append(data)

    def end(name):
        if name == "string" and "text" in state:
            entries.append(Entry(state["key"], "".join(state["text"]), state["line"]))
            state.clear()

    parser.ordered_attributes = False
    parser.StartElementHandler, parser.CharacterDataHandler, parser.EndElementHandler = start, text, end
    try:
        parser.Parse(Path(path).read_bytes(), True)
    except xml.parsers.expat.ExpatError as error:
        problems.append(f"{error.lineno}: not well-formed XML: {xml.parsers.expat.ErrorString(error.code)}")
    return entries, problems


def conversions(text):
    """The conversions of a text, normalised to length and type ("%02d" -> "%d"); "%%" is not one."""
    found = []
    for match in CONVERSION.finditer(text):
        if match.group("type") != "%":
            found.append("%" + (match.group("len") or "") + match.group("type"))
    return found


def stray_percent(text):
    """A '%' that starts no conversion: printf would read garbage or print it oddly."""
    rest = CONVERSION.sub("", text)
    return "%" in rest


def read_formats(path):
    with open(path, "rb") as handle:
        return tomllib.load(handle).get("formats", {})


def check(entries, formats):
    """Problems of the parsed entries against the formats table, each "line: message"."""
    problems, seen = [], {}
    for entry in entries:
        if not entry.key.strip():
            problems.append(f"{entry.line}: empty key")
        if entry.key in seen:
            problems.append(f"{entry.line}: duplicate key '{entry.key}' (first at line {seen[entry.key]})")
        seen.setdefault(entry.key, entry.line)
        if not entry.text.strip():
            problems.append(f"{entry.line}: '{entry.key}' has an empty text (the table would drop it)")
        if stray_percent(entry.text):
            problems.append(f"{entry.line}: '{entry.key}' has a '%' that is no conversion (write %% for a percent)")
        want, have = formats.get(entry.key, []), conversions(entry.text)
        if have != want:
            problems.append(f"{entry.line}: '{entry.key}' holds {have or 'no conversion'} but its callers pass "
                            f"{want or 'nothing'}")
    for key in formats:
        if key not in seen:
            problems.append(f"1: '{key}' has a format in {FORMATS} but no text")
    return problems


def table(ctx):
    entries, _ = parse(source_path(ctx))
    return {e.key: e.text for e in entries}


# --- the kind ---------------------------------------------------------------------------------------------------


def formats_path(ctx):
    return Path(ctx.assets_dir) / "text" / "formats.toml"


def validate(entry, ctx):
    if entry["name"] != "strings.xml":
        ctx.fail("the text table is written as strings.xml")
    entries, problems = parse(source_path(ctx))
    problems += check(entries, read_formats(formats_path(ctx))) if not problems else []
    if problems:
        ctx.fail("; ".join(f"{SOURCE}:{p}" for p in problems[:10]))


def inputs(entry, ctx):
    return [str(source_path(ctx)), str(formats_path(ctx))]


def build(entry, ctx):
    ctx.output().write_bytes(source_path(ctx).read_bytes())
