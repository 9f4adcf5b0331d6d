"""Dialog pictures: masks, panels, cancel buttons, the waiting ring, the light sweep and the relive offer."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken
from tfpic.art import palette as P
from tfpic.art import common as C


def mask9():
    return Picture("mask.9.png", 8, 8, lambda c: c.rect(0, 0, 8, 8, fill="#000000"), ninepatch=(2, 2, 2, 2))


def white9():
    return Picture("white.9.png", 4, 4, lambda c: c.rect(0, 0, 4, 4, fill="#ffffff"), ninepatch=(1, 1, 1, 1))


def bg_white9():
    """The white panel of the nine-patch dialogs (the game also tints it black for covers)."""
    return Picture("bg_white.9.png", 64, 64, lambda c: c.rect(0, 0, 64, 64, 10, fill="#ffffff"),
                   ninepatch=(10, 10, 30, 30))


def dialog_cancel():
    return Picture("dialog_cancel.png", 76, 76, lambda c: C.close_button(c, 38, 36, 32))


def circle_progress():
    def draw(c):
        c.circle(48, 48, 38, fill="none", stroke="#ffffff", stroke_width=8, opacity=0.18)
        c.path("M48,10 A38,38 0 0 1 86,48", fill="none", stroke=P.FROST, stroke_width=8, stroke_linecap="round")
        c.circle(86, 48, 5, fill="#ffffff")
    return Picture("circle_progress.png", 96, 96, draw)


def flash():
    """The light streak swept across buttons and cards; slanted, bright in the middle, clear at the edges."""
    def draw(c):
        g = c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.75), (1, "#ffffff", 0)], x1=0, y1=0, x2=1, y2=0)
        c.path("M30,0 H70 L50,240 H10 Z", fill=g)
    return Picture("flash.png", 80, 240, draw)


def dialog_bg():
    def draw(c):
        C.panel(c, 4, 4, 632, 752)
        c.rect(40, 120, 560, 3, 1.5, fill=P.FROST, opacity=0.25)
    return Picture("img/dialog_bg.png", 640, 760, draw)


def dialog_unlock_top():
    """Header of the song unlock dialog: a stage of light over the panel top."""
    def draw(c):
        C.panel(c, 4, 40, 706, 366, top="#2b3870", bottom=P.INK)
        c.ellipse(357, 150, 300, 120, fill=c.radial([(0, P.FROST, 0.45), (1, P.FROST, 0)]))
        c.circle(357, 150, 92, fill=c.linear([(0, "#3a4c96"), (1, "#232d5e")]))
        c.circle(357, 150, 92, fill="none", stroke=P.FROST, stroke_width=4, opacity=0.7)
        C.note_glyph(c, 357, 150, 110)
        for k, (x, y, r) in enumerate([(150, 90, 10), (560, 110, 14), (220, 220, 7), (520, 240, 9), (620, 70, 6)]):
            C.star(c, x, y, r, fill="#ffffff")
    return Picture("img/dialog_unlock_top.png", 714, 411, draw)


# ---- relive offer (content 573 x 573) --------------------------------------------------------------
def relive_top(name, colour):
    def draw(c):
        c.rect(0, 0, 573, 420, 34, fill=c.linear([(0, lighten(colour, 0.15)), (1, darken(colour, 0.45))]))
        c.ellipse(286, 120, 260, 150, fill=c.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
        for x, y, r in [(70, 70, 8), (500, 60, 11), (120, 190, 5), (460, 200, 7), (40, 300, 6), (530, 320, 5)]:
            C.star(c, x, y, r, fill="#ffffff")
        c.path(C.heart_path(286, 250, 120), fill=c.linear([(0, "#ff8fb0"), (1, P.ROSE)]))
        c.path(C.heart_path(286, 250, 120), fill="none", stroke="#ffffff", stroke_width=5, opacity=0.8)
        c.rect(0, 400, 573, 20, fill=darken(colour, 0.45))
    return Picture(name, 573, 420, draw)


def relive_frames():
    def ribbon(c):
        c.path("M0,30 H60 L44,60 L60,90 H0 Z", fill=darken(P.ROSE, 0.35))
        c.path("M500,30 H440 L456,60 L440,90 H500 Z", fill=darken(P.ROSE, 0.35))
        c.path("M40,10 H460 Q470,10 470,20 V76 Q470,86 460,86 H40 Q30,86 30,76 V20 Q30,10 40,10 Z",
               fill=c.linear([(0, "#ff7a9d"), (1, P.ROSE)]))
        c.rect(60, 18, 380, 5, 2.5, fill="#ffffff", opacity=0.4)

    def counter_bg(c):
        c.circle(95, 98, 88, fill="#000000", opacity=0.25)
        c.circle(95, 95, 88, fill=c.linear([(0, "#2f3a6b"), (1, P.NIGHT)]))
        c.circle(95, 95, 72, fill="none", stroke="#ffffff", stroke_width=12, opacity=0.12)

    def counter_front(c):
        c.circle(85, 85, 72, fill="none", stroke=P.FROST, stroke_width=12)
        c.circle(85, 85, 72, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6)

    def cancel(c):
        C.close_button(c, 32, 30, 27, colour="#5b6590")

    def btn(colour):
        return lambda c: C.pill(c, 0, 0, 440, 100, colour)

    def video(c):
        C.video_icon(c, 40, 30, 70, 46, fill="#ffffff", back="#f0a322")

    def diamond(c):
        C.gem(c, 35, 31, 62, 52)

    return [Picture("relive/B/ribbon.png", 500, 100, ribbon),
            Picture("relive/B/counter_bg.png", 190, 194, counter_bg),
            Picture("relive/B/counter_front.png", 170, 170, counter_front),
            Picture("relive/B/cancel.png", 64, 64, cancel),
            Picture("relive/B/btn_yellow.png", 440, 100, btn(P.GOLD)),
            Picture("relive/B/btn_blue.png", 440, 100, btn(P.DIAMOND_DEEP)),
            Picture("relive/B/video.png", 80, 60, video),
            Picture("relive/B/diamond.png", 70, 62, diamond)]


def game2_frames():
    return [mask9(), white9(), bg_white9(), dialog_cancel(), circle_progress(), flash()] + relive_frames()


def files():
    return [dialog_bg(), dialog_unlock_top(), relive_top("img/dialog_relive_top_b.png", "#5b3fd9"),
            relive_top("img/dialog_relive_top_b2.png", "#d9406e"),
            C.charmap("img/number/relive_counter.png", "0123456789", 73, 97, stroke=P.DIAMOND_DEEP)]
