"""Particle effects (plist + picture) and armatures (".ExportJson" + atlas), in the formats of assets/*.md."""
import json
import math
import posixpath

from tfpic.picture import Group, Picture
from tfpic.svg import star_path
from tfpic.art import palette as P
from tfpic.art import common as C
from tfpic.art import language


# ---- particle pictures: white or self-coloured, small, soft-edged ---------------------------------------------
def _tex_spark(c, s):
    c.circle(s / 2, s / 2, s / 2, fill=c.radial([(0, "#ffffff", 1), (0.35, "#ffffff", 0.7), (1, "#ffffff", 0)]))


def _tex_star4(c, s):
    _tex_spark(c, s)
    c.path(star_path(s / 2, s / 2, s / 2, s * 0.09, points=4, rot=0), fill="#ffffff")


def _tex_star5(c, s):
    c.path(star_path(s / 2, s / 2 + s * 0.03, s * 0.46, s * 0.2), fill="#ffffff", stroke="#ffffff", stroke_width=s * 0.04,
           stroke_linejoin="round")


def _tex_heart(c, s):
    c.path(C.heart_path(s / 2, s / 2 + s * 0.04, s * 0.9), fill="#ffffff")


def _tex_coin(c, s):
    C.coin(c, s / 2, s / 2, s / 2 - 2)


def _tex_snow(c, s):
    d = ""
    for k in range(6):
        a = math.radians(k * 60)
        d += f"M{s / 2},{s / 2} L{s / 2 + s * 0.44 * math.cos(a):.1f},{s / 2 + s * 0.44 * math.sin(a):.1f} "
    c.path(d, fill="none", stroke="#ffffff", stroke_width=s * 0.09, stroke_linecap="round")
    c.circle(s / 2, s / 2, s * 0.12, fill="#ffffff")


def _tex_ring(c, s):
    c.circle(s / 2, s / 2, s * 0.4, fill="none", stroke="#ffffff", stroke_width=s * 0.1)


def _tex_streak(c, s):
    c.ellipse(s / 2, s / 2, s * 0.12, s / 2, fill=c.radial([(0, "#ffffff", 1), (1, "#ffffff", 0)]))


def _tex_note(c, s):
    C.note_glyph(c, s / 2, s / 2, s * 0.9)


TEXTURES = {"note": _tex_note, "spark": _tex_spark, "star4": _tex_star4, "star5": _tex_star5, "heart": _tex_heart, "coin": _tex_coin,
            "snow": _tex_snow, "ring": _tex_ring, "streak": _tex_streak}


def rgba(hex_colour, a=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [a]


DEFAULTS = dict(maxParticles=60, duration=0.1, emissionRate=500, life=0.5, lifeVar=0.15, angle=90, angleVar=180,
                speed=220, speedVar=60, gravityX=0, gravityY=0, radialAccel=0, radialAccelVar=0, tangentialAccel=0,
                tangentialAccelVar=0, posVarX=0, posVarY=0, startSize=26, startSizeVar=8, endSize=4, endSizeVar=0,
                startSpin=0, startSpinVar=0, endSpin=0, endSpinVar=0, startColor=rgba("#ffffff"),
                startColorVar=[0, 0, 0, 0], endColor=rgba("#ffffff", 0), endColorVar=[0, 0, 0, 0], blend="additive",
                positionType="free", autoRemove=True)


def particle_plist(texture, **kw):
    v = dict(DEFAULTS)
    v.update(kw)
    if v["duration"] < 0:
        v["autoRemove"] = False
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
           "  <key>format</key><string>tunefrost-particle-1</string>",
           "  <key>texture</key><string>%s</string>" % texture]
    for k, x in v.items():
        if isinstance(x, bool):
            out.append("  <key>%s</key><%s/>" % (k, "true" if x else "false"))
        elif isinstance(x, str):
            out.append("  <key>%s</key><string>%s</string>" % (k, x))
        elif isinstance(x, list):
            out.append("  <key>%s</key><array>%s</array>" % (k, "".join("<real>%g</real>" % e for e in x)))
        elif k == "maxParticles":
            out.append("  <key>%s</key><integer>%d</integer>" % (k, x))
        else:
            out.append("  <key>%s</key><real>%g</real>" % (k, x))
    return "\n".join(out + ["</dict>", "</plist>", ""])


FADE_TILE = "img/special_song/fade/particle/tile/"
FADE_BG = "img/special_song/fade/particle/bg/"
LS_P = "img/special_song/little_star/particle/"
GOLD_RGBA, FROST_RGBA = rgba(P.GOLD), rgba(P.FROST)

# path without extension -> (texture kind, texture size, parameters)
PARTICLES = {
    "particle/tiles_press": ("spark", 32, dict(maxParticles=40, emissionRate=400, life=0.4, speed=260, gravityY=-200,
                                                posVarX=50, posVarY=10, startSize=30, endSize=6)),
    LS_P + "xxx_xs6": ("star4", 48, dict(maxParticles=24, emissionRate=240, life=0.6, speed=180, startSize=40,
                                         endSize=8, startColor=rgba("#fff1a8"), startSpinVar=90, endSpin=180)),
    LS_P + "xxx_xs7": ("star4", 48, dict(maxParticles=60, duration=-1, emissionRate=40, life=0.8, angle=90, angleVar=25,
                                         speed=220, posVarX=40, startSize=36, endSize=6, startColor=rgba("#ffd1f2"),
                                         positionType="grouped")),
    "particle/qiangjinbi": ("coin", 44, dict(maxParticles=120, duration=2.5, emissionRate=45, life=3.2, angle=270,
                                             angleVar=12, speed=380, speedVar=120, gravityY=-180, posVarX=380,
                                             startSize=48, startSizeVar=12, endSize=-1, startSpinVar=180,
                                             endSpinVar=360, endColor=rgba("#ffffff", 0.8), blend="normal")),
    "particle/game_peform_bg": ("star4", 48, dict(maxParticles=50, duration=0.15, emissionRate=330, life=0.9,
                                                  speed=320, speedVar=120, startSize=44, endSize=4,
                                                  startColor=GOLD_RGBA, startColorVar=[0.2, 0.2, 0.3, 0])),
    "particle/game/lizibeijing_0": ("snow", 32, dict(maxParticles=50, duration=-1, emissionRate=8, life=6, lifeVar=2,
                                                     angle=270, angleVar=20, speed=60, speedVar=20, posVarX=380,
                                                     posVarY=80, startSize=20, startSizeVar=10, endSize=-1,
                                                     startSpinVar=180, endSpinVar=180,
                                                     startColor=rgba("#ffffff", 0.8), endColor=rgba("#ffffff", 0))),
    "particle/game/lizibeijing_1": ("star4", 40, dict(maxParticles=40, duration=-1, emissionRate=7, life=4, lifeVar=1.5,
                                                      angleVar=180, speed=25, posVarX=340, posVarY=260, startSize=30,
                                                      startSizeVar=14, endSize=2, startColor=FROST_RGBA)),
    "particle/game/lizibeijing_2": ("spark", 32, dict(maxParticles=60, duration=-1, emissionRate=12, life=5, lifeVar=2,
                                                      angle=90, angleVar=30, speed=50, speedVar=20, posVarX=360,
                                                      posVarY=200, startSize=22, startSizeVar=10, endSize=4,
                                                      startColor=rgba("#d98bff"), startColorVar=[0.2, 0.2, 0.2, 0])),
    "particle/game/lizibeijing_3": ("star4", 40, dict(maxParticles=60, duration=-1, emissionRate=12, life=4,
                                                      lifeVar=1.5, angleVar=180, speed=40, posVarX=360, posVarY=360,
                                                      startSize=34, startSizeVar=14, endSize=2, startColor=GOLD_RGBA)),
    "particle/liwuhe_go": ("star4", 32, dict(maxParticles=16, duration=-1, emissionRate=6, life=1.4, lifeVar=0.4,
                                             angleVar=180, speed=30, speedVar=10, posVarX=30, posVarY=26,
                                             startSize=22, startSizeVar=8, endSize=2, startColor=GOLD_RGBA)),
    # the home scenery page: the gift box's sparkle, the upgrade burst at the box, the level-up banner's burst
    "homepage/liwuhe_go": ("star4", 32, dict(maxParticles=18, duration=-1, emissionRate=7, life=1.4, lifeVar=0.4,
                                             angleVar=180, speed=34, speedVar=10, posVarX=34, posVarY=30,
                                             startSize=22, startSizeVar=8, endSize=2, startColor=GOLD_RGBA)),
    "homepage/sy_lhsj": ("star5", 36, dict(maxParticles=40, duration=0.15, emissionRate=300, life=0.9, lifeVar=0.2,
                                           speed=200, speedVar=60, gravityY=-120, startSize=28, startSizeVar=8,
                                           endSize=6, startColor=rgba(P.ROSE), startColorVar=[0.2, 0.4, 0.4, 0],
                                           startSpinVar=180, endSpinVar=360)),
    "homepage/go_sjlh_1": ("star4", 40, dict(maxParticles=60, duration=0.2, emissionRate=320, life=1.1, lifeVar=0.3,
                                             speed=320, speedVar=90, gravityY=-200, startSize=36, startSizeVar=10,
                                             endSize=4, startColor=GOLD_RGBA, startColorVar=[0.1, 0.2, 0.3, 0])),
    "particle/home_bg_heart": ("heart", 40, dict(maxParticles=30, duration=-1, emissionRate=5, life=6, lifeVar=2,
                                                 angle=90, angleVar=15, speed=70, speedVar=25, posVarX=300,
                                                 posVarY=40, startSize=30, startSizeVar=12, endSize=-1,
                                                 startSpinVar=20, startColor=rgba("#ff8fb0", 0.9),
                                                 endColor=rgba("#ff4d7e", 0), blend="normal")),
    "particle/home_bg_1": ("star4", 40, dict(maxParticles=40, duration=-1, emissionRate=6, life=5, lifeVar=2,
                                             angleVar=180, speed=12, posVarX=360, posVarY=640, startSize=26,
                                             startSizeVar=12, endSize=2, startColor=FROST_RGBA)),
    "particle/home_bg_bubble": ("ring", 40, dict(maxParticles=30, duration=-1, emissionRate=4, life=7, lifeVar=2,
                                                 angle=90, angleVar=12, speed=60, speedVar=20, posVarX=360,
                                                 startSize=24, startSizeVar=14, endSize=-1,
                                                 startColor=rgba("#c4e0ff", 0.5), endColor=rgba("#c4e0ff", 0),
                                                 blend="normal")),
    "img/first_song/xxx_xs1": ("star4", 40, dict(maxParticles=60, duration=-1, emissionRate=12, life=4, lifeVar=1.5,
                                                 angleVar=180, speed=8, posVarX=360, posVarY=420, startSize=30,
                                                 startSizeVar=16, endSize=2, startColor=rgba("#fff6d8"))),
    "particle/listen_1": ("spark", 32, dict(maxParticles=40, duration=-1, emissionRate=14, life=1.4, angleVar=180,
                                            speed=110, speedVar=30, posVarX=20, posVarY=20, startSize=20,
                                            startSizeVar=8, endSize=2, startColor=FROST_RGBA)),
    "particle/listen_note": ("note", 40, dict(maxParticles=16, duration=-1, emissionRate=2.5, life=3, angle=90,
                                              angleVar=30, speed=70, speedVar=20, posVarX=120, startSize=34,
                                              startSizeVar=10, endSize=-1, startSpinVar=20,
                                              startColor=rgba("#ffffff", 0.9), endColor=rgba("#c4a9ff", 0),
                                              blend="normal")),
    # the songs reward's two confetti bursts, thrown in from the left and the right edge
    "particle/juese_3": ("star5", 36, dict(maxParticles=60, duration=0.3, emissionRate=200, life=1.6, lifeVar=0.4,
                                           angle=50, angleVar=25, speed=520, speedVar=140, gravityY=-600,
                                           startSize=30, startSizeVar=10, endSize=10, startSpinVar=180,
                                           endSpinVar=540, startColor=rgba(P.ROSE), startColorVar=[0.4, 0.4, 0.4, 0],
                                           endColor=rgba(P.GOLD, 0.2), blend="normal")),
    "particle/juese_4": ("star4", 36, dict(maxParticles=60, duration=0.3, emissionRate=200, life=1.6, lifeVar=0.4,
                                           angle=130, angleVar=25, speed=260, speedVar=70, gravityY=-300,
                                           startSize=16, startSizeVar=6, endSize=5, startSpinVar=180,
                                           endSpinVar=540, startColor=rgba(P.FROST), startColorVar=[0.4, 0.4, 0.4, 0],
                                           endColor=rgba(P.VIOLET, 0.2), blend="normal")),
    "particle/particle_zuanshi": ("star4", 40, dict(maxParticles=40, duration=0.15, emissionRate=260, life=0.9,
                                                    speed=260, speedVar=80, gravityY=-200, startSize=34, endSize=4,
                                                    startColor=rgba(P.DIAMOND))),
    "particle/levelup_blocks": ("star5", 36, dict(maxParticles=50, duration=0.15, emissionRate=330, life=1.0,
                                                  speed=340, speedVar=100, gravityY=-400, startSize=30, endSize=8,
                                                  startColor=rgba(P.VIOLET), startColorVar=[0.3, 0.3, 0.3, 0],
                                                  startSpinVar=180, endSpinVar=360, blend="normal")),
    "particle/pingfen_xx_1_1": ("star5", 36, dict(maxParticles=30, duration=-1, emissionRate=8, life=2, lifeVar=0.5,
                                                  angleVar=180, speed=40, speedVar=15, posVarX=240, posVarY=40,
                                                  startSize=26, startSizeVar=10, endSize=4, startColor=GOLD_RGBA)),
    "particle/xunzhanglizi_1_1": ("star5", 36, dict(maxParticles=36, duration=-1, emissionRate=12, life=1.6,
                                                    lifeVar=0.5, angleVar=180, speed=70, speedVar=25, posVarX=50,
                                                    posVarY=50, startSize=28, startSizeVar=10, endSize=4,
                                                    startColor=GOLD_RGBA, startColorVar=[0.1, 0.2, 0.3, 0])),
    "particle/go_sjxx_2": ("star4", 40, dict(maxParticles=40, duration=-1, emissionRate=10, life=2, lifeVar=0.6,
                                             angleVar=180, speed=30, posVarX=300, posVarY=300, startSize=30,
                                             startSizeVar=12, endSize=2, startColor=GOLD_RGBA)),
    "img/special_song/little_star/particle/xxx_gq2_1": ("star4", 32, dict(maxParticles=30, duration=-1,
                                                                          emissionRate=8, life=2.5, angleVar=180,
                                                                          speed=6, posVarX=330, posVarY=80,
                                                                          startSize=20, startSizeVar=10, endSize=2,
                                                                          startColor=rgba("#fff6d8"))),
    "img/special_song/fade/fade_lz": ("spark", 32, dict(maxParticles=30, duration=-1, emissionRate=8, life=2.5,
                                                        angle=90, angleVar=20, speed=30, posVarX=330, posVarY=20,
                                                        startSize=16, startSizeVar=8, endSize=2,
                                                        startColor=rgba("#d98bff"), startColorVar=[0.2, 0.3, 0.2, 0])),
    # the battle scene's background: slow frost motes rising from the two bottom corners (shown at scale 2)
    "particle/game_bg_1": ("star4", 32, dict(maxParticles=30, duration=-1, emissionRate=4, life=7, lifeVar=2,
                                             angle=65, angleVar=15, speed=40, speedVar=12, posVarX=30,
                                             startSize=16, startSizeVar=8, endSize=4, startColor=FROST_RGBA,
                                             endColor=rgba(P.FROST, 0))),
    "particle/game_bg_2": ("star4", 32, dict(maxParticles=30, duration=-1, emissionRate=4, life=7, lifeVar=2,
                                             angle=115, angleVar=15, speed=40, speedVar=12, posVarX=30,
                                             startSize=16, startSizeVar=8, endSize=4,
                                             startColor=rgba("#d98bff"), endColor=rgba("#d98bff", 0))),
    # the battle's win: a burst of gold and rose confetti round the win logo (shown at scale 2)
    "img/battle/penghua": ("star5", 36, dict(maxParticles=90, duration=0.35, emissionRate=260, life=1.6,
                                             lifeVar=0.5, angle=90, angleVar=180, speed=200, speedVar=70,
                                             gravityY=-120, startSize=18, startSizeVar=6, endSize=6,
                                             startSpinVar=180, endSpinVar=540, startColor=GOLD_RGBA,
                                             startColorVar=[0.2, 0.4, 0.5, 0], endColor=rgba(P.ROSE, 0.1),
                                             blend="normal")),
    "particle/star_flash": ("star5", 40, dict(maxParticles=30, duration=0.1, emissionRate=300, life=0.7, speed=240,
                                              speedVar=80, gravityY=-260, startSize=32, endSize=6,
                                              startColor=GOLD_RGBA, startSpinVar=180)),
    LS_P + "xxx_qp2": ("ring", 40, dict(maxParticles=30, duration=-1, emissionRate=4, life=5, angle=90, angleVar=10,
                                        speed=60, posVarX=360, startSize=30, startSizeVar=14, endSize=-1,
                                        startColor=rgba("#c4e0ff", 0.6), blend="normal")),
    LS_P + "xxx_qp1": ("ring", 40, dict(maxParticles=20, duration=-1, emissionRate=3, life=6, angle=90, angleVar=10,
                                        speed=45, posVarX=360, startSize=40, startSizeVar=14, endSize=-1,
                                        startColor=rgba("#ffd1f2", 0.5), blend="normal")),
    LS_P + "xxx_xs1": ("star4", 40, dict(maxParticles=70, duration=-1, emissionRate=14, life=4, lifeVar=1.5,
                                         angleVar=180, speed=8, posVarX=360, posVarY=640, startSize=30,
                                         startSizeVar=16, endSize=2, startColor=rgba("#fff6d8"))),
    LS_P + "xxx_cs": ("star5", 36, dict(maxParticles=40, duration=-1, emissionRate=8, life=3, lifeVar=1,
                                        angle=90, angleVar=60, speed=90, posVarX=300, posVarY=40, startSize=26,
                                        startSizeVar=10, endSize=4, startColor=rgba("#fff1a8"), startSpinVar=180,
                                        endSpinVar=180)),
    LS_P + "xxx_xs3": ("star4", 48, dict(maxParticles=90, duration=-1, emissionRate=20, life=4, lifeVar=1.5,
                                         angleVar=180, speed=10, posVarX=360, posVarY=640, startSize=38,
                                         startSizeVar=18, endSize=2, startColor=rgba("#ffd1f2"),
                                         startColorVar=[0.1, 0.2, 0.1, 0])),
    LS_P + "xxx_lh": ("spark", 32, dict(maxParticles=120, duration=0.08, emissionRate=1500, life=1.1, lifeVar=0.3,
                                        speed=300, speedVar=40, gravityY=-160, startSize=18, endSize=4,
                                        startColor=rgba("#ffd45e"), startColorVar=[0.3, 0.4, 0.5, 0])),
    LS_P + "xxx1_bc_1_1": ("spark", 32, dict(maxParticles=60, duration=-1, emissionRate=14, life=3, angle=90,
                                             angleVar=8, speed=70, posVarX=340, startSize=16, startSizeVar=8,
                                             endSize=2, startColor=rgba("#ffe28a"), positionType="grouped")),
    FADE_TILE + "changjing1_duankuai": ("spark", 32, dict(maxParticles=40, emissionRate=400, life=0.45, speed=240,
                                                          posVarX=40, startSize=28, endSize=4,
                                                          startColor=rgba("#d98bff"))),
    FADE_TILE + "changjing1duankuailizi2": ("star4", 40, dict(maxParticles=20, emissionRate=200, life=0.7, speed=160,
                                                              gravityY=-220, startSize=30, endSize=4,
                                                              startColor=rgba("#ffffff"))),
    FADE_TILE + "changjing1_changkuai": ("spark", 32, dict(maxParticles=60, duration=-1, emissionRate=60, life=0.6,
                                                           angle=90, angleVar=30, speed=160, posVarX=60,
                                                           startSize=26, endSize=4, startColor=rgba("#d98bff"),
                                                           positionType="grouped")),
    FADE_TILE + "changjing1_weiyan": ("streak", 32, dict(maxParticles=40, duration=-1, emissionRate=30, life=0.8,
                                                         angle=270, angleVar=6, speed=120, posVarX=50,
                                                         startSize=30, endSize=8, startColor=rgba("#b36bff", 0.9),
                                                         positionType="grouped")),
    FADE_TILE + "changjing2duankuai2": ("spark", 32, dict(maxParticles=40, emissionRate=400, life=0.5, speed=260,
                                                          posVarX=50, posVarY=60, startSize=26, endSize=4,
                                                          startColor=rgba("#5ef0ff"))),
    FADE_TILE + "changjing2_changkuai": ("spark", 32, dict(maxParticles=60, duration=-1, emissionRate=60, life=0.6,
                                                           angle=90, angleVar=30, speed=160, posVarX=60,
                                                           startSize=26, endSize=4, startColor=rgba("#5ef0ff"),
                                                           positionType="grouped")),
    FADE_BG + "fade1_city_light": ("spark", 32, dict(maxParticles=60, duration=-1, emissionRate=10, life=5, angle=90,
                                                     angleVar=10, speed=40, posVarX=360, posVarY=60, startSize=18,
                                                     startSizeVar=10, endSize=2, startColor=rgba("#ff7ae6"),
                                                     startColorVar=[0.3, 0.4, 0.2, 0])),
    FADE_BG + "fade3_ray": ("streak", 48, dict(maxParticles=80, duration=-1, emissionRate=30, life=1.5, angleVar=180,
                                               speed=420, speedVar=100, startSize=20, endSize=60,
                                               startColor=rgba("#d98bff", 0.2), endColor=rgba("#ffffff", 0.9))),
}


# Effects whose picture is not named after the plist: the playing scene loads these pictures by their own names.
TEXTURE_NAMES = {"particle/game/lizibeijing_%d" % k: "particle/game/game_bg_%d" % k for k in range(4)}


def particle_groups():
    out = []
    for path, (kind, size, params) in sorted(PARTICLES.items()):
        draw = TEXTURES[kind]
        tex_path = TEXTURE_NAMES.get(path, path) + ".png"
        tex = Picture(tex_path, size, size, lambda c, d=draw, s=size: d(c, s))
        text = particle_plist(posixpath.basename(tex_path), **params)
        out.append((tex, path + ".plist", text))
    # one build unit per folder keeps the number of tool runs small
    folders = {}
    for tex, plist, text in out:
        folders.setdefault(posixpath.dirname(plist), []).append((tex, plist, text))
    return [Group("particles_" + folder.replace("/", "_"), [t for t, _, _ in items],
                  texts={p: x for _, p, x in items}) for folder, items in sorted(folders.items())]


# ---- armatures -------------------------------------------------------------------------------------------------
def bone(name, frame, x, y, z=0, parent="", **kw):
    b = {"name": name, "parent": parent, "frame": frame, "x": x, "y": y, "z": z}
    b.update(kw)
    return b


def key(t, **kw):
    k = {"t": round(t, 3)}
    k.update(kw)
    return k


def movement(name, duration, tracks, loop=False):
    return {"name": name, "duration": duration, "loop": loop, "tracks": tracks}


def armature_file(atlas_plist, armatures):
    doc = {"format": "tunefrost-armature-1", "atlases": [atlas_plist], "armatures": armatures}
    return json.dumps(doc, indent=1) + "\n"


def _glow(name, size, colour):
    return Picture(name, size, size, lambda c: c.circle(size / 2, size / 2, size / 2,
                                                        fill=c.radial([(0, "#ffffff", 1), (0.3, colour, 0.8),
                                                                       (1, colour, 0)])))


def _ring(name, size, colour, width=0.06):
    def draw(c):
        c.circle(size / 2, size / 2, size * 0.44, fill="none", stroke=colour, stroke_width=size * width * 2.2,
                 opacity=0.35)
        c.circle(size / 2, size / 2, size * 0.44, fill="none", stroke="#ffffff", stroke_width=size * width)
    return Picture(name, size, size, draw)


def _rays(name, size, colour):
    """A soft sunburst: thin tapering rays over a glow that fades out well inside the picture."""
    def draw(c):
        d = ""
        r = size / 2
        for k in range(16):
            a = math.radians(k * 22.5)
            half = math.radians(3.5 if k % 2 else 6)
            d += (f"M{r},{r} L{r + r * math.cos(a - half):.1f},{r + r * math.sin(a - half):.1f} "
                  f"L{r + r * math.cos(a + half):.1f},{r + r * math.sin(a + half):.1f} Z ")
        c.circle(r, r, r * 0.62, fill=c.radial([(0, "#ffffff", 0.9), (0.35, colour, 0.6), (1, colour, 0)]))
        c.path(d, fill=c.radial([(0, "#ffffff", 0.85), (0.45, colour, 0.45), (1, colour, 0)], r=0.5))
    return Picture(name, size, size, draw)


def _spark(name, size, colour="#ffffff"):
    def draw(c):
        c.circle(size / 2, size / 2, size / 2, fill=c.radial([(0, colour, 0.7), (1, colour, 0)]))
        c.path(star_path(size / 2, size / 2, size / 2, size * 0.08, points=4, rot=0), fill="#ffffff")
    return Picture(name, size, size, draw)


def single_armature(folder, name, pictures, width, height, bones, movements):
    """A file holding one armature, named after it, with its atlas beside it."""
    arm = {"name": name, "width": width, "height": height, "bones": bones, "movements": movements}
    return armature_group(folder, name + ".ExportJson", name.replace(" ", "_"), pictures, [arm])


def armature_group(folder, file_name, atlas_name, pictures, armatures):
    plist = posixpath.join(folder, atlas_name + ".plist")
    text = armature_file(atlas_name + ".plist", armatures)
    return Group("armature_" + atlas_name, pictures, atlas=plist, texts={posixpath.join(folder, file_name): text})


def tap_glow():
    """"dianjiguang": the looping glow under the tutorial hand, two rings breathing out of a soft light."""
    f = "dianjiguang/"
    pics = [_glow(f + "glow.png", 120, P.FROST), _ring(f + "ring.png", 140, P.FROST)]
    bones = [bone("glow", f + "glow.png", 80, 80, 0, blend="additive"),
             bone("ring1", f + "ring.png", 80, 80, 1, scaleX=0.3, scaleY=0.3),
             bone("ring2", f + "ring.png", 80, 80, 2, scaleX=0.3, scaleY=0.3, opacity=0)]
    ring = lambda t0: [key(t0, scaleX=0.3, scaleY=0.3, opacity=255, ease="out"),
                       key(t0 + 0.7, scaleX=1.15, scaleY=1.15, opacity=0)]
    tracks = {"glow": [key(0, scaleX=0.8, scaleY=0.8, opacity=160, ease="inOut"),
                       key(0.5, scaleX=1.0, scaleY=1.0, opacity=255, ease="inOut"),
                       key(1.0, scaleX=0.8, scaleY=0.8, opacity=160)],
              "ring1": ring(0), "ring2": [key(0, opacity=0)] + ring(0.3)}
    return single_armature("animation/dianjiguang", "dianjiguang", pics, 160, 160, bones,
                           [movement("Animation1", 1.0, tracks, loop=True)])


def _praise(name, words, colour):
    """A praise banner: rays and sparks burst behind the word, which pops in, holds and floats away."""
    f = name.replace(" ", "_") + "/"
    pics = [_rays(f + "rays.png", 420, colour), _spark(f + "spark.png", 72)]
    w, h = 600, 320
    bones = [bone("rays", f + "rays.png", w / 2, h / 2, 0, opacity=0, blend="additive"),
             bone("word", "", w / 2, h / 2, 3, opacity=0)]
    sparks = [(-230, 60), (220, 80), (-160, -90), (190, -70), (0, 120)]
    for k, (dx, dy) in enumerate(sparks):
        bones.append(bone("spark%d" % k, f + "spark.png", w / 2, h / 2, 2, opacity=0, scaleX=0.2, scaleY=0.2,
                          blend="additive"))
    movements = []
    for move, frame in words:
        tracks = {
            "rays": [key(0, opacity=0, scaleX=0.3, scaleY=0.3, rotation=0, ease="out"),
                     key(0.25, opacity=255, scaleX=1.0, scaleY=1.0, rotation=30),
                     key(0.9, opacity=200, rotation=70, ease="in"),
                     key(1.3, opacity=0, scaleX=1.2, scaleY=1.2, rotation=90)],
            "word": [key(0, frame=frame, scaleX=2.4, scaleY=2.4, opacity=0, ease="backOut"),
                     key(0.22, scaleX=1.0, scaleY=1.0, opacity=255),
                     key(0.95, y=h / 2, opacity=255, ease="in"),
                     key(1.3, y=h / 2 + 50, opacity=0)]}
        for k, (dx, dy) in enumerate(sparks):
            t0 = 0.08 + 0.05 * k
            tracks["spark%d" % k] = [key(0, opacity=0),
                                     key(t0, x=w / 2, y=h / 2, opacity=255, scaleX=0.2, scaleY=0.2, ease="out"),
                                     key(t0 + 0.6, x=w / 2 + dx, y=h / 2 + dy, opacity=0, scaleX=1.0, scaleY=1.0,
                                         rotation=90)]
        movements.append(movement(move, 1.3, tracks))
    return pics, {"name": name, "width": w, "height": h, "bones": bones, "movements": movements}


def praise_perfect():
    pics, arm = _praise("perfect", [("good", "praise_good.png"), ("great", "praise_great.png"),
                                    ("Excellent", "praise_excellent.png"), ("Crazy", "praise_crazy.png"),
                                    ("perfect", "praise_perfect.png")], P.GOLD)
    g = armature_group("animation/perfect", "perfect.ExportJson", "perfect", pics, [arm])
    g.pose_frames = language.frames("english")
    return g


def praise_very_good():
    pics, arm = _praise("very good", [("Amaizing", "praise_amazing.png"), ("Unbelievable", "praise_unbelievable.png"),
                                      ("Bonus Time", "praise_bonus_time.png"),
                                      ("Endless Mode", "praise_endless_mode.png")], P.VIOLET)
    g = armature_group("animation/amaizing", "very good.ExportJson", "very_good", pics, [arm])
    g.pose_frames = language.frames("english")
    return g


def over_star():
    """"NewAnimation": a star or crown falls into its result slot with a flash, then stays lit."""
    from tfpic.art import result
    f = "overstar/"
    star = result.slot_star(f + "star.png", True)
    crown = result.slot_crown(f + "crown.png", True)
    pics = [star, crown, _rays(f + "burst.png", 300, P.GOLD), _spark(f + "spark.png", 60)]
    w = h = 300

    def landing(frame):
        return {"burst": [key(0, opacity=0, scaleX=0.2, scaleY=0.2), key(0.2, opacity=0, ease="out"),
                          key(0.32, opacity=255, scaleX=1.0, scaleY=1.0, rotation=20, ease="in"),
                          key(0.8, opacity=0, scaleX=1.3, scaleY=1.3, rotation=60)],
                "icon": [key(0, frame=frame, scaleX=3.0, scaleY=3.0, opacity=0, rotation=-30, ease="in"),
                         key(0.22, scaleX=0.9, scaleY=0.9, opacity=255, rotation=0, ease="backOut"),
                         key(0.4, scaleX=1.0, scaleY=1.0)],
                "spark": [key(0, opacity=0), key(0.22, opacity=255, scaleX=0.3, scaleY=0.3, rotation=0, ease="out"),
                          key(0.7, opacity=0, scaleX=2.0, scaleY=2.0, rotation=90)]}
    bones = [bone("burst", f + "burst.png", w / 2, h / 2, 0, opacity=0, blend="additive"),
             bone("icon", f + "star.png", w / 2, h / 2, 1, opacity=0),
             bone("spark", f + "spark.png", w / 2, h / 2, 2, opacity=0, blend="additive")]
    return single_armature("animation/overstar", "NewAnimation", pics, w, h, bones,
                           [movement("jiesunhuangguan", 0.8, landing(f + "crown.png")),
                         movement("jiesunxingxing", 0.8, landing(f + "star.png"))])


FADE_ANI = "img/special_song/fade/ani/"


def _streak(name, w, h, colour):
    def draw(c):
        c.ellipse(w / 2, h / 2, w / 2, h / 2, fill=c.radial([(0, "#ffffff", 1), (0.4, colour, 0.8), (1, colour, 0)]))
    return Picture(name, w, h, draw)


def fade_intro():
    """"keji1_1_2": the city comes up out of the dark while a light runs along its roofs."""
    from tfpic.art import scenes
    import random
    f = "keji1/"

    def city(c):
        scenes._skyline(c, random.Random(51), 720, 700, False)
    pics = [Picture(f + "city.png", 720, 700, city), _streak(f + "streak.png", 260, 36, "#d98bff"),
            _glow(f + "glow.png", 200, "#d98bff")]
    w, h = 720, 700
    bones = [bone("city", f + "city.png", w / 2, h / 2, 0, opacity=0),
             bone("glow", f + "glow.png", w / 2, 120, 1, opacity=0, blend="additive"),
             bone("streak", f + "streak.png", -200, 420, 2, opacity=0, blend="additive")]
    tracks = {"city": [key(0, y=h / 2 - 140, opacity=0, ease="out"), key(1.6, y=h / 2, opacity=255)],
              "glow": [key(0, opacity=0, scaleX=0.5, scaleY=0.5, ease="inOut"), key(1.2, opacity=255, scaleX=3,
                                                                                     scaleY=1.2),
                       key(3.0, opacity=0, scaleX=4, scaleY=1.4)],
              "streak": [key(0, x=-200, opacity=0, ease="step"), key(1.4, x=-200, opacity=255, ease="inOut"),
                         key(2.8, x=w + 200, opacity=255), key(3.0, opacity=0)]}
    return single_armature(FADE_ANI + "scene1", "keji1_1_2", pics, w, h, bones,
                           [movement("chengjing1liuguang", 3.0, tracks)])


def fade_light_run():
    """"changjung1luguang": a streak of light that runs along the skyline, one pass per play."""
    f = "liuguang/"
    pics = [_streak(f + "streak.png", 300, 40, "#5ef0ff"), _spark(f + "spark.png", 64, "#5ef0ff")]
    w, h = 720, 700
    bones = [bone("streak", f + "streak.png", -200, 380, 0, opacity=0, blend="additive"),
             bone("spark", f + "spark.png", -200, 380, 1, opacity=0, blend="additive")]
    path = [key(0, x=-200, y=380, opacity=0, ease="out"), key(0.3, x=60, y=400, opacity=255),
            key(1.2, x=420, y=330, opacity=255), key(1.8, x=w + 200, y=420, opacity=0)]
    tracks = {"streak": path, "spark": [dict(k, rotation=k["t"] * 180) for k in path]}
    return single_armature(FADE_ANI + "scene1_liuguang", "changjung1luguang", pics, w, h, bones,
                           [movement("chengjing1liuguang", 1.8, tracks)])


def fade_city_lights():
    """"changjing1neibianse": beacons blinking on the coloured city's roofs, looping."""
    f = "neibianse/"
    pics = [_glow(f + "beacon_%d.png" % k, 72, col) for k, col in enumerate(["#d98bff", "#5ef0ff", "#ff7ae6"])]
    w, h = 720, 700
    spots = [(80, 420, 0), (210, 560, 1), (330, 470, 2), (470, 610, 0), (600, 500, 1), (680, 380, 2)]
    bones = [bone("b%d" % k, f + "beacon_%d.png" % col, x, y, k, opacity=0, blend="additive")
             for k, (x, y, col) in enumerate(spots)]
    tracks = {}
    for k in range(len(spots)):
        t0 = 0.3 * k
        tracks["b%d" % k] = [key(0, opacity=0), key(t0, opacity=0, ease="out"), key(t0 + 0.3, opacity=255, ease="in"),
                             key(t0 + 0.9, opacity=0)]
    return single_armature(FADE_ANI + "scene1_city", "changjing1neibianse", pics, w, h, bones,
                           [movement("Animation1", 2.4, tracks, loop=True)])


def fade_ball_pulse():
    """"changjing2_donghua1": the stage-2 ball's breathing halo, looping."""
    f = "donghua1/"
    pics = [_glow(f + "halo.png", 200, "#5ef0ff"), _ring(f + "ring.png", 180, "#5ef0ff", 0.03)]
    bones = [bone("halo", f + "halo.png", 120, 120, 0, blend="additive"), bone("ring", f + "ring.png", 120, 120, 1)]
    tracks = {"halo": [key(0, scaleX=0.8, scaleY=0.8, opacity=150, ease="inOut"),
                       key(0.8, scaleX=1.1, scaleY=1.1, opacity=255, ease="inOut"),
                       key(1.6, scaleX=0.8, scaleY=0.8, opacity=150)],
              "ring": [key(0, scaleX=0.5, scaleY=0.5, opacity=255, ease="out"), key(1.6, scaleX=1.3, scaleY=1.3, opacity=0)]}
    return single_armature(FADE_ANI + "scene2_ball", "changjing2_donghua1", pics, 240, 240, bones,
                           [movement("Animation1", 1.6, tracks, loop=True)])


def fade_reveal():
    """"changjing2_fade": neon sparks that draw a ring and burst, played once as the stage-2 picture is revealed."""
    f = "fade_zi/"
    pics = [_spark(f + "spark.png", 64, "#ff7ae6"), _ring(f + "ring.png", 240, "#ff7ae6", 0.025)]
    w, h = 300, 300
    bones = [bone("ring", f + "ring.png", w / 2, h / 2, 0, opacity=0, scaleX=0.2, scaleY=0.2)]
    tracks = {"ring": [key(0, opacity=0, scaleX=0.2, scaleY=0.2, ease="out"), key(0.6, opacity=255, scaleX=1, scaleY=1),
                       key(1.6, opacity=255, ease="in"), key(2.0, opacity=0, scaleX=1.4, scaleY=1.4)]}
    for k in range(6):
        a = math.radians(k * 60)
        name = "s%d" % k
        bones.append(bone(name, f + "spark.png", w / 2, h / 2, 1 + k, opacity=0, blend="additive"))
        tracks[name] = [key(0, opacity=0), key(0.1 * k, x=w / 2, y=h / 2, opacity=255, ease="out"),
                        key(0.1 * k + 0.6, x=w / 2 + 105 * math.cos(a), y=h / 2 + 105 * math.sin(a), opacity=255),
                        key(2.0, opacity=0, rotation=180)]
    return single_armature(FADE_ANI + "scene2_fade", "changjing2_fade", pics, w, h, bones,
                           [movement("fade_zi", 2.0, tracks)])


def fade_tile_burst():
    """"changjing2duankuai2": a tapped fade-2 tile breaking into four neon shards."""
    f = "duankuai2/"

    def shard(c):
        c.path("M4,4 L86,10 L70,150 L10,120 Z", fill=c.linear([(0, "#5ef0ff", 0.9), (1, "#12203d", 0.9)]),
               stroke="#5ef0ff", stroke_width=3, stroke_linejoin="round")
    pics = [Picture(f + "shard.png", 90, 156, shard), _glow(f + "flash.png", 200, "#5ef0ff")]
    w, h = 180, 320
    dirs = [(-120, 140, -40), (120, 160, 35), (-110, -150, -25), (130, -130, 50)]
    bones = [bone("flash", f + "flash.png", w / 2, h / 2, 0, opacity=0, blend="additive")]
    tracks = {"flash": [key(0, opacity=255, scaleX=0.6, scaleY=1.0, ease="out"),
                        key(0.4, opacity=0, scaleX=1.6, scaleY=2.2)]}
    for k, (dx, dy, rot) in enumerate(dirs):
        x0, y0 = w / 2 + (45 if dx > 0 else -45), h / 2 + (78 if dy > 0 else -78)
        bones.append(bone("shard%d" % k, f + "shard.png", x0, y0, 1 + k, scaleX=1 if dx > 0 else -1,
                          scaleY=1 if dy > 0 else -1))
        tracks["shard%d" % k] = [key(0, x=x0, y=y0, rotation=0, opacity=255, ease="out"),
                                 key(0.5, x=x0 + dx, y=y0 + dy, rotation=rot, opacity=0)]
    return single_armature(FADE_ANI + "fade2_short_1", "changjing2duankuai2", pics, w, h, bones,
                           [movement("changjing 2duankuai", 0.5, tracks)])


def check_mark():
    """"gouxuan": the tick stamped on today's sign-in cell."""
    from tfpic.art import menus
    f = "gouxuan/"
    pics = [menus.tick(f + "tick.png", 72), _ring(f + "ring.png", 120, P.GREEN)]
    bones = [bone("ring", f + "ring.png", 60, 60, 0, opacity=0), bone("tick", f + "tick.png", 60, 60, 1, opacity=0)]
    tracks = {"ring": [key(0, opacity=255, scaleX=0.4, scaleY=0.4, ease="out"), key(0.45, opacity=0, scaleX=1.2, scaleY=1.2)],
              "tick": [key(0, opacity=0, scaleX=2.2, scaleY=2.2, ease="backOut"),
                       key(0.25, opacity=255, scaleX=1.0, scaleY=1.0), key(0.6, opacity=255)]}
    return single_armature("animation/gouxuan", "gouxuan", pics, 120, 120, bones,
                           [movement("gouxuan", 0.6, tracks)])


def collect_burst():
    """"NewAnimation3": a burst of the collected currency before it flies to its counter."""
    from tfpic.art import hud
    f = "reward3/"
    pics = [hud.gem_icon(f + "diamond.png", 120, 104), hud.coin_icon(f + "gold.png", 112),
            _rays(f + "rays.png", 360, P.GOLD), _spark(f + "spark.png", 64)]

    def tracks(frame):
        return {"rays": [key(0, opacity=0, scaleX=0.3, scaleY=0.3, ease="out"),
                         key(0.3, opacity=255, scaleX=1, scaleY=1, rotation=30), key(1.0, opacity=0, rotation=90)],
                "icon": [key(0, frame=frame, opacity=0, scaleX=0.2, scaleY=0.2, ease="backOut"),
                         key(0.35, opacity=255, scaleX=1.1, scaleY=1.1), key(1.0, scaleX=1, scaleY=1)],
                "spark": [key(0, opacity=0), key(0.2, opacity=255, scaleX=0.4, scaleY=0.4, ease="out"),
                          key(0.8, opacity=0, scaleX=2.2, scaleY=2.2, rotation=90)]}
    bones = [bone("rays", f + "rays.png", 180, 180, 0, opacity=0, blend="additive"),
             bone("icon", f + "gold.png", 180, 180, 1, opacity=0),
             bone("spark", f + "spark.png", 180, 180, 2, opacity=0, blend="additive")]
    return single_armature("animation/reward", "NewAnimation3", pics, 360, 360, bones,
                           [movement("Animation2_zuanshi", 1.0, tracks(f + "diamond.png")),
                         movement("Animation1", 1.0, tracks(f + "gold.png"))])


def box_open():
    """"baoxiang": a wooden, silver or red chest that shakes, bursts open and shines."""
    from tfpic.art import menus
    f = "baoxiang/"
    kinds = [("muxiang", "#b07a4a"), ("yinxiang", "#8a93b8"), ("hongxiang", P.ROSE)]
    pics = [menus.chest(f + "%s.png" % n, col, (192, 168)) for n, col in kinds]
    pics += [menus.open_chest(f + "%s_open.png" % n, col, (192, 168)) for n, col in kinds]
    pics += [_rays(f + "rays.png", 420, P.GOLD), _glow(f + "glow.png", 200, P.GOLD)]
    bones = [bone("rays", f + "rays.png", 210, 230, 0, opacity=0, blend="additive"),
             bone("chest", "", 210, 180, 1), bone("glow", f + "glow.png", 210, 220, 2, opacity=0, blend="additive")]
    movements = []
    for n, _ in kinds:
        shake = [key(0, frame=f + "%s.png" % n, rotation=0, scaleX=0.3, scaleY=0.3, ease="backOut"),
                 key(0.3, scaleX=1, scaleY=1, rotation=0)]
        for k in range(6):
            shake.append(key(0.4 + k * 0.08, rotation=(-8 if k % 2 else 8)))
        # the squash at 1.05 s is the burst: the lid flies open there and stays open
        shake += [key(0.9, rotation=0, scaleX=1, scaleY=1, ease="out"), key(1.05, scaleX=1.25, scaleY=0.85, ease="out"),
                  key(1.06, frame=f + "%s_open.png" % n, scaleX=1.2, scaleY=0.88, ease="backOut"),
                  key(1.2, scaleX=1, scaleY=1), key(1.6, scaleX=1, scaleY=1)]
        movements.append(movement(n, 1.6, {
            "chest": shake,
            "rays": [key(0, opacity=0), key(1.0, opacity=0, scaleX=0.4, scaleY=0.4, ease="out"),
                     key(1.3, opacity=255, scaleX=1.1, scaleY=1.1, rotation=30), key(1.6, opacity=200, rotation=50)],
            "glow": [key(0, opacity=0), key(1.0, opacity=0, ease="out"), key(1.15, opacity=255, scaleX=1.6, scaleY=1.6),
                     key(1.35, opacity=90, scaleX=1.0, scaleY=1.0), key(1.6, opacity=60)]}))
    arm = {"name": "baoxiang", "width": 420, "height": 420, "bones": bones, "movements": movements}
    return armature_group("animation/box_open", "baoxiang.ExportJson", "baoxiang", pics, [arm])


def gift_open():
    """"LIBAO": the home-page gift box bouncing, then opening in a shower of light (1.6 s)."""
    from tfpic.art import result
    f = "libao/"
    pics = [Picture(f + "gift.png", 150, 150, result.gift_box), _rays(f + "rays.png", 400, P.ROSE),
            _spark(f + "spark.png", 64)]
    bones = [bone("rays", f + "rays.png", 200, 210, 0, opacity=0, blend="additive"),
             bone("gift", f + "gift.png", 200, 170, 1), bone("spark", f + "spark.png", 200, 230, 2, opacity=0,
                                                             blend="additive")]
    tracks = {"gift": [key(0, y=170, scaleX=1, scaleY=1, ease="out"), key(0.2, y=200, scaleX=0.95, scaleY=1.05, ease="in"),
                       key(0.4, y=170, scaleX=1.1, scaleY=0.9, ease="out"), key(0.6, y=200, scaleX=0.95, scaleY=1.05,
                                                                                ease="in"),
                       key(0.8, y=170, scaleX=1.1, scaleY=0.9), key(1.0, scaleX=1, scaleY=1, ease="out"),
                       key(1.3, scaleX=1.3, scaleY=1.3, opacity=255), key(1.6, scaleX=1.5, scaleY=1.5, opacity=0)],
              "rays": [key(0, opacity=0), key(1.0, opacity=0, scaleX=0.3, scaleY=0.3, ease="out"),
                       key(1.3, opacity=255, scaleX=1, scaleY=1, rotation=40), key(1.6, opacity=0, rotation=70)],
              "spark": [key(0, opacity=0), key(1.05, opacity=0, scaleX=0.3, scaleY=0.3, ease="out"),
                        key(1.3, opacity=255, scaleX=2, scaleY=2, rotation=45), key(1.6, opacity=0, rotation=90)]}
    arm = {"name": "LIBAO", "width": 400, "height": 420, "bones": bones, "movements": [movement("libao", 1.6, tracks)]}
    return armature_group("animation/gift", "LIBAO.ExportJson", "LIBAO", pics, [arm])


def armature_groups():
    return [collect_burst(), box_open(), gift_open(), check_mark(), tap_glow(), praise_perfect(), praise_very_good(), over_star(), fade_intro(), fade_light_run(),
            fade_city_lights(), fade_ball_pulse(), fade_reveal(), fade_tile_burst()]
