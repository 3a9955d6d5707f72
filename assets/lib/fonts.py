"""The font faces the resources are drawn with, by role, and the Debian packages that bring them.

Names are fontconfig family names as Pango reads them; a weight goes with each role. The build checks that every
family is installed before it draws, because a missing face would silently fall back and change every picture.
"""
import functools
import subprocess

# role: (family, weight as Pango numbers: 400 normal, 700 bold, 900 heavy)
ROLES = {
    # Titles and banners: a heavy serif reads as lettering at small sizes.
    "title": ("Noto Serif CJK SC", 900),
    # Button labels and badges: a bold sans stays crisp on gradients.
    "label": ("Noto Sans CJK SC", 700),
    # Running text.
    "body": ("Noto Sans CJK SC", 400),
    # Tile faces: a brush (kai) hand, as painted tiles have.
    "brush": ("AR PL UKai CN", 400),
    # Latin digits and letters on coins, chips and badges.
    "latin": ("DejaVu Sans", 700),
    # The face the hall itself draws its system texts with.
    "fallback": ("WenQuanYi Micro Hei", 400),
}
FALLBACK = ROLES["fallback"][0]

PACKAGES = {
    "Noto Serif CJK SC": "fonts-noto-cjk",
    "Noto Sans CJK SC": "fonts-noto-cjk",
    "AR PL UKai CN": "fonts-arphic-ukai",
    "DejaVu Sans": "fonts-dejavu-core",
    "WenQuanYi Micro Hei": "fonts-wqy-microhei",
}

# Font files that a bitmap font or a label depends on, so that a changed font rebuilds what uses it.
FILES = {
    "fallback": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def family(role_or_family):
    return ROLES[role_or_family][0] if role_or_family in ROLES else role_or_family


def weight(role_or_family):
    return ROLES[role_or_family][1] if role_or_family in ROLES else 400


@functools.lru_cache(maxsize=1)
def installed_families():
    try:
        text = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return frozenset()
    return frozenset(name.strip() for line in text.splitlines() for name in line.split(","))


def missing():
    """The families of the roles that are not installed, with the package that brings each."""
    have = installed_families()
    return sorted({(name, PACKAGES.get(name, "?")) for name, _ in ROLES.values() if name not in have})
