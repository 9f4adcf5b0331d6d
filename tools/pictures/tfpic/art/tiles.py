"""Tile pictures: the fifteen skins, their long-tile parts and press lights, and the special tiles."""
import math

from tfpic.picture import Picture
from tfpic.svg import lighten, mix, star_path, diamond_path
from tfpic.art import palette as P

W, H = 180, 320          # one board cell on the 720 x 1280 design screen
R = 16                   # corner radius of a tile


def _snowflake(c, cx, cy, r, colour, opacity, width=4):
    d = ""
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        d += f"M{cx},{cy} L{x:.1f},{y:.1f} "
        for s in (0.55,):
            bx, by = cx + r * s * math.cos(a), cy + r * s * math.sin(a)
            for da in (-40, 40):
                b = a + math.radians(da)
                d += f"M{bx:.1f},{by:.1f} L{bx + r * 0.3 * math.cos(b):.1f},{by + r * 0.3 * math.sin(b):.1f} "
    c.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", opacity=opacity)


def _emblem(c, skin, cx, cy, scale=1.0):
    """The small mark each skin carries near the bottom of its tiles."""
    s = P.SKINS[skin]
    if skin.startswith("littlestar"):
        c.path(star_path(cx, cy, 22 * scale, 9 * scale), fill=s["deco"], opacity=0.9)
    elif skin == "xmas":
        c.rect(cx - 20 * scale, cy - 16 * scale, 40 * scale, 32 * scale, 5 * scale, fill=s["deco"])
        c.rect(cx - 4 * scale, cy - 16 * scale, 8 * scale, 32 * scale, fill="#ffffff", opacity=0.9)
        c.rect(cx - 20 * scale, cy - 4 * scale, 40 * scale, 8 * scale, fill="#ffffff", opacity=0.9)
    elif skin == "xmasnew":
        _snowflake(c, cx, cy, 22 * scale, "#ffffff", 0.9)
    elif skin.startswith("fade"):
        c.circle(cx, cy, 14 * scale, fill="none", stroke=s["accent"], stroke_width=3, opacity=0.8)
        c.circle(cx, cy, 5 * scale, fill=s["accent"], opacity=0.9)
    else:
        _snowflake(c, cx, cy, 18 * scale, s["deco"], 0.55, 3.5)


def _body(c, skin, x, y, w, h, rtop, rbottom, top=None, bottom=None):
    """A tile body with its own corner radii at the top and the bottom."""
    s = P.SKINS[skin]
    fill = c.linear([(0, top or s["top"]), (1, bottom or s["bottom"])])
    d = (f"M{x + rtop},{y} H{x + w - rtop} Q{x + w},{y} {x + w},{y + rtop} V{y + h - rbottom} "
         f"Q{x + w},{y + h} {x + w - rbottom},{y + h} H{x + rbottom} Q{x},{y + h} {x},{y + h - rbottom} "
         f"V{y + rtop} Q{x},{y} {x + rtop},{y} Z")
    c.path(d, fill=fill)
    if skin.startswith("fade"):
        c.path(d, fill="none", stroke=s["accent"], stroke_width=3, opacity=0.85)
    return d


def block(skin):
    def draw(c):
        s = P.SKINS[skin]
        _body(c, skin, 3, 3, W - 6, H - 6, R, R)
        # a soft gloss on the upper half and a lighter rim along the top edge
        c.path(f"M{3 + R},{5} H{W - 3 - R} Q{W - 5},{5} {W - 5},{3 + R} V{H * 0.42} L5,{H * 0.30} V{3 + R} "
               f"Q5,5 {3 + R},5 Z", fill="#ffffff", opacity=0.07)
        c.rect(14, 8, W - 28, 4, 2, fill="#ffffff", opacity=0.22)
        if skin == "xmas" or skin == "xmasnew":
            _snowcap(c)
        _emblem(c, skin, W / 2, H - 58)
    return Picture("block_%s.png" % skin, W, H, draw)


def _snowcap(c, y=3):
    c.path(f"M3,{y + 34} V{y + R} Q3,{y} {3 + R},{y} H{W - 3 - R} Q{W - 3},{y} {W - 3},{y + R} V{y + 30} "
           f"Q{W - 22},{y + 46} {W - 40},{y + 32} Q{W - 62},{y + 52} {W - 90},{y + 34} Q{W - 118},{y + 50} "
           f"{W - 138},{y + 33} Q{W - 160},{y + 48} 3,{y + 34} Z", fill="#ffffff")


def pressed(skin):
    def draw(c):
        s = P.SKINS[skin]
        c.rect(6, 6, W - 12, H - 12, R, fill=c.linear([(0, lighten(s["accent"], 0.3)), (1, s["accent"])]))
        c.rect(20, 20, W - 40, H - 40, R - 4, fill="#ffffff", opacity=0.35)
    return Picture("block_%s_pressed.png" % skin, W, H, draw)


def long_part(skin, part):
    """Long tile segments: a is the bottom, b the middle, c the top (they overlap by one point)."""
    def draw(c):
        s = P.SKINS[skin]
        top = mix(s["top"], s["bottom"], 0.35)
        rt = R if part == "c" else 0
        rb = R if part == "a" else 0
        y0 = 3 if part == "c" else 0
        y1 = H - 3 if part == "a" else H
        _body(c, skin, 3, y0, W - 6, y1 - y0, rt, rb, top=top, bottom=s["bottom"] if part != "c" else top)
        # the lane the rising press runs up
        lane = c.linear([(0, s["accent"], 0.45), (1, s["accent"], 0.15)])
        c.rect(W / 2 - 3, y0 + (24 if part == "c" else 0), 6, (y1 - y0) - (24 if part == "c" else 0)
               - (24 if part == "a" else 0), 3, fill=lane)
        if part == "c":
            c.rect(14, 8, W - 28, 4, 2, fill="#ffffff", opacity=0.22)
            c.circle(W / 2, 40, 16, fill=s["accent"], opacity=0.9)
            c.circle(W / 2, 40, 8, fill="#ffffff")
            if skin in ("xmas", "xmasnew"):
                _snowcap(c)
        if part == "a":
            _emblem(c, skin, W / 2, H - 58, 0.8)
    return Picture("block_%s_long_%s.png" % (skin, part), W, H, draw)


TOP_W, TOP_H = 240, 96


def long_press_top(skin, k):
    """The light on the rising press bar; top1 is the steady glow, top2 and top3 brighter beats of it."""
    def draw(c):
        s = P.SKINS[skin]
        glow = c.radial([(0, "#ffffff", 1), (0.35, s["accent"], 0.85), (1, s["accent"], 0)], cy=0.2, r=0.7)
        c.ellipse(TOP_W / 2, 10 + 4 * k, 110 - 6 * (3 - k), 30 + 10 * k, fill=glow)
        c.rect(TOP_W / 2 - 70, 4, 140, 6, 3, fill="#ffffff", opacity=0.6 + 0.1 * k)
    return Picture("block_%s_long_press_top%d.png" % (skin, k), TOP_W, TOP_H, draw)


def press_top0():
    """The cap of the rising press bar; drawn white because the game tints it with the skin's press colour."""
    w, h = 240, 120

    def draw(c):
        fade = c.linear([(0, "#ffffff", 0), (0.45, "#ffffff", 0.85), (1, "#ffffff", 1)])
        c.path(f"M0,{h} V60 Q0,30 30,24 Q{w / 2},0 {w - 30},24 Q{w},30 {w},60 V{h} Z", fill=fade)
        c.rect(40, 34, w - 80, 6, 3, fill="#ffffff", opacity=0.9)
    return Picture("block_black_long_press_top0.png", w, h, draw)


def light_spot(skin, k):
    s = P.SKINS[skin]
    if k == 0:
        size = 44

        def draw(c):
            c.circle(22, 22, 20, fill=s["accent"], opacity=0.35)
            c.circle(22, 22, 11, fill="#ffffff")
        return Picture("block_%s_light_spot.png" % skin, size, size, draw)
    if k == 1:
        def draw(c):
            c.circle(45, 45, 44, fill=c.radial([(0, "#ffffff", 1), (0.4, s["accent"], 0.9), (1, s["accent"], 0)]))
        return Picture("block_%s_light_spot_1.png" % skin, 90, 90, draw)

    def draw(c):
        c.circle(45, 45, 38, fill="none", stroke=s["accent"], stroke_width=6)
        c.circle(45, 45, 38, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.8)
    return Picture("block_%s_light_spot_2.png" % skin, 90, 90, draw)


def gold_tile():
    def draw(c):
        c.rect(3, 3, W - 6, H - 6, R, fill=c.linear([(0, "#ffd96b"), (1, P.GOLD_DEEP)]))
        c.rect(14, 8, W - 28, 4, 2, fill="#ffffff", opacity=0.4)
        c.rect(12, 12, W - 24, H - 24, R - 4, fill="none", stroke="#fff3c4", stroke_width=3, opacity=0.6)
    return Picture("block_gold.png", W, H, draw)


def coin(name, size):
    def draw(c):
        r = size / 2
        c.circle(r, r, r - 2, fill=P.GOLD_DEEP)
        c.circle(r, r - 2, r - 4, fill=c.linear([(0, "#ffe58a"), (1, P.GOLD)]))
        c.circle(r, r - 2, r * 0.62, fill="none", stroke=P.GOLD_DEEP, stroke_width=max(2, size / 24), opacity=0.7)
        c.path(star_path(r, r - 2, r * 0.42, r * 0.18), fill=P.GOLD_DEEP, opacity=0.85)
    return Picture(name, size, size, draw)


def gem(name, size):
    def draw(c):
        w = size * 0.92
        h = size * 0.8
        cx, cy = size / 2, size / 2 + size * 0.04
        c.path(diamond_path(cx, cy, w, h), fill=c.linear([(0, "#b8f6ff"), (1, P.DIAMOND_DEEP)]))
        x0, y0 = cx - w / 2, cy - h / 2
        c.path(f"M{x0},{y0 + h * 0.32} L{x0 + w},{y0 + h * 0.32} L{x0 + w * 0.78},{y0} L{x0 + w * 0.22},{y0} Z",
               fill="#ffffff", opacity=0.35)
        c.path(f"M{x0 + w * 0.3},{y0 + h * 0.32} L{cx},{y0 + h} L{x0 + w * 0.7},{y0 + h * 0.32} Z",
               fill="#ffffff", opacity=0.18)
    return Picture(name, size, size, draw)


def diamond_light():
    def draw(c):
        glow = c.radial([(0, P.DIAMOND, 0.9), (0.5, P.DIAMOND, 0.35), (1, P.DIAMOND, 0)])
        c.circle(85, 85, 84, fill=glow)
        d = ""
        for k in range(8):
            a = math.radians(k * 45)
            b = math.radians(k * 45 + 10)
            d += (f"M85,85 L{85 + 84 * math.cos(a):.1f},{85 + 84 * math.sin(a):.1f} "
                  f"L{85 + 84 * math.cos(b):.1f},{85 + 84 * math.sin(b):.1f} Z ")
        c.path(d, fill="#ffffff", opacity=0.12)
    return Picture("block_diamond_light.png", 170, 170, draw)


def red_tile():
    def draw(c):
        c.rect(3, 3, W - 6, H - 6, R, fill=c.linear([(0, "#ff6b8e"), (1, "#d92652")]))
        c.rect(14, 8, W - 28, 4, 2, fill="#ffffff", opacity=0.35)
        c.path(f"M{W / 2 - 26},{H / 2 - 26} L{W / 2 + 26},{H / 2 + 26} M{W / 2 + 26},{H / 2 - 26} "
               f"L{W / 2 - 26},{H / 2 + 26}", fill="none", stroke="#ffffff", stroke_width=12,
               stroke_linecap="round", opacity=0.9)
    return Picture("block_red.png", W, H, draw)


def start_loading():
    """Eight dots fading round a circle: turning it by 45 degrees steps the spinner by one dot."""
    def draw(c):
        for k in range(8):
            a = math.radians(-90 + k * 45)
            c.circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 6.5, fill="#ffffff", opacity=0.25 + 0.75 * k / 7)
    return Picture("block_start_loading.png", 64, 64, draw)


def xmas_start():
    """The start tile of the newest Christmas skin; the game cuts a 179 x 289 frame at its origin."""
    w, h = 179, 289

    def draw(c):
        c.rect(3, 3, w - 6, h - 6, R, fill=c.linear([(0, "#2fbf74"), (1, "#147a43")]))
        c.path(f"M3,40 V{3 + R} Q3,3 {3 + R},3 H{w - 3 - R} Q{w - 3},3 {w - 3},{3 + R} V36 Q{w - 30},52 "
               f"{w - 60},36 Q{w - 90},56 {w - 120},38 Q{w - 150},54 3,40 Z", fill="#ffffff")
        c.rect(w / 2 - 9, 3, 18, h - 6, fill="#e8414f", opacity=0.9)
        c.rect(3, h - 80, w - 6, 16, fill="#e8414f", opacity=0.9)
        c.path(f"M{w / 2},{h - 72} q-34,-30 -38,-6 q4,20 38,6 q34,14 38,-6 q-4,-24 -38,6 Z", fill="#ffd45e")
        _snowflake(c, w / 2, 120, 26, "#ffffff", 0.5)
    return Picture("img/block_xmas.png", w, h, draw)


HAND_W, HAND_H = 120, 150


def hand(k):
    """Tutorial hand; its fingertip sits at the anchor (0.116, 0.633) the game places it by."""
    tip_x, tip_y = HAND_W * 0.116, HAND_H * (1 - 0.633)

    def draw(c):
        dy = [0, 5, 8][k]
        if k == 2:
            # tap marks fanning up and right of the fingertip (the glow under the hand is the armature's)
            d = ""
            for a in (-80, -50, -20):
                r = math.radians(a)
                d += (f"M{tip_x + 16 * math.cos(r):.1f},{tip_y + 16 * math.sin(r):.1f} "
                      f"L{tip_x + 28 * math.cos(r):.1f},{tip_y + 28 * math.sin(r):.1f} ")
            c.path(d, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
        x, y = tip_x, tip_y + dy

        def hand_shape(cc):
            # index finger pointing up-left, fist below-right
            cc.path(f"M{x - 8},{y + 2} Q{x - 8},{y - 10} {x + 2},{y - 10} Q{x + 12},{y - 10} {x + 12},{y + 2} "
                    f"L{x + 14},{y + 40} Q{x + 30},{y + 30} {x + 44},{y + 40} Q{x + 58},{y + 32} {x + 70},{y + 46} "
                    f"Q{x + 84},{y + 40} {x + 94},{y + 56} L{x + 96},{y + 80} Q{x + 94},{y + 106} {x + 70},{y + 108} "
                    f"L{x + 28},{y + 108} Q{x + 10},{y + 100} {x + 2},{y + 80} L{x - 14},{y + 52} "
                    f"Q{x - 20},{y + 38} {x - 6},{y + 40} L{x - 6},{y + 40} Z",
                    fill="#ffffff", stroke="#2a3150", stroke_width=4, stroke_linejoin="round")
            cc.path(f"M{x + 14},{y + 40} L{x + 16},{y + 62} M{x + 44},{y + 40} L{x + 44},{y + 62} "
                    f"M{x + 70},{y + 46} L{x + 70},{y + 64}", fill="none", stroke="#2a3150", stroke_width=3,
                    stroke_linecap="round", opacity=0.6)
        c.group(hand_shape, transform=f"translate({x} {y}) scale(0.82) translate({-x} {-y})")
    return Picture("game_guide/shou%d.png" % k, HAND_W, HAND_H, draw)


def skin_tiles(skins):
    """The tile frames each skin draws itself; borrowed names come from the skins the game falls back to."""
    out = []
    for skin in skins:
        out.append(block(skin))
        for part in "abc":
            out.append(long_part(skin, part))
        if skin in P.OWN_PRESSED:
            out.append(pressed(skin))
        if skin in P.OWN_TOP1:
            out.append(long_press_top(skin, 1))
        if skin in P.OWN_TOP23:
            out.append(long_press_top(skin, 2))
            out.append(long_press_top(skin, 3))
        if skin in P.OWN_SPOTS:
            for k in range(3):
                out.append(light_spot(skin, k))
    return out


def special_tiles():
    return [press_top0(), gold_tile(), coin("block_gold_icon.png", 84), diamond_light(),
            gem("block_diamond_icon.png", 96), red_tile(), start_loading()] + [hand(k) for k in range(3)]


def _neon_outline(name, w, h, inset, colour, ninepatch):
    def draw(c):
        x, y, rw, rh = inset, inset, w - 2 * inset, h - 2 * inset
        c.rect(x - 14, y - 14, rw + 28, rh + 28, R + 14, fill="none", stroke=colour, stroke_width=20, opacity=0.18)
        c.rect(x - 6, y - 6, rw + 12, rh + 12, R + 6, fill="none", stroke=colour, stroke_width=10, opacity=0.45)
        c.rect(x, y, rw, rh, R, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.9)
    return Picture(name, w, h, draw, ninepatch=ninepatch)


def fade_outlines():
    """The neon rims of the fade-1 tiles, nine-patches stretched to the tile and to the rising press bar."""
    accent = P.SKINS["fade1"]["accent"]
    return [_neon_outline("block_fade1_outline.png", 236, 376, 28, accent, (70, 70, 95, 205)),
            _neon_outline("block_fade1_press_outline.png", 300, 460, 60, accent, (80, 70, 141, 326))]
