"""The font faces the resources are drawn with (Debian's fonts-wqy-microhei, fonts-noto-cjk(-extra),
fonts-arphic-ukai), by role. Names are fontconfig family names as Pango reads them."""

# Titles and banners: a heavy serif reads as lettering at small sizes.
TITLE = "Noto Serif CJK SC Black"
# Button labels and badges: a bold sans stays crisp on gradients.
LABEL = "Noto Sans CJK SC Bold"
# Running text.
BODY = "Noto Sans CJK SC"
# Tile faces: a brush (kai) hand, as painted tiles have.
BRUSH = "AR PL UKai CN"
# A fallback that is always installed with the engine's own default.
FALLBACK = "WenQuanYi Micro Hei"

ROLES = {"title": TITLE, "label": LABEL, "body": BODY, "brush": BRUSH, "fallback": FALLBACK}

# Font files that a bitmap font or a label depends on, so that a changed font rebuilds what uses it.
FILES = {
    "fallback": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}


def family(role_or_family):
    return ROLES.get(role_or_family, role_or_family)
