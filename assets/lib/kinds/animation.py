"""[[animation]]: a frame animation description (XML under "action/") with the sheet of its frames.

    [[animation]]
    name = "action/shine/shine.xml"     # the description the hall loads
    sheet = "shine.plist"               # written beside it; named in <plist> relative to the description
    [[animation.clip]]                  # one or more clips, each one <animation> of the description
    animation = "shine"                 # the name the hall asks for
    recipe = "shine_sweep"              # a frame-sequence recipe: called with frame = 0..frames-1
    size = [120, 60]
    frames = 8
    frame_name = "shine_%02d.png"       # frame names, numbered from 1 (or from `first`)
    delay = 0.08
    flipX = false                       # optional, as flipY

A clip may instead list `frames_of = "other clip"` to replay another clip's frames (e.g. reversed = true).
"""
from pathlib import PurePosixPath
from xml.sax.saxutils import escape

from .. import draw, pack, recipes


def clips(entry):
    return entry.get("clip", [])


KEYS = {"name", "sheet", "max_size", "padding", "clip"}
CLIP_KEYS = {"animation", "delay", "flipX", "flipY", "frames_of", "reversed", "first"}


def validate(entry, ctx):
    if not entry["name"].endswith(".xml"):
        ctx.fail(f"an animation description's name ends in .xml, not '{entry['name']}'")
    for key in sorted(set(entry) - KEYS):
        ctx.fail(f"an animation takes no key '{key}'")
    if not clips(entry):
        ctx.fail("an animation needs at least one [[animation.clip]]")
    names = {c.get("animation") for c in clips(entry)}
    for clip in clips(entry):
        for key in ("animation", "delay"):
            if key not in clip:
                ctx.fail(f"clip needs '{key}'")
        if "frames_of" in clip:
            if clip["frames_of"] not in names:
                ctx.fail(f"clip '{clip['animation']}' replays unknown clip '{clip['frames_of']}'")
            continue
        for key in ("recipe", "size", "frames", "frame_name"):
            if key not in clip:
                ctx.fail(f"clip '{clip['animation']}' needs '{key}'")
        recipes.check(ctx, clip["recipe"], recipe_params(clip))
    sizes = [(name, *c["size"]) for c in clips(entry) if "frames_of" not in c for name in frame_names(c)]
    pack.check_fits(ctx, sizes, entry.get("max_size", [2048, 2048]), entry.get("padding", 2))


def recipe_params(clip):
    return {k: v for k, v in clip.items() if k not in CLIP_KEYS}


def sheet_name(entry):
    folder = PurePosixPath(entry["name"]).parent
    default = PurePosixPath(entry["name"]).with_suffix(".plist").name
    return str(folder / entry.get("sheet", default))


def frame_names(clip):
    first = clip.get("first", 1)
    return [clip["frame_name"] % (first + i) for i in range(clip["frames"])]


def inputs(entry, ctx):
    return []


def sources(entry, ctx):
    return recipes.source_files() + [pack.__file__]


def outputs(entry, ctx):
    return [entry["name"], sheet_name(entry), pack.texture_for(sheet_name(entry))]


def provides(entry, ctx):
    names = outputs(entry, ctx)
    for clip in clips(entry):
        if "frames_of" not in clip:
            names += frame_names(clip)
    return names


def render_clip(clip, ctx):
    fn = recipes.get(clip["recipe"])
    w, h = clip["size"]
    params = recipe_params(clip)
    items = []
    for i, frame_name in enumerate(frame_names(clip)):
        surf = draw.surface(w, h)
        recipes.call(fn, draw.cairo.Context(surf), w, h, ctx, dict(params, frame=i, frames=clip["frames"]))
        items.append((frame_name, surf))
    return items


def clip_frames(clip, by_name):
    if "frames_of" in clip:
        frames = clip_frames(by_name[clip["frames_of"]], by_name)
        return list(reversed(frames)) if clip.get("reversed") else frames
    return frame_names(clip)


def description(entry):
    sheet = PurePosixPath(sheet_name(entry)).name
    by_name = {c["animation"]: c for c in clips(entry)}
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<animations>", f"    <plist>{escape(sheet)}</plist>"]
    for clip in clips(entry):
        lines += ["    <animation>", f"        <name>{escape(clip['animation'])}</name>",
                  f"        <delay>{clip['delay']}</delay>"]
        for flag in ("flipX", "flipY"):
            if flag in clip:
                lines.append(f"        <{flag}>{'true' if clip[flag] else 'false'}</{flag}>")
        lines += [f"        <spriteFrame>{escape(f)}</spriteFrame>" for f in clip_frames(clip, by_name)]
        lines.append("    </animation>")
    lines += ["</animations>", ""]
    return "\n".join(lines)


def build(entry, ctx):
    items = []
    for clip in clips(entry):
        if "frames_of" not in clip:
            items += render_clip(clip, ctx)
    pack.write_sheet(ctx, sheet_name(entry), items, entry.get("max_size", [2048, 2048]), entry.get("padding", 2))
    ctx.output().write_text(description(entry), encoding="utf-8")
