"""What a kind's build() and a recipe receive: where to write, the palette, the fonts, a seeded random source,
and a way to stop the build with the manifest line of the entry at fault."""
import hashlib
import random
from pathlib import Path

from . import fonts, palette


class BuildError(Exception):
    """Stops the build; the message already starts with "file:line: "."""


class Context:
    def __init__(self, entry, out_dir, assets_dir):
        self.entry = entry
        self.out_dir = Path(out_dir)
        self.assets_dir = Path(assets_dir)
        self.area_dir = self.assets_dir / entry.area
        self.palette = palette
        self.fonts = fonts
        # Same name, same numbers: outputs stay byte-identical from run to run.
        seed = int.from_bytes(hashlib.sha256(entry.name.encode("utf-8")).digest()[:8], "big")
        self.random = random.Random(seed)

    @property
    def name(self):
        return self.entry.name

    def fail(self, message):
        raise BuildError(f"{self.entry.where()}: {message}")

    def output(self, name=None):
        """The path to write a result to (the entry's own name by default), with its folder made."""
        path = self.out_dir / (name or self.entry.name)
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def child(self, member):
        """A context for a member entry (a picture packed into a sheet), failing at the member's line."""
        return Context(member, self.out_dir, self.assets_dir)
