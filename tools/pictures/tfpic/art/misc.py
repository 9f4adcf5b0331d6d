"""Song covers, notice dots, house-ad pieces, the app-wall animation and the keyboard key tips."""
import math

from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C

# Song covers by icon type 0-5: each a colour and a motif.
COVERS = [("#3a8dff", "note"), ("#ff4d7e", "heart"), ("#9b6bff", "star"), ("#35d07f", "snow"),
          ("#ffc53d", "crown"), ("#4fdcf0", "wave")]
COVER = 128


def _motif(c, kind, cx, cy, s, fill):
    if kind == "note":
        C.note_glyph(c, cx, cy, s, fill=fill)
    elif kind == "heart":
        c.path(C.heart_path(cx, cy + s * 0.05, s), fill=fill)
    elif kind == "star":
        c.path(star_path(cx, cy, s * 0.5, s * 0.22), fill=fill, stroke=fill, stroke_width=s * 0.05,
               stroke_linejoin="round")
    elif kind == "snow":
        d = ""
        for k in range(6):
            a = math.radians(k * 60 - 90)
            d += f"M{cx},{cy} L{cx + s * 0.48 * math.cos(a):.1f},{cy + s * 0.48 * math.sin(a):.1f} "
        c.path(d, fill="none", stroke=fill, stroke_width=s * 0.1, stroke_linecap="round")
    elif kind == "crown":
        C.crown(c, cx, cy, s * 0.9, s * 0.7, fill=fill, gems=False)
    else:
        c.path(f"M{cx - s * 0.5},{cy} Q{cx - s * 0.25},{cy - s * 0.35} {cx},{cy} T{cx + s * 0.5},{cy}", fill="none",
               stroke=fill, stroke_width=s * 0.12, stroke_linecap="round")


def cover(k, locked):
    colour, kind = COVERS[k]

    def draw(c):
        s = COVER
        body = colour if not locked else "#4a5275"
        c.rect(2, 4, s - 4, s - 4, 24, fill=darken(body, 0.4))
        c.rect(2, 2, s - 4, s - 6, 24, fill=c.linear([(0, lighten(body, 0.25)), (1, darken(body, 0.15))]))
        c.circle(s * 0.3, s * 0.28, s * 0.42, fill=c.radial([(0, "#ffffff", 0.3), (1, "#ffffff", 0)]))
        _motif(c, kind, s / 2, s / 2, s * 0.5, "#ffffff" if not locked else "#7d86ab")
        if locked:
            c.circle(s - 30, s - 30, 22, fill=P.NIGHT, stroke="#ffffff", stroke_width=3)
            C.lock(c, s - 30, s - 29, 26)
    name = "song_icon/song_icon_%d%s.png" % (k, "_lock" if locked else "")
    return Picture(name, COVER, COVER, draw)


def notify_dot():
    def draw(c):
        c.circle(14, 14, 12, fill=P.ROSE, stroke="#ffffff", stroke_width=3)
    return Picture("notify_dot.png", 28, 28, draw)


def ad_icon_frames():
    """The house-ad row's icon frame (the icon is scaled to 156 high inside it) and its corner flag."""
    def frame(c):
        c.rect(0, 4, 172, 168, 34, fill="#000000", opacity=0.18)
        c.rect(0, 0, 172, 168, 34, fill=c.linear([(0, "#e9f6ff"), (1, "#c9e6fb")]))
        c.rect(1.5, 1.5, 169, 165, 32.5, fill="none", stroke=P.FROST_DEEP, stroke_width=3, opacity=0.5)

    def flag(c):
        c.path("M52,0 V52 H0 Z", fill=P.GOLD_DEEP)
        c.path("M52,4 V48 H4 Z", fill=P.GOLD)
        # a download arrow: the row leads to the store page
        c.path("M37,20 V34 M31,29 L37,35 L43,29", fill="none", stroke="#ffffff", stroke_width=3.5,
               stroke_linecap="round", stroke_linejoin="round")
        c.path("M29,42 H45", stroke="#ffffff", stroke_width=3, stroke_linecap="round")
    return [Picture("song/ad_icon_bg.png", 172, 172, frame), Picture("song/ad_icon_flag.png", 52, 52, flag)]


def home_frames():
    return [cover(k, lk) for k in range(len(COVERS)) for lk in (False, True)] + [notify_dot()] + ad_icon_frames()


# ---- the app wall: a looping badge animation, one frame per picture ------------------------------------------
APPWALL_FRAMES = 30


def appwall_frame(i):
    t = i / APPWALL_FRAMES

    def draw(c):
        s = 120
        c.rect(6, 8, s - 12, s - 12, 26, fill="#000000", opacity=0.3)
        c.rect(6, 4, s - 12, s - 12, 26, fill=c.linear([(0, "#ffb86b"), (1, P.ROSE)]))
        a = t * 360
        c.path(star_path(s / 2, s / 2 - 2, 34, 15, rot=-90 + a / 5), fill="#ffffff")
        x = -40 + t * 200
        # the shine sweeps across the icon only, never over its rounded corners or its shadow
        c.group(lambda g: g.path(f"M{x},4 L{x + 24},4 L{x - 16},{s - 8} L{x - 40},{s - 8} Z", fill="#ffffff",
                                 opacity=0.35), clip_path=c.clip_rrect(6, 4, s - 12, s - 12, 26))
        sc = 1 + 0.08 * math.sin(t * 2 * math.pi)
        c.circle(s - 24, 22, 11 * sc, fill=P.GOLD, stroke="#ffffff", stroke_width=2)
    return Picture("appwall1/AD_%05d.png" % i, 120, 120, draw)


def appwall_frames():
    return [appwall_frame(i) for i in range(APPWALL_FRAMES)]


# ---- house-ad decorations and buttons ------------------------------------------------------------------------
def ads_files():
    def corner(c):
        c.path("M0,0 H90 Q40,10 0,70 Z", fill="#ffffff", opacity=0.9)
        C.star(c, 24, 22, 10, fill=P.GOLD)

    def corner2(c):
        c.path("M90,70 H0 Q50,60 90,0 Z", fill="#ffffff", opacity=0.9)
        C.star(c, 66, 48, 10, fill=P.ROSE)

    def burst(c):
        c.circle(60, 60, 58, fill=c.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))

    def sweep(c):
        c.rect(0, 0, 200, 10, 5, fill=c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)], x2=1, y2=0))

    def spark(c):
        c.path(star_path(40, 40, 38, 6, points=4, rot=0), fill="#ffffff")
        c.circle(40, 40, 12, fill="#ffffff")

    def close(c):
        C.close_button(c, 30, 28, 25, colour="#5b6590")

    def open_btn(c):
        C.pill(c, 0, 0, 300, 96, P.GREEN)
        C.play_triangle(c, 150, 42, 40)

    return [Picture("img/ads/banner/guanggao_1_2.png", 90, 70, corner),
            Picture("img/ads/banner/guanggao_2_1.png", 120, 120, burst),
            Picture("img/ads/banner/guanggao_2_3.png", 200, 10, sweep),
            Picture("img/ads/banner/guanggao_3_1.png", 90, 70, corner2),
            Picture("img/ads/banner/guanggao_4.png", 80, 80, spark),
            Picture("img/ads/full/close.png", 60, 60, close),
            Picture("img/ads/full/open.png", 300, 96, open_btn)]


# ---- keyboard play: a key cap per column, up and down ---------------------------------------------------------
KEYS = "DFJK"


def key_tip(i, down):
    def draw(c):
        y = 10 if down else 0
        if not down:
            c.rect(6, 16, 108, 104, 18, fill=darken(P.INK, 0.4))
        c.rect(6, 6 + y, 108, 104, 18, fill=c.linear([(0, "#3a4580"), (1, P.INK)]) if not down else P.FROST_DEEP)
        c.rect(6, 6 + y, 108, 104, 18, fill="none", stroke=P.FROST, stroke_width=3, opacity=0.7)
        c.text(60, 58 + y, KEYS[i - 1], 56, fill="#ffffff")
    return Picture("key_tip_%d%s.png" % (i, "_down" if down else ""), 120, 130, draw)


def keyboard_frames():
    return [key_tip(i, d) for i in range(1, 5) for d in (False, True)]


def battle_countdown(k):
    """The battle start count, shown in frame order: 3, 2, 1 as big frost digits, then a burst for the start."""
    def draw(c):
        c.circle(80, 80, 76, fill=c.radial([(0, P.FROST, 0.4), (1, P.FROST, 0)]))
        if k == 3:
            c.path(star_path(80, 80, 66, 28, points=8), fill=P.GOLD, stroke="#ffffff", stroke_width=5,
                   stroke_linejoin="round")
        else:
            c.text(80, 84, str(3 - k), 120, fill=P.NIGHT, stroke=P.NIGHT, stroke_width=16, stroke_linejoin="round")
            c.text(80, 84, str(3 - k), 120, fill="#ffffff")
    return Picture("battle_game/count_down_%d.png" % k, 160, 160, draw)


def battle_frames():
    return [battle_countdown(k) for k in range(4)]


# ---- medals and player avatars (the data tables name these files) ------------------------------------------------
MEDAL_COLOURS = ["#ffc53d", "#ff4d7e", "#9b6bff", "#35d07f", "#3a8dff", "#4fdcf0", "#ff9d3d", "#ff7ae6", "#8fd8ff"]


def medal(k):
    """Medal k (1-9): a ribboned disc; the motif steps through star, note, crown, heart, snowflake."""
    colour = MEDAL_COLOURS[(k - 1) % len(MEDAL_COLOURS)] if k else "#4a5275"
    motif = ["star", "note", "crown", "heart", "snow", "star", "note", "crown", "heart"][(k - 1) % 9] if k else "lock"

    def draw(c):
        # a neck ribbon: two broad straps with flat ends at the top edge, crossing into the disc, each with a
        # light middle stripe (pointed tips would read as horns)
        band = darken(colour, 0.3)
        c.path("M26,0 H56 L82,46 H52 Z", fill=band)
        c.path("M38,0 H44 L70,46 H64 Z", fill=lighten(colour, 0.45), opacity=0.8)
        c.path("M114,0 H84 L58,46 H88 Z", fill=darken(colour, 0.42))
        c.path("M102,0 H96 L70,46 H76 Z", fill=lighten(colour, 0.3), opacity=0.8)
        c.circle(70, 84, 50, fill=darken(colour, 0.35))
        c.circle(70, 80, 50, fill=c.linear([(0, lighten(colour, 0.35)), (1, colour)]))
        c.circle(70, 80, 40, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6)
        if motif == "lock":
            C.lock(c, 70, 82, 40, fill="#8a93b8")
        elif motif == "note":
            C.note_glyph(c, 70, 80, 44)
        elif motif == "crown":
            C.crown(c, 70, 80, 44, 34, fill="#ffffff", gems=False)
        elif motif == "heart":
            c.path(C.heart_path(70, 82, 44), fill="#ffffff")
        elif motif == "snow":
            d = ""
            for i in range(6):
                a = math.radians(i * 60)
                d += f"M70,80 L{70 + 22 * math.cos(a):.1f},{80 + 22 * math.sin(a):.1f} "
            c.path(d, fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round")
        else:
            C.star(c, 70, 80, 24, fill="#ffffff")
    name = "img/medal_icon/medal_%d.png" % k if k else "img/medal_icon/medal_disable.png"
    return Picture(name, 140, 136, draw)


def medal_frame(row):
    colour = [P.FROST, P.VIOLET, P.GOLD][row - 1]

    def draw(c):
        c.rect(6, 6, 172, 172, 32, fill=c.radial([(0, colour, 0.35), (1, colour, 0.05)]))
        c.rect(6, 6, 172, 172, 32, fill="none", stroke=colour, stroke_width=4, opacity=0.8)
    return Picture("img/medal_icon/bg%d.png" % row, 184, 184, draw)


def medal_files():
    # 236 high: a first-row cell (centred at 0.82 H) keeps its top clear of the title bar.
    def cell(c):
        c.rect(0, 6, 210, 230, 30, fill="#000000", opacity=0.3)
        c.rect(0, 0, 210, 230, 30, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
    return [medal(k) for k in range(10)] + [medal_frame(r) for r in (1, 2, 3)] + [
        Picture("img/medal_item_bg.png", 210, 236, cell)]


def medal_frames():
    def splash(c):
        d = ""
        for k in range(12):
            a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
            d += f"M100,100 L{100 + 100 * math.cos(a0):.1f},{100 + 100 * math.sin(a0):.1f} " \
                 f"L{100 + 100 * math.cos(a1):.1f},{100 + 100 * math.sin(a1):.1f} Z "
        c.path(d, fill=c.radial([(0, "#ffffff", 0.8), (1, P.GOLD, 0)]))
    def claim_button(on):
        # A light pill for the orange medal name; the claimed one is a quiet grey the beige words sit on.
        def draw(c):
            base = "#d9a441" if on else "#5a607e"
            c.rect(0, 10, 360, 90, 45, fill=base)
            c.rect(0, 0, 360, 90, 45, fill=c.linear([(0, "#ffffff"), (1, "#fff1cf")]) if on else
                   c.linear([(0, "#7d84a6"), (1, "#646b8c")]))
            c.rect(45, 9, 270, 8, 4, fill="#ffffff", opacity=0.8 if on else 0.25)
        return Picture("medal/btn_%s.png" % ("enable" if on else "disable"), 360, 100, draw)

    return [Picture("medal/recieved_splash.png", 200, 200, splash), claim_button(True), claim_button(False)]


AVATAR_COLOURS = ["#3a8dff", "#ff4d7e", "#9b6bff", "#35d07f", "#ffc53d", "#4fdcf0"]


def avatar(k):
    """Opponent avatar k (1-24): a round face of its own colours and hair."""
    skin = ["#ffd9b8", "#f0c08c", "#c98e5e", "#8d5a3b"][k % 4]
    bg = AVATAR_COLOURS[k % len(AVATAR_COLOURS)]
    hair = ["#2a1a10", "#6a3a1a", "#d9a441", "#1a1a2e", "#a33a2a", "#5a5a6a"][(k // 4) % 6]

    def draw(c):
        c.circle(64, 64, 62, fill=c.linear([(0, lighten(bg, 0.25)), (1, bg)]))
        c.path("M20,128 Q64,78 108,128 Z", fill=darken(bg, 0.35))
        c.circle(64, 58, 28, fill=skin)
        style = k % 3
        if style == 0:
            c.path("M36,54 Q40,24 64,24 Q88,24 92,54 Q80,40 64,40 Q48,40 36,54 Z", fill=hair)
        elif style == 1:
            c.path("M34,64 Q30,22 64,22 Q98,22 94,64 L88,50 Q64,44 40,50 Z", fill=hair)
        else:
            c.ellipse(64, 32, 30, 12, fill=hair)
        c.circle(54, 60, 3, fill=P.NIGHT)
        c.circle(74, 60, 3, fill=P.NIGHT)
        c.path("M56,70 Q64,76 72,70", fill="none", stroke=P.NIGHT, stroke_width=2.5, stroke_linecap="round")
        c.circle(64, 64, 61, fill="none", stroke="#ffffff", stroke_width=3)
    return Picture("img/avatar/avatar_%02d.png" % k, 128, 128, draw)


def avatar_files():
    return [avatar(k) for k in range(1, 25)]
