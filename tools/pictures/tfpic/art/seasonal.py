"""The seasonal skin offer, the privacy consent and the vertical sign-in card."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import hud, menus, tiles

XMAS_RED = P.SKINS["xmas"]["top"]
XMAS_GREEN = P.SKINS["xmasnew"]["top"]
CREAM = menus.CREAM

# The seasonal panel's size; the dialog places its pieces at fractions of it (y measured from the bottom). The
# card ends 40 above the picture's foot: the play button's body hangs over its lower edge.
XW, XH = 600, 720
CARD_H = XH - 40


# ---- seasonal skin offer -------------------------------------------------------------------------------
def _snow(c, w, h, seed=7, n=26, opacity=0.5):
    x, y = seed * 37 % w, seed * 53 % h
    for k in range(n):
        x = (x * 73 + 101) % w
        y = (y * 59 + 67) % h
        c.circle(x, y, 2 + k % 3, fill="#ffffff", opacity=opacity)


def xmas_files():
    def bg(c):
        C.panel(c, 0, 0, XW, CARD_H, 28, top="#1d3b6e", bottom=P.NIGHT)
        _snow(c, XW, CARD_H - 180)
        # the tile's stage on the left, the skin's card on the right (the dialog writes its name there)
        c.ellipse(XW * 0.32, XH * 0.70, 120, 22, fill=P.FROST, opacity=0.2)
        C.rim_panel(c, XW * 0.50, XH * 0.33, XW * 0.42, XH * 0.15, 22, top="#2b3566", rim=P.GOLD)
        # snow along the bottom of the card
        c.path(f"M0,{CARD_H - 170} Q{XW * 0.25},{CARD_H - 205} {XW * 0.5},{CARD_H - 175} Q{XW * 0.75},{CARD_H - 145} "
               f"{XW},{CARD_H - 180} V{CARD_H - 34} Q{XW},{CARD_H - 6} {XW - 28},{CARD_H - 6} H28 Q0,{CARD_H - 6} "
               f"0,{CARD_H - 34} Z", fill="#e8f4ff")
        # holly in the lower left corner
        for dx in (-22, 22):
            c.ellipse(70 + dx, CARD_H - 80, 26, 12, fill=XMAS_GREEN, transform=f"rotate({dx} {70 + dx} {CARD_H - 80})")
        for dx, dy in ((-6, -8), (8, -6), (0, 6)):
            c.circle(70 + dx, CARD_H - 84 + dy, 8, fill=XMAS_RED)
        # the play button's body (the button itself is an empty touch area of 350 x 100 on it)
        C.pill(c, XW * 0.7 - 175, XH - 88, 350, 88, CREAM)
    return [Picture("merrychristmas/popup_xmas_bg.png", XW, XH, bg)]


def xmas_frames():
    def block(lit):
        def draw(c):
            c.group(lambda g: tiles.block("xmasnew").draw(g), transform="translate(20,10) scale(0.9)")
            if lit:
                for x, y, col in ((40, 60, P.GOLD), (90, 40, XMAS_RED), (140, 62, P.FROST), (66, 250, P.GOLD),
                                  (120, 260, XMAS_RED)):
                    c.circle(x + 10, y + 10, 16, fill=c.radial([(0, col, 0.9), (1, col, 0)]))
                    c.circle(x + 10, y + 10, 5, fill="#ffffff")
        return Picture("merrychristmas/popup_xmas_block%d.png" % (2 if lit else 1), 202, 308, draw)

    def title(c):
        # a red ribbon with folded ends and a star on each side
        c.path("M0,30 L40,20 L40,90 L0,80 L18,55 Z", fill=darken(XMAS_RED, 0.3))
        c.path("M400,30 L360,20 L360,90 L400,80 L382,55 Z", fill=darken(XMAS_RED, 0.3))
        c.rect(30, 10, 340, 80, 16, fill=c.linear([(0, lighten(XMAS_RED, 0.15)), (1, XMAS_RED)]))
        c.rect(44, 18, 312, 6, 3, fill="#ffffff", opacity=0.35)
        for x in (80, 320):
            C.star(c, x, 50, 20, fill=P.GOLD)
        c.path("M130,50 Q200,20 270,50 Q200,80 130,50 Z", fill="#ffffff", opacity=0.85)
        C.star(c, 200, 50, 14, fill=XMAS_RED)

    def got(c):
        menus.tick("x", 60).draw(c)

    def ad(c):
        C.video_icon(c, 32, 24, 56, 36, fill=XMAS_RED, back="#ffffff")

    def close(c):
        C.close_button(c, 32, 30, 27, colour=XMAS_RED)
        c.path("M14,12 Q32,-2 50,12 Q32,6 14,12 Z", fill="#ffffff")

    return [block(False), block(True), Picture("merrychristmas/popup_xmas_tittle.png", 400, 100, title),
            Picture("merrychristmas/popup_xmas_icon_get.png", 60, 60, got),
            Picture("merrychristmas/popup_xmas_ad.png", 64, 48, ad),
            Picture("merrychristmas/dingyue_exit_btn.png", 64, 64, close)]


# ---- privacy consent -----------------------------------------------------------------------------------
CW, CH = 700, 560


def _shield(c, cx, cy, s, fill):
    c.path(f"M{cx},{cy - s} L{cx + s * 0.8},{cy - s * 0.65} V{cy - s * 0.05} Q{cx + s * 0.7},{cy + s * 0.7} {cx},{cy + s} "
           f"Q{cx - s * 0.7},{cy + s * 0.7} {cx - s * 0.8},{cy - s * 0.05} V{cy - s * 0.65} Z", fill=fill)


def consent_files():
    def bg(c):
        C.panel(c, 0, 0, CW, CH, 28)
        c.rect(24, 24, CW - 48, 84, 20, fill="#0b1026", opacity=0.45)
        # the description's light field on the right, a shield on the left under the privacy button
        c.rect(262, CH - 360, 420, 220, 22, fill="#eef7ff")
        _shield(c, 136, CH - 190, 70, c.linear([(0, P.FROST), (1, P.FROST_DEEP)]))
        C.lock(c, 136, CH - 196, 56, fill="#ffffff")
    return [Picture("img/consent/bg.png", CW, CH, bg)]


def consent_frames():
    def songbook(c):
        C.rim_panel(c, 2, 2, 120, 120, 22, top="#34407a", rim=P.FROST)
        c.group(lambda g: C.note_glyph(g, 62, 58, 80, fill=P.FROST), opacity=0.3)
    return [Picture("consent/accept.png", 300, 90, lambda c: C.pill(c, 0, 0, 300, 90, P.GREEN)),
            Picture("consent/songbook.png", 124, 124, songbook)]


# ---- vertical sign-in card -----------------------------------------------------------------------------
BAR_W, BAR_H = 28, 640


def _grey_chest(name):
    base = menus.chest("x", P.GREY)

    def draw(c):
        c.group(lambda g: base.draw(g), opacity=0.55)
    return Picture(name, base.w, base.h, draw)


def signin_b_frames():
    def title_bg(c):
        c.path("M0,0 H648 V80 Q324,120 0,80 Z", fill=c.linear([(0, "#ffffff"), (1, CREAM)]))
        c.rect(0, 78, 648, 4, fill=P.VIOLET, opacity=0.25)
        for x, y, r in ((50, 40, 9), (600, 36, 11), (110, 80, 6), (540, 84, 7)):
            C.star(c, x, y, r, fill=P.GOLD)

    def track(c):
        c.rect(0, 0, BAR_W, BAR_H, BAR_W / 2, fill="#d9dcef")
        c.rect(6, 6, BAR_W - 12, BAR_H - 12, (BAR_W - 12) / 2, fill="#c3c7e0")

    def fill(c):
        c.rect(0, 0, BAR_W, BAR_H, BAR_W / 2, fill=c.linear([(0, P.GOLD), (1, P.GOLD_DEEP)]))
        c.rect(6, 8, 6, BAR_H - 16, 3, fill="#ffffff", opacity=0.4)

    def point(lit):
        def draw(c):
            if lit:
                c.circle(22, 22, 22, fill=c.radial([(0, P.GOLD, 0.6), (1, P.GOLD, 0)]))
            c.circle(22, 22, 14, fill="#ffffff" if lit else "#b8bdd8")
            c.circle(22, 22, 9, fill=P.GOLD_DEEP if lit else "#8a90b0")
        return Picture("signin/point_%d.png" % (2 if lit else 1), 44, 44, draw)

    def holder(n):
        rim = {1: "#b07a4a", 2: "#8a93b8", 3: P.ROSE}[n]

        def draw(c):
            c.circle(75, 75, 70, fill=c.radial([(0, "#ffffff"), (1, lighten(rim, 0.6))]))
            c.circle(75, 75, 70, fill="none", stroke=rim, stroke_width=5)
        return Picture("signin/box_bg_%d.png" % n, 150, 150, draw)

    boxes = []
    for n, colour in ((1, "#b07a4a"), (2, "#8a93b8"), (3, P.ROSE)):
        boxes += [holder(n), menus.open_chest("signin/box_%d_open.png" % n, colour),
                  _grey_chest("signin/box_%d_grey.png" % n)]

    def btn(c):
        # light, so the orange word on it reads
        c.rect(0, 8, 300, 92, 44, fill=P.VIOLET)
        c.rect(0, 0, 300, 92, 44, fill=c.linear([(0, "#ffffff"), (1, CREAM)]))
        c.rect(40, 8, 220, 8, 4, fill="#ffffff", opacity=0.8)

    return ([Picture("signin/title_bg.png", 648, 120, title_bg), Picture("signin/progress_1.png", BAR_W, BAR_H, track),
             Picture("signin/progress_2.png", BAR_W, BAR_H, fill), point(False), point(True)] + boxes +
            [hud.gem_icon("signin/diamond.png", 120, 104), hud.coin_icon("signin/gold.png", 116),
             Picture("signin/btn.png", 300, 100, btn)])


def signin_b_files():
    def reward_bg(c):
        C.rim_panel(c, 0, 0, 300, 380, 30, top="#3b2a78", bottom=P.INK, rim=P.GOLD)
        c.rect(20, 300, 260, 60, 24, fill="#0b1026", opacity=0.45)

    def reward_light(c):
        for k in range(12):
            c.path("M140,140 L128,8 L152,8 Z", fill=P.GOLD, opacity=0.3, transform=f"rotate({k * 30} 140 140)")
        c.circle(140, 140, 140, fill=c.radial([(0, "#fff1a8", 0.7), (0.5, P.GOLD, 0.2), (1, P.GOLD, 0)]))
    return [Picture("img/signin/reward_bg.png", 300, 380, reward_bg),
            Picture("img/signin/reward_light.png", 280, 280, reward_light)]


def home3_frames():
    return xmas_frames() + consent_frames() + signin_b_frames()


def files():
    return xmas_files() + consent_files() + signin_b_files()
