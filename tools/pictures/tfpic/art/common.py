"""Shared pieces of the interface look: panels, pill buttons, icons, digit strips."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path, crown_path, diamond_path
from tfpic.art import palette as P


def panel(c, x, y, w, h, r=28, top=P.INK, bottom=P.NIGHT, rim=P.FROST, rim_opacity=0.55):
    """The dialog panel: a dark frosted card with a thin ice rim."""
    c.rect(x, y + 6, w, h - 6, r, fill="#000000", opacity=0.25)
    c.rect(x, y, w, h - 6, r, fill=c.linear([(0, top), (1, bottom)]))
    c.rect(x + 2, y + 2, w - 4, h - 10, r - 2, fill="none", stroke=rim, stroke_width=3, opacity=rim_opacity)


def rim_panel(c, x, y, w, h, r, top="#2b3566", bottom=P.INK, rim=P.FROST, rim_opacity=0.55):
    """A small raised card: drop shadow, vertical gradient, thin rim (rows, cells, pills)."""
    c.rect(x, y + 4, w, h - 4, r, fill="#000000", opacity=0.3)
    c.rect(x, y, w, h - 6, r, fill=c.linear([(0, top), (1, bottom)]))
    c.rect(x + 1.5, y + 1.5, w - 3, h - 9, r - 1.5, fill="none", stroke=rim, stroke_width=2.5, opacity=rim_opacity)


def pill(c, x, y, w, h, colour, r=None):
    """A raised pill button: body, darker base edge, light top rim."""
    r = h / 2 if r is None else r
    c.rect(x, y + 6, w, h - 6, r, fill=darken(colour, 0.3))
    c.rect(x, y, w, h - 8, r, fill=c.linear([(0, lighten(colour, 0.2)), (1, colour)]))
    c.rect(x + r * 0.6, y + 6, w - r * 1.2, 6, 3, fill="#ffffff", opacity=0.35)


def coin(c, cx, cy, r):
    c.circle(cx, cy + r * 0.06, r, fill=P.GOLD_DEEP)
    c.circle(cx, cy, r * 0.92, fill=c.linear([(0, "#ffe58a"), (1, P.GOLD)]))
    c.path(star_path(cx, cy, r * 0.45, r * 0.2), fill=P.GOLD_DEEP, opacity=0.85)


def gem(c, cx, cy, w, h):
    c.path(diamond_path(cx, cy, w, h), fill=c.linear([(0, "#b8f6ff"), (1, P.DIAMOND_DEEP)]))
    x0, y0 = cx - w / 2, cy - h / 2
    c.path(f"M{x0},{y0 + h * 0.32} L{x0 + w},{y0 + h * 0.32} L{x0 + w * 0.78},{y0} L{x0 + w * 0.22},{y0} Z",
           fill="#ffffff", opacity=0.35)


def star(c, cx, cy, r, fill=P.GOLD, outline=None):
    if outline:
        c.path(star_path(cx, cy, r, r * 0.48), fill=outline, stroke=outline, stroke_width=r * 0.18,
               stroke_linejoin="round")
    c.path(star_path(cx, cy, r, r * 0.48), fill=fill, stroke=fill, stroke_width=r * 0.06, stroke_linejoin="round")


def crown(c, cx, cy, w, h, fill=P.GOLD, gems=True):
    c.path(crown_path(cx, cy, w, h), fill=fill, stroke=fill, stroke_width=w * 0.05, stroke_linejoin="round")
    if gems:
        c.rect(cx - w / 2, cy + h * 0.28, w, h * 0.14, 0, fill=darken(fill, 0.2), opacity=0.6)
        c.circle(cx, cy + h * 0.04, w * 0.07, fill="#ffffff", opacity=0.8)


def play_triangle(c, cx, cy, s, fill="#ffffff"):
    c.path(f"M{cx - s * 0.4},{cy - s / 2} L{cx + s * 0.55},{cy} L{cx - s * 0.4},{cy + s / 2} Z", fill=fill,
           stroke=fill, stroke_width=s * 0.12, stroke_linejoin="round")


def video_icon(c, cx, cy, w, h, fill="#ffffff", back=None):
    c.rect(cx - w / 2, cy - h / 2, w * 0.72, h, h * 0.22, fill=fill)
    c.path(f"M{cx + w * 0.24},{cy - h * 0.12} L{cx + w / 2},{cy - h * 0.38} L{cx + w / 2},{cy + h * 0.38} "
           f"L{cx + w * 0.24},{cy + h * 0.12} Z", fill=fill, stroke=fill, stroke_width=2, stroke_linejoin="round")
    if back:
        play_triangle(c, cx - w * 0.14, cy, h * 0.45, back)


def heart_path(cx, cy, s):
    return (f"M{cx},{cy + s * 0.42} C{cx - s * 0.9},{cy - s * 0.1} {cx - s * 0.45},{cy - s * 0.75} {cx},{cy - s * 0.3} "
            f"C{cx + s * 0.45},{cy - s * 0.75} {cx + s * 0.9},{cy - s * 0.1} {cx},{cy + s * 0.42} Z")


def note_glyph(c, cx, cy, s, fill="#ffffff"):
    """A beamed pair of eighth notes, the game's music mark."""
    c.ellipse(cx - s * 0.32, cy + s * 0.3, s * 0.17, s * 0.13, fill=fill, transform=f"rotate(-20 {cx - s * 0.32} {cy + s * 0.3})")
    c.ellipse(cx + s * 0.3, cy + s * 0.2, s * 0.17, s * 0.13, fill=fill, transform=f"rotate(-20 {cx + s * 0.3} {cy + s * 0.2})")
    c.path(f"M{cx - s * 0.18},{cy + s * 0.3} V{cy - s * 0.35} L{cx + s * 0.44},{cy - s * 0.45} V{cy + s * 0.2}",
           fill="none", stroke=fill, stroke_width=s * 0.08)
    c.path(f"M{cx - s * 0.18},{cy - s * 0.35} L{cx + s * 0.44},{cy - s * 0.45} L{cx + s * 0.44},{cy - s * 0.3} "
           f"L{cx - s * 0.18},{cy - s * 0.2} Z", fill=fill)


def charmap(name, chars, cw, ch, fill="#ffffff", stroke=None, size=None):
    """A character-map strip: one glyph per cw x ch cell, in the order the label maps codes to cells."""
    def draw(c):
        fs = size or ch * 0.86
        for i, g in enumerate(chars):
            x = i * cw + cw / 2
            if stroke:
                c.text(x, ch * 0.52, g, fs, fill=stroke, stroke=stroke, stroke_width=fs * 0.12,
                       stroke_linejoin="round")
            c.text(x, ch * 0.52, g, fs, fill=fill)
    return Picture(name, cw * len(chars), ch, draw)


def close_button(c, cx, cy, r, colour=P.ROSE):
    c.circle(cx, cy + 3, r, fill=darken(colour, 0.35))
    c.circle(cx, cy, r, fill=c.linear([(0, lighten(colour, 0.2)), (1, colour)]))
    k = r * 0.38
    c.path(f"M{cx - k},{cy - k} L{cx + k},{cy + k} M{cx + k},{cy - k} L{cx - k},{cy + k}", fill="none",
           stroke="#ffffff", stroke_width=r * 0.22, stroke_linecap="round")


def lock(c, cx, cy, s, fill="#ffffff"):
    c.path(f"M{cx - s * 0.28},{cy} V{cy - s * 0.2} A{s * 0.28},{s * 0.28} 0 0 1 {cx + s * 0.28},{cy - s * 0.2} V{cy}",
           fill="none", stroke=fill, stroke_width=s * 0.12)
    c.rect(cx - s * 0.42, cy - s * 0.04, s * 0.84, s * 0.6, s * 0.1, fill=fill)
    c.circle(cx, cy + s * 0.22, s * 0.08, fill=darken(P.INK, 0.2))
