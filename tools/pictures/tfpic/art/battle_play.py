"""The battle scene: the two score boards, their avatars, the score digits and the win logo with its strip."""
from tfpic.picture import Picture
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.svg import lighten, darken

# The board: a 103 x 103 avatar hangs from its left edge (1 % in), the score stands at 64.5 % of its width;
# the opponent's board is the same picture mirrored.
BOARD_W, BOARD_H = 300, 116


def score_board():
    def draw(c):
        cy = BOARD_H / 2
        # drop shadow, then the rim and the body as one outline: a pill with a round bay at its left end
        c.rect(40, cy - 40, BOARD_W - 44, 86, 40, fill="#000000", opacity=0.3)
        c.circle(55, cy + 3, 55, fill="#000000", opacity=0.3)
        c.rect(38, cy - 44, BOARD_W - 40, 86, 43, fill=P.FROST, opacity=0.6)
        c.circle(55, cy, 56, fill=P.FROST, opacity=0.6)
        body = c.linear([(0, "#2b3566"), (1, P.INK)])
        c.rect(41, cy - 41, BOARD_W - 46, 80, 40, fill=body)
        c.circle(55, cy, 53, fill=body)
        # the score's well
        c.rect(124, cy - 26, 150, 52, 26, fill=P.NIGHT, opacity=0.55)
        c.rect(150, cy - 34, 100, 4, 2, fill="#ffffff", opacity=0.2)
    return Picture("battle/score_bg.png", BOARD_W, BOARD_H, draw)


def default_avatar():
    """Whoever has no picture of their own: a frost head and shoulders in the board's round bay."""
    def draw(c):
        r = 51.5
        c.circle(r, r, r, fill=c.linear([(0, "#2b3566"), (1, P.INK)]))
        c.circle(r, r * 0.8, r * 0.36, fill=P.FROST)
        c.path(f"M{r * 0.36},{r * 1.76} C{r * 0.42},{r * 1.26} {r * 1.58},{r * 1.26} {r * 1.64},{r * 1.76} Z",
               fill=P.FROST)
    return Picture("battle/avatar.png", 103, 103, draw)


def me_icon():
    """The badge that marks the player's own board."""
    def draw(c):
        c.circle(18, 19, 16, fill=P.GOLD_DEEP)
        c.circle(18, 17, 16, fill=c.linear([(0, lighten(P.GOLD, 0.3)), (1, P.GOLD)]))
        C.star(c, 18, 17, 9, fill="#ffffff")
    return Picture("battle/me_icon.png", 36, 36, draw)


def win_logo():
    """The win: a gold crown over crossed laurels with sparkles, no words (the strip below carries them)."""
    w, h = 360, 260

    def draw(c):
        c.circle(w / 2, 128, 124, fill=c.radial([(0, P.GOLD, 0.55), (0.6, P.GOLD_DEEP, 0.18), (1, P.GOLD_DEEP, 0)]))
        # laurels: two arcs of leaves
        for side in (-1, 1):
            for i in range(6):
                t = i / 5.0
                x = w / 2 + side * (70 + 44 * t)
                y = 210 - 120 * t
                c.path(f"M{x},{y} q{side * 26},-10 {side * 34},-34 q{-side * 30},4 {-side * 34},34 Z",
                       fill=c.linear([(0, "#8ff0b4"), (1, P.GREEN)]))
        c.path(f"M{w / 2 - 70},214 Q{w / 2},236 {w / 2 + 70},214", fill="none", stroke=P.GOLD_DEEP, stroke_width=8,
               stroke_linecap="round")
        # the crown
        gold = c.linear([(0, lighten(P.GOLD, 0.4)), (0.55, P.GOLD), (1, P.GOLD_DEEP)])
        c.path(f"M{w / 2 - 78},{176} L{w / 2 - 90},{88} L{w / 2 - 42},{126} L{w / 2},{62} L{w / 2 + 42},{126} "
               f"L{w / 2 + 90},{88} L{w / 2 + 78},{176} Z", fill=darken(P.GOLD_DEEP, 0.15), stroke=darken(P.GOLD_DEEP, 0.15),
               stroke_width=10, stroke_linejoin="round")
        c.path(f"M{w / 2 - 78},{170} L{w / 2 - 90},{84} L{w / 2 - 42},{120} L{w / 2},{56} L{w / 2 + 42},{120} "
               f"L{w / 2 + 90},{84} L{w / 2 + 78},{170} Z", fill=gold, stroke=gold, stroke_width=6,
               stroke_linejoin="round")
        c.rect(w / 2 - 80, 160, 160, 26, 10, fill=lighten(P.GOLD, 0.2))
        for x, colour in ((w / 2 - 44, P.ROSE), (w / 2, P.DIAMOND), (w / 2 + 44, P.ROSE)):
            c.circle(x, 173, 8, fill=colour)
        for x, y in ((w / 2 - 90, 80), (w / 2, 52), (w / 2 + 90, 80)):
            c.circle(x, y, 9, fill="#ffffff")
        c.path(f"M{w / 2 - 56},132 Q{w / 2 - 50},112 {w / 2 - 30},104", fill="none", stroke="#ffffff", stroke_width=6,
               opacity=0.5, stroke_linecap="round")
        # sparkles
        for x, y, s in ((58, 70, 16), (300, 52, 20), (320, 150, 12), (40, 170, 12)):
            c.path(f"M{x},{y - s} L{x + s * 0.25},{y - s * 0.25} L{x + s},{y} L{x + s * 0.25},{y + s * 0.25} "
                   f"L{x},{y + s} L{x - s * 0.25},{y + s * 0.25} L{x - s},{y} L{x - s * 0.25},{y - s * 0.25} Z",
                   fill="#ffffff")
    return Picture("img/battle/battle_img_winlogo.png", w, h, draw)


def text_strip():
    """The band under the win logo that carries "battle_over_tips"; its ends fade into the board."""
    w, h = 655, 56

    def draw(c):
        band = c.linear([(0, P.INK, 0), (0.18, P.INK, 0.92), (0.82, P.INK, 0.92), (1, P.INK, 0)], x2=1, y2=0)
        c.rect(0, 4, w, h - 8, 0, fill=band)
        rim = c.linear([(0, P.GOLD, 0), (0.2, P.GOLD, 0.9), (0.8, P.GOLD, 0.9), (1, P.GOLD, 0)], x2=1, y2=0)
        c.rect(0, 2, w, 3, 0, fill=rim)
        c.rect(0, h - 5, w, 3, 0, fill=rim)
    return Picture("img/battle/battle_img_txtbg.png", w, h, draw)


def frames():
    """Frames in the battle atlas."""
    return [score_board(), default_avatar(), me_icon()]


def files():
    return [win_logo(), text_strip(),
            C.charmap("img/number/battle_game_score.png", "0123456789", 33, 48, stroke=P.NIGHT)]
