"""Shelf packing of frames into one texture, and the atlas property list the engine reads."""
from xml.sax.saxutils import escape

PAD = 2
MAX_SIDE = 4096


def _shelf(sizes, width):
    """Places (w, h) boxes on shelves of the given width; returns positions and the height used."""
    x, y, shelf_h = PAD, PAD, 0
    pos = []
    for w, h in sizes:
        if w + 2 * PAD > width:
            return None, None
        if x + w + PAD > width:
            x, y, shelf_h = PAD, y + shelf_h + PAD, 0
        pos.append((x, y))
        x += w + PAD
        shelf_h = max(shelf_h, h)
    return pos, y + shelf_h + PAD


def _pow2(n):
    p = 1
    while p < n:
        p *= 2
    return p


def pack(pictures):
    """Returns (texture width, texture height, {name: (x, y)}), power-of-two sides of least area.

    Frames go tallest first so each shelf wastes little; ties keep name order, so the layout is stable.
    """
    order = sorted(pictures, key=lambda p: (-p.h, -p.w, p.name))
    sizes = [(p.w, p.h) for p in order]
    best = None
    width = 64
    while width <= MAX_SIDE:
        pos, used = _shelf(sizes, width)
        if pos is not None:
            height = _pow2(used)
            if height <= MAX_SIDE and (best is None or width * height < best[0] * best[1]):
                best = (width, height, pos)
        width *= 2
    if best is None:
        raise ValueError("frames do not fit a %d x %d texture" % (MAX_SIDE, MAX_SIDE))
    w, h, pos = best
    return w, h, {p.name: xy for p, xy in zip(order, pos)}


def plist(texture, width, height, pictures, places):
    """The atlas property list; frames are untrimmed, so source sizes equal the rectangles."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
             "  <key>format</key><string>tunefrost-atlas-1</string>",
             "  <key>texture</key><string>%s</string>" % escape(texture),
             "  <key>width</key><integer>%d</integer>" % width,
             "  <key>height</key><integer>%d</integer>" % height,
             "  <key>frames</key>", "  <dict>"]
    for p in sorted(pictures, key=lambda p: p.name):
        x, y = places[p.name]
        lines.append("    <key>%s</key>" % escape(p.name))
        lines.append("    <dict>")
        for k, v in (("x", x), ("y", y), ("w", p.w), ("h", p.h), ("sourceW", p.w), ("sourceH", p.h),
                     ("offsetX", 0), ("offsetY", 0)):
            lines.append("      <key>%s</key><integer>%d</integer>" % (k, v))
        lines.append("    </dict>")
    lines += ["  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)
