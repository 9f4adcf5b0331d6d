"""The shared palette and the colours of each tile skin."""

# Interface colours shared by every screen.
NIGHT = "#141a33"      # deepest background
INK = "#1f2747"        # panels on dark backgrounds
FROST = "#8fd8ff"      # the brand's ice blue
FROST_DEEP = "#3a8dff"
SNOW = "#ffffff"
GOLD = "#ffc53d"
GOLD_DEEP = "#f08c00"
DIAMOND = "#5ee7ff"
DIAMOND_DEEP = "#2f7bff"
ROSE = "#ff4d7e"       # errors, hearts, the red tile
GREEN = "#35d07f"
VIOLET = "#9b6bff"
GREY = "#8a93b8"

# Tile skins: body top / body bottom, accent (highlights, lights), deco (skin emblem colour).
SKINS = {
    "black": dict(top="#2a3150", bottom="#151a2e", accent="#8fd8ff", deco="#3b4670"),
    "pink": dict(top="#ff7bb5", bottom="#e0467f", accent="#ffe0ef", deco="#ffb0d2"),
    "yellow": dict(top="#ffd45e", bottom="#f0a322", accent="#fff5c9", deco="#ffe597"),
    "violet": dict(top="#a47bff", bottom="#6a3fd9", accent="#eadfff", deco="#c4a9ff"),
    "blue": dict(top="#5b95ff", bottom="#2c5ee0", accent="#dce8ff", deco="#9ebfff"),
    "cyan": dict(top="#4fdcf0", bottom="#1aa6c4", accent="#dcfaff", deco="#9cecf7"),
    "green": dict(top="#4fdf8e", bottom="#1fa65e", accent="#dcffe9", deco="#9ff0c1"),
    "fade0": dict(top="#3b2a78", bottom="#1c1340", accent="#d98bff", deco="#b36bff"),
    "fade1": dict(top="#12203d", bottom="#0a1226", accent="#5ef0ff", deco="#2bb8d9"),
    "fade2": dict(top="#4a1a4f", bottom="#240b2a", accent="#ff7ae6", deco="#e04bd0"),
    "fade3": dict(top="#0f3f44", bottom="#072224", accent="#6fffe0", deco="#20c9a8"),
    "littlestara": dict(top="#233a7a", bottom="#121f4a", accent="#fff1a8", deco="#ffe066"),
    "littlestarb": dict(top="#3a2a7a", bottom="#1b1245", accent="#ffd1f2", deco="#ff9bd8"),
    "xmas": dict(top="#e8414f", bottom="#b71c2c", accent="#ffffff", deco="#2fa65a"),
    "xmasnew": dict(top="#2aa866", bottom="#147a43", accent="#ffffff", deco="#e8414f"),
}

SKIN_ORDER = ["black", "pink", "yellow", "violet", "blue", "cyan", "green", "littlestara", "littlestarb",
              "fade0", "fade1", "fade2", "fade3", "xmas", "xmasnew"]

# Skins that draw their own pressed / long-press / light-spot pictures; the others borrow (see tiles.py).
OWN_PRESSED = ["black", "pink", "yellow", "violet", "blue", "cyan", "green", "fade0", "xmas", "xmasnew"]
OWN_TOP1 = OWN_PRESSED + ["fade1"]
OWN_TOP23 = OWN_PRESSED
OWN_SPOTS = OWN_PRESSED
