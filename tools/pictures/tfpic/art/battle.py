"""The battle tab's card and its network-error toast."""
import math

from tfpic.picture import Picture
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.svg import lighten, darken


def cup_glow():
    """Soft frost rays behind the cup; the game turns them half a turn every 3 s."""
    def draw(c):
        c.circle(260, 260, 250, fill=c.radial([(0, P.FROST, 0.45), (0.6, P.FROST_DEEP, 0.12), (1, P.FROST_DEEP, 0)]))
        d = ""
        for i in range(12):
            a0 = math.radians(i * 30 - 5)
            a1 = math.radians(i * 30 + 5)
            d += (f"M260,260 L{260 + 250 * math.cos(a0):.1f},{260 + 250 * math.sin(a0):.1f} "
                  f"L{260 + 250 * math.cos(a1):.1f},{260 + 250 * math.sin(a1):.1f} Z ")
        c.path(d, fill=c.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    return Picture("img/battle/challenge_cup_bg.png", 520, 520, draw)


def cup():
    """A gold trophy with a snowflake-star emblem; its star lights sit at (73, 300), (317, 96), (120, 270)."""
    def draw(c):
        gold = c.linear([(0, lighten(P.GOLD, 0.35)), (0.6, P.GOLD), (1, P.GOLD_DEEP)])
        # handles
        c.path("M92,92 C30,92 30,190 120,200", fill="none", stroke=P.GOLD_DEEP, stroke_width=22, stroke_linecap="round")
        c.path("M308,92 C370,92 370,190 280,200", fill="none", stroke=P.GOLD_DEEP, stroke_width=22,
               stroke_linecap="round")
        # bowl
        c.path("M84,60 H316 C316,190 270,250 200,258 C130,250 84,190 84,60 Z", fill=gold)
        c.rect(84, 52, 232, 22, 11, fill=lighten(P.GOLD, 0.45))
        c.path("M112,84 C112,160 140,210 170,230", fill="none", stroke="#ffffff", stroke_width=10, opacity=0.45,
               stroke_linecap="round")
        # stem and base
        c.rect(178, 254, 44, 46, 8, fill=P.GOLD_DEEP)
        c.rect(130, 296, 140, 26, 13, fill=gold)
        c.rect(108, 318, 184, 40, 16, fill=darken(P.GOLD_DEEP, 0.15))
        c.rect(150, 328, 100, 18, 9, fill=P.NIGHT, opacity=0.35)
        C.star(c, 200, 150, 42, fill="#ffffff")
        C.star(c, 200, 150, 26, fill=P.GOLD)
    return Picture("img/battle/challenge_cup.png", 400, 380, draw)


def light(name, size, bright):
    """A four-pointed sparkle for the cup."""
    def draw(c):
        m = size / 2
        c.circle(m, m, m, fill=c.radial([(0, "#ffffff", 0.8 if bright else 0.5), (1, P.FROST, 0)]))
        t = size * 0.08
        c.path(f"M{m},0 L{m + t},{m - t} L{size},{m} L{m + t},{m + t} L{m},{size} L{m - t},{m + t} L0,{m} "
               f"L{m - t},{m - t} Z", fill="#ffffff")
    return Picture(name, size, size, draw)


def rank_change():
    """The rank-change arrow, pointing up; the game flips it when the rank got worse."""
    def draw(c):
        c.path("M20,2 L38,24 H27 V46 H13 V24 H2 Z", fill=c.linear([(0, "#c9ff8a"), (1, P.GREEN)]), stroke=P.NIGHT,
               stroke_width=2, stroke_linejoin="round")
    return Picture("battle/rank_change.png", 40, 48, draw)


def record_bg():
    """The strip under the rank with three columns: wins, points, win rate."""
    def draw(c):
        C.rim_panel(c, 4, 4, 632, 122, 28)
        for x in (213, 426):
            c.rect(x - 1, 24, 2, 82, 1, fill=P.FROST, opacity=0.3)
    return Picture("img/battle/record_bg.png", 640, 130, draw)


def rank_icon():
    """The leaderboard button: a podium in a round frost button."""
    def draw(c):
        c.circle(48, 50, 44, fill=darken(P.FROST_DEEP, 0.35))
        c.circle(48, 46, 44, fill=c.linear([(0, lighten(P.FROST_DEEP, 0.3)), (1, P.FROST_DEEP)]))
        c.rect(22, 48, 18, 22, 3, fill="#ffffff", opacity=0.85)
        c.rect(39, 34, 18, 36, 3, fill="#ffffff")
        c.rect(56, 54, 18, 16, 3, fill="#ffffff", opacity=0.85)
        C.star(c, 48, 24, 9, fill=P.GOLD)
    return Picture("img/battle/rank_icon.png", 96, 96, draw)


def start_button():
    """The start button: a bright round pill; the game writes "home_battle_start" on it in orange."""
    def draw(c):
        c.rect(6, 14, 408, 92, 46, fill=darken(P.GOLD_DEEP, 0.2))
        c.rect(6, 6, 408, 92, 46, fill=c.linear([(0, "#ffffff"), (1, "#ffe9b8")]))
        c.rect(10, 9, 400, 86, 43, fill="none", stroke=P.GOLD, stroke_width=4)
    return Picture("img/battle/btn_start_bg.png", 420, 110, draw)


def net_error_bg():
    """The toast's ground, stretched with cap insets (22, 22, 2, 2)."""
    def draw(c):
        c.rect(0, 0, 60, 60, 20, fill=P.INK)
        c.rect(1, 1, 58, 58, 19, fill="none", stroke=P.ROSE, stroke_width=2, opacity=0.7)
    return Picture("img/net/pvp_img_neterror.png", 60, 60, draw)


def net_error_icon():
    """No network: a frost signal fan struck through in rose."""
    def draw(c):
        for r, w in ((44, 9), (30, 9), (16, 9)):
            c.path(f"M{55 - r},{70 - r * 0.2} A{r},{r} 0 0 1 {55 + r},{70 - r * 0.2}", fill="none", stroke=P.FROST,
                   stroke_width=w, stroke_linecap="round")
        c.circle(55, 74, 7, fill=P.FROST)
        c.path("M22,24 L88,90", fill="none", stroke=P.ROSE, stroke_width=10, stroke_linecap="round")
    return Picture("img/net/pvp_ico_neterror.png", 110, 110, draw)


# ---- matching overlay ----------------------------------------------------------------------------------------------
def versus():
    def draw(c):
        c.circle(100, 70, 66, fill=c.radial([(0, P.GOLD, 0.5), (1, P.GOLD, 0)]))
        c.text(100, 72, "VS", 86, fill=P.NIGHT, stroke=P.NIGHT, stroke_width=14, stroke_linejoin="round")
        c.text(100, 72, "VS", 86, fill=c.linear([(0, "#fff3c4"), (1, P.GOLD)]))
    return Picture("img/battle/ready/vs.png", 200, 140, draw)


def avatar_ring(name, colour):
    """The frame round a 171 x 171 avatar."""
    def draw(c):
        c.circle(100, 100, 97, fill=c.radial([(0.8, colour, 0.5), (1, colour, 0)]))
        c.circle(100, 100, 90, fill=P.INK)
        c.circle(100, 100, 88, fill="none", stroke=colour, stroke_width=6)
    return Picture(name, 200, 200, draw)


def default_avatar():
    """The player's avatar when none is set: a frost head and shoulders."""
    def draw(c):
        c.circle(85.5, 85.5, 85.5, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
        c.circle(85.5, 68, 30, fill=P.FROST)
        c.path("M30,150 C36,108 135,108 141,150 Z", fill=P.FROST)
    return Picture("battle_ready/avatar.png", 171, 171, draw)


def me_badge():
    def draw(c):
        c.circle(24, 24, 22, fill=P.GOLD_DEEP)
        c.circle(24, 22, 22, fill=P.GOLD)
        C.star(c, 24, 22, 12, fill="#ffffff")
    return Picture("battle_ready/me.png", 48, 48, draw)


def finding_bg():
    def draw(c):
        c.circle(85.5, 85.5, 85.5, fill=c.linear([(0, "#2b3566"), (1, P.NIGHT)]))
        c.circle(85.5, 85.5, 60, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.4)
    return Picture("battle_ready/avatar_finding_bg.png", 171, 171, draw)


def finding_icon():
    """A magnifier that circles over the empty opponent place."""
    def draw(c):
        c.circle(26, 26, 17, fill="none", stroke="#ffffff", stroke_width=7)
        c.path("M39,39 L54,54", fill="none", stroke="#ffffff", stroke_width=9, stroke_linecap="round")
    return Picture("battle_ready/avatar_finding_icon.png", 60, 60, draw)


def finding_ring():
    def draw(c):
        c.circle(100, 100, 94, fill="none", stroke=P.FROST, stroke_width=6, opacity=0.8)
    return Picture("battle_ready/finding_bg.png", 200, 200, draw)


def cancel_button(name, enabled):
    def draw(c):
        colour = P.ROSE if enabled else P.GREY
        c.circle(40, 42, 36, fill=darken(colour, 0.3))
        c.circle(40, 40, 36, fill=colour)
        c.path("M27,27 L53,53 M53,27 L27,53", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round")
    return Picture(name, 80, 80, draw)


def frames():
    """Frames in the battle atlas."""
    return [rank_change(), default_avatar(), me_badge(), finding_bg(), finding_icon(), finding_ring()]


def files():
    return [versus(), avatar_ring("img/battle/ready/my_avatar_bg.png", P.FROST),
            avatar_ring("img/battle/ready/opponent_avatar_bg.png", P.ROSE),
            cancel_button("img/battle/loading_cancel_disable.png", False),
            cancel_button("img/battle/loading_cancel.png", True),
            cup_glow(), cup(), light("img/battle/battle_Light0.png", 60, True),
            light("img/battle/battle_Light1.png", 40, False), record_bg(), rank_icon(), start_button(),
            net_error_bg(), net_error_icon(),
            C.charmap("img/number/battle_item_rank.png", "0123456789", 52, 78, fill=P.GOLD, stroke=P.NIGHT)]
