"""Small SVG drawing kit: a canvas of elements with gradients whose ids stay unique in one process."""
import itertools
from xml.sax.saxutils import escape

_ids = itertools.count(1)

# One type family for every picture that carries words or digits; fallbacks cover the other scripts.
FONT = "Noto Sans, Noto Sans CJK SC, Noto Sans Arabic, DejaVu Sans, sans-serif"


def hexrgb(c):
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def mix(a, b, t):
    """Colour a blended towards b by t (0 keeps a, 1 gives b)."""
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t), round(ba + (bb - ba) * t))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


class Canvas:
    """Collects the body of one picture; `defs` holds gradients and clip paths."""

    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.defs = []
        self.items = []

    def uid(self):
        return "d%d" % next(_ids)

    # ---- paint servers -------------------------------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in the bounding box of the shape; stops are (offset, colour[, opacity])."""
        i = self.uid()
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{i})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        i = self.uid()
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{i})"

    def blur(self, sd):
        i = self.uid()
        self.defs.append(f'<filter id="{i}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{i})"

    def clip_rrect(self, x, y, w, h, r):
        i = self.uid()
        self.defs.append(f'<clipPath id="{i}"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/></clipPath>')
        return f"url(#{i})"

    @staticmethod
    def _stop(st):
        op = st[2] if len(st) > 2 else 1
        return f'<stop offset="{st[0]}" stop-color="{st[1]}" stop-opacity="{op}"/>'

    # ---- shapes --------------------------------------------------------------------------------
    @staticmethod
    def _attrs(kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            out.append(f'{k.rstrip("_").replace("_", "-")}="{v}"')
        return " ".join(out)

    def add(self, text):
        self.items.append(text)

    def rect(self, x, y, w, h, r=0, **kw):
        kw.setdefault("fill", "#ffffff")
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {self._attrs(kw)}/>')

    def circle(self, cx, cy, r, **kw):
        kw.setdefault("fill", "#ffffff")
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" {self._attrs(kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        kw.setdefault("fill", "#ffffff")
        self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {self._attrs(kw)}/>')

    def path(self, d, **kw):
        kw.setdefault("fill", "#ffffff")
        self.add(f'<path d="{d}" {self._attrs(kw)}/>')

    def text(self, x, y, s, size, fill="#ffffff", weight="bold", anchor="middle", family=FONT, **kw):
        """Text whose capitals and digits are centred on y. The SVG rasteriser puts the baseline at y
        whatever dominant-baseline says, so the baseline is moved down by about half a capital's height."""
        baseline = y + size * 0.36
        self.add(f'<text x="{x}" y="{baseline}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
                 f'text-anchor="{anchor}" fill="{fill}" {self._attrs(kw)}>'
                 f'{escape(s)}</text>')

    def group(self, inner, **kw):
        """Wraps the elements added by inner(self) in a <g> with the given attributes."""
        start = len(self.items)
        inner(self)
        body = "".join(self.items[start:])
        del self.items[start:]
        self.add(f'<g {self._attrs(kw)}>{body}</g>')

    # ---- output --------------------------------------------------------------------------------
    def body(self):
        return "<defs>" + "".join(self.defs) + "</defs>" + "".join(self.items)

    def document(self):
        return wrap(self.body(), self.w, self.h)


def wrap(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')


def star_path(cx, cy, ro, ri, points=5, rot=-90):
    """Path data of a star with outer radius ro and inner radius ri."""
    import math
    pts = []
    for k in range(points * 2):
        r = ro if k % 2 == 0 else ri
        a = math.radians(rot + k * 180.0 / points)
        pts.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def crown_path(cx, cy, w, h):
    """Path data of a three-pointed crown centred at (cx, cy)."""
    x0, y0 = cx - w / 2, cy - h / 2
    return (f"M{x0},{y0 + h} L{x0},{y0 + h * 0.25} L{x0 + w * 0.25},{y0 + h * 0.55} L{cx},{y0} "
            f"L{x0 + w * 0.75},{y0 + h * 0.55} L{x0 + w},{y0 + h * 0.25} L{x0 + w},{y0 + h} Z")


def diamond_path(cx, cy, w, h):
    """Path data of a cut gem outline (flat top, pointed bottom)."""
    x0, y0 = cx - w / 2, cy - h / 2
    return (f"M{x0 + w * 0.22},{y0} L{x0 + w * 0.78},{y0} L{x0 + w},{y0 + h * 0.32} "
            f"L{cx},{y0 + h} L{x0},{y0 + h * 0.32} Z")
