"""Little General MIDI scores of the game's effect sounds, one per file the game plays.

A score is a dict: "parts" maps a channel to (GM program, [notes]); a note is
(start beat, length in beats, pitch, velocity), a pitch being a MIDI number or a name such as
"C5" or "F#3" (C4 = 60); "bpm" sets the beat. Channel 9 is the General MIDI drum kit, whose
pitches pick the instrument. "tail" is the ring-out after the last note (seconds), "fade" the
length of the closing fade, "reverb" turns the room on or off, "loudness" overrides the target.
"""

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(p):
    if isinstance(p, int):
        return p
    step = _STEPS[p[0]]
    rest = p[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def expand(score):
    """(notes in seconds, {channel: program}) for tfsound's MIDI writer."""
    beat = 60.0 / score.get("bpm", 120)
    notes, programs = [], {}
    for ch, (program, part) in score["parts"].items():
        programs[ch] = program
        for start, length, p, vel in part:
            notes.append((start * beat, length * beat, ch, pitch(p), vel))
    notes.sort()
    return notes, programs


def chord(start, length, pitches, vel):
    return [(start, length, p, vel) for p in pitches]


def run_of(start, step, length, pitches, vel, accent=0):
    """One note after another, step beats apart; the last one gets the accent on top."""
    out = []
    for i, p in enumerate(pitches):
        out.append((start + i * step, length, p, min(127, vel + (accent if i == len(pitches) - 1 else 0))))
    return out


# General MIDI programs (0-based) and drum keys used below.
PIANO, CELESTA, GLOCK, MUSIC_BOX, VIBES, TUBULAR = 0, 8, 9, 10, 11, 14
HARP, STRINGS, TIMPANI, TRUMPET, TROMBONE, HORN, BRASS = 46, 48, 47, 56, 57, 60, 61
SQUARE, NEW_AGE, CRYSTAL, TINKLE = 80, 88, 98, 112
DRUMS = 9
HI_WOOD, LO_WOOD, CLAVES, TRIANGLE, TRIANGLE_MUTE, SHAKER = 76, 77, 75, 81, 80, 82
CRASH, SPLASH, RIDE_BELL, SNARE, KICK, TAMBOURINE = 49, 55, 53, 38, 36, 54


def _coin(start, low, high, vel):
    # The classic two-step coin: a short low blip jumping a fourth up into a ringing tone.
    return [(start, 0.12, low, vel), (start + 0.12, 0.7, high, vel)]


EFFECTS = {
    # Wrong tap: a hard, dissonant cluster low on the piano, damped quickly.
    "audio/error_piano.mp3": {
        "bpm": 120, "tail": 0.35, "fade": 0.12, "loudness": -15.0,
        "parts": {0: (PIANO, chord(0, 0.9, ["B1", "C2", "F#2", "G2", "C#3"], 118))},
    },
    # Daily sign-in: a bright rising chime.
    "audio/sign_in.mp3": {
        "bpm": 120, "tail": 0.8,
        "parts": {
            0: (CELESTA, run_of(0, 0.14, 1.2, ["C6", "E6", "G6", "C7"], 96, accent=10)),
            1: (GLOCK, [(0.42, 1.4, "C7", 80), (0.42, 1.4, "G6", 60)]),
            DRUMS: (0, [(0.42, 0.5, TRIANGLE, 70)]),
        },
    },
    # A song opens: a harp sweep up into a shimmering major chord.
    "audio/unlock_song.mp3": {
        "bpm": 120, "tail": 1.0,
        "parts": {
            0: (HARP, run_of(0, 0.06, 1.2, ["C4", "E4", "G4", "C5", "E5", "G5", "C6"], 84)),
            1: (VIBES, chord(0.45, 1.6, ["C5", "E5", "G5", "C6"], 92)),
            2: (GLOCK, [(0.45, 1.4, "E6", 84), (0.7, 1.2, "G6", 76), (0.95, 1.2, "C7", 72)]),
            DRUMS: (0, [(0.45, 1.0, TRIANGLE, 64)]),
        },
    },
    # The bonus round starts: a short brass fanfare over a snare pickup and a crash.
    "audio/bouns_time.mp3": {
        "bpm": 150, "tail": 0.8,
        "parts": {
            0: (BRASS, [(0, 0.33, "G4", 104), (0.33, 0.33, "G4", 100), (0.66, 0.33, "G4", 104),
                        (1.0, 1.6, "C5", 116)] + chord(1.0, 1.6, ["E5", "G5"], 108)),
            1: (TRUMPET, [(1.0, 1.6, "C6", 100)]),
            DRUMS: (0, [(0, 0.2, SNARE, 80), (0.33, 0.2, SNARE, 84), (0.66, 0.2, SNARE, 92),
                        (1.0, 1.0, CRASH, 100), (1.0, 0.3, KICK, 110)]),
        },
    },
    # A reward of diamonds: two crystal pings and a triangle.
    "audio/bonus_diamond.mp3": {
        "bpm": 120, "tail": 0.7,
        "parts": {
            0: (GLOCK, [(0, 0.8, "E6", 100), (0.16, 1.0, "B6", 104)]),
            1: (CELESTA, [(0, 0.8, "E7", 70), (0.16, 1.0, "B7", 70)]),
            DRUMS: (0, [(0.16, 0.6, TRIANGLE, 76)]),
        },
    },
    # A reward of gold: one coin.
    "audio/bonus_gold.mp3": {
        "bpm": 120, "tail": 0.4, "reverb": True,
        "parts": {
            0: (SQUARE, _coin(0, "B5", "E6", 100)),
            1: (GLOCK, [(0.12, 0.8, "E7", 72)]),
        },
    },
    # Diamonds flying to the counter: a glittering run up and back.
    "audio/collect_diamonds.mp3": {
        "bpm": 120, "tail": 0.7,
        "parts": {
            0: (GLOCK, run_of(0, 0.09, 0.5, ["E6", "G#6", "B6", "E7", "B6", "E7", "G#7", "B7"], 88, accent=12)),
            1: (CELESTA, run_of(0.045, 0.09, 0.4, ["B5", "E6", "G#6", "B6", "G#6", "B6", "E7", "G#7"], 60)),
            DRUMS: (0, [(0, 0.3, SHAKER, 60), (0.36, 0.3, SHAKER, 60), (0.72, 0.8, TRIANGLE, 70)]),
        },
    },
    # Gold coins pouring in: a string of coins with a jingle under them.
    "audio/collect_golds.mp3": {
        "bpm": 120, "tail": 0.5,
        "parts": {
            0: (SQUARE, _coin(0, "B5", "E6", 92)[:1] + [(0.12, 0.18, "E6", 92)]
                + _coin(0.3, "C6", "F6", 88)[:1] + [(0.42, 0.18, "F6", 88)]
                + _coin(0.6, "D6", "G6", 92)[:1] + [(0.72, 0.18, "G6", 92)]
                + _coin(0.9, "E6", "A6", 96)),
            DRUMS: (0, [(0, 1.4, TAMBOURINE, 56), (0.6, 0.3, TAMBOURINE, 50)]),
        },
    },
    # A run ends with a reward: a quick rise into a warm major chord.
    "audio/game_over.mp3": {
        "bpm": 132, "tail": 1.1,
        "parts": {
            0: (PIANO, run_of(0, 0.25, 0.3, ["G4", "C5", "E5"], 92)
                + chord(0.75, 2.5, ["C4", "G4", "C5", "E5", "G5"], 100)),
            1: (STRINGS, chord(0.75, 2.5, ["C3", "G3", "E4"], 84)),
            2: (GLOCK, [(0.75, 1.6, "G6", 70)]),
        },
    },
    # A run ends without a reward: the falling "wah wah wah waah" of a trombone.
    "audio/game_over_fail.mp3": {
        "bpm": 100, "tail": 0.6,
        "parts": {
            0: (TROMBONE, [(0, 0.55, "G3", 100), (0.6, 0.55, "F#3", 98), (1.2, 0.55, "F3", 98),
                           (1.8, 2.2, "E3", 102)]),
            1: (PIANO, chord(1.8, 2.0, ["E2", "B2"], 70)),
        },
    },
    # A gift box opens: a pop, then a sparkle climbing out of it.
    "audio/gift_open.mp3": {
        "bpm": 120, "tail": 0.8,
        "parts": {
            0: (CELESTA, run_of(0.12, 0.08, 0.6, ["G5", "C6", "E6", "G6", "C7"], 86, accent=10)),
            1: (TINKLE, [(0.5, 1.2, "C6", 70)]),
            DRUMS: (0, [(0, 0.2, CLAVES, 104), (0.02, 0.2, KICK, 96), (0.5, 0.8, SPLASH, 60)]),
        },
    },
    # The gift's contents are shown: a harp sweep landing on a bell chord.
    "audio/gift_open1.mp3": {
        "bpm": 120, "tail": 1.0,
        "parts": {
            0: (HARP, run_of(0, 0.05, 1.0, ["D4", "F#4", "A4", "D5", "F#5", "A5", "D6"], 84)),
            1: (GLOCK, chord(0.35, 1.6, ["D6", "F#6", "A6"], 86)),
            2: (MUSIC_BOX, [(0.35, 1.6, "D7", 70)]),
            DRUMS: (0, [(0.35, 1.0, TRIANGLE, 72)]),
        },
    },
    # Level up: a brass call climbing an octave with a timpani roll under it.
    "audio/leveup.mp3": {
        "bpm": 140, "tail": 1.0,
        "parts": {
            0: (BRASS, run_of(0, 0.33, 0.34, ["C5", "E5", "G5"], 100) + chord(1.0, 2.0, ["C5", "E5", "G5", "C6"], 114)),
            1: (STRINGS, chord(1.0, 2.0, ["C3", "G3", "C4"], 90)),
            2: (TIMPANI, [(0.0, 0.2, "C3", 80), (0.66, 0.12, "G2", 76), (0.83, 0.12, "G2", 84), (1.0, 1.5, "C3", 110)]),
            DRUMS: (0, [(1.0, 1.5, CRASH, 96)]),
        },
    },
    # A medal is won: a bell tolls over a horn chord.
    "audio/medal_reward.mp3": {
        "bpm": 120, "tail": 1.3,
        "parts": {
            0: (HORN, chord(0, 2.4, ["C4", "G4", "C5", "E5"], 96)),
            1: (TUBULAR, [(0, 2.0, "G5", 104), (0.5, 2.0, "C6", 108)]),
            2: (GLOCK, [(0.5, 1.6, "E6", 76)]),
            DRUMS: (0, [(0.5, 1.2, RIDE_BELL, 60)]),
        },
    },
    # The result's stars: one, two or three pings, 0.3 s apart like the stars that appear.
    "audio/star1.mp3": {
        "bpm": 100, "tail": 0.9,
        "parts": {0: (GLOCK, [(0, 1.2, "E6", 100)]), 1: (CELESTA, [(0, 1.0, "E7", 64)])},
    },
    "audio/star2.mp3": {
        "bpm": 100, "tail": 0.9,
        "parts": {0: (GLOCK, [(0, 1.2, "E6", 96), (0.5, 1.2, "G6", 100)]),
                  1: (CELESTA, [(0, 1.0, "E7", 60), (0.5, 1.0, "G7", 64)])},
    },
    "audio/star3.mp3": {
        "bpm": 100, "tail": 1.0,
        "parts": {0: (GLOCK, [(0, 1.2, "E6", 94), (0.5, 1.2, "G6", 98), (1.0, 1.6, "C7", 106)]),
                  1: (CELESTA, [(0, 1.0, "E7", 58), (0.5, 1.0, "G7", 62), (1.0, 1.4, "C8", 70)]),
                  DRUMS: (0, [(1.0, 0.8, TRIANGLE, 70)])},
    },
    # The prize wheel moves one place: a dry wooden tick.
    "audio/turntable.mp3": {
        "bpm": 120, "tail": 0.12, "reverb": False, "fade": 0.02, "loudness": -20.0,
        "parts": {DRUMS: (0, [(0, 0.1, HI_WOOD, 110)])},
    },
    # A new skin: a soft shimmer of pad and crystal bells.
    "skin/skin.mp3": {
        "bpm": 120, "tail": 1.0,
        "parts": {
            0: (NEW_AGE, chord(0, 2.4, ["F4", "A4", "C5", "E5"], 80)),
            1: (CRYSTAL, run_of(0, 0.2, 1.2, ["C6", "E6", "A6", "C7", "E7"], 88)),
            DRUMS: (0, [(0, 1.0, TRIANGLE, 60)]),
        },
    },
}
