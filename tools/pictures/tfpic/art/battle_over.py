"""The battle result: win-rate strips, the player frames and crown, the reward panel, the lost emblem, the
banner and background, the score digits and the win armature."""
import math

from tfpic.picture import Picture, Group
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import scenes, battle, hud
from tfpic.art import effects as E
from tfpic.svg import lighten, darken, star_path


def rate_strip(name, left):
    """A band that runs in from the screen edge behind the win rate; the game stretches its middle third."""
    w, h = 240, 44
    def draw(c):
        # flat on the screen-edge side, fully round on the inner end
        d = (f"M0,2 H{w - 22} A20,20 0 0 1 {w - 22},{h - 2} H0 Z" if left else
             f"M{w},2 H22 A20,20 0 0 0 22,{h - 2} H{w} Z")
        c.path(d, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
        c.path(d, fill="none", stroke=P.FROST, stroke_width=2.5, opacity=0.5)
        c.rect(0 if left else 24, 5, w - 24, 3, 1.5, fill="#ffffff", opacity=0.15)
    return Picture(name, w, h, draw)


def win_crown():
    def draw(c):
        c.ellipse(60, 52, 58, 40, fill=c.radial([(0, P.GOLD, 0.55), (1, P.GOLD, 0)]))
        C.crown(c, 60, 50, 92, 64, fill=P.GOLD)
        c.path("M24,72 H96", fill="none", stroke=P.GOLD_DEEP, stroke_width=6, stroke_linecap="round")
        for x, col in ((35, P.ROSE), (60, P.DIAMOND), (85, P.ROSE)):
            c.circle(x, 64, 5, fill=col)
    return Picture("battle_over/win_crown.png", 120, 96, draw)


def avatar_frame():
    """The frame round a 171 x 171 avatar on the result screen."""
    def draw(c):
        c.circle(100, 100, 99, fill=c.radial([(0.8, P.FROST, 0.45), (1, P.FROST, 0)]))
        c.circle(100, 100, 92, fill=P.NIGHT)
        c.circle(100, 100, 89, fill="none", stroke=c.linear([(0, lighten(P.FROST, 0.4)), (1, P.FROST_DEEP)]),
                 stroke_width=7)
    return Picture("battle_over/avatar_bg.png", 200, 200, draw)


def default_avatar():
    """The matching overlay's default avatar, under the result screen's name."""
    return Picture("battle_over/avatar.png", 171, 171, battle.default_avatar().draw)


def me_badge():
    def draw(c):
        c.circle(28, 30, 26, fill=P.GOLD_DEEP)
        c.circle(28, 27, 26, fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD)]))
        C.star(c, 28, 28, 14, fill="#ffffff")
    return Picture("battle_over/avatar_me.png", 56, 58, draw)


def reward_panel():
    """The battle points and the payout: points on the upper row, diamonds and gold below."""
    def draw(c):
        C.rim_panel(c, 0, 0, 480, 116, 26)
        c.path("M24,54 H456", fill="none", stroke=P.FROST, stroke_width=2, opacity=0.25)
    return Picture("battle_over/over_score_bg.png", 480, 116, draw)


def gem_icon():
    return Picture("battle_over/diamond.png", 48, 42, lambda c: C.gem(c, 24, 21, 44, 38))


def coin_icon():
    return Picture("battle_over/gold.png", 44, 44, lambda c: C.coin(c, 22, 22, 20))


def lost_emblem():
    """A lost battle: a dimmed star with a crack through it, tipped over on a muted ribbon (no words, so it
    reads in any language)."""
    def draw(c):
        c.ellipse(170, 72, 150, 56, fill=c.radial([(0, P.GREY, 0.35), (1, P.GREY, 0)]))
        tail = darken(P.GREY, 0.45)
        c.path("M20,64 L74,58 L74,108 L20,114 L40,89 Z", fill=tail)
        c.path("M320,64 L266,58 L266,108 L320,114 L300,89 Z", fill=tail)
        c.path("M60,52 Q170,34 280,52 L280,102 Q170,84 60,102 Z", fill=c.linear([(0, "#4a5275"), (1, "#2e3453")]))
        c.path("M60,52 Q170,34 280,52", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25)
        tilt = "rotate(-14 170 70)"
        c.path(star_path(170, 70, 56, 27), fill=c.linear([(0, "#b9c0dc"), (1, P.GREY)]),
               stroke=darken(P.GREY, 0.4), stroke_width=5, stroke_linejoin="round", transform=tilt)
        c.path("M166,16 L178,46 L160,68 L180,92 L170,124", fill="none", stroke=darken(P.GREY, 0.55),
               stroke_width=6, stroke_linejoin="round", stroke_linecap="round", transform=tilt)
    return Picture("battle_over/you_lost.png", 340, 140, draw)


def frames():
    """Frames in the result screen's atlas."""
    return [rate_strip("battle_over/win_rate_left_bg.png", True),
            rate_strip("battle_over/win_rate_right_bg.png", False), win_crown(), avatar_frame(),
            default_avatar(), me_badge(), reward_panel(), gem_icon(), coin_icon(), lost_emblem(),
            hud.heart("over/like_enable.png", 64, 58, True), hud.heart("over/like_disable.png", 64, 58, False)]


def background():
    return scenes.night_sky("img/battle_over_bg.jpg", "#1a2250", "#0b0f28", seed=106, with_hills=False,
                            aurora=P.FROST_DEEP)


def top_banner():
    """The banner the result emblem sits on, hanging from the top edge with a curved hem."""
    w, h = 720, 220
    def draw(c):
        hem = f"M0,0 H{w} V{h - 60} Q{w / 2},{h + 10} 0,{h - 60} Z"
        c.path(hem, fill=c.linear([(0, P.NIGHT), (1, "#263064")]))
        c.ellipse(w / 2, h - 70, 260, 90, fill=c.radial([(0, P.FROST, 0.35), (1, P.FROST, 0)]))
        c.path(f"M0,{h - 60} Q{w / 2},{h + 10} {w},{h - 60}", fill="none", stroke=P.FROST, stroke_width=4,
               opacity=0.7)
        c.path(f"M0,{h - 72} Q{w / 2},{h - 2} {w},{h - 72}", fill="none", stroke=P.FROST, stroke_width=1.5,
               opacity=0.3)
    return Picture("img/battle/over_top_bg.png", w, h, draw)


def files():
    return [background(), top_banner(),
            C.charmap("img/number/battle_over_score.png", "0123456789", 43, 57, fill="#ffffff", stroke=P.NIGHT)]


def _laurel(c, cx, cy, r, side):
    """One branch of a laurel wreath curving up one side of (cx, cy)."""
    for k in range(7):
        a = math.radians(200 - k * 20) if side < 0 else math.radians(-20 + k * 20)
        x, y = cx + r * math.cos(a) * (1 if side > 0 else 1), cy + r * math.sin(a)
        rot = math.degrees(a) + (90 if side > 0 else -90)
        c.ellipse(x, y, 9, 20, fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD_DEEP)]),
                  transform=f"rotate({rot:.1f} {x:.1f} {y:.1f})")


def win_badge(c):
    """The victory emblem: a gold star in a laurel wreath."""
    w = 240
    c.circle(w / 2, 120, 78, fill=c.radial([(0, P.GOLD, 0.5), (1, P.GOLD, 0)]))
    _laurel(c, w / 2, 128, 84, -1)
    _laurel(c, w / 2, 128, 84, 1)
    c.circle(w / 2, 120, 62, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
    c.circle(w / 2, 120, 62, fill="none", stroke=P.GOLD, stroke_width=6)
    C.star(c, w / 2, 118, 44, fill=c.linear([(0, "#fff3c4"), (1, P.GOLD)]))


def battle_win():
    """"duizhanjiesuan106666": the victory emblem drops in over spinning rays and three sparks (1.4 s), then
    stays."""
    f = "battle_win/"
    pics = [Picture(f + "badge.png", 240, 240, win_badge), E._rays(f + "rays.png", 420, P.GOLD),
            E._spark(f + "spark.png", 60)]
    bones = [E.bone("rays", f + "rays.png", 240, 130, 0, opacity=0, blend="additive"),
             E.bone("badge", f + "badge.png", 240, 130, 1, opacity=0)]
    for i, (x, y) in enumerate(((120, 190), (370, 170), (300, 40))):
        bones.append(E.bone("spark%d" % i, f + "spark.png", x, y, 2, opacity=0, blend="additive"))
    tracks = {
        "badge": [E.key(0, scaleX=2.2, scaleY=2.2, opacity=0, ease="backOut"),
                  E.key(0.3, scaleX=1, scaleY=1, opacity=255), E.key(1.4, scaleX=1, scaleY=1, opacity=255)],
        "rays": [E.key(0, opacity=0, scaleX=0.4, scaleY=0.4, ease="out"),
                 E.key(0.35, opacity=255, scaleX=1, scaleY=1, rotation=20),
                 E.key(1.4, opacity=170, scaleX=0.9, scaleY=0.9, rotation=60)],
    }
    for i in range(3):
        t0 = 0.3 + i * 0.15
        tracks["spark%d" % i] = [E.key(0, opacity=0), E.key(t0, opacity=0, scaleX=0.3, scaleY=0.3, ease="out"),
                                 E.key(t0 + 0.2, opacity=255, scaleX=1.4, scaleY=1.4, rotation=45),
                                 E.key(t0 + 0.5, opacity=0, scaleX=0.6, scaleY=0.6, rotation=90),
                                 E.key(1.4, opacity=0)]
    arm = {"name": "duizhanjiesuan106666", "width": 480, "height": 260, "bones": bones,
           "movements": [E.movement("duizhan_shengli", 1.4, tracks)]}
    return E.armature_group("animation/battle_win", "duizhanjiesuan106666.ExportJson", "duizhanjiesuan106666",
                            pics, [arm])
