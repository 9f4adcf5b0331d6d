"""The first screens after loading: the first-song scene, the home scene's bars and the song list's frame."""
import math

from tfpic.picture import Picture
from tfpic.svg import lighten, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import scenes

W = 720


# ---- first-song scene ------------------------------------------------------------------------------------------
def first_song_bg():
    sky = scenes.night_sky("img/first_song/bg.jpg", "#0b1440", "#3a4f9a", seed=21, aurora=P.VIOLET)

    def draw(c):
        sky.draw(c)
        c.circle(W / 2, 1280 - 980, 260, fill=c.radial([(0, P.FROST, 0.35), (1, P.FROST, 0)]))
        # Dusk falls over the snow at the bottom, so the white headphone hint below the button reads.
        c.rect(0, 1280 * 0.74, W, 1280 * 0.26, fill=c.linear([(0, P.NIGHT, 0), (0.45, P.NIGHT, 0.55), (1, P.NIGHT, 0.75)]))
    return Picture("img/first_song/bg.jpg", W, 1280, draw, fmt="jpg")


def first_song_disc():
    def draw(c):
        r = 190
        c.circle(r, r + 6, r - 4, fill="#000000", opacity=0.35)
        c.circle(r, r, r - 4, fill="#0d1124")
        for k in range(9):
            c.circle(r, r, r - 18 - k * 12, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.1)
        c.path(f"M{r},{4} A{r - 4},{r - 4} 0 0 1 {2 * r - 4},{r} L{r},{r} Z", fill="#ffffff", opacity=0.08)
        c.circle(r, r, 70, fill=c.linear([(0, lighten(P.VIOLET, 0.3)), (1, P.FROST_DEEP)]))
        C.note_glyph(c, r, r, 76)
        c.circle(r, r, 8, fill=P.NIGHT)
        c.circle(r, r, r - 4, fill="none", stroke=P.FROST, stroke_width=4, opacity=0.6)
    return Picture("img/first_song/disc.png", 380, 386, draw)


def first_song_frames():
    def title(c):
        # an ornament over the song's title: a ribbon of notes and stars, no words
        c.path("M20,60 Q180,10 340,60", fill="none", stroke=P.FROST, stroke_width=4, stroke_linecap="round", opacity=0.7)
        for x, s in ((60, 10), (120, 14), (240, 14), (300, 10)):
            C.star(c, x, 40 + (0 if x in (120, 240) else 8), s, fill="#fff1a8")
        C.note_glyph(c, 180, 40, 56)

    def play(c):
        C.pill(c, 0, 0, 380, 120, P.GREEN)

    def headphone(c):
        c.path("M10,40 V32 A22,22 0 0 1 54,32 V40", fill="none", stroke="#ffffff", stroke_width=6)
        c.rect(4, 34, 14, 22, 5, fill="#ffffff")
        c.rect(46, 34, 14, 22, 5, fill="#ffffff")

    def meteor(c):
        c.path("M16,0 L24,0 L27,200 Q20,214 13,200 Z", fill=c.linear([(0, P.FROST, 0), (1, "#ffffff", 1)]))
        c.circle(20, 204, 12, fill=c.radial([(0, "#ffffff", 1), (0.5, P.FROST, 0.8), (1, P.FROST, 0)]))

    return [Picture("firstsong/firstsong_title_label.png", 360, 80, title),
            Picture("firstsong/play_btn.png", 380, 120, play),
            Picture("firstsong/headphone.png", 64, 60, headphone),
            Picture("firstsong/meteor.png", 40, 220, meteor)]


# ---- home scene: background, top bar, tab bar ------------------------------------------------------------------
def home_background():
    return scenes.night_sky("img/challenge_bg.jpg", "#141a33", "#3a4f9a", seed=33, aurora=P.FROST)


def top_bar_frames():
    def counter(c):
        c.rect(0, 4, 200, 48, 24, fill="#000000", opacity=0.3)
        c.rect(0, 0, 200, 48, 24, fill="#0b1026", opacity=0.65)
        c.rect(1.5, 1.5, 197, 45, 22.5, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)

    def exp_fill(c):
        c.rect(0, 0, 40, 40, 20, fill=c.linear([(0, lighten(P.GREEN, 0.3)), (1, P.GREEN)]))
        c.rect(10, 4, 20, 5, 2.5, fill="#ffffff", opacity=0.4)

    def level(c):
        c.path(star_path(27, 28, 25, 13), fill=c.linear([(0, lighten(P.VIOLET, 0.35)), (1, P.VIOLET)]),
               stroke="#ffffff", stroke_width=3, stroke_linejoin="round")

    def add(c):
        c.circle(18, 18, 16, fill=c.linear([(0, lighten(P.GREEN, 0.25)), (1, P.GREEN)]), stroke="#ffffff",
                 stroke_width=2)
        c.path("M18,9 V27 M9,18 H27", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round")

    from tfpic.art import hud
    return [Picture("top/gold_bg.png", 200, 52, counter),
            Picture("top/lv_front.png", 40, 40, exp_fill, ninepatch=(20, 19, 4, 1)),
            Picture("top/lv.png", 54, 54, level), Picture("top/add.png", 36, 36, add),
            hud.coin_icon("top/gold.png", 44), hud.gem_icon("top/diamond.png", 46, 40)]


def _tab_icon(name, kind, on):
    def draw(c):
        col = "#ffffff" if on else "#8a93b8"
        cx, cy = 45, 45
        if on:
            c.circle(cx, cy, 44, fill=c.radial([(0, P.FROST, 0.45), (1, P.FROST, 0)]))
        if kind == "music":
            C.note_glyph(c, cx, cy, 64, fill=col)
        elif kind == "battle":
            # the battle cup
            c.path(f"M{cx - 24},{cy - 26} H{cx + 24} V{cy - 6} Q{cx + 24},{cy + 16} {cx},{cy + 16} "
                   f"Q{cx - 24},{cy + 16} {cx - 24},{cy - 6} Z", fill=col)
            c.path(f"M{cx - 24},{cy - 20} H{cx - 34} V{cy - 10} Q{cx - 34},{cy + 2} {cx - 20},{cy + 2} "
                   f"M{cx + 24},{cy - 20} H{cx + 34} V{cy - 10} Q{cx + 34},{cy + 2} {cx + 20},{cy + 2}",
                   fill="none", stroke=col, stroke_width=5)
            c.rect(cx - 5, cy + 14, 10, 10, fill=col)
            c.rect(cx - 18, cy + 22, 36, 8, 3, fill=col)
            c.path(star_path(cx, cy - 8, 9, 4), fill=P.NIGHT if on else "#2a3256")
        elif kind == "setting":
            d = ""
            for k in range(8):
                a = math.radians(k * 45)
                d += (f"M{cx + 22 * math.cos(a):.1f},{cy + 22 * math.sin(a):.1f} "
                      f"L{cx + 32 * math.cos(a):.1f},{cy + 32 * math.sin(a):.1f} ")
            c.path(d, fill="none", stroke=col, stroke_width=10, stroke_linecap="round")
            c.circle(cx, cy, 22, fill="none", stroke=col, stroke_width=9)
        else:  # shop: a bag
            c.rect(cx - 26, cy - 12, 52, 42, 10, fill=col)
            c.path(f"M{cx - 13},{cy - 12} V{cy - 20} A13,13 0 0 1 {cx + 13},{cy - 20} V{cy - 12}", fill="none",
                   stroke=col, stroke_width=6)
            c.path(star_path(cx, cy + 9, 11, 5), fill=P.NIGHT if on else "#2a3256")
    return Picture(name, 90, 90, draw)


def tab_bar_frames():
    def highlight(c):
        c.ellipse(90, 20, 90, 100, fill=c.radial([(0, P.FROST, 0.55), (1, P.FROST, 0)]))
        c.rect(30, 0, 120, 6, 3, fill=P.FROST)
    pics = [Picture("menu/highlight.png", 180, 120, highlight)]
    for kind, base in (("music", "menu/muisc"), ("battle", "menu/challenge"), ("setting", "menu/setting")):
        pics += [_tab_icon(base + "_enable.png", kind, True), _tab_icon(base + "_disable.png", kind, False)]
    return pics


def tab_bar_bg():
    def draw(c):
        c.rect(0, 0, W, 200, fill=c.linear([(0, "#1f2747"), (1, P.NIGHT)]))
        c.rect(0, 0, W, 3, fill=P.FROST, opacity=0.6)
        c.rect(0, 3, W, 10, fill="#ffffff", opacity=0.05)
    return Picture("img/home/tab_bg.png", W, 200, draw)


def shop_tab_icon():
    return _tab_icon("shopstore/share08.png", "shop", True)


# ---- song list page: top banner, tabs, level headers, level rewards --------------------------------------------
def rank_top_bg():
    def draw(c):
        c.rect(0, 0, W, 260, fill=c.linear([(0, P.NIGHT), (0.7, "#1f2747", 0.9), (1, "#1f2747", 0)]))
        c.rect(0, 226, W, 2, fill=P.FROST, opacity=0.3)
    return Picture("img/home/rank_top_bg.png", W, 260, draw)


TAB_W, TAB_H = 600, 80


def rank_frames():
    def bg(c):
        c.rect(0, 4, TAB_W, TAB_H - 4, 38, fill="#000000", opacity=0.3)
        c.rect(0, 0, TAB_W, TAB_H - 4, 38, fill="#0b1026", opacity=0.7)
        c.rect(1.5, 1.5, TAB_W - 3, TAB_H - 7, 36.5, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)
        for x in (TAB_W / 3, 2 * TAB_W / 3):
            c.rect(x - 1, 16, 2, TAB_H - 36, fill=P.FROST, opacity=0.3)

    def sel(side):
        w = TAB_W / 3

        def draw(c):
            g = c.linear([(0, lighten(P.VIOLET, 0.25)), (1, P.VIOLET)])
            rl = 34 if side == "left" else 14
            rr = 34 if side == "right" else 14
            h = TAB_H - 10
            c.path(f"M{rl + 4},4 H{w - rr - 4} Q{w - 4},4 {w - 4},{4 + rr} V{h - rr} Q{w - 4},{h} {w - rr - 4},{h} "
                   f"H{rl + 4} Q4,{h} 4,{h - rl} V{4 + rl} Q4,4 {rl + 4},4 Z", fill=g)
        return Picture("rank/%s_sel.png" % side, int(w), TAB_H - 6, draw)

    def music(on):
        def draw(c):
            C.note_glyph(c, 24, 24, 40, fill="#ffffff" if on else P.GREY)
        return Picture("rank/music_icon%s.png" % ("_sel" if on else ""), 48, 48, draw)

    return [Picture("rank/rank_bg.png", TAB_W, TAB_H, bg), sel("left"), sel("center"), sel("right"),
            music(False), music(True)]


def level_header(name, on):
    def draw(c):
        col = P.VIOLET if on else "#4a5275"
        c.path("M0,0 H196 Q220,0 220,24 Q220,48 196,48 H0 Z", fill=c.linear([(0, lighten(col, 0.25)), (1, col)], x2=1, y2=0))
        c.path(star_path(30, 24, 16, 7), fill="#ffffff" if on else "#8a93b8")
    return Picture(name, 220, 50, draw)


def level_reward_frames():
    def bg(c):
        c.rect(0, 4, 666, 66, 22, fill="#000000", opacity=0.3)
        c.rect(0, 0, 666, 66, 22, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
        c.rect(1.5, 1.5, 663, 63, 20.5, fill="none", stroke=P.GOLD, stroke_width=2, opacity=0.5)

    def progress(c):
        c.rect(0, 0, 400, 22, 11, fill=c.linear([(0, P.GOLD), (1, P.GOLD_DEEP)], x2=1, y2=0))
        c.rect(8, 3, 384, 5, 2.5, fill="#ffffff", opacity=0.4)

    def gift(grey):
        def draw(c):
            col = "#6a7090" if grey else P.ROSE
            ribbon = "#9aa0bb" if grey else P.GOLD
            c.rect(10, 28, 52, 36, 6, fill=col)
            c.rect(6, 20, 60, 14, 5, fill=lighten(col, 0.15))
            c.rect(31, 20, 10, 44, fill=ribbon)
            c.path("M36,20 C24,4 12,12 20,20 Z M36,20 C48,4 60,12 52,20 Z", fill=ribbon)
        return Picture("level_rewards/gift%s.png" % ("_grey" if grey else ""), 72, 68, draw)

    return [Picture("level_rewards/bg.png", 666, 70, bg), Picture("level_rewards/progress.png", 400, 22, progress),
            gift(False), gift(True)]


# ---- the older two-way switch (default / liked halves), and the tab control's light sweep -------------------------
def two_way_frames():
    pics = []
    for base, left_name in (("challenge", "rank_default"), ("song", "rank_difficult")):
        def bg(c):
            c.rect(0, 4, 400, 76, 38, fill="#000000", opacity=0.3)
            c.rect(0, 0, 400, 76, 38, fill="#0b1026", opacity=0.7)
            c.rect(1.5, 1.5, 397, 73, 36.5, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)

        def half(side):
            def draw(c):
                g = c.linear([(0, lighten(P.VIOLET, 0.25)), (1, P.VIOLET)])
                if side == "left":
                    c.path("M36,4 H194 V66 H36 Q4,66 4,35 Q4,4 36,4 Z", fill=g)
                    c.path(star_path(99, 35, 18, 8), fill="#ffffff")
                else:
                    c.path("M4,4 H162 Q194,4 194,35 Q194,66 162,66 H4 Z", fill=g)
                    c.path(C.heart_path(99, 37, 34), fill="#ffffff")
            return draw
        pics += [Picture(base + "/rank_bg.png", 400, 76, bg),
                 Picture(base + "/" + left_name + ".png", 198, 70, half("left")),
                 Picture(base + "/rank_like.png", 198, 70, half("right"))]
    return pics


def start_slash():
    def draw(c):
        c.path("M30,0 H60 L30,120 H0 Z", fill=c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.85), (1, "#ffffff", 0)],
                                                     x2=1, y2=0))
    return Picture("img/battle/start_slash.png", 60, 120, draw)


# ---- song-list tutorial: spotlight shapes, their glows, the arrow and the text panel --------------------------------
GUIDE_SHAPES = (("feature", 232, 88, 40), ("buy_song", 200, 72, 36), ("level", 232, 88, 40))


def guide_frames():
    pics = []
    for name, w, h, r in GUIDE_SHAPES:
        def stencil(c, w=w, h=h, r=r):
            c.rect(8, 8, w - 16, h - 16, r, fill="#ffffff")

        def glow(c, w=w, h=h, r=r):
            c.rect(2, 2, w - 4, h - 4, r + 6, fill="none", stroke=P.FROST, stroke_width=10, opacity=0.25)
            c.rect(6, 6, w - 12, h - 12, r + 2, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.9)
        pics += [Picture("game_guide/stencil_%s.png" % name, w, h, stencil),
                 Picture("game_guide/highlight_%s.png" % name, w, h, glow)]

    def arrow(c):
        c.path("M30,4 L54,40 H40 V76 H20 V40 H6 Z", fill=c.linear([(0, "#ffffff"), (1, P.FROST)]),
               stroke=P.FROST_DEEP, stroke_width=3, stroke_linejoin="round")

    def info(c):
        c.rect(0, 6, 460, 124, 28, fill="#000000", opacity=0.25)
        c.rect(0, 0, 460, 124, 28, fill=c.linear([(0, "#ffffff"), (1, "#e4f3ff")]))
        c.rect(2, 2, 456, 120, 26, fill="none", stroke=P.FROST, stroke_width=4)
    return pics + [Picture("game_guide/arrow.png", 60, 80, arrow), Picture("game_guide/info_bg.png", 460, 130, info)]


def home_frames():
    return [level_header("song/lv_bg.png", True), level_header("song/lv_bg_disable.png", False)]


def home2_frames():
    return top_bar_frames() + tab_bar_frames()


def home3_frames():
    return rank_frames() + level_reward_frames() + two_way_frames() + guide_frames()


def files():
    return [first_song_bg(), first_song_disc(), home_background(), tab_bar_bg(), rank_top_bg(), start_slash(),
            C.charmap("img/number/home_top_diamond_gold.png", "+-0123456789", 19, 30, stroke=P.NIGHT)]
