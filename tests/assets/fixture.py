"""Helpers for the resource-builder tests: a throwaway assets/ tree written from manifest texts, and the builder
run on it in-process with its output and exit code captured."""
import contextlib
import io
import shutil
import sys
import tempfile
import textwrap
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "assets"))
sys.path.insert(0, str(REPO / "tools"))

from lib import driver  # noqa: E402


class Tree:
    """A temporary folder holding assets/<area>/manifest.toml files and room for built resources."""

    def __init__(self, manifests):
        self.root = Path(tempfile.mkdtemp(prefix="assets-test-"))
        self.assets = self.root / "assets"
        for area, text in manifests.items():
            self.write(f"assets/{area}/manifest.toml", text)

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")
        return path

    def build(self, out="res", *extra):
        """(exit code, stdout, stderr) of one builder run into root/out."""
        stdout, stderr = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(stdout), contextlib.redirect_stderr(stderr):
            code = driver.main(["--assets", str(self.assets), "--out", str(self.root / out), "--jobs", "2", *extra])
        driver.manifest_root = driver.ASSETS_DIR
        return code, stdout.getvalue(), stderr.getvalue()

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)
