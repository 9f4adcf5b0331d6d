"""The playing scene's head-up display, song card, skin picker and the song row pieces ("img/game.plist")."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path, crown_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import tiles as T

BAR_W, BAR_H = 64, 24


def progress_bar(name, kind, on):
    """One segment of the star / crown progress: the lit picture is revealed over the unlit one."""
    def draw(c):
        r = BAR_H / 2
        if on:
            body = P.GOLD if kind == "star" else "#ff9d3d"
            c.rect(1, 3, BAR_W - 2, BAR_H - 6, r - 3, fill=c.linear([(0, lighten(body, 0.35)), (1, body)]))
            c.rect(8, 5, BAR_W - 30, 3, 1.5, fill="#ffffff", opacity=0.55)
            mark = "#ffffff"
        else:
            c.rect(1, 3, BAR_W - 2, BAR_H - 6, r - 3, fill="#0b1026", opacity=0.55)
            c.rect(1, 3, BAR_W - 2, BAR_H - 6, r - 3, fill="none", stroke=P.FROST, stroke_width=1.5, opacity=0.35)
            mark = P.GREY
        cx, cy = BAR_W - r, BAR_H / 2
        if kind == "star":
            c.path(star_path(cx, cy, r - 1, (r - 1) * 0.46), fill=mark, stroke=darken(P.GOLD, 0.3) if on else "none",
                   stroke_width=1.2, stroke_linejoin="round")
        else:
            c.path(crown_path(cx, cy + 1, r * 1.6, r * 1.25), fill=mark, stroke=darken(P.GOLD, 0.3) if on else "none",
                   stroke_width=1.2, stroke_linejoin="round")
    return Picture(name, BAR_W, BAR_H, draw)


def bar_flash(name, colour):
    def draw(c):
        c.ellipse(48, 24, 46, 22, fill=c.radial([(0, "#ffffff", 1), (0.35, colour, 0.8), (1, colour, 0)]))
        c.path(star_path(48, 24, 14, 4, points=4, rot=0), fill="#ffffff")
    return Picture(name, 96, 48, draw)


def bonus_counter_bg():
    def draw(c):
        c.rect(0, 4, 150, 44, 22, fill="#0b1026", opacity=0.55)
        c.rect(1, 5, 148, 42, 21, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.45)
    return Picture("game/bonus_icon_bg.png", 150, 52, draw)


def coin_icon(name, size):
    return Picture(name, size, size, lambda c: C.coin(c, size / 2, size / 2, size / 2 - 3))


def gem_icon(name, w, h):
    return Picture(name, w, h, lambda c: C.gem(c, w / 2, h / 2, w - 6, h - 6))


def back_button():
    def draw(c):
        c.circle(40, 42, 34, fill="#000000", opacity=0.25)
        c.circle(40, 39, 34, fill="#0b1026", opacity=0.55)
        c.circle(40, 39, 33, fill="none", stroke=P.FROST, stroke_width=2.5, opacity=0.7)
        c.path("M46,24 L30,39 L46,54", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round")
    return Picture("back.png", 80, 80, draw)


def song_card_bg():
    """The bottom card; a nine-patch whose caps (100 a side, 100 on top, 60 below) keep the round top corners."""
    w, h = 300, 220

    def draw(c):
        c.path(f"M0,{h} V44 Q0,4 40,4 H{w - 40} Q{w},4 {w},44 V{h} Z", fill=c.linear([(0, "#27315c"), (1, P.NIGHT)]))
        c.path(f"M2,{h} V44 Q2,6 40,6 H{w - 40} Q{w - 2},6 {w - 2},44 V{h}", fill="none", stroke=P.FROST,
               stroke_width=3, opacity=0.6)
        c.rect(60, 12, w - 120, 4, 2, fill="#ffffff", opacity=0.25)
    return Picture("song_info/bg.png", w, h, draw, ninepatch=(100, 100, 100, 60))


def round_icon(name, size, colour, glyph):
    def draw(c):
        r = size / 2
        c.circle(r, r + 2, r - 2, fill=darken(colour, 0.35))
        c.circle(r, r, r - 2, fill=c.linear([(0, lighten(colour, 0.25)), (1, colour)]))
        glyph(c, r, r, size)
    return Picture(name, size, size, draw)


def _note(c, cx, cy, s):
    C.note_glyph(c, cx, cy, s * 0.62)


def _gem(c, cx, cy, s):
    C.gem(c, cx, cy + s * 0.02, s * 0.56, s * 0.46)


def _trophy(c, cx, cy, s):
    k = s / 56
    c.path(f"M{cx - 14 * k},{cy - 14 * k} H{cx + 14 * k} V{cy - 2 * k} Q{cx + 14 * k},{cy + 10 * k} {cx},{cy + 10 * k} "
           f"Q{cx - 14 * k},{cy + 10 * k} {cx - 14 * k},{cy - 2 * k} Z", fill="#ffffff")
    c.path(f"M{cx - 14 * k},{cy - 10 * k} H{cx - 20 * k} V{cy - 4 * k} Q{cx - 20 * k},{cy + 3 * k} {cx - 12 * k},{cy + 3 * k}"
           f" M{cx + 14 * k},{cy - 10 * k} H{cx + 20 * k} V{cy - 4 * k} Q{cx + 20 * k},{cy + 3 * k} {cx + 12 * k},{cy + 3 * k}",
           fill="none", stroke="#ffffff", stroke_width=3 * k)
    c.rect(cx - 3 * k, cy + 9 * k, 6 * k, 6 * k, fill="#ffffff")
    c.rect(cx - 10 * k, cy + 14 * k, 20 * k, 5 * k, 2 * k, fill="#ffffff")


# The picker's height places its row: icons sit 10 px below its middle and the marker's top 71 px above it, and
# on the song card (one tile row, 320 high, the picker 20 px below its bottom) the row must clear both the card's
# bottom edge and the "pick a skin" line at three quarters of its height.
SELECT_H = 264


def select_bg():
    def draw(c):
        c.rect(0, 0, 720, SELECT_H, fill=c.linear([(0, P.NIGHT, 0), (0.35, P.NIGHT, 0.55), (1, P.NIGHT, 0.8)]))
        c.rect(0, 0, 720, 2, fill=P.FROST, opacity=0.35)
    return Picture("skin/select_bg.png", 720, SELECT_H, draw)


def select_status():
    """The marker framing the current skin's icon (its top edge is where the slider anchors it)."""
    def draw(c):
        c.rect(4, 4, 108, 142, 20, fill=c.radial([(0, P.FROST, 0.25), (1, P.FROST, 0)]))
        c.rect(4, 4, 108, 142, 20, fill="none", stroke=P.FROST, stroke_width=5)
        c.rect(4, 4, 108, 142, 20, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.8)
        c.path("M48,150 L58,140 L68,150 Z", fill=P.FROST)
    return Picture("skin/select_status.png", 116, 150, draw)


ICON_W, ICON_H = 96, 124


def skin_icon(skin):
    """A tile of the skin in miniature: the tile picture is drawn scaled into the icon."""
    tile = T.block(skin)

    def draw(c):
        c.rect(4, 8, ICON_W - 8, ICON_H - 8, 16, fill="#000000", opacity=0.3)
        sx = (ICON_W - 8) / T.W
        sy = (ICON_H - 10) / T.H
        c.add(f'<g transform="translate(4 3) scale({sx:.4f} {sy:.4f})">{tile.body()}</g>')
    return Picture("skin/icon_%s.png" % skin, ICON_W, ICON_H, draw)


def skin_locked():
    def draw(c):
        c.rect(4, 8, ICON_W - 8, ICON_H - 8, 16, fill="#000000", opacity=0.3)
        c.rect(4, 3, ICON_W - 8, ICON_H - 8, 14, fill=c.linear([(0, "#3a4266"), (1, "#242a45")]))
        c.rect(4, 3, ICON_W - 8, ICON_H - 8, 14, fill="none", stroke=P.GREY, stroke_width=2, opacity=0.5)
        C.lock(c, ICON_W / 2, ICON_H / 2 + 4, 44, fill=P.GREY)
    return Picture("skin/game_skin00.png", ICON_W, ICON_H, draw)


def skin_prompt():
    """Three fanned tiles: the song card's invitation to pick a skin."""
    def draw(c):
        for k, (col, rot) in enumerate([("#ff7bb5", -16), ("#5b95ff", 0), ("#ffd45e", 16)]):
            c.rect(35, 14, 28, 50, 6, fill=c.linear([(0, lighten(col, 0.2)), (1, col)]),
                   transform=f"rotate({rot} 49 70)", stroke="#ffffff", stroke_width=2)
    return Picture("skin/game_0.png", 98, 80, draw)


def best_badge():
    def draw(c):
        c.path(crown_path(30, 30, 46, 34), fill=c.linear([(0, "#ffe58a"), (1, P.GOLD)]), stroke=P.GOLD_DEEP,
               stroke_width=2.5, stroke_linejoin="round")
        c.circle(30, 30, 4, fill="#ffffff", opacity=0.85)
    return Picture("skin/game_01.png", 60, 56, draw)


# ---- song rows (the result screen's recommendation and the song lists) ----------------------------------------
def song_row_bg():
    return Picture("song/bg.9.png", 64, 64, lambda c: C.rim_panel(c, 0, 0, 64, 64, 20, rim_opacity=0.45),
                   ninepatch=(21, 30, 2, 2))


def hard_badge(name, level):
    """Difficulty 0-3 on a dark plate: four small pips on the left, the first level + 1 lit; the right
    part stays clear for the difficulty's name, which the screens write over the plate's right end."""
    def draw(c):
        col = [P.GREEN, P.FROST, P.GOLD, P.ROSE][level]
        c.rect(0, 0, 124, 30, 10, fill="#101530", opacity=0.72)
        c.rect(1, 1, 122, 28, 9, fill="none", stroke=col, stroke_width=1.5, opacity=0.8)
        for k in range(4):
            lit = k <= level
            if lit:
                c.path(star_path(11 + k * 12, 15, 6, 2.6), fill=col, stroke=darken(col, 0.35), stroke_width=1,
                       stroke_linejoin="round")
            else:
                # an unlit pip is a pale outline, so it shows on the dark plate and the navy rows
                c.path(star_path(11 + k * 12, 15, 5.5, 2.4), fill="#ffffff", opacity=0.12)
                c.path(star_path(11 + k * 12, 15, 5.5, 2.4), fill="none", stroke="#aab4dd", stroke_width=1.3,
                       stroke_linejoin="round")
    return Picture(name, 124, 30, draw)


def pill_button(name, w, h, colour, icon=None):
    def draw(c):
        C.pill(c, 0, 0, w, h, colour)
        if icon:
            icon(c, w, h)
    return Picture(name, w, h, draw)


def video_small(name, w, h):
    return Picture(name, w, h, lambda c: C.video_icon(c, w / 2, h / 2, w - 4, h * 0.72, fill="#ffffff", back=P.VIOLET))


def listen_button(name, size, pause=False):
    def draw(c):
        r = size / 2
        c.circle(r, r + 2, r - 2, fill=darken(P.VIOLET, 0.35))
        c.circle(r, r, r - 2, fill=c.linear([(0, lighten(P.VIOLET, 0.25)), (1, P.VIOLET)]))
        if pause:
            c.rect(r - r * 0.32, r - r * 0.36, r * 0.22, r * 0.72, r * 0.06, fill="#ffffff")
            c.rect(r + r * 0.1, r - r * 0.36, r * 0.22, r * 0.72, r * 0.06, fill="#ffffff")
        else:
            C.play_triangle(c, r + r * 0.06, r, r * 0.7)
    return Picture(name, size, size, draw)


def heart(name, w, h, filled):
    def draw(c):
        d = C.heart_path(w / 2, h / 2 + 2, w * 0.62)
        if filled:
            c.path(d, fill=c.linear([(0, "#ff8fb0"), (1, P.ROSE)]), stroke="#ffffff", stroke_width=2.5)
        else:
            c.path(d, fill="#0b1026", fill_opacity=0.35, stroke="#ffffff", stroke_width=3)
    return Picture(name, w, h, draw)


def discount_badge(name, size):
    def draw(c):
        r = size / 2
        c.path(star_path(r, r, r - 2, r * 0.78, points=12), fill=P.ROSE, stroke="#ffffff", stroke_width=2,
               stroke_linejoin="round")
    return Picture(name, size, size, draw)


def small_star(name, size, kind, on):
    def draw(c):
        col = P.GOLD if on else "#3b4670"
        if kind == "star":
            c.path(star_path(size / 2, size / 2 + 1, size / 2 - 2, size * 0.22), fill=col,
                   stroke=darken(col, 0.3), stroke_width=1.5, stroke_linejoin="round")
        else:
            c.path(crown_path(size / 2, size / 2 + 1, size - 6, size * 0.7), fill=col, stroke=darken(col, 0.3),
                   stroke_width=1.5, stroke_linejoin="round")
    return Picture(name, size, size, draw)


def song_frames():
    return [song_row_bg()] + [hard_badge("song/hadtype/hard_%d.png" % k, k) for k in range(4)] + [
        # The cells write "Play" on it.
        pill_button("song/btn_play.png", 178, 50, P.GREEN),
        pill_button("song/btn_video.png", 178, 50, P.VIOLET),
        pill_button("song/btn_gold.png", 178, 50, P.GOLD),
        pill_button("song/btn_diamond.png", 178, 50, P.DIAMOND_DEEP),
        video_small("song/video.png", 43, 40),
        coin_icon("song/gold.png", 42),
        gem_icon("song/diamond.png", 43, 36),
        listen_button("song/listen_start.png", 60),
        listen_button("song/listen_pause.png", 60, pause=True),
        heart("song/like_enable.png", 48, 44, True),
        heart("song/like_disable.png", 48, 44, False),
        discount_badge("song/discount.png", 72),
        small_star("song/star_enable.png", 30, "star", True),
        small_star("song/star_disable.png", 30, "star", False),
        small_star("song/crown_enable.png", 30, "crown", True),
        small_star("song/crown_disable.png", 30, "crown", False),
    ]


def game_frames():
    out = [progress_bar("game/progress_star_enable.png", "star", True),
           progress_bar("game/progress_star_disable.png", "star", False),
           progress_bar("game/progress_crown_enable.png", "crown", True),
           progress_bar("game/progress_crown_disable.png", "crown", False),
           bar_flash("game/star_flash.png", P.GOLD), bar_flash("game/crown_flash.png", "#ff9d3d"),
           bonus_counter_bg(), coin_icon("game/bonus_icon_gold.png", 56), gem_icon("game/bonus_icon_diamond.png", 58, 52),
           back_button(), song_card_bg(),
           round_icon("song_info/song_icon.png", 60, P.FROST_DEEP, _note),
           round_icon("song_info/record_icon.png", 60, P.ROSE, _trophy),
           round_icon("song_info/diamond_icon.png", 60, P.VIOLET, _gem),
           select_bg(), select_status(), skin_locked(), skin_prompt(), best_badge()]
    out += [skin_icon(s) for s in P.SKIN_ORDER]
    return out + song_frames()


def files():
    return [C.charmap("img/number/game_score.png", "0123456789", 48, 75, stroke=P.NIGHT),
            C.charmap("img/info_number.png", "./0123456789", 23, 55, stroke=P.NIGHT),
            C.charmap("img/number/game_long_tile_score.png", "/0123456789", 60, 87, stroke=P.FROST_DEEP),
            C.charmap("img/number/level_index.png", "0123456789", 18, 28, fill=P.FROST),
            C.charmap("img/number/over_score.png", "0123456789", 56, 73, fill=P.GOLD, stroke=P.NIGHT),
            C.charmap("skin/game_fraction02.png", "0123456789", 26, 40, fill="#f44ea0", stroke="#ffffff")]
