"""The shop page: band headers, offer cards and buttons, the goods' pictures, the song card and the large skin
icons of the skin offers."""
from tfpic.picture import Picture
from tfpic.svg import lighten, darken, star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import tiles as T
from tfpic.art import effects as E

CARD_W, CARD_H = 202, 287
BUTTON_W, BUTTON_H = 184, 80
STRIP_W, STRIP_H = 620, 50


def _header():
    def draw(c):
        c.rect(0, 6, 640, 66, 33, fill="#000000", opacity=0.25)
        c.rect(0, 0, 640, 66, 33, fill=c.linear([(0, "#3a4c96"), (1, "#27336b")]))
        c.rect(2, 2, 636, 62, 31, fill="none", stroke=P.FROST, stroke_width=3, opacity=0.55)
        c.ellipse(320, 33, 230, 28, fill=c.radial([(0, P.FROST, 0.3), (1, P.FROST, 0)]))
        for x in (60, 580):
            C.star(c, x, 33, 9, fill="#ffffff")
    return Picture("shopstore/share01.png", 640, 72, draw)


def _card(name, top, bottom, rim):
    def draw(c):
        c.rect(0, 6, CARD_W, CARD_H - 6, 26, fill="#000000", opacity=0.3)
        c.rect(0, 0, CARD_W, CARD_H - 6, 26, fill=c.linear([(0, top), (1, bottom)]))
        c.rect(2, 2, CARD_W - 4, CARD_H - 10, 24, fill="none", stroke=rim, stroke_width=3, opacity=0.7)
        c.rect(12, 10, CARD_W - 24, 50, 16, fill="#ffffff", opacity=0.08)
    return Picture(name, CARD_W, CARD_H, draw)


def _button(name, colour, light):
    def draw(c):
        c.rect(0, 8, BUTTON_W, BUTTON_H - 8, 36, fill=darken(colour, 0.35))
        c.rect(0, 0, BUTTON_W, BUTTON_H - 10, 35, fill=c.linear([(0, "#ffffff"), (1, light)]))
        c.rect(30, 7, BUTTON_W - 60, 7, 3.5, fill="#ffffff", opacity=0.8)
    return Picture(name, BUTTON_W, BUTTON_H, draw)


def _glow(name, colour, size):
    def draw(c):
        c.circle(size / 2, size / 2, size / 2, fill=c.radial([(0, colour, 0.55), (0.6, colour, 0.2), (1, colour, 0)]))
    return Picture(name, size, size, draw)


def _coins(name, rows):
    def draw(c):
        c.ellipse(70, 104, 60, 12, fill="#000000", opacity=0.25)
        for x, y, r in rows:
            C.coin(c, x, y, r)
    return Picture(name, 140, 120, draw)


def _gems(name, rows):
    def draw(c):
        c.ellipse(70, 104, 56, 12, fill="#000000", opacity=0.25)
        for x, y, w in rows:
            C.gem(c, x, y, w, w * 0.84)
    return Picture(name, 140, 120, draw)


def _exp_picture():
    def draw(c):
        c.circle(70, 58, 54, fill=c.radial([(0, P.VIOLET, 0.55), (1, P.VIOLET, 0)]))
        c.path(star_path(70, 60, 46, 21), fill=c.linear([(0, lighten(P.VIOLET, 0.45)), (1, P.VIOLET)]),
               stroke="#ffffff", stroke_width=4, stroke_linejoin="round")
    return Picture("shopstore/store_exp.png", 140, 120, draw)


def _small_icons():
    def gold(c):
        C.coin(c, 24, 24, 21)

    def gem(c):
        C.gem(c, 24, 25, 42, 36)

    def exp(c):
        c.path(star_path(24, 25, 21, 10), fill=c.linear([(0, lighten(P.VIOLET, 0.45)), (1, P.VIOLET)]),
               stroke="#ffffff", stroke_width=2.5, stroke_linejoin="round")

    def shade(c):
        c.ellipse(24, 12, 22, 8, fill="#000000", opacity=0.35)
    return [Picture("shopstore/share_offer021.png", 48, 48, gold), Picture("shopstore/share_offer031.png", 48, 48, gem),
            Picture("shopstore/share_offer011.png", 48, 48, exp), Picture("shopstore/share09.png", 48, 24, shade)]


def _strip():
    def strip(c):
        c.rect(0, 0, STRIP_W, STRIP_H, 25, fill="#0e1328", opacity=0.75)
        c.rect(1.5, 1.5, STRIP_W - 3, STRIP_H - 3, 23.5, fill="none", stroke=P.FROST, stroke_width=2, opacity=0.4)

    def clock(c):
        c.circle(17, 17, 15, fill="#ffffff")
        c.circle(17, 17, 11.5, fill=P.FROST_DEEP)
        c.path("M17,9 V17 L23,21", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
               stroke_linejoin="round")
    return [Picture("shopstore/share07.png", STRIP_W, STRIP_H, strip), Picture("shopstore/share07_1.png", 34, 34, clock)]


def _video_mark():
    def draw(c):
        C.video_icon(c, 34, 30, 50, 36, fill=P.ROSE)
    return Picture("shopstore/store_ad01.png", 68, 60, draw)


def _song_card():
    def disc_button(c):
        c.circle(40, 40, 38, fill="#000000", opacity=0.3)
        c.circle(40, 38, 36, fill=c.linear([(0, lighten(P.ROSE, 0.25)), (1, P.ROSE)]))
        c.circle(40, 38, 34, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.7)
        C.play_triangle(c, 43, 38, 28)

    def note(c):
        C.note_glyph(c, 24, 26, 40, fill=P.GOLD)

    def record(c):
        c.circle(70, 70, 68, fill="#10142a")
        for r in (60, 50, 40):
            c.circle(70, 70, r, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.15)
        c.path("M70,2 A68,68 0 0 1 138,70 L110,70 A40,40 0 0 0 70,30 Z", fill="#ffffff", opacity=0.12)
        c.circle(70, 70, 24, fill=c.linear([(0, "#ff9bd0"), (1, P.VIOLET)]))
        c.circle(70, 70, 5, fill="#10142a")
    return [Picture("shopstore/activity_song02.png", 80, 80, disc_button),
            Picture("shopstore/activity_song03.png", 48, 52, note),
            Picture("shopstore/activity_song04.png", 140, 140, record),
            _card("shopstore/activity_song05.png", "#4a2d7a", "#22163f", "#d98bff")]


def _skin_card_parts():
    def frame(c, rim):
        c.rect(0, 0, 150, 170, 20, fill="#ffffff", opacity=0.06)
        c.rect(1.5, 1.5, 147, 167, 18.5, fill="none", stroke=rim, stroke_width=2, opacity=0.5)

    def under(colour):
        def draw(c):
            c.ellipse(60, 16, 56, 14, fill=c.radial([(0, colour, 0.6), (1, colour, 0)]))
        return draw
    return [Picture("shopstore/store_template03_1.png", 150, 170, lambda c: frame(c, P.FROST)),
            Picture("shopstore/store_template03_2.png", 120, 32, under(P.FROST)),
            Picture("shopstore/store_special_03.png", 150, 170, lambda c: frame(c, "#d98bff")),
            Picture("shopstore/store_special_03_2.png", 120, 32, under("#d98bff"))]


SKIN_ICON_W, SKIN_ICON_H = 90, 150


def skin_card_icon(skin):
    """The skin's tile in miniature for its offer card."""
    tile = T.block(skin)

    def draw(c):
        sx = (SKIN_ICON_W - 4) / T.W
        sy = (SKIN_ICON_H - 4) / T.H
        c.add(f'<g transform="translate(2 2) scale({sx:.4f} {sy:.4f})">{tile.body()}</g>')
    return Picture("skin/icon_%s_1.png" % skin, SKIN_ICON_W, SKIN_ICON_H, draw)


def frames():
    anchor = Picture("shopstore/share03.png", 8, 8, lambda c: c.rect(0, 0, 8, 8, 0, fill="#ffffff", opacity=0.01))
    return ([_header(), anchor,
             _card("shopstore/store_template01.png", "#2c5aa8", "#18264f", P.DIAMOND),
             _card("shopstore/store_template02.png", "#8a5a1e", "#3a2612", P.GOLD),
             _card("shopstore/store_template03.png", "#2b3566", "#161c38", P.FROST),
             _button("shopstore/share_button01.png", P.GOLD, "#fff1c9"),
             _button("shopstore/share_button02.png", P.GREY, "#d7dbe8"),
             _glow("shopstore/share04.png", P.DIAMOND, 120), _glow("shopstore/share05.png", P.GOLD, 120),
             _coins("shopstore/store_gold_01.png", [(56, 74, 26), (86, 68, 24)]),
             _coins("shopstore/store_gold_02.png", [(40, 80, 22), (70, 84, 24), (100, 78, 22), (56, 52, 22),
                                                   (86, 50, 22)]),
             _coins("shopstore/store_gold_03.png", [(30, 86, 20), (58, 90, 22), (86, 90, 22), (112, 84, 20),
                                                   (44, 62, 21), (72, 64, 22), (100, 60, 21), (72, 36, 22)]),
             _gems("shopstore/store_diamond01.png", [(70, 62, 76)]),
             _gems("shopstore/store_diamond03.png", [(46, 72, 56), (94, 72, 56), (70, 46, 62)]),
             _exp_picture(), _video_mark()]
            + _small_icons() + _strip() + _song_card() + _skin_card_parts()
            + [skin_card_icon(s) for s in P.SKIN_ORDER])


# The movements of the skin-purchase armature, by the colour skin they show.
SKIN_OBTAIN_MOVEMENTS = [("pink", "skin_huodetexiao_feng"), ("yellow", "skin_huodetexiao_huang"),
                         ("violet", "skin_huodetexiao_zi"), ("cyan", "skin_huodetexiao_qianlan"),
                         ("green", "skin_huodetexiao_lv")]


def skin_obtain():
    """"skin_huoqu_quansekuai": the bought skin's tile drops in over rays of its colour, sparks burst round it
    and it all fades away (1.6 s); one movement per colour skin, each showing only that skin's bones."""
    f = "skin_huoqu_quansekuai/"
    w, h = 520, 620
    tile_w, tile_h = 200, 356
    pics = [E._spark(f + "spark.png", 64)]
    bones = []
    for skin, _ in SKIN_OBTAIN_MOVEMENTS:
        tile = T.block(skin)

        def draw(c, tile=tile):
            c.add(f'<g transform="scale({tile_w / T.W:.4f} {tile_h / T.H:.4f})">{tile.body()}</g>')
        pics.append(Picture(f + "tile_%s.png" % skin, tile_w, tile_h, draw))
        pics.append(E._rays(f + "rays_%s.png" % skin, 400, P.SKINS[skin]["top"]))
        bones.append(E.bone("rays_" + skin, f + "rays_%s.png" % skin, w / 2, h / 2, 0, opacity=0,
                            blend="additive"))
        bones.append(E.bone("tile_" + skin, f + "tile_%s.png" % skin, w / 2, h / 2, 1, opacity=0))
    sparks = ((110, 470), (420, 430), (400, 140), (120, 170))
    for i, (x, y) in enumerate(sparks):
        bones.append(E.bone("spark%d" % i, f + "spark.png", x, y, 2, opacity=0, blend="additive"))
    movements = []
    for skin, name in SKIN_OBTAIN_MOVEMENTS:
        tracks = {
            "tile_" + skin: [E.key(0, y=h / 2 + 160, scaleX=1.6, scaleY=1.6, opacity=0, ease="backOut"),
                             E.key(0.35, y=h / 2, scaleX=1, scaleY=1, opacity=255),
                             E.key(1.2, opacity=255, scaleX=1, scaleY=1, ease="in"),
                             E.key(1.6, opacity=0, scaleX=1.15, scaleY=1.15)],
            "rays_" + skin: [E.key(0, opacity=0, scaleX=0.4, scaleY=0.4, ease="out"),
                             E.key(0.4, opacity=255, scaleX=1.2, scaleY=1.2, rotation=30),
                             E.key(1.2, opacity=200, scaleX=1.1, scaleY=1.1, rotation=90, ease="in"),
                             E.key(1.6, opacity=0, scaleX=1.0, scaleY=1.0, rotation=110)],
        }
        for i in range(len(sparks)):
            t0 = 0.3 + i * 0.12
            tracks["spark%d" % i] = [E.key(0, opacity=0), E.key(t0, opacity=0, scaleX=0.3, scaleY=0.3, ease="out"),
                                     E.key(t0 + 0.2, opacity=255, scaleX=1.4, scaleY=1.4, rotation=45),
                                     E.key(t0 + 0.5, opacity=0, scaleX=0.6, scaleY=0.6, rotation=90),
                                     E.key(1.6, opacity=0)]
        movements.append(E.movement(name, 1.6, tracks))
    arm = {"name": "skin_huoqu_quansekuai", "width": w, "height": h, "bones": bones, "movements": movements}
    return E.armature_group("skin/skin_huoqu_quansekuai", "skin_huoqu_quansekuai.ExportJson",
                            "skin_huoqu_quansekuai", pics, [arm])
