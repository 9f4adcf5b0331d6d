#!/usr/bin/env python3
"""Song compiler: turns the musician-friendly song sources into the game's song files and catalogue.

A source (assets-src/songs/<stem>.song) is a small text score:

    % a comment runs to the end of the line
    title: Little Star                 English name (name.cn:, name.tw:, name.ru:, ... give the others)
    id: 2
    author: Traditional
    tempo: 60                          the catalogue tempo: one row of tiles lasts 30/tempo seconds
    meter: 4/4                         default bar length, checked at every bar line
    key: C                             key signature applied to letters written without # b or n

    chapter row=4                      one row of tiles holds a quarter note here (row=8: an eighth)
    period name=A
    main:   C5 C5 G5 G5 | A5 A5 G5:2 | F5:4 F5 E5 E5 | D5 D5 C5:2
    chords: C | F C | G7 C | G7 C      accompaniment written as chord symbols, expanded by "style:"
    period same=A                      a copy of period A (transpose=N shifts it by N semitones)
    chapter row=2 same=1               chapter 1 again with another row (transpose=N works here too)

Notes are scientific pitches (C4 is middle C); ":4" is a quarter, ":8." a dotted eighth, ":2+8" a
tie of the two; a note without a duration keeps the previous one. "C4+E4+G4" is a chord, "G4~A4~B4"
a gliding run, "r" a rest. "second:" writes the accompaniment note by note instead of "chords:".

The main track must make clean rows: every tile a whole number of rows, or two half rows that the
game joins into a side-by-side pair; the compiler refuses anything that would scroll off the beat.
"""

import argparse
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import songfmt  # noqa: E402


class SourceError(Exception):
    pass


LETTER_SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Key signatures: letters raised (+1) or lowered (-1).
_SHARP_ORDER = "FCGDAEB"
_FLAT_ORDER = "BEADGCF"
_MAJOR_SHARPS = {"C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F#": 6, "C#": 7}
_MAJOR_FLATS = {"F": 1, "Bb": 2, "Eb": 3, "Ab": 4, "Db": 5, "Gb": 6, "Cb": 7}
_MINOR_SHARPS = {"A": 0, "E": 1, "B": 2, "F#": 3, "C#": 4, "G#": 5, "D#": 6, "A#": 7}
_MINOR_FLATS = {"D": 1, "G": 2, "C": 3, "F": 4, "Bb": 5, "Eb": 6, "Ab": 7}


def key_signature(key):
    key = key.strip()
    minor = key.endswith("m")
    tonic = key[:-1] if minor else key
    sharps = (_MINOR_SHARPS if minor else _MAJOR_SHARPS).get(tonic)
    flats = (_MINOR_FLATS if minor else _MAJOR_FLATS).get(tonic)
    sig = {}
    if sharps is not None:
        for letter in _SHARP_ORDER[:sharps]:
            sig[letter] = 1
    elif flats is not None:
        for letter in _FLAT_ORDER[:flats]:
            sig[letter] = -1
    else:
        raise SourceError("unknown key %r" % key)
    return sig


_PITCH_RE = re.compile(r"^([A-Ga-g])(#|b|n)?(-?\d)$")


def parse_duration(text, whole):
    """Units of a duration such as "4", "8.", "2+8" (whole note = `whole` units)."""
    total = 0
    for part in text.split("+"):
        m = re.match(r"^(1|2|4|8|16|32|64)(\.*)$", part)
        if not m:
            raise SourceError("bad duration %r" % text)
        base = whole / int(m.group(1))
        value = base
        for i in range(len(m.group(2))):
            base /= 2
            value += base
        if value != int(value):
            raise SourceError("duration %r is not a whole number of units (whole = %d)" % (text, whole))
        total += int(value)
    return total


class Event:
    """One token of a track: kind is "note", "glide" or "rest"; pitches are MIDI numbers."""

    def __init__(self, kind, pitches, units):
        self.kind = kind
        self.pitches = pitches
        self.units = units

    def transposed(self, semis):
        return Event(self.kind, [p + semis for p in self.pitches], self.units)

    def token(self):
        letters = songfmt.duration_str(self.units)
        if self.kind == "rest":
            return "empty[%s]" % letters
        names = []
        for p in self.pitches:
            name = songfmt.name_for_midi(p)
            if name is None:
                raise SourceError("MIDI note %d is outside the keyboard" % p)
            names.append(name)
        if self.kind == "glide":
            return "~".join(names) + "[%s]" % letters
        if len(names) == 1:
            return names[0] + "[%s]" % letters
        return "(" + "&".join(names) + ")[%s]" % letters


class TrackReader:
    """Reads the notes of one track, with bar-line checks and bar-scoped accidentals."""

    def __init__(self, whole, meter_units, key_sig, default_units):
        self.whole = whole
        self.meter_units = meter_units
        self.key_sig = key_sig
        self.units = default_units

    def pitch(self, text, bar_acc):
        m = _PITCH_RE.match(text)
        if not m:
            raise SourceError("bad pitch %r" % text)
        letter = m.group(1).upper()
        octave = int(m.group(3))
        acc = m.group(2)
        where = (letter, octave)
        if acc == "#":
            shift = bar_acc[where] = 1
        elif acc == "b":
            shift = bar_acc[where] = -1
        elif acc == "n":
            shift = bar_acc[where] = 0
        elif where in bar_acc:
            shift = bar_acc[where]
        else:
            shift = self.key_sig.get(letter, 0)
        return 12 * (octave + 1) + LETTER_SEMITONE[letter] + shift

    def read(self, text, what):
        """Events and bar lengths of a track text."""
        events = []
        bars = [0]
        bar_acc = {}
        for word in text.split():
            if word == "|":
                bars.append(0)
                bar_acc = {}
                continue
            body, sep, dur = word.partition(":")
            if sep:
                self.units = parse_duration(dur, self.whole)
            if body in ("r", "R"):
                ev = Event("rest", [], self.units)
            elif "~" in body:
                ev = Event("glide", [self.pitch(p, bar_acc) for p in body.split("~")], self.units)
            else:
                ev = Event("note", [self.pitch(p, bar_acc) for p in body.split("+")], self.units)
            events.append(ev)
            bars[-1] += ev.units
        return events, bars


def check_bars(bars, meter_units, what):
    """Every inner bar is full; the first (a pickup) and the last may be short, never long."""
    bars = [b for b in bars]
    if bars and bars[-1] == 0:
        bars.pop()
    for i, b in enumerate(bars):
        inner = 0 < i < len(bars) - 1
        if (inner and b != meter_units) or b > meter_units:
            raise SourceError("%s: bar %d holds %d units, the meter wants %d" % (what, i + 1, b, meter_units))


# ---- chord symbols ----

_QUALITIES = [
    ("maj7", [0, 4, 7, 11]), ("M7", [0, 4, 7, 11]), ("m7b5", [0, 3, 6, 10]), ("m7", [0, 3, 7, 10]),
    ("m6", [0, 3, 7, 9]), ("dim7", [0, 3, 6, 9]), ("dim", [0, 3, 6]), ("aug", [0, 4, 8]),
    ("sus4", [0, 5, 7]), ("sus2", [0, 2, 7]), ("m", [0, 3, 7]), ("7", [0, 4, 7, 10]), ("6", [0, 4, 7, 9]),
    ("9", [0, 4, 7, 10]), ("5", [0, 7]), ("", [0, 4, 7]),
]


def parse_chord(symbol):
    """(bass pitch class, [chord pitch classes]) of a symbol such as "G7", "F#m", "D/F#", "Bbmaj7"."""
    main, _, bass = symbol.partition("/")
    m = re.match(r"^([A-G])(#|b)?(.*)$", main)
    if not m:
        raise SourceError("bad chord %r" % symbol)
    root = (LETTER_SEMITONE[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)]) % 12
    rest = m.group(3)
    for name, intervals in _QUALITIES:
        if rest == name:
            tones = [(root + i) % 12 for i in intervals]
            break
    else:
        raise SourceError("unknown chord quality in %r" % symbol)
    if bass:
        b = re.match(r"^([A-G])(#|b)?$", bass)
        if not b:
            raise SourceError("bad bass note in %r" % symbol)
        bass_pc = (LETTER_SEMITONE[b.group(1)] + {"#": 1, "b": -1, None: 0}[b.group(2)]) % 12
    else:
        bass_pc = root
    return bass_pc, tones, root


def place(pc, low):
    """The lowest MIDI note of pitch class pc at or above low."""
    return low + (pc - low) % 12


def voicing(symbol, bass_low, chord_low):
    bass_pc, tones, root = parse_chord(symbol)
    bass = place(bass_pc, bass_low)
    chord = sorted(place(pc, chord_low) for pc in tones)
    fifth = place((root + 7) % 12, bass_low)
    if fifth - bass > 7:
        fifth -= 12
    if fifth < bass_low - 5:
        fifth += 12
    return bass, chord, fifth


def expand_chord(symbol, units, style, beat, eighth, bass_low, chord_low):
    """Accompaniment events for one chord symbol lasting `units` in the given style."""
    if symbol in ("r", "R"):
        return [Event("rest", [], units)]
    bass, chord, fifth = voicing(symbol, bass_low, chord_low)
    triad = chord

    def steps(step):
        out = []
        left = units
        while left > 0:
            out.append(min(step, left))
            left -= step
        return out

    events = []
    if style == "block":
        events.append(Event("note", [bass] + chord, units))
    elif style == "hold":
        events.append(Event("note", chord, units))
    elif style == "bass":
        events.append(Event("note", [bass], units))
    elif style == "octaves":
        events.append(Event("note", [bass - 12 if bass - 12 >= 21 else bass, bass], units))
    elif style in ("oompah", "waltz", "pulse"):
        for i, u in enumerate(steps(beat)):
            if style == "oompah":
                if i % 2 == 0:
                    events.append(Event("note", [bass if i % 4 == 0 else fifth], u))
                else:
                    events.append(Event("note", triad, u))
            elif style == "waltz":
                events.append(Event("note", [bass] if i == 0 else triad, u))
            else:
                events.append(Event("note", [bass] + triad if i == 0 else triad, u))
    elif style == "alberti":
        lo, mid, hi = triad[0], triad[1], triad[-1]
        pattern = [lo, hi, mid, hi]
        for i, u in enumerate(steps(eighth)):
            events.append(Event("note", [bass] if i == 0 else [pattern[i % 4]], u))
    elif style == "arp":
        up = [bass] + chord + chord[-2:0:-1]
        for i, u in enumerate(steps(eighth)):
            events.append(Event("note", [up[i % len(up)]], u))
    else:
        raise SourceError("unknown accompaniment style %r" % style)
    return events


def read_chords(text, reader, style, beat, eighth, bass_low, chord_low):
    events = []
    bars = [0]
    for word in text.split():
        if word == "|":
            bars.append(0)
            continue
        body, sep, dur = word.partition(":")
        if sep:
            reader.units = parse_duration(dur, reader.whole)
        events += expand_chord(body, reader.units, style, beat, eighth, bass_low, chord_low)
        bars[-1] += reader.units
    return events, bars


def midi_of(text):
    m = _PITCH_RE.match(text)
    if not m:
        raise SourceError("bad pitch %r" % text)
    shift = {"#": 1, "b": -1, "n": 0, None: 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + LETTER_SEMITONE[m.group(1).upper()] + shift


def parse_meter(text):
    m = re.match(r"^(\d+)/(\d+)$", text.strip())
    if not m:
        raise SourceError("bad meter %r" % text)
    return int(m.group(1)), int(m.group(2))


def parse_attrs(text):
    attrs = {}
    for part in text.split():
        if "=" not in part:
            raise SourceError("expected key=value, got %r" % part)
        k, v = part.split("=", 1)
        attrs[k] = v
    return attrs


class SongSource:
    def __init__(self, path):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        self.header = {}
        self.names = {}
        self.chapters = []  # list of (base_beats, [(main events, second events)])
        self.features = set()
        self._parse()

    def _parse(self):
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        chapter = None
        period = None
        named = {}
        state = {}

        def finish_period():
            nonlocal period
            if period is None:
                return
            if "copy" in period:
                src = named.get(period["copy"])
                if src is None:
                    raise SourceError("period same=%s names no earlier period" % period["copy"])
                semis = period.get("transpose", 0)
                main = [e.transposed(semis) for e in src[0]]
                second = [e.transposed(semis) for e in src[1]]
            else:
                if "chords" in period:
                    if period["second"]:
                        raise SourceError("a period takes either second: or chords:, not both")
                    reader = TrackReader(chapter["whole"], chapter["meter_units"], chapter["key"], chapter["row"])
                    events, bars = read_chords(" ".join(period["chords"]), reader,
                                               period.get("style", chapter["style"]), chapter["beat"],
                                               chapter["whole"] // 8, chapter["bass_low"], chapter["chord_low"])
                    period["second"], period["second_bars"] = events, bars
                main, second = period["main"], period["second"]
                check_bars(period["main_bars"], chapter["meter_units"], "main")
                check_bars(period["second_bars"], chapter["meter_units"], "accompaniment")
            if not main:
                raise SourceError("a period without main notes")
            mt = sum(e.units for e in main)
            st = sum(e.units for e in second)
            if mt != st:
                raise SourceError("period %d of chapter %d: main lasts %d units, accompaniment %d"
                                  % (len(chapter["periods"]) + 1, len(self.chapters) + 1, mt, st))
            if "name" in period:
                named[period["name"]] = (main, second)
            chapter["periods"].append((main, second))
            period = None

        def finish_chapter():
            nonlocal chapter
            finish_period()
            if chapter is None:
                return
            if not chapter["periods"]:
                raise SourceError("chapter %d has no periods" % (len(self.chapters) + 1))
            self.chapters.append(chapter)
            chapter = None

        for lineno, raw in enumerate(lines, 1):
            line = raw.split("%", 1)[0].strip()
            if not line:
                continue
            try:
                word, _, rest = line.partition(" ")
                if word == "chapter":
                    finish_chapter()
                    attrs = parse_attrs(rest)
                    whole = int(self.header.get("whole", "64"))
                    meter = parse_meter(attrs.get("meter", self.header.get("meter", "4/4")))
                    row = parse_duration(attrs.get("row", "4"), whole)
                    chapter = {
                        "whole": whole,
                        "row": row,
                        "base": 2 * row,
                        "meter_units": meter[0] * whole // meter[1],
                        "beat": whole // meter[1] * (3 if meter[1] == 8 and meter[0] % 3 == 0 else 1),
                        "key": key_signature(attrs.get("key", self.header.get("key", "C"))),
                        "style": attrs.get("style", self.header.get("style", "block")),
                        "bass_low": midi_of(attrs.get("basslow", self.header.get("basslow", "E2"))),
                        "chord_low": midi_of(attrs.get("chordlow", self.header.get("chordlow", "G3"))),
                        "periods": [],
                    }
                    if "same" in attrs:
                        src = int(attrs["same"]) - 1
                        if not 0 <= src < len(self.chapters):
                            raise SourceError("chapter same=%s names no earlier chapter" % attrs["same"])
                        semis = int(attrs.get("transpose", "0"))
                        chapter["periods"] = [([e.transposed(semis) for e in m], [e.transposed(semis) for e in s])
                                              for m, s in self.chapters[src]["periods"]]
                    continue
                if word == "period":
                    if chapter is None:
                        raise SourceError("period outside a chapter")
                    finish_period()
                    attrs = parse_attrs(rest)
                    period = {"main": [], "second": [], "main_bars": [], "second_bars": []}
                    if "name" in attrs:
                        period["name"] = attrs["name"]
                    if "same" in attrs:
                        period["copy"] = attrs["same"]
                        period["transpose"] = int(attrs.get("transpose", "0"))
                    state = {"main": None, "second": None}
                    continue
                key, sep, value = line.partition(":")
                if not sep:
                    raise SourceError("cannot read %r" % line)
                key = key.strip()
                value = value.strip()
                if key == "style" and chapter is None:
                    self.header[key] = value
                    continue
                if key in ("main", "second", "chords", "style"):
                    if period is None or "copy" in period:
                        raise SourceError("%s: outside a period of its own" % key)
                    if key == "style":
                        period["style"] = value
                        continue
                    if key == "chords":
                        period.setdefault("chords", []).append(value)
                        continue
                    track = "main" if key == "main" else "second"
                    if state[track] is None:
                        state[track] = TrackReader(chapter["whole"], chapter["meter_units"], chapter["key"],
                                                   chapter["row"])
                    reader = state[track]
                    events, bars = reader.read(value, key)
                    period[track] += events
                    bar_key = track + "_bars"
                    if period[bar_key]:
                        period[bar_key][-1] += bars[0]
                        period[bar_key] += bars[1:]
                    else:
                        period[bar_key] = bars
                    continue
                if chapter is not None:
                    raise SourceError("header line %r after the first chapter" % key)
                if key.startswith("name."):
                    lang = key[5:]
                    if lang not in songfmt.NAME_LANGS:
                        raise SourceError("unknown name language %r" % lang)
                    self.names[lang] = value
                else:
                    self.header[key] = value
            except SourceError as e:
                raise SourceError("%s:%d: %s" % (self.path, lineno, e))
        try:
            finish_chapter()
        except SourceError as e:
            raise SourceError("%s: %s" % (self.path, e))
        for required in ("title", "id", "tempo"):
            if required not in self.header:
                raise SourceError("%s: missing %s:" % (self.path, required))
        self.names["en"] = self.header["title"]
        for lang, name in self.names.items():
            if '"' in name or "\n" in name or name != name.strip():
                raise SourceError("%s: name.%s cannot be stored in the name table" % (self.path, lang))
        self.id = int(self.header["id"])
        self.tempo = float(self.header["tempo"])
        if self.id <= 0 or self.tempo <= 0:
            raise SourceError("%s: id and tempo must be positive" % self.path)
        self.file = self.stem + ".json"
        self._check_rows()

    def _check_rows(self):
        """Refuses main tracks whose tiles would not fall on the row grid."""
        for ci, chapter in enumerate(self.chapters, 1):
            row = chapter["row"]
            for pi, (main, _) in enumerate(chapter["periods"], 1):
                i = 0
                pos = 0
                while i < len(main):
                    ev = main[i]
                    where = "chapter %d period %d tile at %s rows" % (ci, pi, pos / row)
                    if ev.units < row:
                        if ev.kind == "rest":
                            raise SourceError("%s: %s: a rest shorter than a row" % (self.path, where))
                        nxt = main[i + 1] if i + 1 < len(main) else None
                        if nxt is None or nxt.units >= row or ev.units + nxt.units != row or nxt.kind == "rest":
                            raise SourceError("%s: %s: a short note must pair with the next into one row"
                                              % (self.path, where))
                        self.features.add("pairs")
                        pos += ev.units + nxt.units
                        for e in (ev, nxt):
                            if len(e.pitches) > 1:
                                self.features.add("chords")
                            if e.kind == "glide":
                                self.features.add("glides")
                        i += 2
                        continue
                    if ev.units % row:
                        raise SourceError("%s: %s: %d units is not a whole number of rows (%d)"
                                          % (self.path, where, ev.units, row))
                    if ev.units > row and ev.kind != "rest":
                        self.features.add("long")
                    if ev.kind == "rest":
                        self.features.add("rests")
                    if ev.kind == "glide":
                        self.features.add("glides")
                    if len(ev.pitches) > 1:
                        self.features.add("chords")
                    pos += ev.units
                    i += 1
        if len({c["base"] for c in self.chapters}) > 1:
            self.features.add("baseBeats")

    def to_json(self):
        tempo = int(self.tempo)
        chapters = []
        for chapter in self.chapters:
            base = chapter["base"]
            periods = [{"main": ",".join(e.token() for e in main), "second": ",".join(e.token() for e in second)}
                       for main, second in chapter["periods"]]
            n = int(128 / base)
            chapters.append({"bpm": tempo, "beats": "%d/%d" % (n, n), "baseBeats": base, "periods": periods})
        doc = {"id": self.id, "name": self.header["title"], "author": self.header.get("author", ""),
               "chapters": chapters}
        return json.dumps(doc, ensure_ascii=False, separators=(",", ":"))


class CatalogueRow:
    FIELDS = ("stem", "unlock_type", "unlock_val", "icon", "hard", "mall", "new")

    def __init__(self, parts, where):
        if len(parts) != len(self.FIELDS):
            raise SourceError("%s: expected %d fields" % (where, len(self.FIELDS)))
        self.stem = parts[0]
        try:
            self.unlock_type, self.unlock_val, self.icon, self.hard, self.mall, self.new = map(int, parts[1:])
        except ValueError:
            raise SourceError("%s: numbers expected" % where)


def read_catalogue(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split("%", 1)[0].strip()
            if line:
                rows.append(CatalogueRow(line.split(), "%s:%d" % (path, lineno)))
    return rows


def csv_cell(text):
    if "," in text:
        return '"' + text + '"'
    return text


def write_atomic(path, text, mode="w"):
    """Writes through a temporary file renamed on success, so a failed run leaves the old file."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path) or ".", prefix=".tmp-")
    # mkstemp makes the file 0600; built assets are read by every user, as any file made under the umask.
    umask = os.umask(0)
    os.umask(umask)
    os.fchmod(fd, 0o666 & ~umask)
    with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(tmp, path)


def build(src_dir, catalogue_path, out_dir, encode_all=False, listing=None):
    rows = read_catalogue(catalogue_path)
    sources = {}
    for row in rows:
        if row.stem in sources:
            raise SourceError("%s listed twice in the catalogue" % row.stem)
        sources[row.stem] = SongSource(os.path.join(src_dir, row.stem + ".song"))
    unused = sorted(set(os.path.splitext(f)[0] for f in os.listdir(src_dir) if f.endswith(".song")) - set(sources))
    if unused:
        raise SourceError("song sources missing from the catalogue: %s" % ", ".join(unused))
    ids = {}
    for src in sources.values():
        if src.id in ids:
            raise SourceError("id %d used by %s and %s" % (src.id, ids[src.id], src.stem))
        ids[src.id] = src.stem

    catalogue = [songfmt.CATALOGUE_HEADER]
    names = [songfmt.NAME_HEADER]
    report = []
    outputs = {}
    for index, row in enumerate(rows, 1):
        src = sources[row.stem]
        text = src.to_json()
        song = songfmt.Song(json.loads(text), src.tempo)
        tiles, score, play_time = songfmt.count_tiles(song)
        tempo = ("%d" % src.tempo) if src.tempo == int(src.tempo) else ("%g" % src.tempo)
        catalogue.append(",".join(str(v) for v in (index, src.id, src.file, row.unlock_type, row.unlock_val, tiles,
                                                   score, tempo, row.icon, row.hard, row.mall, row.new)))
        names.append(",".join([str(src.id), src.stem] + [csv_cell(src.names.get(l, "")) for l in songfmt.NAME_LANGS]))
        outputs[os.path.join(out_dir, "song", src.file)] = songfmt.encode_song_text(text) if encode_all else text
        bases = "/".join("%g" % c["base"] for c in src.chapters)
        report.append("%3d  id %3d  type %d val %3d  hard %d icon %d  tempo %5s  tiles %4d score %4d  %5.1fs  "
                      "baseBeats %-9s  %-45s  %s" % (index, src.id, row.unlock_type, row.unlock_val, row.hard,
                                                     row.icon, tempo, tiles, score, play_time, bases,
                                                     src.header["title"], " ".join(sorted(src.features))))
    outputs[os.path.join(out_dir, "data", "song_list.csv")] = "\n".join(catalogue) + "\n"
    outputs[os.path.join(out_dir, "data", "song_name.csv")] = "\n".join(names) + "\n"
    for path, text in outputs.items():
        write_atomic(path, text)
    # Song files of sources that left the catalogue would linger in the asset root; drop them.
    song_dir = os.path.join(out_dir, "song")
    for name in os.listdir(song_dir):
        path = os.path.join(song_dir, name)
        if name.endswith(".json") and path not in outputs:
            os.remove(path)
    if listing:
        write_atomic(listing, "Songs made by songc (%d)\n" % len(rows) + "\n".join(report) + "\n")
    return report


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    b = sub.add_parser("build", help="compile every song of the catalogue into an asset root")
    b.add_argument("--src", required=True, help="folder of .song sources")
    b.add_argument("--catalogue", required=True, help="catalogue order file")
    b.add_argument("--out", required=True, help="asset root to write song/ and data/ into")
    b.add_argument("--listing", help="also write a listing of what was made")
    b.add_argument("--base64", action="store_true", help="write the song files Base64-encoded")
    one = sub.add_parser("song", help="compile one source to a song file")
    one.add_argument("source")
    one.add_argument("output")
    one.add_argument("--base64", action="store_true", help="write the Base64 form")
    args = ap.parse_args(argv)
    try:
        if args.cmd == "build":
            report = build(args.src, args.catalogue, args.out, args.base64, args.listing)
            print("songc: %d songs written to %s" % (len(report), args.out))
        else:
            src = SongSource(args.source)
            text = src.to_json()
            write_atomic(args.output, songfmt.encode_song_text(text) if args.base64 else text)
    except (SourceError, songfmt.SongError, OSError) as e:
        print("songc: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
