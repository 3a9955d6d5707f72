#!/usr/bin/python3
"""Turns the manifests under assets/<area>/manifest.toml into the resource folder the hall reads.

Usage: /usr/bin/python3 assets/build.py --out DIR [--only AREA] [--jobs N]
Entries whose outputs are up to date (same entry, same inputs, same builder sources) are skipped.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import driver  # noqa: E402

if __name__ == "__main__":
    sys.exit(driver.main(sys.argv[1:]))
