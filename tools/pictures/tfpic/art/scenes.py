"""Full-screen pictures: play backgrounds, loading covers, and the scenery of the two special songs."""
import math
import random

from tfpic.picture import Picture
from tfpic.svg import mix, lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C

W, H = 720, 1280


def _fmt(name):
    return "jpg" if name.endswith(".jpg") else "png"


def stars(c, rnd, n, x0, y0, x1, y1, rmax=2.2, colour="#ffffff"):
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(0.6, rmax)
        c.circle(round(x, 1), round(y, 1), round(r, 2), fill=colour, opacity=round(rnd.uniform(0.35, 1), 2))
    for _ in range(max(1, n // 25)):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        s = rnd.uniform(6, 11)
        c.circle(round(x, 1), round(y, 1), s * 1.6, fill=c.radial([(0, colour, 0.5), (1, colour, 0)]))
        c.path(star_path(x, y, s, s * 0.18, points=4, rot=0), fill=colour)


def hills(c, rnd, y, amp, colour, w=W, h=H, bumps=4):
    """A rolling hill line from the left edge to the right, filled down to the bottom."""
    pts = [(0, y + rnd.uniform(-amp, amp))]
    step = w / bumps
    d = f"M0,{h} L{pts[0][0]},{pts[0][1]:.1f} "
    for k in range(1, bumps + 1):
        x = k * step
        yy = y + rnd.uniform(-amp, amp)
        d += f"Q{x - step / 2:.1f},{yy - amp * rnd.uniform(0.6, 1.4):.1f} {x:.1f},{yy:.1f} "
    d += f"L{w},{h} Z"
    c.path(d, fill=colour)


def pine(c, x, base, height, colour, snow=None):
    w = height * 0.46
    for k in range(3):
        top = base - height + k * height * 0.26
        bw = w * (0.55 + k * 0.22)
        bot = top + height * 0.42
        c.path(f"M{x:.1f},{top:.1f} L{x + bw / 2:.1f},{bot:.1f} L{x - bw / 2:.1f},{bot:.1f} Z", fill=colour)
        if snow:
            c.path(f"M{x:.1f},{top:.1f} L{x + bw * 0.2:.1f},{top + height * 0.16:.1f} Q{x:.1f},{top + height * 0.12:.1f} "
                   f"{x - bw * 0.2:.1f},{top + height * 0.16:.1f} Z", fill=snow)
    c.rect(x - height * 0.03, base - height * 0.1, height * 0.06, height * 0.1, fill=colour)


def aurora_band(c, rnd, y, colour, w=W):
    a = rnd.uniform(40, 90)
    d = f"M-20,{y:.0f} C{w * 0.3:.0f},{y - a:.0f} {w * 0.6:.0f},{y + a:.0f} {w + 20},{y - a * 0.4:.0f} " \
        f"L{w + 20},{y + 140 - a * 0.4:.0f} C{w * 0.6:.0f},{y + 140 + a:.0f} {w * 0.3:.0f},{y + 140 - a:.0f} -20,{y + 140:.0f} Z"
    c.path(d, fill=c.linear([(0, colour, 0), (0.45, colour, 0.32), (1, colour, 0)]))


def night_sky(name, top, bottom, seed, with_hills=True, aurora=None, glow=None, w=W, h=H, snow=True):
    """The game's common ground: a twilight gradient, stars, an optional aurora, snowy hills with pines."""
    def draw(c):
        rnd = random.Random(seed)
        c.rect(0, 0, w, h, fill=c.linear([(0, top), (0.62, mix(top, bottom, 0.7)), (1, bottom)]))
        g = glow or lighten(bottom, 0.3)
        c.ellipse(w * rnd.uniform(0.3, 0.7), h * 0.62, w * 0.9, h * 0.22, fill=c.radial([(0, g, 0.45), (1, g, 0)]))
        stars(c, rnd, 90, 0, 0, w, h * 0.55)
        if aurora:
            for k in range(2):
                aurora_band(c, rnd, h * (0.18 + 0.12 * k), aurora, w)
        if with_hills:
            far = mix(top, bottom, 0.55)
            hills(c, rnd, h * 0.78, 30, far, w, h)
            for k in range(7):
                x = rnd.uniform(20, w - 20)
                pine(c, x, h * 0.8 + rnd.uniform(0, 20), rnd.uniform(60, 110), darken(far, 0.2))
            near = lighten(bottom, 0.55) if snow else darken(bottom, 0.25)
            hills(c, rnd, h * 0.88, 22, near, w, h, bumps=3)
            for k in range(4):
                x = rnd.uniform(30, w - 30)
                pine(c, x, h * 0.9 + rnd.uniform(0, 30), rnd.uniform(120, 190), darken(far, 0.35),
                     snow="#ffffff" if snow else None)
    return Picture(name, w, h, draw, fmt=_fmt(name))


# Play backgrounds 0-11: a twilight of its own each, light enough at the bottom for dark tiles to stand out.
GAME_BGS = [
    ("#3a4f9a", "#b9d4ff", "#8fd8ff"),   # 0 frost blue
    ("#4a3a8f", "#d7c4ff", "#c4a9ff"),   # 1 violet dusk
    ("#1f5a78", "#aef0f0", "#6fffe0"),   # 2 teal aurora
    ("#7a2f6a", "#ffc4d8", "#ffd45e"),   # 3 rose night (the bonus round)
    ("#2a2f7a", "#b4b9ff", "#5ef0ff"),   # 4 indigo (endless)
    ("#1f6a52", "#b8f5d4", "#4fdf8e"),   # 5 emerald
    ("#5a2a70", "#f0c4f5", "#ff7ae6"),   # 6 plum
    ("#3a3a70", "#ffe2b0", "#ffc53d"),   # 7 midnight gold
    ("#2f6a9a", "#d6f0ff", "#ffffff"),   # 8 ice
    ("#1f6f8a", "#bff4ff", "#4fdcf0"),   # 9 cyan
    ("#7a1f33", "#ffd0d4", "#ffffff"),   # 10 winter red
    ("#1f5a3a", "#d0f5dc", "#ffe066"),   # 11 winter green
]


def game_backgrounds():
    return [night_sky("img/game_bg_%d.jpg" % k, top, bottom, seed=100 + k, aurora=aur)
            for k, (top, bottom, aur) in enumerate(GAME_BGS)]


def emblem(c, cx, cy, r):
    """The game's mark: a frost disc with a snowflake and a note."""
    c.circle(cx, cy, r * 1.5, fill=c.radial([(0, P.FROST, 0.45), (1, P.FROST, 0)]))
    c.circle(cx, cy + r * 0.05, r, fill=darken(P.FROST_DEEP, 0.4))
    c.circle(cx, cy, r, fill=c.linear([(0, "#2b3f8f"), (1, P.NIGHT)]))
    c.circle(cx, cy, r * 0.97, fill="none", stroke=P.FROST, stroke_width=r * 0.05)
    d = ""
    for k in range(6):
        a = math.radians(k * 60 - 90)
        d += f"M{cx},{cy} L{cx + r * 0.78 * math.cos(a):.1f},{cy + r * 0.78 * math.sin(a):.1f} "
        for s, l in ((0.5, 0.22), (0.66, 0.14)):
            bx, by = cx + r * s * math.cos(a), cy + r * s * math.sin(a)
            for da in (-45, 45):
                b = a + math.radians(da)
                d += f"M{bx:.1f},{by:.1f} L{bx + r * l * math.cos(b):.1f},{by + r * l * math.sin(b):.1f} "
    c.path(d, fill="none", stroke=P.FROST, stroke_width=r * 0.05, stroke_linecap="round", opacity=0.55)
    C.note_glyph(c, cx, cy, r * 0.95)


def song_loading():
    sky = night_sky("img/song_loading.jpg", "#141a33", "#3a4f9a", seed=7, aurora=P.FROST)

    def draw(c):
        sky.draw(c)
        emblem(c, W / 2, H * 0.42, 130)
        # Dusk over the snow at the bottom, where the progress bar and its caption sit.
        c.rect(0, H * 0.86, W, H * 0.14, fill=c.linear([(0, P.NIGHT, 0), (0.5, P.NIGHT, 0.55), (1, P.NIGHT, 0.7)]))
    return Picture("img/song_loading.jpg", W, H, draw, fmt="jpg")


def splash_logo():
    return Picture("splash_logo.png", 256, 256, lambda c: emblem(c, 128, 128, 84))


def progress_pictures():
    def bg(c):
        c.rect(0, 0, 480, 24, 12, fill="#0b1026", opacity=0.6)
        c.rect(1, 1, 478, 22, 11, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)

    def front(c):
        c.rect(3, 3, 474, 18, 9, fill=c.linear([(0, P.FROST_DEEP), (1, P.FROST)], x2=1, y2=0))
        c.rect(10, 5, 460, 4, 2, fill="#ffffff", opacity=0.45)
    return [Picture("img/splash/progress_bg.png", 480, 24, bg), Picture("img/splash/progress_front.png", 480, 24, front)]


def guide_banner():
    def draw(c):
        c.rect(0, 0, 720, 120, fill=c.linear([(0, P.NIGHT, 0), (0.35, P.NIGHT, 0.75), (1, P.NIGHT, 0.9)]))
        c.rect(0, 20, 720, 3, fill=P.FROST, opacity=0.6)
    return Picture("img/guide/title.png", 720, 120, draw)


def skip_arrow(name="img/first_song/xs_skip.png"):
    def draw(c):
        for x in (6, 20):
            c.path(f"M{x},8 L{x + 14},20 L{x},32", fill="none", stroke="#fffc89", stroke_width=6, stroke_linecap="round",
                   stroke_linejoin="round")
    return Picture(name, 40, 40, draw)


# ---- the night-sky song ---------------------------------------------------------------------------------------
LS = "img/special_song/little_star/"
LS1_TOP, LS1_BOTTOM = "#0b1440", "#34509a"


def _ls_sky(name, top, bottom, seed, n=160, h=H, extra=None):
    def draw(c):
        rnd = random.Random(seed)
        c.rect(0, 0, W, h, fill=c.linear([(0, top), (1, bottom)]))
        stars(c, rnd, n, 0, 0, W, h * 0.9, rmax=2.6, colour="#fff6d8")
        if extra:
            extra(c, rnd)
    return Picture(name, W, h, draw, fmt=_fmt(name))


def little_star_files():
    def moon(c, rnd):
        c.circle(540, 260, 160, fill=c.radial([(0, "#fff1a8", 0.35), (1, "#fff1a8", 0)]))
        c.circle(540, 260, 70, fill="#fff6d8")
        c.circle(572, 240, 62, fill=LS1_TOP, opacity=0.9)

    def cover(c, rnd):
        moon(c, rnd)
        c.path(star_path(W / 2, H * 0.45, 150, 62), fill=c.linear([(0, "#fff6d8"), (1, "#ffd45e")]),
               stroke="#ffffff", stroke_width=6, stroke_linejoin="round")
        c.circle(W / 2, H * 0.45, 260, fill=c.radial([(0, "#fff1a8", 0.3), (1, "#fff1a8", 0)]))
        hills(c, rnd, H * 0.86, 24, "#0a1030")

    hline_top = mix(LS1_TOP, LS1_BOTTOM, (H - 450) / H)

    def hline(c):
        rnd = random.Random(12)
        c.rect(0, 0, W, 450, fill=c.linear([(0, hline_top), (0.12, "#6a7fd0"), (0.2, "#24305f"), (1, "#0a1030")]))
        hills(c, rnd, 110, 18, "#1a2350", W, 450)
        hills(c, rnd, 200, 26, "#121a3d", W, 450, bumps=3)
        for k in range(28):
            x, y = rnd.uniform(0, W), rnd.uniform(230, 440)
            c.circle(round(x), round(y), 2, fill="#fff1a8", opacity=round(rnd.uniform(0.3, 0.8), 2))

    def tree_small(c):
        pine(c, 130, 420, 400, "#0e1533", snow="#dfe8ff")

    def tree_big(c):
        # a tall pine against the right edge; flipped it stands on the left
        pine(c, 590, 1000, 960, "#0a0f28", snow="#cfdcff")

    def light(c):
        c.path("M130,0 L170,0 L300,1400 L0,1400 Z",
               fill=c.linear([(0, "#fff6d8", 0.9), (0.5, "#fff1a8", 0.25), (1, "#fff1a8", 0)]))
        c.ellipse(150, 20, 60, 30, fill=c.radial([(0, "#ffffff", 1), (1, "#ffffff", 0)]))

    def city(c):
        rnd = random.Random(31)
        x = 0
        while x < W:
            bw = rnd.uniform(50, 110)
            bh = rnd.uniform(160, 460)
            c.rect(round(x), round(500 - bh), round(bw) + 1, round(bh), fill=rnd.choice(["#161d45", "#1b2352", "#121838"]))
            for wy in range(int(500 - bh + 16), 490, 26):
                for wx in range(int(x + 10), int(x + bw - 12), 20):
                    if rnd.random() < 0.45:
                        c.rect(wx, wy, 9, 12, 1.5, fill=rnd.choice(["#ffe28a", "#fff1c2", "#ffc46b"]),
                               opacity=round(rnd.uniform(0.6, 1), 2))
            x += bw + rnd.uniform(-6, 10)

    def space(c, rnd):
        c.ellipse(W * 0.3, H * 0.4, 380, 160, fill=c.radial([(0, "#9b6bff", 0.35), (1, "#9b6bff", 0)]),
                  transform=f"rotate(-30 {W * 0.3} {H * 0.4})")
        c.circle(560, 300, 60, fill=c.linear([(0, "#ffb86b"), (1, "#d9406e")]))
        c.ellipse(560, 300, 110, 20, fill="none", stroke="#ffe0b0", stroke_width=5, opacity=0.7,
                  transform="rotate(-18 560 300)")

    def galaxy(c, rnd):
        for k in range(3):
            c.ellipse(W / 2, H / 2, 420 - k * 110, 150 - k * 40,
                      fill=c.radial([(0, ["#ffd1f2", "#c4a9ff", "#ffffff"][k], 0.45), (1, "#c4a9ff", 0)]),
                      transform=f"rotate(-25 {W / 2} {H / 2})")

    def streak(c, w, h, colour):
        c.path(f"M{w - 4},4 L{w - 16},4 L6,{h - 14} L14,{h - 6} Z",
               fill=c.linear([(0, "#ffffff", 1), (1, colour, 0)], x1=1, y1=0, x2=0, y2=1))
        c.circle(w - 10, 10, 8, fill=c.radial([(0, "#ffffff", 1), (1, "#ffffff", 0)]))

    def meteor(c):
        c.path("M16,0 L24,0 L27,200 Q20,214 13,200 Z", fill=c.linear([(0, "#ffd1f2", 0), (1, "#ffffff", 1)]))
        c.circle(20, 204, 12, fill=c.radial([(0, "#ffffff", 1), (0.5, "#fff1a8", 0.8), (1, "#fff1a8", 0)]))

    def corner(c):
        c.circle(170, 50, 36, fill="#fff6d8")
        c.circle(186, 40, 32, fill=P.INK)
        for x, y, r in [(60, 40, 9), (110, 96, 6), (30, 110, 5), (190, 120, 7), (140, 20, 4)]:
            C.star(c, x, y, r, fill="#fff1a8")

    return [
        _ls_sky(LS + "xxxload_bg_1.jpg", LS1_TOP, LS1_BOTTOM, 3, extra=cover),
        _ls_sky(LS + "xxx_bg_1.jpg", LS1_TOP, LS1_BOTTOM, 4, extra=moon),
        Picture(LS + "xxx_bg_1_hline.jpg", W, 450, hline, fmt="jpg"),
        Picture(LS + "xxx_bg_1_tree_0.png", 260, 420, tree_small),
        Picture(LS + "xxx_bg_1_tree_1.png", W, 1000, tree_big),
        Picture(LS + "xxx_bg_1_light.png", 300, 1400, light),
        _ls_sky(LS + "xxx_bg_2.jpg", "#1a1050", "#7a4f9a", 5),
        Picture(LS + "xxx_bg_2_city.png", W, 500, city),
        _ls_sky(LS + "xxx_bg_3.jpg", "#0d0a33", "#3a2a7a", 6),
        _ls_sky(LS + "xxx_bg_3_1.png", "#03041a", "#0d0a33", 8, n=220, extra=space),
        _ls_sky(LS + "xxx_bg_4.jpg", "#05061f", "#1b1245", 9, n=240, extra=galaxy),
        Picture(LS + "xxx_pic_3.png", 220, 220, lambda c: streak(c, 220, 220, "#fff1a8")),
        Picture(LS + "xxx_pic_4.png", 180, 180, lambda c: streak(c, 180, 180, "#ffd1f2")),
        Picture(LS + "xxx_pic_5.png", 40, 220, meteor),
        Picture(LS + "xxxj_pic_1.png", 40, 40, lambda c: C.star(c, 20, 21, 17, fill="#fff1a8")),
        Picture(LS + "xxxj_bg_1.png", 220, 150, corner),
    ]


# ---- the fading-tile song -------------------------------------------------------------------------------------
FD = "img/special_song/fade/"
NEON = ["#d98bff", "#5ef0ff", "#ff7ae6", "#6fffe0"]


def _skyline(c, rnd, w, h, coloured):
    x = 0
    while x < w:
        bw = rnd.uniform(48, 120)
        bh = rnd.uniform(h * 0.3, h * 0.95)
        body = "#1d1a3a" if coloured else "#2c2c38"
        c.rect(round(x), round(h - bh), round(bw) + 1, round(bh), fill=body)
        if coloured:
            edge = rnd.choice(NEON)
            c.rect(round(x), round(h - bh), round(bw) + 1, 4, fill=edge, opacity=0.9)
        for wy in range(int(h - bh + 18), int(h - 10), 24):
            for wx in range(int(x + 8), int(x + bw - 12), 18):
                if rnd.random() < 0.5:
                    col = rnd.choice(NEON) if coloured else "#5a5a66"
                    c.rect(wx, wy, 8, 11, 1, fill=col, opacity=round(rnd.uniform(0.5, 1), 2))
        x += bw + rnd.uniform(-4, 8)


def fade_files():
    def neon_sky(name, top, bottom, seed, h=H, grid=False):
        def draw(c):
            rnd = random.Random(seed)
            c.rect(0, 0, W, h, fill=c.linear([(0, top), (1, bottom)]))
            stars(c, rnd, int(h / 12), 0, 0, W, h * 0.8, colour="#f0e0ff")
            if grid:
                for k in range(1, 16):
                    y = h * 0.7 + (k * k) * h * 0.0013
                    c.rect(0, y, W, 2, fill=NEON[k % 4], opacity=0.35)
        return Picture(name, W, h, draw, fmt=_fmt(name))

    def loading(c):
        rnd = random.Random(41)
        c.rect(0, 0, W, H, fill=c.linear([(0, "#0a0620"), (1, "#3b1a5a")]))
        stars(c, rnd, 100, 0, 0, W, H * 0.6)
        c.circle(W / 2, H * 0.42, 220, fill=c.radial([(0, "#ff7ae6", 0.5), (1, "#ff7ae6", 0)]))
        c.circle(W / 2, H * 0.42, 150, fill="none", stroke="#ff7ae6", stroke_width=10)
        c.circle(W / 2, H * 0.42, 150, fill="none", stroke="#ffffff", stroke_width=3)
        c.group(lambda cc: _skyline(cc, rnd, W, 420, True), transform=f"translate(0 {H - 420})")

    def city(coloured):
        def draw(c):
            _skyline(c, random.Random(51), W, 700, coloured)
        return draw

    def bottom01(c):
        c.rect(0, 0, W, 260, fill=c.linear([(0, "#1a1238"), (1, "#07051a")]))
        c.rect(0, 0, W, 4, fill="#d98bff", opacity=0.9)
        for k in range(6):
            c.rect(0, 40 + k * 36, W, 2, fill="#d98bff", opacity=0.25 - k * 0.03)

    def tall(c):
        rnd = random.Random(61)
        h = 2870
        c.rect(0, 0, W, h, fill=c.linear([(0, "#05031a"), (0.3, "#1a0d40"), (0.7, "#5a1a6a"), (1, "#ff7ae6")]))
        stars(c, rnd, 260, 0, 0, W, h * 0.7, colour="#f0e0ff")
        for k in range(12):
            y = 1800 + k * 90
            c.rect(0, y, W, 3, fill=NEON[k % 4], opacity=0.45)
        c.circle(W / 2, 850, 240, fill=c.radial([(0, "#5ef0ff", 0.35), (1, "#5ef0ff", 0)]))

    def bottom02(c):
        c.rect(0, 0, W, 320, fill=c.linear([(0, "#2a0d45"), (1, "#05031a")]))
        for k in range(9):
            y = 8 + k * k * 4
            c.rect(0, y, W, 2.5, fill="#ff7ae6", opacity=0.7 - k * 0.06)
        for k in range(-8, 9):
            c.path(f"M{W / 2 + k * 40},0 L{W / 2 + k * 160},320", fill="none", stroke="#ff7ae6", stroke_width=2,
                   opacity=0.4)

    def glow(colour, w, h):
        return lambda c: c.ellipse(w / 2, h / 2, w / 2, h / 2, fill=c.radial([(0, colour, 0.8), (1, colour, 0)]))

    def wave(c):
        c.path("M10,100 Q70,20 130,100 T250,100 T370,100", fill="none", stroke="#5ef0ff", stroke_width=14,
               stroke_linecap="round", opacity=0.5)
        c.path("M10,100 Q70,20 130,100 T250,100 T370,100", fill="none", stroke="#ffffff", stroke_width=5,
               stroke_linecap="round")

    def tri(c):
        c.path("M100,20 L180,170 L20,170 Z", fill="none", stroke="#ff7ae6", stroke_width=16, stroke_linejoin="round",
               opacity=0.5)
        c.path("M100,20 L180,170 L20,170 Z", fill="none", stroke="#ffffff", stroke_width=5, stroke_linejoin="round")

    def neon_ring(c):
        c.circle(150, 150, 120, fill="none", stroke="#d98bff", stroke_width=22, opacity=0.45)
        c.circle(150, 150, 120, fill="none", stroke="#ffffff", stroke_width=5)

    def ball(c):
        c.circle(80, 80, 78, fill=c.radial([(0, "#5ef0ff", 0.6), (1, "#5ef0ff", 0)]))
        c.circle(80, 80, 42, fill=c.linear([(0, "#ffffff"), (1, "#5ef0ff")]))
        c.path("M50,80 A30,30 0 0 1 80,50", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round")

    def tunnel(name, top, bottom, seed, ring):
        def draw(c):
            rnd = random.Random(seed)
            c.rect(0, 0, W, H, fill=c.radial([(0, bottom), (1, top)], r=0.75))
            stars(c, rnd, 140, 0, 0, W, H)
            for k in range(6):
                c.circle(W / 2, H / 2, 80 + k * 90, fill="none", stroke=ring, stroke_width=3, opacity=0.35 - k * 0.05)
        return Picture(name, W, H, draw, fmt="jpg")

    def ray(c):
        c.path("M20,0 L26,200 L20,400 L14,200 Z", fill=c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)]))
        c.ellipse(20, 200, 18, 80, fill=c.radial([(0, "#d98bff", 0.7), (1, "#d98bff", 0)]))

    def sparkle(colour):
        def draw(c):
            c.circle(32, 32, 30, fill=c.radial([(0, colour, 0.8), (1, colour, 0)]))
            c.path(star_path(32, 32, 28, 5, points=4, rot=0), fill="#ffffff")
        return draw

    return [
        Picture(FD + "fade_loading.jpg", W, H, loading, fmt="jpg"),
        neon_sky(FD + "fade_01.png", "#07051a", "#3b1a5a", 71),
        Picture(FD + "fade_01_bottom.png", W, 260, bottom01),
        Picture(FD + "fade_01_city_color.png", W, 700, city(True)),
        Picture(FD + "fade_01_city_grey.png", W, 700, city(False)),
        Picture(FD + "fade_02.png", W, 2870, tall),
        Picture(FD + "fade_02_bottom.jpg", W, 320, bottom02, fmt="jpg"),
        Picture(FD + "fade_02_light.png", W, 400, glow("#ff7ae6", W, 400)),
        Picture(FD + "fade_02_fade_1.png", 380, 200, wave),
        Picture(FD + "fade_02_fade_2.png", 200, 190, tri),
        Picture(FD + "fade_02_neon.png", 300, 300, neon_ring),
        Picture(FD + "fade_02_ball.png", 160, 160, ball),
        tunnel(FD + "fade_03.jpg", "#05031a", "#3b1a6a", 81, "#d98bff"),
        Picture(FD + "fade_03_1.png", 40, 400, ray),
    ] + [Picture(FD + "fade_03_star_%d.png" % k, 64, 64, sparkle(NEON[k])) for k in range(4)] + [
        tunnel(FD + "fade_04.jpg", "#02101a", "#0f5a66", 91, "#6fffe0"),
        Picture(FD + "fade_04_1.png", 64, 64, glow("#ffffff", 64, 64)),
    ]


def files():
    return [song_loading(), splash_logo(), guide_banner(), skip_arrow()] + progress_pictures() + game_backgrounds()
