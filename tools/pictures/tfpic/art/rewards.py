"""Reward screens and special song cells: lucky draw, purchase, level info, rate prompts, the experience icon,
reward cells of the two special songs."""
import math
import random

from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import scenes
from tfpic.art import menus
from tfpic.art import hud


# ---- lucky draw ------------------------------------------------------------------------------------------------
def lottery_frames():
    def block(fill, rim):
        def draw(c):
            c.rect(2, 8, 156, 150, 26, fill="#000000", opacity=0.25)
            c.rect(2, 2, 156, 150, 26, fill=fill)
            c.rect(3.5, 3.5, 153, 147, 24.5, fill="none", stroke=rim, stroke_width=3, opacity=0.8)
        return draw

    def highlight(c):
        c.rect(4, 4, 164, 164, 30, fill="none", stroke=P.GOLD, stroke_width=8)
        c.rect(4, 4, 164, 164, 30, fill="none", stroke="#ffffff", stroke_width=2.5)
        c.rect(0, 0, 172, 172, 34, fill=c.radial([(0, P.GOLD, 0), (0.8, P.GOLD, 0), (1, P.GOLD, 0.5)]))

    def title(c):
        # a ribbon with a wheel mark; the dialog's words are labels
        c.path("M0,30 H50 L38,55 L50,80 H0 Z", fill=darken(P.ROSE, 0.3))
        c.path("M420,30 H370 L382,55 L370,80 H420 Z", fill=darken(P.ROSE, 0.3))
        c.rect(30, 10, 360, 70, 18, fill=c.linear([(0, "#ff7a9d"), (1, P.ROSE)]))
        for x in (110, 310):
            C.star(c, x, 45, 14, fill="#ffffff")
        c.circle(210, 45, 26, fill=P.GOLD, stroke="#ffffff", stroke_width=4)
        c.path(star_path(210, 45, 16, 7), fill="#ffffff")

    def music(c):
        c.circle(40, 40, 36, fill=c.linear([(0, lighten(P.VIOLET, 0.3)), (1, P.VIOLET)]))
        C.note_glyph(c, 40, 40, 44)

    def btn(c):
        c.rect(0, 8, 320, 92, 44, fill=darken(P.GOLD, 0.35))
        c.rect(0, 0, 320, 92, 44, fill=c.linear([(0, "#ffffff"), (1, menus.CREAM)]))
        c.rect(40, 8, 240, 8, 4, fill="#ffffff", opacity=0.8)

    def reward(name, draw_icon):
        def draw(c):
            c.circle(70, 70, 68, fill=c.radial([(0, P.GOLD, 0.5), (1, P.GOLD, 0)]))
            draw_icon(c)
        return Picture(name, 140, 140, draw)

    return [Picture("lottery/block_blue.png", 160, 160, block(P.FROST_DEEP, "#ffffff")),
            Picture("lottery/block_white.png", 160, 160, block("#f2f6ff", P.FROST)),
            Picture("lottery/block_highlight.png", 172, 172, highlight), Picture("lottery/title.png", 420, 90, title),
            hud.gem_icon("lottery/diamond.png", 80, 70), hud.coin_icon("lottery/gold.png", 76),
            Picture("lottery/music.png", 80, 80, music), Picture("lottery/btn.png", 320, 100, btn),
            reward("lottery/gold_reward.png", lambda c: [C.coin(c, x, y, 30) for x, y in ((50, 80), (90, 80), (70, 50))]),
            reward("lottery/diamond_reward.png", lambda c: C.gem(c, 70, 70, 90, 76))]


def lottery_files():
    def board(c):
        C.panel(c, 0, 0, 600, 700, r=40, top="#3b2a78", bottom=P.INK, rim=P.VIOLET)

    def flash(phase):
        def draw(c):
            c.rect(10, 10, 520, 520, 40, fill="none", stroke=P.VIOLET, stroke_width=10, opacity=0.6)
            n = 28
            for k in range(n):
                t = k / n
                side, u = int(t * 4), (t * 4) % 1
                x, y = [(20 + u * 500, 20), (520, 20 + u * 500), (520 - u * 500, 520), (20, 520 - u * 500)][side]
                lit = (k + phase) % 2 == 0
                c.circle(x, y, 8 if lit else 6, fill=P.GOLD if lit else "#ffffff", opacity=1 if lit else 0.5)
        return draw

    def splash(c):
        d = ""
        for k in range(12):
            a0, a1 = math.radians(k * 30 - 7), math.radians(k * 30 + 7)
            d += f"M150,150 L{150 + 150 * math.cos(a0):.1f},{150 + 150 * math.sin(a0):.1f} " \
                 f"L{150 + 150 * math.cos(a1):.1f},{150 + 150 * math.sin(a1):.1f} Z "
        c.path(d, fill=c.radial([(0, "#ffffff", 0.9), (1, P.GOLD, 0)]))

    def glow(c):
        c.circle(120, 120, 118, fill=c.radial([(0, "#ffffff", 0.9), (0.4, P.GOLD, 0.5), (1, P.GOLD, 0)]))

    return [Picture("img/lottery/bg.png", 600, 700, board), Picture("img/lottery/bg_flash1.png", 540, 540, flash(0)),
            Picture("img/lottery/bg_flash2.png", 540, 540, flash(1)),
            Picture("img/lottery/reward_splash.png", 300, 300, splash),
            Picture("img/lottery/reward_highlight.png", 240, 240, glow)]


# ---- purchase dialog -------------------------------------------------------------------------------------------
def purchase_frames():
    def back(colour, height=214):
        def draw(c):
            if height > 214:
                # the diamond form's one row leaves room: a pale field with the video's reward below it
                c.rect(0, 180, 664, height - 180, 36, fill=c.linear([(0, "#eaf6ff"), (1, "#cfe9ff")]))
                c.ellipse(332, height - 150, 200, 110, fill=c.radial([(0, P.DIAMOND, 0.45), (1, P.DIAMOND, 0)]))
                C.gem(c, 332, height - 150, 150, 126)
                for x, y, r in [(210, height - 210, 9), (460, height - 90, 7), (480, height - 230, 5)]:
                    C.star(c, x, y, r, fill="#ffffff")
            C.panel(c, 0, 0, 664, 214, r=36, top=lighten(colour, 0.1), bottom=P.INK, rim=colour)
            for x, y, r in [(50, 40, 6), (620, 36, 8), (580, 150, 4), (90, 160, 5)]:
                C.star(c, x, y, r, fill="#ffffff")
        return draw

    # The dialog shows these titles in every language (their names say English); the words are drawn in
    # the house type, white on a dark round-joined stroke, beside the currency they buy.
    def title_word(c, x, text, size):
        c.text(x, 50, text, size, anchor="start", fill=P.NIGHT, stroke=P.NIGHT, stroke_width=10,
               stroke_linejoin="round")
        c.text(x, 50, text, size, anchor="start", fill="#ffffff")

    def coins_title(c):
        for x, y in ((34, 62), (74, 58), (54, 32)):
            C.coin(c, x, y, 24)
        title_word(c, 112, "Gold", 52)

    def gems_title(c):
        C.gem(c, 52, 48, 76, 64)
        title_word(c, 102, "Diamonds", 44)

    def item_bg(c):
        c.rect(0, 0, 600, 88, 24, fill="#ffffff")

    def coins(k):
        def draw(c):
            n = [2, 4, 6][k - 1]
            for i in range(n):
                C.coin(c, 24 + (i % 3) * 26, 56 - (i // 3) * 22, 20)
        return Picture("purchase/buy_coin_%d.png" % k, 100, 80, draw)

    return [Picture("purchase/buy_coin_back_1.png", 664, 214, back(P.GOLD)),
            Picture("purchase/buy_diamond_back_1.png", 664, 635, back(P.DIAMOND_DEEP, 635)),
            Picture("purchase/closer.png", 64, 64, lambda c: C.close_button(c, 32, 30, 27, colour="#5b6590")),
            Picture("purchase/buy_coin_title_en.png", 340, 96, coins_title),
            Picture("purchase/buy_diamond_title_en.png", 340, 96, gems_title),
            Picture("purchase/item_bg.png", 600, 88, item_bg), coins(1), coins(2), coins(3),
            Picture("purchase/buy_gem_1.png", 100, 80, lambda c: C.gem(c, 50, 40, 76, 64)),
            Picture("purchase/buy_button_1.png", 190, 70, _cream_button(190, 70)),
            hud.gem_icon("purchase/btn_diamond.png", 40, 34),
            Picture("purchase/buy_button_video.png", 190, 70, lambda c: C.pill(c, 0, 0, 190, 70, P.VIOLET)),
            hud.video_small("purchase/buy_ad_1.png", 44, 40)]


# ---- level info and level-up dialogs ------------------------------------------------------------------------------
def level_info_frames():
    def badge(c):
        c.path(star_path(80, 82, 76, 52, points=10), fill=c.linear([(0, lighten(P.VIOLET, 0.35)), (1, P.VIOLET)]),
               stroke="#ffffff", stroke_width=4, stroke_linejoin="round")

    def bar(front):
        def draw(c):
            if front:
                c.rect(3, 3, 454, 30, 15, fill=c.linear([(0, lighten(P.GREEN, 0.3)), (1, P.GREEN)]))
                c.rect(14, 6, 420, 6, 3, fill="#ffffff", opacity=0.4)
            else:
                c.rect(0, 0, 460, 36, 18, fill="#0b1026", opacity=0.6)
                c.rect(1.5, 1.5, 457, 33, 16.5, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.5)
        return Picture("level_info/exp_%s.png" % ("front" if front else "bg"), 460, 36, draw)

    def song_bg(c):
        c.rect(0, 0, 600, 50, 25, fill="#dcecff")

    def play(c):
        # A plain pill: the dialog writes the word on it.
        C.pill(c, 0, 0, 150, 64, P.GREEN)

    def play_light(c):
        c.ellipse(90, 45, 90, 45, fill=c.radial([(0, P.GREEN, 0.6), (1, P.GREEN, 0)]))

    def grey9(c):
        c.rect(0, 0, 48, 48, 14, fill="#ffffff")

    return [Picture("level_info/cancel.png", 64, 64, lambda c: C.close_button(c, 32, 30, 27, colour="#5b6590")),
            Picture("level_info/lv_bg.png", 160, 164, badge), bar(True), bar(False),
            hud.coin_icon("level_info/gold.png", 44), hud.gem_icon("level_info/diamond.png", 46, 40),
            Picture("level_info/song_bg.png", 600, 50, song_bg), Picture("level_info/btn_play.png", 150, 70, play),
            Picture("level_info/btn_play_light.png", 180, 90, play_light),
            Picture("level_info/btn_play_slash.png", 40, 90, lambda c: c.path(
                "M14,0 H34 L26,90 H6 Z", fill=c.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.8), (1, "#ffffff", 0)],
                                                     x2=1, y2=0))),
            Picture("bg_grey.9.png", 48, 48, grey9, ninepatch=(14, 14, 20, 20))]


def level_info_files():
    def top(c):
        C.panel(c, 0, 30, 664, 250, top="#3b4c96", bottom=P.INK)
        c.ellipse(332, 110, 260, 100, fill=c.radial([(0, P.VIOLET, 0.45), (1, P.VIOLET, 0)]))
        for x, y, r in [(80, 70, 8), (590, 80, 10), (150, 200, 5), (520, 210, 6)]:
            C.star(c, x, y, r, fill="#ffffff")
    return [Picture("img/dialog_levelinfo_top.png", 664, 280, top)]


# ---- special song cells ----------------------------------------------------------------------------------------
CELL_W, CELL_H = 666, 164


def special_cell_frames():
    def starry(c):
        rnd = random.Random(5)
        c.rect(0, 0, CELL_W, CELL_H, 26, fill=c.linear([(0, "#1b2a66"), (1, "#0b1440")], x2=1, y2=0.3))
        scenes.stars(c, rnd, 60, 10, 10, CELL_W - 10, CELL_H - 10, colour="#fff6d8")
        # the moon keeps clear of the like heart at the upper right
        c.circle(500, 40, 22, fill="#fff6d8")
        c.circle(510, 34, 20, fill="#172560")
        c.rect(1.5, 1.5, CELL_W - 3, CELL_H - 3, 24.5, fill="none", stroke="#fff1a8", stroke_width=2.5, opacity=0.6)

    def star_button(c):
        C.pill(c, 0, 0, 178, 50, "#ffb84d")
        c.path(star_path(28, 21, 10, 4.5), fill="#ffffff")

    def star_listen(c):
        c.circle(30, 30, 28, fill=c.linear([(0, "#fff1a8"), (1, "#ffb84d")]))
        C.play_triangle(c, 32, 30, 20, fill="#1b2a66")

    def meteor(c):
        c.path("M8,0 L12,0 L14,100 Q10,108 6,100 Z", fill=c.linear([(0, "#fff1a8", 0), (1, "#ffffff", 1)]))
        c.circle(10, 102, 6, fill="#ffffff")

    def fade_button(plain):
        # 1: the plain neon frame; 2: the video unlock, filled so it reads as the thing to tap
        def draw(c):
            if plain:
                c.rect(0, 0, 178, 50, 25, fill="#1c1340")
            else:
                c.rect(0, 0, 178, 50, 25, fill=c.linear([(0, "#c04fe0"), (1, "#7a2bb8")]))
            c.rect(2, 2, 174, 46, 23, fill="none", stroke="#d98bff" if plain else "#ffc8f4", stroke_width=4)
        return Picture("special_song/fade/fade_bt_%d.png" % (1 if plain else 2), 178, 50, draw)

    def bar(front):
        def draw(c):
            if front:
                c.rect(2, 2, 196, 20, 10, fill=c.linear([(0, "#d98bff"), (1, "#ff7ae6")], x2=1, y2=0))
            else:
                c.rect(0, 0, 200, 24, 12, fill="#0b0620", opacity=0.8)
                c.rect(1, 1, 198, 22, 11, fill="none", stroke="#d98bff", stroke_width=2, opacity=0.5)
        return Picture("special_song/fade/fade_pic_%d.png" % (1 if front else 2), 200, 24, draw)

    def frame(c):
        # wide enough for the star, the count and the bar side by side
        c.rect(0, 0, 340, 50, 25, fill="#0b0620", opacity=0.35)
        c.rect(2, 2, 336, 46, 23, fill="none", stroke="#d98bff", stroke_width=3, opacity=0.7)

    return [Picture("special_song/littlestar/xxx_gq_pic_1.png", CELL_W, CELL_H, starry),
            Picture("special_song/littlestar/xxx_gq_bt_1.png", 178, 50, star_button),
            Picture("special_song/littlestar/xxx_gq_ic_1.png", 60, 60, star_listen),
            Picture("special_song/littlestar/xxx_pic_5.png", 20, 110, meteor),
            fade_button(True), fade_button(False), bar(True), bar(False),
            Picture("special_song/fade/fade_pic_3.png", 340, 50, frame),
            Picture("special_song/fade/fade_pic_5.png", 36, 36, lambda c: C.star(c, 18, 19, 15, fill="#ff7ae6"))]


def special_cell_files():
    def fade_cell(c):
        rnd = random.Random(9)
        c.rect(0, 0, CELL_W, CELL_H, 26, fill=c.linear([(0, "#3b1a5a"), (1, "#0a0620")], x2=1, y2=0.3))
        c.group(lambda cc: scenes._skyline(cc, rnd, CELL_W, 90, True), transform=f"translate(0 {CELL_H - 90})",
                opacity=0.55)
        c.rect(1.5, 1.5, CELL_W - 3, CELL_H - 3, 24.5, fill="none", stroke="#d98bff", stroke_width=3)

    def lock(c):
        # a veil over the whole cell, the padlock at the upper right where the like heart sits once unlocked
        c.rect(0, 0, CELL_W, CELL_H, 26, fill="#05031a", opacity=0.55)
        c.circle(CELL_W - 52, 50, 30, fill=P.NIGHT, stroke="#d98bff", stroke_width=3)
        C.lock(c, CELL_W - 52, 52, 34, fill="#d98bff")
    return [Picture("img/special_song/fade/list_fade_unlock.png", CELL_W, CELL_H, fade_cell),
            Picture("img/special_song/fade/list_fade_lock.png", CELL_W, CELL_H, lock)]


# ---- rate prompts ----------------------------------------------------------------------------------------------
RATE_W, RATE_H = 620, 520


def _rate_star(c, cx, cy, r, lit):
    fill = c.linear([(0, "#ffe27a"), (1, P.GOLD_DEEP)]) if lit else "#3a4470"
    c.path(star_path(cx, cy + 3, r, r * 0.46), fill="#000000", opacity=0.25)
    c.path(star_path(cx, cy, r, r * 0.46), fill=fill, stroke="#ffffff" if lit else P.GREY,
           stroke_width=3, stroke_linejoin="round")


def _cream_button(w, h):
    """A light button with a gold base edge, for orange words."""
    def draw(c):
        c.rect(0, 8, w, h - 8, (h - 8) / 2, fill=darken(P.GOLD, 0.35))
        c.rect(0, 0, w, h - 8, (h - 8) / 2, fill=c.linear([(0, "#ffffff"), (1, menus.CREAM)]))
        c.rect(h * 0.4, 8, w - h * 0.8, 7, 3.5, fill="#ffffff", opacity=0.8)
    return draw


def rate_frames():
    def five(c):
        for i in range(5):
            _rate_star(c, 44 + i * 82, 44, 36, True)

    def no(c):
        C.pill(c, 0, 0, 220, 84, "#3a4470")
    return [Picture("rate/five_stars.png", 416, 90, five), Picture("rate/btn_yes.png", 220, 84, _cream_button(220, 84)),
            Picture("rate/btn_no.png", 220, 84, no)]


def rate_files():
    def rate_bg(c):
        C.panel(c, 0, 0, RATE_W, RATE_H, r=36, top="#2b3566", bottom=P.INK)
        band = darken(P.VIOLET, 0.1)
        c.rect(0, 0, RATE_W, 120, 36, fill=band)
        c.rect(0, 84, RATE_W, 36, 0, fill=band)
        c.rect(36, 8, RATE_W - 72, 8, 4, fill="#ffffff", opacity=0.25)
        c.ellipse(RATE_W / 2, 300, 250, 90, fill=c.radial([(0, P.GOLD, 0.25), (1, P.GOLD, 0)]))
        for x, y, r in [(60, 170, 7), (560, 160, 9), (110, 440, 5), (520, 430, 6)]:
            C.star(c, x, y, r, fill="#ffffff")

    def cross(c):
        C.close_button(c, 32, 30, 27, colour="#5b6590")

    def star(lit):
        return lambda c: _rate_star(c, 48, 46, 42, lit)

    def top(c):
        C.panel(c, 0, 30, 714, 250, top="#3b4c96", bottom=P.INK)
        c.ellipse(357, 120, 280, 100, fill=c.radial([(0, P.GOLD, 0.35), (1, P.GOLD, 0)]))
        for x, y, r in [(90, 90, 8), (620, 100, 10), (160, 210, 5), (560, 220, 6)]:
            C.star(c, x, y, r, fill="#ffffff")

    def older(c):
        C.panel(c, 0, 0, 560, 460, r=32, top="#2b3566", bottom=P.INK)
        for i in range(5):
            _rate_star(c, 120 + i * 80, 330, 32, True)

    def button(colour, pressed):
        col = darken(colour, 0.2) if pressed else colour
        return lambda c: C.pill(c, 0, 0, 240, 86, col)
    return [Picture("img/rateUs/rate_bg.png", RATE_W, RATE_H, rate_bg), Picture("img/rateUs/rate_X.png", 64, 64, cross),
            Picture("img/rateUs/rate_star_1.png", 96, 96, star(True)),
            Picture("img/rateUs/rate_star_2.png", 96, 96, star(False)),
            Picture("img/rateUs/rate_btn.png", 300, 90, _cream_button(300, 90)),
            Picture("img/dialog_rateus_top.png", 714, 280, top), Picture("img/dialog_rateus_2.png", 560, 460, older),
            Picture("img/button/rateus_yes.png", 240, 86, button(P.GOLD, False)),
            Picture("img/button/rateus_yes_pressed.png", 240, 86, button(P.GOLD, True)),
            Picture("img/button/rateus_no.png", 240, 86, button("#3a4470", False)),
            Picture("img/button/rateus_no_pressed.png", 240, 86, button("#3a4470", True))]


# ---- gift box and songs reward --------------------------------------------------------------------------------
def gift_frames():
    """The gift's two reward icons that jump out of the box, and the video mark of its doubling button."""
    def halo(c, w, h, colour):
        c.circle(w / 2, h / 2, min(w, h) / 2, fill=c.radial([(0, colour, 0.55), (1, colour, 0)]))

    def gems(c):
        halo(c, 130, 120, P.DIAMOND)
        C.gem(c, 48, 66, 54, 46)
        C.gem(c, 80, 58, 66, 56)
        C.star(c, 104, 30, 7, fill="#ffffff")

    def coins(c):
        halo(c, 130, 120, P.GOLD)
        for x, y in ((44, 74), (86, 74), (65, 48)):
            C.coin(c, x, y, 26)
        C.star(c, 24, 30, 7, fill="#ffffff")

    def video(c):
        C.video_icon(c, 30, 22, 54, 36, fill=P.ROSE, back="#ffffff")

    return [Picture("homepage/rw_ic_1.png", 130, 120, gems), Picture("homepage/rw_ic_2.png", 130, 120, coins),
            Picture("homepage/gift_video.png", 60, 44, video)]


def songs_reward_frames():
    """The songs reward's title ribbon and its receive button (their words are labels)."""
    def title(c):
        c.path("M0,34 H60 L46,60 L60,86 H0 Z", fill=darken(P.VIOLET, 0.35))
        c.path("M460,34 H400 L414,60 L400,86 H460 Z", fill=darken(P.VIOLET, 0.35))
        c.rect(34, 12, 392, 74, 20, fill=c.linear([(0, lighten(P.VIOLET, 0.25)), (1, P.VIOLET)]))
        for x, y in ((180, 49), (230, 45), (280, 49)):
            C.note_glyph(c, x, y, 40)
        for x in (110, 350):
            C.star(c, x, 49, 12, fill=P.GOLD)

    def btn(c):
        C.pill(c, 0, 0, 320, 100, P.GOLD)

    return [Picture("song_reward/title.png", 460, 100, title), Picture("song_reward/btn.png", 320, 100, btn)]


def songs_reward_files():
    """The songs reward's panel: a header band of 218 over a body that stretches for each song row."""
    def panel(c):
        C.panel(c, 0, 0, 688, 300, r=36)
        c.rect(10, 10, 668, 200, 28, fill=c.linear([(0, lighten(P.VIOLET, 0.1), 0.55), (1, P.VIOLET, 0)]))
        for x, y, r in ((80, 60, 9), (610, 70, 11), (150, 150, 6), (540, 160, 7)):
            C.star(c, x, y, r, fill=P.GOLD)
    return [Picture("img/dialog_unlock_songs.png", 688, 300, panel)]


def experience_icon():
    """The experience point that collect-reward flights carry to the level badge."""
    def draw(c):
        c.circle(32, 32, 30, fill=c.radial([(0, P.VIOLET, 0.5), (1, P.VIOLET, 0)]))
        c.path(star_path(32, 33, 24, 11), fill=c.linear([(0, lighten(P.VIOLET, 0.45)), (1, P.VIOLET)]),
               stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    return Picture("shopstore/share_offer01.png", 64, 64, draw)


def home2_frames():
    return lottery_frames() + special_cell_frames() + rate_frames() + gift_frames() + songs_reward_frames()


def home3_frames():
    return purchase_frames() + level_info_frames()


def files():
    return lottery_files() + level_info_files() + special_cell_files() + rate_files() + songs_reward_files()
