"""Home-scene dialogs and pages: daily sign-in, song unlock, quit, profile and settings, language list, song-cell tags."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import scenes

CREAM = "#fff4dc"


def chest(name, colour, size=(96, 84)):
    w, h = size

    def draw(c):
        c.rect(8, 34, w - 16, h - 40, 8, fill=c.linear([(0, lighten(colour, 0.15)), (1, darken(colour, 0.25))]))
        c.path(f"M8,40 V30 Q8,8 {w / 2},8 Q{w - 8},8 {w - 8},30 V40 Z", fill=c.linear([(0, lighten(colour, 0.3)), (1, colour)]))
        c.rect(8, 36, w - 16, 8, fill=P.GOLD)
        c.rect(w / 2 - 8, 30, 16, 22, 4, fill=P.GOLD, stroke=P.GOLD_DEEP, stroke_width=2)
        c.rect(14, 14, 6, 18, 3, fill="#ffffff", opacity=0.3)
    return Picture(name, w, h, draw)


def open_chest(name, colour, size=(96, 84)):
    """The chest of `chest` with its lid thrown back and light pouring out of it (same size and base)."""
    w, h = size

    def draw(c):
        # the lid, thrown back and standing above the box: its dark inside faces us, rimmed in gold
        c.path(f"M12,44 L18,8 Q{w / 2},-2 {w - 18},8 L{w - 12},44 Z", fill=darken(colour, 0.45), stroke=P.GOLD,
               stroke_width=4, stroke_linejoin="round")
        c.path(f"M24,40 L28,14 Q{w / 2},6 {w - 28},14 L{w - 24},40 Z", fill=darken(colour, 0.6))
        # the glowing inside, then the box's front
        c.ellipse(w / 2, 38, w / 2 - 12, 10, fill=c.radial([(0, "#fffbe0", 1), (0.6, P.GOLD, 0.9), (1, P.GOLD_DEEP, 0.8)]))
        c.path(f"M{w / 2 - 20},34 L{w / 2 - 34},0 L{w / 2 + 34},0 L{w / 2 + 20},34 Z",
               fill=c.linear([(0, P.GOLD, 0), (1, "#fff1a8", 0.55)]))
        c.rect(8, 38, w - 16, h - 44, 8, fill=c.linear([(0, lighten(colour, 0.15)), (1, darken(colour, 0.25))]))
        c.rect(8, 38, w - 16, 8, fill=P.GOLD)
        c.rect(w / 2 - 8, 40, 16, 14, 4, fill=P.GOLD, stroke=P.GOLD_DEEP, stroke_width=2)
    return Picture(name, w, h, draw)


def tick(name, size=56):
    def draw(c):
        r = size / 2
        c.circle(r, r, r - 2, fill=P.GREEN, stroke="#ffffff", stroke_width=3)
        c.path(f"M{r * 0.5},{r * 1.02} L{r * 0.85},{r * 1.36} L{r * 1.5},{r * 0.66}", fill="none", stroke="#ffffff",
               stroke_width=r * 0.24, stroke_linecap="round", stroke_linejoin="round")
    return Picture(name, size, size, draw)


def sparkle(name, size=40, colour="#fff1a8"):
    def draw(c):
        c.circle(size / 2, size / 2, size / 2, fill=c.radial([(0, colour, 0.7), (1, colour, 0)]))
        c.path(star_path(size / 2, size / 2, size / 2 - 1, size * 0.09, points=4, rot=0), fill="#ffffff")
    return Picture(name, size, size, draw)


# ---- daily sign-in card ----------------------------------------------------------------------------------------
def signin_frames():
    from tfpic.art import hud

    def bg(c):
        C.rim_panel(c, 0, 0, 160, 160, 40)

    def top(c):
        c.path("M0,230 V40 Q0,0 40,0 H626 Q666,0 666,40 V230 Q333,170 0,230 Z",
               fill=c.linear([(0, lighten(P.VIOLET, 0.15)), (1, "#3b2a78")]))
        for x, y, r in [(60, 50, 7), (610, 40, 9), (120, 150, 5), (560, 150, 6), (330, 30, 4)]:
            C.star(c, x, y, r, fill="#ffffff")

    def calendar(c):
        c.rect(10, 18, 70, 64, 12, fill="#ffffff")
        c.rect(10, 18, 70, 20, 10, fill=P.ROSE)
        c.rect(10, 30, 70, 8, fill=P.ROSE)
        for x in (26, 64):
            c.rect(x - 3, 10, 6, 16, 3, fill=P.GREY)
        C.star(c, 45, 60, 14, fill=P.GOLD)

    def desc(c):
        c.rect(0, 0, 520, 56, 28, fill="#0b1026", opacity=0.5)

    def line(c):
        c.rect(0, 1, 560, 3, 1.5, fill=c.linear([(0, P.FROST, 0), (0.5, P.FROST, 0.8), (1, P.FROST, 0)], x2=1, y2=0))

    def btn(c):
        c.rect(0, 8, 340, 92, 44, fill=darken(P.GOLD, 0.3))
        c.rect(0, 0, 340, 92, 44, fill=c.linear([(0, "#ffffff"), (1, CREAM)]))
        c.rect(40, 8, 260, 8, 4, fill="#ffffff", opacity=0.8)

    def cell(today):
        def draw(c):
            if today:
                c.rect(0, 0, 140, 190, 22, fill=c.radial([(0, P.GOLD, 0.35), (1, P.GOLD, 0)]))
            C.rim_panel(c, 4, 4, 132, 182, 20, top="#3a4580" if today else "#2b3566",
                       rim=P.GOLD if today else P.FROST)
        return Picture("signin/c/item_%s.png" % ("checked" if today else "not_checked"), 140, 190, draw)

    return [Picture("signin/c/bg.png", 160, 160, bg, ninepatch=(40, 58, 50, 40)),
            Picture("signin/c/bg_top.png", 666, 230, top), Picture("signin/c/title_icon.png", 90, 90, calendar),
            Picture("signin/c/desc_bg.png", 520, 56, desc), Picture("signin/c/line.png", 560, 5, line),
            Picture("signin/c/btn.png", 340, 100, btn), cell(True), cell(False), tick("signin/c/checked.png", 44),
            hud.gem_icon("signin/c/diamond.png", 84, 72), hud.coin_icon("signin/c/gold.png", 78),
            chest("signin/box_1.png", "#b07a4a"), chest("signin/box_2.png", "#8a93b8"), chest("signin/box_3.png", P.ROSE)]


# ---- song unlock dialog ----------------------------------------------------------------------------------------
def _unlock_button(c):
    # light, so the button's orange words and price read on it
    c.rect(0, 10, 420, 100, 50, fill=darken(P.GOLD, 0.35))
    c.rect(0, 0, 420, 100, 50, fill=c.linear([(0, "#ffffff"), (1, CREAM)]))
    c.rect(50, 10, 320, 9, 4.5, fill="#ffffff", opacity=0.8)


def unlock_frames():
    from tfpic.art import hud

    def arrow(direction):
        def draw(c):
            c.circle(32, 34, 28, fill="#0b1026", opacity=0.4)
            c.circle(32, 32, 28, fill="none", stroke=P.FROST, stroke_width=3)
            d = -1 if direction == "last" else 1
            c.path(f"M{32 - 6 * d},18 L{32 + 8 * d},32 L{32 - 6 * d},46", fill="none", stroke="#ffffff", stroke_width=6,
                   stroke_linecap="round", stroke_linejoin="round")
        return Picture("unlock/listen_%s.png" % direction, 64, 66, draw)

    return [Picture("unlock/cancel.png", 64, 64, lambda c: C.close_button(c, 32, 30, 27, colour="#5b6590")),
            arrow("last"), arrow("next"),
            Picture("unlock/btn.png", 420, 110, _unlock_button),
            hud.video_small("unlock/unlock_btn_video.png", 64, 54),
            hud.gem_icon("unlock/unlock_btn_diamond.png", 60, 52), hud.coin_icon("unlock/unlock_btn_gold.png", 56)]


def unlock_files():
    def disc(c):
        c.circle(150, 154, 144, fill="#000000", opacity=0.35)
        c.circle(150, 150, 144, fill="#0d1124")
        for k in range(7):
            c.circle(150, 150, 130 - k * 12, fill="none", stroke="#ffffff", stroke_width=1.4, opacity=0.1)
        c.path("M150,6 A144,144 0 0 1 294,150 L150,150 Z", fill="#ffffff", opacity=0.07)
        c.circle(150, 150, 52, fill=c.linear([(0, P.FROST), (1, P.FROST_DEEP)]))
        C.note_glyph(c, 150, 150, 58)
        c.circle(150, 150, 144, fill="none", stroke=P.FROST, stroke_width=3, opacity=0.6)
    return [Picture("img/unlock/disc_bg.png", 300, 304, disc)]


# ---- quit dialog ----------------------------------------------------------------------------------------------
def quit_frames():
    # the leave button is the quiet one (its words are light blue), staying is the bright one
    return [Picture("quit/yes.png", 240, 90, lambda c: C.pill(c, 0, 0, 240, 90, "#3a4470")),
            Picture("quit/no.png", 240, 90, lambda c: C.pill(c, 0, 0, 240, 90, P.GREEN))]


def quit_files():
    def short_bg(c):
        C.panel(c, 4, 4, 632, 412)

    def signin_top(c):
        # a night band over the panel's upper part; the question sits on its lower half
        C.panel(c, 4, 30, 706, 226, top="#3b2a78", bottom=P.INK)
        c.ellipse(357, 150, 300, 90, fill=c.radial([(0, P.VIOLET, 0.4), (1, P.VIOLET, 0)]))
        for x, y, r in [(120, 80, 10), (600, 96, 13), (200, 200, 6), (540, 210, 8), (660, 64, 6), (300, 70, 5)]:
            C.star(c, x, y, r, fill="#ffffff")
        c.circle(80, 150, 26, fill="#fff6d8")
        c.circle(92, 142, 24, fill="#2f2466")
    return [Picture("img/dialog_bg_short.png", 640, 420, short_bg), Picture("img/dialog_signin_top.png", 714, 260, signin_top)]


# ---- profile and settings ---------------------------------------------------------------------------------------
def _g_info(c, x, y, s):
    c.circle(x, y - s * 0.2, s * 0.06, fill="#ffffff")
    c.rect(x - s * 0.05, y - s * 0.08, s * 0.1, s * 0.3, s * 0.04, fill="#ffffff")


def _g_shield(c, x, y, s):
    c.path(f"M{x},{y - s * 0.28} L{x + s * 0.22},{y - s * 0.18} V{y} Q{x + s * 0.22},{y + s * 0.2} {x},{y + s * 0.3} "
           f"Q{x - s * 0.22},{y + s * 0.2} {x - s * 0.22},{y} V{y - s * 0.18} Z", fill="#ffffff")


def _g_mail(c, x, y, s):
    c.rect(x - s * 0.26, y - s * 0.17, s * 0.52, s * 0.34, s * 0.05, fill="#ffffff")
    c.path(f"M{x - s * 0.24},{y - s * 0.14} L{x},{y + s * 0.04} L{x + s * 0.24},{y - s * 0.14}", fill="none",
           stroke=P.FROST_DEEP, stroke_width=s * 0.05, stroke_linejoin="round")


def _g_globe(c, x, y, s):
    r = s * 0.26
    c.circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=s * 0.05)
    c.ellipse(x, y, r * 0.45, r, fill="none", stroke="#ffffff", stroke_width=s * 0.04)
    c.path(f"M{x - r},{y} H{x + r}", fill="none", stroke="#ffffff", stroke_width=s * 0.04)


def _g_star(c, x, y, s):
    c.path(star_path(x, y, s * 0.28, s * 0.12), fill="#ffffff")


def _g_sound(c, x, y, s):
    c.path(f"M{x - s * 0.24},{y - s * 0.08} H{x - s * 0.12} L{x + s * 0.04},{y - s * 0.22} V{y + s * 0.22} "
           f"L{x - s * 0.12},{y + s * 0.08} H{x - s * 0.24} Z", fill="#ffffff")
    c.path(f"M{x + s * 0.12},{y - s * 0.12} Q{x + s * 0.2},{y} {x + s * 0.12},{y + s * 0.12}", fill="none",
           stroke="#ffffff", stroke_width=s * 0.05, stroke_linecap="round")


def _g_video(c, x, y, s):
    C.video_icon(c, x, y, s * 0.56, s * 0.36, fill="#ffffff")


def _g_medal(c, x, y, s):
    c.path(f"M{x - s * 0.14},{y - s * 0.3} L{x - s * 0.04},{y - s * 0.06} M{x + s * 0.14},{y - s * 0.3} "
           f"L{x + s * 0.04},{y - s * 0.06}", fill="none", stroke="#ffffff", stroke_width=s * 0.07)
    c.circle(x, y + s * 0.08, s * 0.17, fill="#ffffff")
    c.path(star_path(x, y + s * 0.08, s * 0.1, s * 0.045), fill=P.GOLD_DEEP)


def person_frames():
    from tfpic.art import hud

    def panel(c):
        C.rim_panel(c, 0, 0, 48, 48, 14)

    def avatar(c):
        c.circle(60, 62, 56, fill="#000000", opacity=0.3)
        c.circle(60, 60, 56, fill=c.linear([(0, P.FROST), (1, P.FROST_DEEP)]))
        c.circle(60, 48, 20, fill="#ffffff")
        c.path("M26,98 Q60,60 94,98 Q60,118 26,98 Z", fill="#ffffff")
        c.circle(60, 60, 55, fill="none", stroke="#ffffff", stroke_width=4)

    def count_bg(c):
        # A long low box: the icon on its left, the value and its unit on one line after it.
        C.rim_panel(c, 0, 0, 300, 56, 28)

    def arrow(c):
        c.path("M6,6 L20,18 L6,30", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               stroke_linejoin="round")

    def recommend(c):
        c.path(star_path(30, 30, 28, 20, points=10), fill=P.ROSE, stroke="#ffffff", stroke_width=2,
               stroke_linejoin="round")
        C.star(c, 30, 30, 10, fill="#ffffff")

    def switch(on):
        def draw(c):
            c.rect(2, 4, 100, 48, 24, fill=P.GREEN if on else "#4a5275")
            c.rect(2, 4, 100, 48, 24, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.5)
        return Picture("person/switch_bg_%s.png" % ("enable" if on else "disable"), 104, 56, draw)

    def dot(c):
        c.circle(22, 24, 19, fill="#000000", opacity=0.25)
        c.circle(22, 22, 19, fill="#ffffff")

    def gold_bg(c):
        c.rect(0, 0, 560, 70, 35, fill="#0b1026", opacity=0.5)
        c.rect(1.5, 1.5, 557, 67, 33.5, fill="none", stroke=P.GOLD, stroke_width=2, opacity=0.5)

    def line_red(c):
        c.rect(0, 1, 560, 3, 1.5, fill=c.linear([(0, P.ROSE, 0), (0.5, P.ROSE, 0.9), (1, P.ROSE, 0)], x2=1, y2=0))

    icons = [("info", _g_info, P.FROST_DEEP), ("privacy", _g_shield, P.GREEN), ("email", _g_mail, "#4fdcf0"),
             ("language", _g_globe, P.VIOLET), ("rating", _g_star, P.GOLD), ("sound_on", _g_sound, P.ROSE),
             ("video", _g_video, P.VIOLET), ("model", _g_medal, P.GOLD_DEEP)]
    counts = [("rate", _g_star, P.GOLD), ("num", _g_info, P.FROST_DEEP), ("song", lambda c, x, y, s: C.note_glyph(
        c, x, y, s * 0.6), P.VIOLET), ("total", _g_medal, P.GREEN)]
    return ([Picture("dialog_bg_2.png", 48, 48, panel, ninepatch=(12, 12, 22, 22)),
             Picture("person/info_avatar.png", 120, 120, avatar), Picture("person/info_count_bg.png", 300, 56, count_bg),
             hud.gem_icon("person/info_diamond_small.png", 38, 34), Picture("person/item_arrow.png", 26, 36, arrow),
             Picture("person/recommend_ad.png", 60, 60, recommend), switch(True), switch(False),
             Picture("person/switch_dot.png", 44, 46, dot), Picture("level_info/gold_bg.png", 560, 70, gold_bg),
             Picture("level_info/line_red.png", 560, 5, line_red)] +
            [hud.round_icon("person/item_icon_%s.png" % n, 64, col, g) for n, g, col in icons] +
            [hud.round_icon("person/info_count_%s.png" % n, 44, col, g) for n, g, col in counts])


def person_files():
    def info_top(c):
        c.path("M0,200 V36 Q0,0 36,0 H630 Q666,0 666,36 V200 Z", fill=c.linear([(0, "#3b4c96"), (1, P.INK)]))
        for x, y, r in [(60, 40, 6), (600, 50, 8), (540, 130, 4), (110, 150, 5)]:
            C.star(c, x, y, r, fill="#ffffff")

    def item_bg(name, on):
        def draw(c):
            C.rim_panel(c, 0, 0, 666, 104, 26, top="#2b3566" if on else "#2a2f48", bottom=P.INK if on else "#1e2236",
                       rim=P.FROST if on else P.GREY)
        return Picture(name, 666, 104, draw)

    return [Picture("img/person/info_bg_top.png", 666, 200, info_top), item_bg("img/setting_item_bg.png", True),
            item_bg("img/setting_item_bg_disable.png", False),
            C.charmap("img/number/person_info_ads.png", "+0123456789", 26, 32, fill="#1cc5f8", stroke="#ffffff")]


# ---- language list ------------------------------------------------------------------------------------------------
def language_frames():
    # The bar of the language list (a title bar 0.084 H high, the list right under it) and of the medals
    # grid (centred at 0.956 H, the first cells' tops 0.82 H + 118 up): 114 high, its lowest 4 rows clear,
    # so it reaches the top of the screen in both and covers neither list's first row.
    def title_bg(c):
        c.rect(0, 0, 720, 110, fill=c.linear([(0, P.NIGHT), (1, "#1f2747")]))
        c.rect(0, 107, 720, 3, fill=P.FROST, opacity=0.6)

    def back(c):
        c.path("M40,14 L20,32 L40,50", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round")

    def item(c):
        C.rim_panel(c, 0, 0, 666, 116, 28)

    def selected(on):
        def draw(c):
            if on:
                tick("x").draw(c)
            else:
                c.circle(28, 28, 24, fill="none", stroke=P.GREY, stroke_width=4)
        return Picture("language/item_selected%s.png" % ("" if on else "_no"), 56, 56, draw)

    return [Picture("language/title_bg.png", 720, 114, title_bg), Picture("language/back.png", 64, 64, back),
            Picture("language/item_bg.png", 666, 116, item), selected(True), selected(False)]


def language_files():
    return [scenes.night_sky("img/home_bg.jpg", "#141a33", "#4a3a8f", seed=44, aurora=P.VIOLET)]


# ---- song cell tags ----------------------------------------------------------------------------------------------
def cell_files():
    def hard(k):
        col = [P.GREEN, P.FROST_DEEP, P.GOLD_DEEP, P.ROSE][k]

        # A plain ribbon: the cell writes the difficulty's word on it.
        def draw(c):
            c.path("M0,0 H90 L110,40 H0 Z", fill=c.linear([(0, lighten(col, 0.2)), (1, col)], x2=1, y2=0))
            c.rect(0, 0, 92, 4, fill="#ffffff", opacity=0.3)
        return Picture("img/over/list_%d.png" % k, 110, 40, draw)

    def new_tag(c):
        c.path(star_path(36, 36, 34, 25, points=12), fill=P.ROSE, stroke="#ffffff", stroke_width=3,
               stroke_linejoin="round")
        c.path(star_path(36, 36, 16, 5, points=4, rot=0), fill="#ffffff")
    return [hard(k) for k in range(4)] + [Picture("img/list_tag_new.png", 72, 72, new_tag)]


def home2_frames():
    return signin_frames() + unlock_frames() + quit_frames()


def home3_frames():
    return person_frames() + language_frames() + [sparkle("lottery/star.png")]


def files():
    return unlock_files() + quit_files() + person_files() + language_files() + cell_files()
