"""The build driver: loads every manifest, hashes each entry with what it depends on, and builds the entries that
changed in a process pool. A stamp file in the output folder remembers what was built from what."""
import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import sys
import time
import traceback
from pathlib import Path

from . import fonts, manifest
from .context import BuildError, Context

ASSETS_DIR = Path(__file__).resolve().parent.parent
REPO_ROOT = ASSETS_DIR.parent
LIB_DIR = ASSETS_DIR / "lib"
STAMP = ".build-stamp.json"
# Where the manifests are read from: assets/ itself, or a fixture folder of the same shape (--assets, for tests).
manifest_root = ASSETS_DIR


def kind_module(kind):
    return importlib.import_module(f"lib.kinds.{kind}")


def has_kind(kind):
    return (LIB_DIR / "kinds" / f"{kind}.py").is_file()


def file_digest(path, cache={}):
    path = str(path)
    if path not in cache:
        with open(path, "rb") as handle:
            cache[path] = hashlib.sha256(handle.read()).hexdigest()
    return cache[path]


def shared_sources():
    """The helpers every kind may use: the top of assets/lib (not the kinds, not the recipes)."""
    return sorted(str(p) for p in LIB_DIR.glob("*.py"))


def entry_payload(entry):
    data = dict(entry.data)
    if entry.members:
        data["members"] = [m.data for m in entry.members]
    return data


def entry_hash(entry, ctx):
    module = kind_module(entry.kind)
    files = set(shared_sources())
    files.add(module.__file__)
    files.update(getattr(module, "sources", lambda e, c: [])(entry.data, ctx))
    files.update(module.inputs(entry.data, ctx))
    digest = hashlib.sha256()
    digest.update(entry.kind.encode())
    digest.update(json.dumps(entry_payload(entry), sort_keys=True, ensure_ascii=False).encode("utf-8"))
    for path in sorted(files):
        digest.update(os.path.relpath(path, REPO_ROOT).encode())
        digest.update(file_digest(path).encode())
    return digest.hexdigest()


def entry_outputs(entry, ctx):
    module = kind_module(entry.kind)
    outputs = getattr(module, "outputs", None)
    return outputs(entry.data, ctx) if outputs else [entry.name]


def build_one(job):
    """Runs in a worker: builds one entry. Returns (name, error text or None)."""
    entry, out_dir = job
    try:
        ctx = Context(entry, out_dir, manifest_root)
        kind_module(entry.kind).build(entry.data, ctx)
        return entry.name, None
    except BuildError as error:
        return entry.name, str(error)
    except Exception:  # a bug in a recipe: say where it came from
        return entry.name, f"{entry.where()}: building '{entry.name}' failed:\n{traceback.format_exc()}"


def read_stamp(out_dir):
    try:
        return json.loads((out_dir / STAMP).read_text())
    except (OSError, ValueError):
        return {}


def write_stamp(out_dir, stamp):
    out_dir.mkdir(parents=True, exist_ok=True)
    temp = out_dir / (STAMP + ".tmp")
    temp.write_text(json.dumps(stamp, sort_keys=True, indent=0))
    temp.replace(out_dir / STAMP)


def check_kinds(entries):
    for entry in entries:
        if not has_kind(entry.kind):
            raise manifest.ManifestError(f"{entry.where()}: unknown kind [[{entry.kind}]]")


def validate(entries, out_dir):
    """Lets each kind reject a bad entry before anything is drawn (unknown recipe, missing size...)."""
    for entry in entries:
        module = kind_module(entry.kind)
        check = getattr(module, "validate", None)
        if check:
            check(entry.data, Context(entry, out_dir, manifest_root))


def check_fonts():
    lost = fonts.missing()
    if lost:
        names = ", ".join(f"{family} (package {package})" for family, package in lost)
        raise BuildError(f"assets/lib/fonts.py: fonts not installed: {names}")


def provided_by(entry, out_dir=None):
    ctx = Context(entry, out_dir or REPO_ROOT / "build" / "res", manifest_root)
    module = kind_module(entry.kind)
    provides = getattr(module, "provides", None)
    return set(provides(entry.data, ctx) if provides else entry_outputs(entry, ctx)) | {entry.name}


def check_provided_unique(entries):
    """Sheet frames, animation frames and side files share the engine's name space with the pictures."""
    def named():
        for entry in entries:
            for member in entry.members:
                yield member.name, member
            own = {m.name for m in entry.members}
            for name in sorted(provided_by(entry) - own):
                yield name, entry
    manifest.check_unique(named())


def load(only=None):
    entries = manifest.load_all(manifest_root)
    check_kinds(entries)
    entries = manifest.attach_sheet_members(entries)
    check_provided_unique(entries)
    if only:
        entries = [e for e in entries if e.area == only]
    return entries


def stale_entries(entries, out_dir, stamp):
    todo, hashes = [], {}
    for entry in entries:
        ctx = Context(entry, out_dir, manifest_root)
        hashes[entry.name] = entry_hash(entry, ctx)
        outputs = entry_outputs(entry, ctx)
        previous = stamp.get(entry.name, {})
        fresh = previous.get("hash") == hashes[entry.name] and all((out_dir / o).is_file() for o in outputs)
        if not fresh:
            todo.append(entry)
    return todo, hashes


def remove_dropped(entries, out_dir, stamp):
    """Deletes what was built for entries that are no longer in any manifest, so that a removed or renamed
    resource cannot linger and hide a missing name."""
    current = {entry.name for entry in entries}
    dropped = [name for name in stamp if name not in current]
    for name in dropped:
        for output in stamp[name].get("outputs", [name]):
            path = out_dir / output
            if path.is_file():
                path.unlink()
        del stamp[name]
    return len(dropped)


def run_jobs(todo, out_dir, jobs):
    jobs_list = [(entry, str(out_dir)) for entry in todo]
    if jobs <= 1 or len(jobs_list) <= 1:
        return [build_one(job) for job in jobs_list]
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        return list(pool.imap_unordered(build_one, jobs_list, chunksize=1))


def provided_names(entries=None):
    """Every resource name the manifests provide: entries, sheet frames, animation frames and side files."""
    names = set()
    for entry in entries if entries is not None else load():
        names |= provided_by(entry)
    return names


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Build the hall's resources from assets/*/manifest.toml.")
    parser.add_argument("--out", required=True, help="the resource folder to write")
    parser.add_argument("--only", help="build one area only (e.g. common, tiles)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--assets", help="read the manifests from this folder instead of assets/ (tests)")
    return parser.parse_args(argv)


def main(argv):
    global manifest_root
    args = parse_args(argv)
    if args.assets:
        manifest_root = Path(args.assets).resolve()
    out_dir = Path(args.out).resolve()
    started = time.monotonic()
    try:
        every_entry = load()
        entries = [e for e in every_entry if e.area == args.only] if args.only else every_entry
        validate(entries, out_dir)
        check_fonts()
    except (manifest.ManifestError, BuildError) as error:
        print(error, file=sys.stderr)
        return 1
    stamp = read_stamp(out_dir)
    removed = remove_dropped(every_entry, out_dir, stamp)
    todo, hashes = stale_entries(entries, out_dir, stamp)
    results = run_jobs(todo, out_dir, args.jobs)
    failures = [(name, error) for name, error in results if error]
    by_name = {entry.name: entry for entry in entries}
    for name, error in results:
        if not error:
            entry = by_name[name]
            ctx = Context(entry, out_dir, manifest_root)
            stamp[name] = {"hash": hashes[name], "outputs": entry_outputs(entry, ctx)}
    write_stamp(out_dir, stamp)
    for _, error in sorted(failures):
        print(error, file=sys.stderr)
    if not args.quiet:
        seconds = time.monotonic() - started
        print(f"resources: {len(todo) - len(failures)} built, {len(entries) - len(todo)} up to date, "
              f"{len(failures)} failed" + (f", {removed} removed" if removed else "") + f" ({seconds:.1f} s)")
    return 1 if failures else 0
