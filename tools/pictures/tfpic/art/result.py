"""The result screen: crowns and stars, reward pills, reward and song cards, buttons ("img/gameover.plist")."""
import math

from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path, crown_path
from tfpic.art import palette as P
from tfpic.art import common as C

SLOT = 150  # one star / crown slot; the screen spaces the slots by the crown's width + 25


def title_line():
    def draw(c):
        g = c.linear([(0, P.FROST, 0), (0.5, P.FROST, 0.9), (1, P.FROST, 0)], x2=1, y2=0)
        c.rect(0, 3, 520, 3, 1.5, fill=g)
        c.path(star_path(260, 4.5, 4.5, 1.6, points=4, rot=0), fill="#ffffff")
    return Picture("over/title_line.png", 520, 9, draw)


def slot_star(name, lit):
    def draw(c):
        cx = cy = SLOT / 2
        if lit:
            c.circle(cx, cy, 72, fill=c.radial([(0, P.GOLD, 0.45), (1, P.GOLD, 0)]))
            c.path(star_path(cx, cy + 4, 62, 29), fill=P.GOLD_DEEP, stroke=P.GOLD_DEEP, stroke_width=10,
                   stroke_linejoin="round")
            c.path(star_path(cx, cy, 62, 29), fill=c.linear([(0, "#fff1a8"), (1, P.GOLD)]), stroke="#fff7d6",
                   stroke_width=4, stroke_linejoin="round")
        else:
            c.path(star_path(cx, cy + 3, 62, 29), fill="#0b1026", opacity=0.5, stroke="#0b1026", stroke_width=10,
                   stroke_linejoin="round")
            c.path(star_path(cx, cy, 62, 29), fill="#2a3256", stroke="#4a5585", stroke_width=4, stroke_linejoin="round")
    return Picture(name, SLOT, SLOT, draw)


def slot_crown(name, lit):
    def draw(c):
        cx, cy = SLOT / 2, SLOT / 2 + 6
        d = crown_path(cx, cy, 120, 92)
        if lit:
            c.circle(cx, cy - 6, 72, fill=c.radial([(0, P.GOLD, 0.45), (1, P.GOLD, 0)]))
            c.path(crown_path(cx, cy + 5, 120, 92), fill=P.GOLD_DEEP, stroke=P.GOLD_DEEP, stroke_width=8,
                   stroke_linejoin="round")
            c.path(d, fill=c.linear([(0, "#fff1a8"), (1, P.GOLD)]), stroke="#fff7d6", stroke_width=4,
                   stroke_linejoin="round")
            for x in (cx - 34, cx, cx + 34):
                c.circle(x, cy + 24, 7, fill=P.ROSE if x == cx else P.DIAMOND, stroke="#ffffff", stroke_width=2)
        else:
            c.path(crown_path(cx, cy + 4, 120, 92), fill="#0b1026", opacity=0.5, stroke="#0b1026", stroke_width=8,
                   stroke_linejoin="round")
            c.path(d, fill="#2a3256", stroke="#4a5585", stroke_width=4, stroke_linejoin="round")
    return Picture(name, SLOT, SLOT, draw)


def best_badge():
    """The new-best ribbon beside the score: a rose rosette with a crown, no words."""
    def draw(c):
        c.path("M20,50 L8,78 L22,72 L28,86 L36,56 Z", fill=darken(P.ROSE, 0.25))
        c.path("M60,50 L72,78 L58,72 L52,86 L44,56 Z", fill=darken(P.ROSE, 0.25))
        c.path(star_path(40, 38, 36, 30, points=14), fill=P.ROSE, stroke="#ffffff", stroke_width=3,
               stroke_linejoin="round")
        c.path(crown_path(40, 39, 36, 26), fill="#ffffff", stroke="#ffffff", stroke_width=2, stroke_linejoin="round")
    return Picture("over/best.png", 80, 88, draw)


def exp_bg():
    return Picture("over/exp_bg.png", 168, 64, lambda c: C.rim_panel(c, 0, 0, 168, 64, 29, rim_opacity=0.5))


def exp_icon():
    def draw(c):
        c.circle(24, 24, 22, fill=c.linear([(0, lighten(P.VIOLET, 0.3)), (1, P.VIOLET)]))
        c.path("M27,8 L14,27 H23 L20,40 L34,20 H25 Z", fill="#ffffff", stroke="#ffffff", stroke_width=1.5,
               stroke_linejoin="round")
    return Picture("over/exp.png", 48, 48, draw)


def square_button():
    def draw(c):
        c.rect(2, 10, 93, 94, 26, fill=darken(P.FROST_DEEP, 0.4))
        c.rect(2, 2, 93, 94, 26, fill=c.linear([(0, lighten(P.FROST_DEEP, 0.3)), (1, P.FROST_DEEP)]))
        c.rect(18, 8, 61, 6, 3, fill="#ffffff", opacity=0.35)
    return Picture("over/btn_1.png", 97, 106, draw)


def house(name, size=56):
    def draw(c):
        k = size / 56
        c.path(f"M{28 * k},{8 * k} L{6 * k},{28 * k} H{13 * k} V{48 * k} H{24 * k} V{36 * k} H{32 * k} V{48 * k} H{43 * k} "
               f"V{28 * k} H{50 * k} Z", fill="#ffffff", stroke="#ffffff", stroke_width=3 * k, stroke_linejoin="round")
    return Picture(name, size, size, draw)


def replay_icon():
    def draw(c):
        c.path("M44,28 A16,16 0 1 1 36,14", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round")
        c.path("M30,4 L44,13 L30,22 Z", fill="#ffffff", stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    return Picture("over/replay.png", 56, 56, draw)


def endless_button():
    """The replay button of a run with three crowns or more: an infinity loop on gold."""
    def draw(c):
        c.rect(2, 10, 93, 94, 26, fill=darken(P.GOLD, 0.4))
        c.rect(2, 2, 93, 94, 26, fill=c.linear([(0, "#ffe58a"), (1, P.GOLD_DEEP)]))
        c.rect(18, 8, 61, 6, 3, fill="#ffffff", opacity=0.4)
        c.path("M48,50 C40,38 22,38 22,50 C22,62 40,62 48,50 C56,38 74,38 74,50 C74,62 56,62 48,50 Z", fill="none",
               stroke="#ffffff", stroke_width=8, stroke_linejoin="round")
    return Picture("img/over/sel_btn_wuxian.png", 97, 106, draw)


# ---- reward cards --------------------------------------------------------------------------------------------
CARD_W, CARD_H = 560, 240


def reward_bg(name, colour, mark):
    def draw(c):
        c.rect(0, 8, CARD_W, CARD_H - 8, 34, fill=darken(colour, 0.45))
        c.rect(0, 0, CARD_W, CARD_H - 10, 34, fill=c.linear([(0, lighten(colour, 0.18)), (1, darken(colour, 0.2))]))
        c.ellipse(150, 110, 150, 110, fill=c.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
        for x, y, r in [(40, 40, 6), (520, 36, 8), (500, 190, 5), (280, 26, 4), (60, 190, 4)]:
            C.star(c, x, y, r, fill="#ffffff")
        c.rect(3, 3, CARD_W - 6, CARD_H - 16, 31, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.35)
        mark(c)
    return Picture(name, CARD_W, CARD_H, draw)


def _coins(c):
    for k, (x, y) in enumerate([(110, 150), (170, 120), (140, 84), (200, 160)]):
        C.coin(c, x, y, 34)


def reward_frames():
    return [
        reward_bg("over/reward/diamond_bg.png", P.DIAMOND_DEEP, lambda c: None),
        reward_bg("over/reward/gold_bg.png", P.GOLD_DEEP, _coins),
        reward_bg("over/reward/lottery_bg.png", P.VIOLET, lambda c: None),
        reward_bg("over/reward/gift_bg.png", P.ROSE, lambda c: None),
        Picture("over/reward/diamond.png", 130, 110, lambda c: C.gem(c, 65, 55, 120, 100)),
        Picture("over/reward/lottery.png", 150, 150, lottery_wheel),
        Picture("over/reward/gift.png", 150, 150, gift_box),
    ]


def lottery_wheel(c):
    cx = cy = 75
    cols = [P.GOLD, P.ROSE, P.FROST, P.GREEN, P.GOLD, P.ROSE, P.FROST, P.GREEN]
    c.circle(cx, cy + 4, 66, fill=darken(P.VIOLET, 0.5))
    for k, col in enumerate(cols):
        a0, a1 = math.radians(k * 45 - 90), math.radians(k * 45 - 45)
        c.path(f"M{cx},{cy} L{cx + 62 * math.cos(a0):.1f},{cy + 62 * math.sin(a0):.1f} "
               f"A62,62 0 0 1 {cx + 62 * math.cos(a1):.1f},{cy + 62 * math.sin(a1):.1f} Z", fill=col)
    c.circle(cx, cy, 62, fill="none", stroke="#ffffff", stroke_width=6)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        c.circle(cx + 62 * math.cos(a), cy + 62 * math.sin(a), 4, fill="#fff7d6")
    c.circle(cx, cy, 14, fill="#ffffff")
    c.path(f"M{cx - 9},{cy - 66} L{cx + 9},{cy - 66} L{cx},{cy - 48} Z", fill="#ffffff", stroke=P.NIGHT, stroke_width=2)


def gift_box(c):
    c.rect(22, 62, 106, 76, 8, fill=c.linear([(0, "#ff7a9d"), (1, darken(P.ROSE, 0.15))]))
    c.rect(14, 44, 122, 26, 8, fill=c.linear([(0, "#ff9db6"), (1, P.ROSE)]))
    c.rect(66, 44, 18, 94, fill=P.GOLD)
    c.path("M75,44 C50,14 28,30 44,44 Z M75,44 C100,14 122,30 106,44 Z", fill=P.GOLD, stroke=P.GOLD_DEEP,
           stroke_width=3, stroke_linejoin="round")
    c.rect(28, 74, 6, 50, 3, fill="#ffffff", opacity=0.3)


# ---- the song card -------------------------------------------------------------------------------------------
def song_card_bg():
    def draw(c):
        c.rect(0, 0, 720, 200, fill=c.linear([(0, "#27315c"), (1, P.INK)]))
        c.rect(0, 0, 720, 3, fill=P.FROST, opacity=0.6)
        c.rect(0, 197, 720, 3, fill="#000000", opacity=0.35)
    return Picture("over/song/bg.png", 720, 200, draw)


def disc():
    def draw(c):
        c.circle(70, 72, 66, fill="#000000", opacity=0.3)
        c.circle(70, 70, 66, fill="#0d1124")
        for r in (58, 50, 42):
            c.circle(70, 70, r, fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.12)
        c.path("M70,4 A66,66 0 0 1 136,70 L70,70 Z", fill="#ffffff", opacity=0.07)
        c.circle(70, 70, 28, fill=c.linear([(0, P.FROST), (1, P.FROST_DEEP)]))
        C.note_glyph(c, 70, 70, 30)
        c.circle(70, 70, 66, fill="none", stroke=P.FROST, stroke_width=2.5, opacity=0.6)
    return Picture("over/song/desc.png", 140, 142, draw)


def next_tab():
    """The tab over the card's corner marking the song that comes next: a play-next chevron, no words."""
    def draw(c):
        c.path("M0,0 H126 Q150,0 150,20 Q150,40 126,40 H0 Z", fill=c.linear([(0, lighten(P.GREEN, 0.2)), (1, P.GREEN)],
                                                                         x2=1, y2=0))
        for x in (52, 76):
            c.path(f"M{x},10 L{x + 14},20 L{x},30", fill="none", stroke="#ffffff", stroke_width=5,
                   stroke_linecap="round", stroke_linejoin="round")
        c.path("M108,10 V30", fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round")
    return Picture("over/song/next.png", 150, 40, draw)


def action_button(name, colour):
    return Picture(name, 154, 88, lambda c: C.pill(c, 0, 0, 154, 88, colour, r=30))


def song_card_frames():
    from tfpic.art import hud
    return [song_card_bg(), disc(), next_tab(),
            hud.listen_button("over/song/listen.png", 76), hud.listen_button("over/song/pause.png", 76, pause=True),
            action_button("over/song/btn_diamond.png", P.DIAMOND_DEEP), action_button("over/song/btn_gold.png", P.GOLD),
            action_button("over/song/btn_video.png", P.VIOLET),
            hud.video_small("over/song/ad.png", 64, 46), hud.discount_badge("over/song/discount.png", 76)] + [
        hud.hard_badge("over/song/hadtype/hard_%d.png" % k, k) for k in range(4)]


def gameover_frames():
    from tfpic.art import hud
    return [title_line(), slot_star("over/star_disable.png", False), slot_crown("over/crown_disable.png", False),
            slot_crown("over/crown.png", True), best_badge(), exp_bg(), exp_icon(),
            hud.coin_icon("over/gold.png", 48), hud.gem_icon("over/diamond.png", 50, 44),
            square_button(), house("over/home.png"), replay_icon(),
            hud.heart("js_love_l.png", 64, 58, True), hud.heart("js_love.png", 64, 58, False)] + reward_frames() + \
        song_card_frames()


# ---- loose files ---------------------------------------------------------------------------------------------
def next_button():
    """The next-song button; a nine-patch (47 a side, 1 pixel of middle) stretched to 309 x 100."""
    def draw(c):
        c.rect(0, 6, 96, 90, 45, fill=darken(P.GREEN, 0.35))
        c.rect(0, 0, 96, 88, 44, fill=c.linear([(0, lighten(P.GREEN, 0.25)), (1, P.GREEN)]))
        c.rect(30, 8, 36, 6, 3, fill="#ffffff", opacity=0.4)
    return Picture("img/over/js_btn_next.png", 96, 96, draw, ninepatch=(47, 47, 1, 1))


def pulse_ring():
    return Picture("img/over/js_arrowquan.png", 60, 60,
                   lambda c: c.circle(30, 30, 26, fill="none", stroke="#ffffff", stroke_width=5))


def pointer_hand():
    """A pointing arrow whose tip is at its top-left corner, where the screen anchors it."""
    def draw(c):
        c.path("M4,4 L56,22 L36,32 L58,54 L50,62 L28,40 L20,60 Z", fill="#ffffff", stroke=P.NIGHT, stroke_width=4,
               stroke_linejoin="round")
    return Picture("img/over/js_arrow.png", 64, 66, draw)


def over_bg():
    from tfpic.art import scenes
    return scenes.night_sky("img/over_bg.jpg", "#1b2552", "#0c1029", seed=91, with_hills=False, aurora=P.VIOLET)


def files():
    return [over_bg(), house("img/over/house.png"), next_button(), endless_button(), pulse_ring(), pointer_hand()]
