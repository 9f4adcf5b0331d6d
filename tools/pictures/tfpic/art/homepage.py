"""The home scenery page: a floating island in a twilight sky that grows stage by stage, its buttons and gift
box, the task and box dialogs, the home-page level-up dialogs, and the level digits' bitmap font."""
import math
import random

from tfpic.picture import Picture
from tfpic.svg import lighten, darken, mix, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import scenes

GRASS = "#4fdf8e"
GRASS_DEEP = "#1fa65e"
ROCK = "#3b4670"
ROCK_DEEP = "#1f2747"
WOOD = "#b87a4b"
WATER = "#5ee7ff"


# ---- the page ---------------------------------------------------------------------------------------------------
def background():
    def draw(c):
        rnd = random.Random(55)
        c.rect(0, 0, 720, 1280, fill=c.linear([(0, "#141a33"), (0.45, "#2c3f86"), (0.8, "#6a5fb0"), (1, "#2a2f6a")]))
        scenes.stars(c, rnd, 70, 0, 0, 720, 560)
        c.ellipse(360, 620, 460, 300, fill=c.radial([(0, "#ffd1a8", 0.35), (1, "#ffd1a8", 0)]))
        # Dusk at the bottom, under the start button.
        c.rect(0, 1000, 720, 280, fill=c.linear([(0, P.NIGHT, 0), (1, P.NIGHT, 0.8)]))
    return Picture("homepage/sy_bg_1.png", 720, 1280, draw)


def halo():
    def draw(c):
        c.circle(340, 340, 330, fill=c.radial([(0, P.FROST, 0.0), (0.7, P.FROST, 0.12), (0.9, P.FROST, 0.2),
                                                (1, P.FROST, 0)]))
        c.circle(340, 340, 300, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.25)
    return Picture("homepage/sy_bg_2.png", 680, 680, draw)


def pedestal():
    def draw(c):
        c.rect(10, 10, 280, 280, 46, fill=c.linear([(0, "#3a4f9a", 0.9), (1, P.NIGHT, 0.6)]))
        c.rect(12, 12, 276, 276, 44, fill="none", stroke=P.FROST, stroke_width=3, opacity=0.45)
        c.rect(60, 60, 180, 180, 30, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.25)
    return Picture("homepage/sy_pic_3.png", 300, 300, draw)


def start_button():
    def draw(c):
        C.pill(c, 0, 0, 300, 120, P.GREEN)
        c.circle(150, 56, 38, fill="#ffffff", opacity=0.25)
        C.play_triangle(c, 156, 56, 44)
    return Picture("homepage/sy_bt_2.png", 300, 120, draw)


def task_button():
    def draw(c):
        c.circle(55, 59, 52, fill=darken(P.VIOLET, 0.35))
        c.circle(55, 55, 52, fill=c.linear([(0, lighten(P.VIOLET, 0.25)), (1, P.VIOLET)]))
        c.rect(30, 26, 50, 60, 8, fill="#ffffff")
        c.rect(42, 20, 26, 12, 5, fill=P.GOLD)
        for k in range(3):
            y = 44 + k * 14
            c.path(f"M37,{y} l4,4 l7,-8", fill="none", stroke=P.GREEN, stroke_width=3.5, stroke_linecap="round",
                   stroke_linejoin="round")
            c.rect(52, y - 2, 20, 5, 2.5, fill=P.GREY)
    return Picture("homepage/sy_bt_1.png", 110, 114, draw)


def dot():
    def draw(c):
        c.circle(15, 15, 14, fill=P.ROSE)
        c.circle(15, 15, 13, fill="none", stroke="#ffffff", stroke_width=2.5)
    return Picture("homepage/sy_pic_7.png", 30, 30, draw)


def upgrade_button():
    def draw(c):
        C.pill(c, 0, 0, 260, 90, "#fff1d6")
    return Picture("homepage/sybc_bt_2.png", 260, 90, draw)


def upgrade_ribbon():
    def draw(c):
        c.path("M0,30 H70 L56,60 L70,90 H0 L18,60 Z", fill=darken(P.GOLD, 0.25))
        c.path("M380,30 H310 L324,60 L310,90 H380 L362,60 Z", fill=darken(P.GOLD, 0.25))
        c.rect(40, 16, 300, 88, 30, fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD_DEEP)]))
        for x in (62, 318):
            c.path(f"M{x - 10},70 L{x},52 L{x + 10},70", fill="none", stroke="#ffffff", stroke_width=5,
                   stroke_linecap="round", stroke_linejoin="round")
    return Picture("homepage/sybc_pic_1.png", 380, 120, draw)


def gift_box(name, s):
    def draw(c):
        k = s / 130.0
        c.circle(65 * k, 70 * k, 62 * k, fill=c.radial([(0, P.GOLD, 0.45), (1, P.GOLD, 0)]))
        c.rect(22 * k, 58 * k, 86 * k, 60 * k, 10 * k, fill=c.linear([(0, lighten(P.ROSE, 0.15)), (1, darken(P.ROSE, 0.2))]))
        c.rect(16 * k, 40 * k, 98 * k, 26 * k, 8 * k, fill=c.linear([(0, lighten(P.ROSE, 0.3)), (1, P.ROSE)]))
        c.rect(58 * k, 40 * k, 14 * k, 78 * k, 0, fill=P.GOLD)
        c.path(f"M{65 * k},{40 * k} C{40 * k},{10 * k} {24 * k},{30 * k} {65 * k},{40 * k} Z", fill=P.GOLD,
               stroke=P.GOLD_DEEP, stroke_width=2 * k)
        c.path(f"M{65 * k},{40 * k} C{90 * k},{10 * k} {106 * k},{30 * k} {65 * k},{40 * k} Z", fill=P.GOLD,
               stroke=P.GOLD_DEEP, stroke_width=2 * k)
        c.rect(24 * k, 44 * k, 30 * k, 6 * k, 3 * k, fill="#ffffff", opacity=0.4)
    return Picture(name, s, s, draw)


def badge(name, s):
    def draw(c):
        c.circle(s / 2, s / 2 + s * 0.04, s / 2 - 1, fill=darken(P.ROSE, 0.3))
        c.circle(s / 2, s / 2, s / 2 - 1, fill="#ffffff")
        c.circle(s / 2, s / 2, s / 2 - s * 0.08, fill="none", stroke="#ffb0d2", stroke_width=s * 0.07)
    return Picture(name, s, s, draw)


def countdown_plate():
    def draw(c):
        c.rect(0, 0, 110, 28, 14, fill=P.NIGHT, opacity=0.85)
        c.rect(1, 1, 108, 26, 13, fill="none", stroke=P.FROST, stroke_width=1.5, opacity=0.6)
    return Picture("homepage/sybc_bt_3_3.png", 110, 28, draw)


# ---- the scenery ------------------------------------------------------------------------------------------------
def island(c, ox=0, oy=0, k=1.0):
    """The floating island (grass1): a grassy plate over a rock that hangs below it."""
    def X(x):
        return ox + x * k

    def Y(y):
        return oy + y * k
    rock = (f"M{X(10)},{Y(140)} C{X(60)},{Y(230)} {X(200)},{Y(270)} {X(320)},{Y(278)} "
            f"C{X(450)},{Y(270)} {X(570)},{Y(220)} {X(610)},{Y(140)} Z")
    c.path(rock, fill=c.linear([(0, ROCK), (1, ROCK_DEEP)]))
    for x, y, w in ((120, 190, 60), (300, 230, 80), (470, 200, 70)):
        c.path(f"M{X(x)},{Y(y)} l{w * k / 2},{18 * k} l{-w * k},0 Z", fill=darken(ROCK, 0.25), opacity=0.6)
    c.ellipse(X(310), Y(132), 300 * k, 86 * k, fill=darken(GRASS_DEEP, 0.2))
    c.ellipse(X(310), Y(124), 300 * k, 82 * k, fill=c.linear([(0, lighten(GRASS, 0.2)), (1, GRASS_DEEP)]))
    c.ellipse(X(260), Y(100), 170 * k, 34 * k, fill="#ffffff", opacity=0.12)


def sun():
    def draw(c):
        c.circle(75, 75, 74, fill=c.radial([(0, "#ffe0a0", 0.7), (1, "#ffe0a0", 0)]))
        c.circle(75, 75, 40, fill=c.linear([(0, "#fff1a8"), (1, P.GOLD)]))
    return Picture("homepage/sy_pic_cj_2.png", 150, 150, draw)


def cloud(name, w, h):
    def draw(c):
        c.ellipse(w * 0.5, h * 0.68, w * 0.48, h * 0.3, fill="#ffffff", opacity=0.85)
        c.circle(w * 0.35, h * 0.5, h * 0.34, fill="#ffffff", opacity=0.85)
        c.circle(w * 0.6, h * 0.4, h * 0.4, fill="#ffffff", opacity=0.85)
        c.ellipse(w * 0.5, h * 0.86, w * 0.42, h * 0.1, fill="#c4d8ff", opacity=0.6)
    return Picture(name, w, h, draw)


def house(c, ox=0, oy=0, k=1.0):
    def p(x, y):
        return f"{ox + x * k},{oy + y * k}"
    c.rect(ox + 28 * k, oy + 70 * k, 124 * k, 96 * k, 6 * k, fill=c.linear([(0, "#fff1d6"), (1, "#e0c9a0")]))
    c.path(f"M{p(14, 78)} L{p(90, 12)} L{p(166, 78)} Z", fill=c.linear([(0, lighten(P.ROSE, 0.2)), (1, darken(P.ROSE, 0.2))]),
           stroke=darken(P.ROSE, 0.35), stroke_width=4 * k, stroke_linejoin="round")
    c.path(f"M{p(20, 74)} L{p(90, 16)} L{p(160, 74)}", fill="none", stroke="#ffffff", stroke_width=6 * k,
           stroke_linecap="round", stroke_linejoin="round", opacity=0.9)
    c.rect(ox + 118 * k, oy + 26 * k, 18 * k, 34 * k, 2 * k, fill=darken(P.ROSE, 0.3))
    c.rect(ox + 76 * k, oy + 110 * k, 30 * k, 56 * k, 6 * k, fill=WOOD)
    for x in (42, 118):
        c.rect(ox + x * k, oy + 96 * k, 24 * k, 24 * k, 4 * k, fill="#ffe28a")
        c.path(f"M{p(x + 12, 96)} V{oy + 120 * k} M{p(x, 108)} H{ox + (x + 24) * k}", fill="none",
               stroke=WOOD, stroke_width=2.5 * k)


def picture_of(name, w, h, fn):
    return Picture(name, w, h, lambda c: fn(c))


def flower_bed(c, w, h):
    c.rect(0, h * 0.3, w, h * 0.7, h * 0.3, fill=c.linear([(0, "#c48a5a"), (1, "#7a4b2a")]))
    rnd = random.Random(3)
    for k in range(9):
        x = 14 + k * (w - 28) / 8
        c.circle(x, h * 0.3, 7, fill=GRASS_DEEP)
        c.circle(x, h * 0.22, 5, fill=rnd.choice([P.ROSE, P.GOLD, "#ffffff", P.VIOLET]))


def round_tree(c, w, h):
    c.rect(w / 2 - 9, h * 0.55, 18, h * 0.45, 6, fill=WOOD)
    c.circle(w / 2, h * 0.36, w * 0.42, fill=GRASS_DEEP)
    c.circle(w * 0.36, h * 0.42, w * 0.28, fill=c.linear([(0, lighten(GRASS, 0.15)), (1, GRASS_DEEP)]))
    c.circle(w * 0.62, h * 0.3, w * 0.3, fill=c.linear([(0, lighten(GRASS, 0.25)), (1, GRASS)]))
    for x, y in ((0.3, 0.3), (0.62, 0.45), (0.5, 0.18)):
        c.circle(w * x, h * y, 5, fill=P.ROSE)


def fir(c, w, h):
    c.rect(w / 2 - 8, h * 0.82, 16, h * 0.18, 4, fill=WOOD)
    for k, (y0, y1, half) in enumerate(((0.0, 0.4, 0.3), (0.2, 0.62, 0.4), (0.42, 0.86, 0.5))):
        c.path(f"M{w / 2},{h * y0} L{w / 2 + w * half},{h * y1} L{w / 2 - w * half},{h * y1} Z",
               fill=mix(GRASS_DEEP, "#0f5a3a", k * 0.2))
        c.path(f"M{w / 2},{h * y0} L{w / 2 + w * half * 0.45},{h * (y0 + (y1 - y0) * 0.45)} "
               f"L{w / 2 - w * half * 0.45},{h * (y0 + (y1 - y0) * 0.45)} Z", fill="#ffffff", opacity=0.9)


def pool(c, w, h):
    c.ellipse(w / 2, h / 2 + 3, w / 2 - 2, h / 2 - 4, fill="#b8a37a")
    c.ellipse(w / 2, h / 2, w / 2 - 8, h / 2 - 9, fill=c.linear([(0, lighten(WATER, 0.3)), (1, P.DIAMOND_DEEP)]))
    c.ellipse(w * 0.42, h * 0.4, w * 0.2, h * 0.08, fill="#ffffff", opacity=0.5)


def reeds(c, w, h):
    for k in range(7):
        x = 10 + k * (w - 20) / 6
        top = h * (0.15 + 0.25 * ((k * 37) % 5) / 4)
        c.path(f"M{x},{h} Q{x + 6},{(h + top) / 2} {x + 2},{top}", fill="none", stroke=GRASS_DEEP, stroke_width=5,
               stroke_linecap="round")
        if k % 2 == 0:
            c.ellipse(x + 2, top + 8, 4, 10, fill=WOOD)


def waterfall(c, w, h):
    c.rect(w * 0.2, 0, w * 0.6, h, w * 0.3, fill=c.linear([(0, WATER, 0.95), (1, WATER, 0.25)]))
    c.rect(w * 0.38, 4, w * 0.12, h * 0.8, w * 0.06, fill="#ffffff", opacity=0.55)


def ripple(c, w, h):
    c.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, fill=c.radial([(0, "#ffffff", 0.95), (1, "#ffffff", 0)]))


def tall_grass(c, w, h):
    for k in range(6):
        x = 12 + k * (w - 24) / 5
        top = h * (0.02 + 0.12 * (k % 3))
        c.path(f"M{x - 8},{h} Q{x},{(h + top) / 2} {x + 4},{top} Q{x + 6},{(h + top) / 2} {x + 8},{h} Z",
               fill=mix(GRASS, GRASS_DEEP, (k % 2) * 0.6))


def bush(c, w, h):
    for x, y, r in ((0.28, 0.6, 0.26), (0.55, 0.45, 0.32), (0.78, 0.62, 0.24)):
        c.circle(w * x, h * y, w * r, fill=c.linear([(0, lighten(GRASS, 0.2)), (1, GRASS_DEEP)]))
    c.rect(w * 0.05, h * 0.7, w * 0.9, h * 0.3, h * 0.15, fill=GRASS_DEEP)
    for x in (0.35, 0.62):
        c.circle(w * x, h * 0.4, 5, fill="#ffffff")


def dog_tail(c, w, h):
    # The tail turns about (0.2, 0.2) of its picture, the end joining the body.
    c.path(f"M{w * 0.2},{h * 0.8} Q{w * 0.9},{h * 0.7} {w * 0.8},{h * 0.08}", fill="none", stroke="#e0a060",
           stroke_width=9, stroke_linecap="round")


def dog_body(c, w, h):
    c.ellipse(w / 2, h * 0.6, w * 0.4, h * 0.4, fill=c.linear([(0, "#ffd7a0"), (1, "#e0a060")]))
    c.ellipse(w / 2, h * 0.66, w * 0.2, h * 0.26, fill="#fff1d6")
    for x in (0.32, 0.68):
        c.ellipse(w * x, h * 0.94, w * 0.12, h * 0.07, fill="#fff1d6")


def dog_head(c, w, h):
    c.ellipse(w * 0.16, h * 0.38, w * 0.13, h * 0.28, fill=WOOD, transform=f"rotate(20 {w * 0.16} {h * 0.38})")
    c.ellipse(w * 0.84, h * 0.38, w * 0.13, h * 0.28, fill=WOOD, transform=f"rotate(-20 {w * 0.84} {h * 0.38})")
    c.circle(w / 2, h * 0.52, w * 0.36, fill="#ffd7a0")
    c.ellipse(w / 2, h * 0.7, w * 0.2, h * 0.15, fill="#fff1d6")
    for x in (0.37, 0.63):
        c.circle(w * x, h * 0.48, 3.5, fill=P.NIGHT)
    c.ellipse(w / 2, h * 0.64, 5, 3.5, fill=P.NIGHT)


def grass_tuft(c, w, h):
    for k in range(5):
        x = 10 + k * (w - 20) / 4
        c.path(f"M{x - 7},{h} Q{x},{h * 0.3} {x + 2},{h * 0.05} Q{x + 4},{h * 0.4} {x + 7},{h} Z",
               fill=mix(GRASS, GRASS_DEEP, (k % 2) * 0.5))
    c.circle(w * 0.3, h * 0.3, 5, fill=P.GOLD)
    c.circle(w * 0.72, h * 0.2, 5, fill="#ffffff")


def fence(c, w, h):
    for k in range(5):
        x = 8 + k * (w - 16) / 4
        c.path(f"M{x - 7},{h} V{h * 0.22} L{x},{h * 0.05} L{x + 7},{h * 0.22} V{h} Z", fill="#fff1d6",
               stroke="#c9b08a", stroke_width=2)
    for y in (0.4, 0.72):
        c.rect(2, h * y, w - 4, 7, 3, fill="#e0c9a0")


def ship(c, w, h):
    c.path(f"M{w * 0.48},{h * 0.05} V{h * 0.7}", stroke=WOOD, stroke_width=4, fill="none")
    c.path(f"M{w * 0.52},{h * 0.08} L{w * 0.92},{h * 0.62} L{w * 0.52},{h * 0.62} Z", fill="#ffffff")
    c.path(f"M{w * 0.44},{h * 0.18} L{w * 0.12},{h * 0.62} L{w * 0.44},{h * 0.62} Z", fill=P.GOLD)
    c.path(f"M{w * 0.04},{h * 0.68} H{w * 0.96} L{w * 0.8},{h} H{w * 0.2} Z", fill=P.ROSE)


def waves(c, w, h):
    d = f"M0,{h * 0.45}"
    n = 5
    for k in range(n):
        x0 = k * w / n
        d += f" Q{x0 + w / n / 2},{h * 0.05} {x0 + w / n},{h * 0.45}"
    d += f" V{h} H0 Z"
    c.path(d, fill=c.linear([(0, lighten(WATER, 0.2)), (1, P.DIAMOND_DEEP)]), opacity=0.95)


def mountain(colour):
    def draw(c, w, h):
        c.path(f"M0,{h} L{w * 0.5},{h * 0.04} L{w},{h} Z", fill=c.linear([(0, lighten(colour, 0.15)), (1, darken(colour, 0.2))]))
        c.path(f"M{w * 0.5},{h * 0.04} L{w * 0.62},{h * 0.26} L{w * 0.55},{h * 0.22} L{w * 0.48},{h * 0.3} "
               f"L{w * 0.42},{h * 0.22} L{w * 0.38},{h * 0.26} Z", fill="#ffffff")
    return draw


def rainbow(c, w, h):
    colours = [P.ROSE, "#ff9f43", P.GOLD, P.GREEN, P.DIAMOND, P.FROST_DEEP, P.VIOLET]
    for k, col in enumerate(colours):
        r = w / 2 - 4 - k * 12
        c.path(f"M{w / 2 - r},{h} A{r},{r} 0 0 1 {w / 2 + r},{h}", fill="none", stroke=col, stroke_width=12,
               opacity=0.75)


def car(c, w, h):
    c.path(f"M{w * 0.05},{h * 0.75} V{h * 0.5} Q{w * 0.08},{h * 0.4} {w * 0.22},{h * 0.4} L{w * 0.32},{h * 0.12} "
           f"H{w * 0.7} L{w * 0.82},{h * 0.4} Q{w * 0.96},{h * 0.42} {w * 0.96},{h * 0.55} V{h * 0.75} Z",
           fill=c.linear([(0, lighten(P.FROST_DEEP, 0.2)), (1, P.FROST_DEEP)]))
    c.path(f"M{w * 0.36},{h * 0.2} H{w * 0.49} V{h * 0.4} H{w * 0.29} Z", fill="#dcfaff")
    c.path(f"M{w * 0.53},{h * 0.2} H{w * 0.67} L{w * 0.75},{h * 0.4} H{w * 0.53} Z", fill="#dcfaff")
    for x in (0.26, 0.74):
        c.circle(w * x, h * 0.78, h * 0.2, fill=P.NIGHT)
        c.circle(w * x, h * 0.78, h * 0.08, fill=P.GREY)


# name, size, drawing (c, w, h)
SCENERY = [
    ("homepage/sy_pic_cj_1.png", 620, 280, lambda c, w, h: island(c)),
    ("homepage/sy_pic_cj_2.png", 150, 150, None),
    ("homepage/sy_pic_cj_8.png", 260, 90, None),
    ("homepage/sy_pic_cj_19.png", 200, 70, None),
    ("homepage/sy_pic_cj_9.png", 180, 170, lambda c, w, h: house(c)),
    ("homepage/sy_pic_cj_5.png", 200, 40, flower_bed),
    ("homepage/sy_pic_cj_6.png", 120, 190, round_tree),
    ("homepage/sy_pic_cj_4.png", 110, 210, fir),
    ("homepage/sy_pic_cj_13.png", 170, 70, pool),
    ("homepage/sy_pic_cj_14.png", 100, 60, reeds),
    ("homepage/sy_pic_cj_15_2.png", 50, 230, waterfall),
    ("homepage/sy_pic_cj_15_3.png", 30, 22, ripple),
    ("homepage/sy_pic_cj_10.png", 100, 190, tall_grass),
    ("homepage/sy_pic_cj_12.png", 130, 70, bush),
    ("homepage/sy_pic_cj_18_3.png", 34, 40, dog_tail),
    ("homepage/sy_pic_cj_18_1.png", 84, 60, dog_body),
    ("homepage/sy_pic_cj_18_2.png", 60, 52, dog_head),
    ("homepage/sy_pic_cj_3.png", 90, 40, grass_tuft),
    ("homepage/sy_pic_cj_11.png", 150, 60, fence),
    ("homepage/sy_pic_cj_16_1.png", 90, 80, ship),
    ("homepage/sy_pic_cj_16_2.png", 130, 30, waves),
    ("homepage/sy_pic_cj_7.png", 220, 170, mountain("#6a7fc8")),
    ("homepage/sy_pic_cj_15_1.png", 180, 140, mountain("#8a7fd0")),
    ("homepage/sy_pic_cj_20.png", 420, 210, rainbow),
    ("homepage/sy_pic_cj_17.png", 110, 60, car),
]


def scenery():
    out = []
    for name, w, h, fn in SCENERY:
        if name.endswith("cj_2.png"):
            out.append(sun())
        elif name.endswith("cj_8.png") or name.endswith("cj_19.png"):
            out.append(cloud(name, w, h))
        else:
            out.append(Picture(name, w, h, (lambda f, ww, hh: lambda c: f(c, ww, hh))(fn, w, h)))
    return out


def stage_icons():
    """The level-up dialog's picture of the next stage: what that stage adds, on a card of sky."""
    by_name = {p.name: p for p in scenery()}
    stages = {2: ["homepage/sy_pic_cj_9.png"], 4: ["homepage/sy_pic_cj_6.png", "homepage/sy_pic_cj_5.png"],
              6: ["homepage/sy_pic_cj_4.png"], 8: ["homepage/sy_pic_cj_13.png"], 10: ["homepage/sy_pic_cj_12.png"],
              12: ["homepage/sy_pic_cj_18_1.png", "homepage/sy_pic_cj_18_2.png"], 14: ["homepage/sy_pic_cj_3.png"],
              16: ["homepage/sy_pic_cj_11.png"], 18: ["homepage/sy_pic_cj_16_1.png"], 20: ["homepage/sy_pic_cj_7.png"],
              22: ["homepage/sy_pic_cj_20.png"], 24: ["homepage/sy_pic_cj_17.png"]}
    out = []
    for n in range(1, 26, 2):
        items = stages.get(n + 1, [])

        def draw(c, items=items, n=n):
            c.rect(0, 0, 220, 160, 24, fill=c.linear([(0, "#2c3f86"), (1, "#6a5fb0")]))
            c.ellipse(110, 140, 90, 18, fill=GRASS_DEEP)
            if not items:
                island(c, 20, 30, 0.29)
            y = 136
            for k, name in enumerate(items):
                p = by_name[name]
                s = min(150 / p.w, 110 / p.h)
                w, h = p.w * s, p.h * s
                x = 110 - w / 2 + (k - (len(items) - 1) / 2) * 60
                c.add(f'<svg x="{x}" y="{y - h}" width="{w}" height="{h}" viewBox="0 0 {p.w} {p.h}">{p.body()}</svg>')
            c.rect(2, 2, 216, 156, 22, fill="none", stroke=P.FROST, stroke_width=3, opacity=0.6)
        out.append(Picture("homepage/sj_pic_cj_icon%d.png" % n, 220, 160, draw))
    return out


# ---- dialogs ----------------------------------------------------------------------------------------------------
def dialog_pictures():
    def header(c):
        c.rect(0, 0, 615, 110, 0, fill=c.linear([(0, "#eadfff"), (1, "#ffffff")]))
        c.rect(0, 104, 615, 6, 0, fill=P.VIOLET, opacity=0.35)
        for x, r in ((60, 10), (555, 12), (100, 6), (515, 7)):
            C.star(c, x, 55 + (r - 9) * 3, r, fill=P.GOLD)

    def song_panel(c):
        C.rim_panel(c, 0, 0, 560, 186, 24)
        C.note_glyph(c, 56, 60, 52)

    def reward_box(c):
        C.rim_panel(c, 0, 0, 230, 300, 26)

    def glow(c):
        c.circle(85, 85, 84, fill=c.radial([(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))

    def divider(c):
        c.rect(0, 4, 540, 4, 2, fill=c.linear([(0, P.VIOLET, 0), (0.5, P.VIOLET, 0.7), (1, P.VIOLET, 0)], x2=1, y2=0))
        c.path(star_path(270, 6, 6, 2.5, points=4, rot=0), fill=P.VIOLET)

    def clock(c):
        c.circle(30, 31, 27, fill=darken(P.FROST_DEEP, 0.3))
        c.circle(30, 30, 27, fill=c.linear([(0, lighten(P.FROST, 0.3)), (1, P.FROST_DEEP)]))
        c.circle(30, 30, 20, fill="#ffffff")
        c.path("M30,16 V30 L40,36", fill="none", stroke=P.NIGHT, stroke_width=4, stroke_linecap="round",
               stroke_linejoin="round")

    def bar_bg(c):
        # A dark plate under the track, tall enough that the time written above the bar's right end sits on
        # it too (the dialogs' panel is white).
        C.rim_panel(c, 0, 0, 420, 140, 26)
        c.rect(10, 53, 400, 34, 17, fill=P.NIGHT)
        c.rect(11, 54, 398, 32, 16, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)

    def bar(c):
        c.rect(0, 0, 392, 26, 13, fill=c.linear([(0, lighten(P.FROST, 0.3)), (1, P.FROST_DEEP)]))
        c.rect(12, 4, 368, 5, 2.5, fill="#ffffff", opacity=0.45)

    def button(c):
        C.pill(c, 0, 0, 300, 100, "#fff1d6")

    def complete(c):
        C.rim_panel(c, 0, 0, 560, 356, 26, top="#3a2a7a", bottom=P.INK)
        c.circle(56, 56, 30, fill=P.GREEN)
        c.path("M42,56 l10,10 l20,-22", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round")
        c.ellipse(280, 270, 220, 60, fill=c.radial([(0, P.GOLD, 0.22), (1, P.GOLD, 0)]))

    def next_level(c):
        C.rim_panel(c, 0, 0, 560, 300, 26, top="#26305c", bottom=P.INK)
        c.rect(30, 110, 500, 3, 1.5, fill=P.FROST, opacity=0.25)

    return [Picture("homepage/rw_bg_3.png", 615, 110, header), Picture("homepage/rw_bg_1.png", 560, 186, song_panel),
            Picture("homepage/rw_bg_2.png", 230, 300, reward_box), Picture("homepage/rw_pic_2.png", 170, 170, glow),
            Picture("homepage/rw_pic_3.png", 540, 12, divider), Picture("homepage/rw_pic_1.png", 60, 62, clock),
            Picture("homepage/rw_pic_4.png", 420, 140, bar_bg), Picture("homepage/rw_pic_5.png", 392, 26, bar),
            Picture("homepage/rw_bt_1.png", 300, 100, button), Picture("homepage/rw_bg_4.png", 560, 356, complete),
            Picture("homepage/lhlq_bg_1.png", 560, 300, next_level)]


def level_up_pictures():
    def banner(c):
        c.path(star_path(210, 80, 76, 56, points=12), fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD_DEEP)]))
        c.rect(40, 70, 340, 70, 30, fill=c.linear([(0, lighten(P.VIOLET, 0.3)), (1, P.VIOLET)]))
        c.circle(210, 80, 52, fill=c.linear([(0, "#3a2a7a"), (1, P.NIGHT)]))
        c.circle(210, 80, 52, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.8)
        for x in (80, 340):
            C.star(c, x, 105, 12, fill="#ffffff")

    def wing(c):
        # Feathers fanning out to the left of the banner's middle (the right wing is this one turned).
        for k in range(4):
            tip_x, tip_y = 12 + k * 30, 18 + k * 22
            c.path(f"M200,{44 + k * 8} Q{120 - k * 10},{tip_y - 10} {tip_x},{tip_y} "
                   f"Q{110 - k * 6},{tip_y + 26} 200,{62 + k * 8} Z",
                   fill=c.linear([(0, lighten(P.GOLD, 0.45 - k * 0.1)), (1, P.GOLD_DEEP)], x1=1, y1=0, x2=0, y2=0),
                   stroke=darken(P.GOLD_DEEP, 0.2), stroke_width=2, stroke_linejoin="round")

    def strip(c):
        C.rim_panel(c, 0, 0, 560, 100, 30)

    def panel(c):
        C.rim_panel(c, 0, 0, 560, 260, 26, top="#26305c", bottom=P.INK)

    def ribbon(c):
        c.rect(0, 10, 500, 10, 5, fill=c.linear([(0, P.GOLD, 0), (0.5, P.GOLD, 0.9), (1, P.GOLD, 0)], x2=1, y2=0))
        C.star(c, 250, 15, 12, fill=P.GOLD)

    def gold(c):
        C.coin(c, 30, 30, 26)

    def gem(c):
        C.gem(c, 30, 32, 50, 42)

    def slash(c):
        c.rect(30, 0, 24, 200, 12, fill=c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.85), (1, "#ffffff", 0)],
                                                x2=1, y2=0), transform="rotate(20 42 100)")

    def big_button(c):
        c.circle(110, 116, 104, fill=darken(P.GOLD_DEEP, 0.3))
        c.circle(110, 110, 104, fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD_DEEP)]))
        c.circle(110, 110, 88, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5)

    def arrow(c):
        c.path("M8,34 L45,8 L82,34", fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round",
               stroke_linejoin="round")

    return [Picture("homepage/sj_pic_4.png", 420, 150, banner), Picture("homepage/sj_pic_3.png", 200, 110, wing),
            Picture("homepage/sj_bg_2.png", 560, 100, strip), Picture("homepage/sj_bg_1.png", 560, 260, panel),
            Picture("homepage/sj_pic_1.png", 500, 30, ribbon), Picture("homepage/sj_ic_1.png", 60, 60, gold),
            Picture("homepage/sj_ic_2.png", 60, 60, gem), Picture("homepage/dhsc_3.png", 84, 200, slash),
            Picture("homepage/sy_bt_4.png", 220, 226, big_button), Picture("homepage/sy_bt_5.png", 90, 42, arrow)]


# ---- the level digits' bitmap font ------------------------------------------------------------------------------
FONT_CELL_W, FONT_CELL_H = 56, 80
FONT_CHARS = "0123456789"


def level_font_page():
    def draw(c):
        for i, g in enumerate(FONT_CHARS):
            x = i * FONT_CELL_W + FONT_CELL_W / 2
            c.text(x, FONT_CELL_H * 0.5, g, 66, fill=P.GOLD_DEEP, stroke=P.NIGHT, stroke_width=10,
                   stroke_linejoin="round")
            c.text(x, FONT_CELL_H * 0.5, g, 66, fill=c.linear([(0, "#fff1a8"), (1, P.GOLD)]))
    return Picture("homepage/sjsz_1.png", FONT_CELL_W * len(FONT_CHARS), FONT_CELL_H, draw)


def level_font_text():
    lines = ["info face=\"sjsz_1\" size=66", "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1"
             % (FONT_CELL_H, FONT_CELL_H - 12, FONT_CELL_W * len(FONT_CHARS), FONT_CELL_H),
             "page id=0 file=\"sjsz_1.png\"", "chars count=%d" % len(FONT_CHARS)]
    for i, g in enumerate(FONT_CHARS):
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0"
                     % (ord(g), i * FONT_CELL_W, FONT_CELL_W, FONT_CELL_H, FONT_CELL_W - 8))
    return "\n".join(lines) + "\n"


def files():
    return ([background(), halo(), pedestal(), start_button(), task_button(), dot(), upgrade_button(),
             upgrade_ribbon(), gift_box("homepage/sybc_bt_3_1.png", 130), gift_box("homepage/sybc_bt_3_1_2.png", 390),
             badge("homepage/sybc_bt_3_2.png", 40), badge("homepage/sybc_bt_3_2_2.png", 80), countdown_plate()]
            + scenery() + stage_icons() + dialog_pictures() + level_up_pictures() + [level_font_page()])


def texts():
    return {"homepage/sjsz_1.fnt": level_font_text()}
