"""The game's song formats, read exactly the way the game reads them.

This module mirrors the game's own readers so that the song tools and the song checker see a song the
way the play field will: the note-name table, the one-token-per-tile notation and its writer, the song
file, the tile sequencer with its half-tile join, the counting rule behind the catalogue's tile count
and full score, the catalogue's CSV reader (with its traps) and the Base64 form of an encoded song.
"""

import base64
import json
import math

# The 90 note names; a name's place is its note index. 0-87 are the 88 piano keys from the lowest A
# (MIDI note 21 + index); 88 and 89 are the two silent names.
_OCTAVE = ["c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"]


def _build_names():
    names = ["A-2", "#A-2", "B-2"]
    names += [n.upper() + "-1" if not n.startswith("#") else "#" + n[1:].upper() + "-1" for n in _OCTAVE]
    names += [n.upper() + "-0" if not n.startswith("#") else "#" + n[1:].upper() + "-0" for n in _OCTAVE]
    names += list(_OCTAVE)
    for suffix in ("1", "2", "3", "4"):
        names += [n + suffix for n in _OCTAVE]
    names += ["c5", "empty", "mute"]
    return names


NOTE_NAMES = _build_names()
NOTE_INDEX = {name: i for i, name in enumerate(NOTE_NAMES)}
PITCHED = set(NOTE_NAMES[:88])
SILENT = ("empty", "mute")

DURATION_LETTERS = {"G": 256, "H": 128, "I": 64, "J": 32, "K": 16, "L": 8, "M": 4, "N": 2, "O": 1}


def name_for_midi(midi):
    """The game's note name of a MIDI note, or None outside the 88 keys."""
    index = midi - 21
    if 0 <= index < 88:
        return NOTE_NAMES[index]
    return None


def duration_by_char(text):
    """Sum of the letter values of a duration text; other characters add nothing."""
    return sum(DURATION_LETTERS.get(ch, 0) for ch in text)


def duration_str(units):
    """Duration letters of a number of units: one G per 256, then the binary expansion from H down."""
    if units <= 0:
        return ""
    out = "G" * (units // 256)
    rest = units % 256
    for letter, value in (("H", 128), ("I", 64), ("J", 32), ("K", 16), ("L", 8), ("M", 4), ("N", 2), ("O", 1)):
        if rest >= value:
            out += letter
            rest %= value
    return out


class Note:
    """One tile's worth of notes, as the game's note record holds it."""

    def __init__(self):
        self.play_time = 0.0
        self.length = 0.0
        self.beats = 0
        self.token = ""
        self.tile_index = 0
        self.tile_length = 0.0
        self.is_empty = False
        self.is_gliding = False
        self.names = []
        self.period = None

    @staticmethod
    def parse(token):
        """Parses a token character by character, exactly as the game does."""
        note = Note()
        note.token = token
        name = ""
        dur = ""
        in_dur = False

        def close(grow):
            nonlocal name
            note.names.append("mute" if name == "O" else name)
            if grow:
                note.length += 1
            name = ""

        for ch in token:
            if ch == "(":
                continue
            if ch in "<>":
                name = ""
            elif ch in "&)":
                close(True)
            elif ch == "~":
                close(False)
                note.is_gliding = True
            elif ch == "[":
                if name:
                    close(True)
                in_dur = True
            elif ch == "]":
                note.beats = duration_by_char(dur)
                in_dur = False
            elif in_dur:
                dur += ch
            else:
                name += ch
        note.is_empty = any(n in SILENT for n in note.names)
        return note

    @staticmethod
    def empty(beats):
        note = Note()
        note.beats = beats
        note.is_empty = True
        return note

    def copy(self):
        """The copy the sequencer puts in the merge note: both flags are dropped."""
        other = Note()
        other.beats = self.beats
        other.play_time = self.play_time
        other.length = self.length
        other.tile_length = self.tile_length
        other.tile_index = self.tile_index
        other.period = self.period
        other.token = self.token
        other.names = list(self.names)
        return other

    def to_token(self):
        if not self.names:
            return ""
        text = self.names[0] if len(self.names) == 1 else "(" + "&".join(self.names) + ")"
        return text + "[" + duration_str(self.beats) + "]"


class Period:
    def __init__(self, chapter):
        self.chapter = chapter
        self.main = []
        self.second = []
        self.cur_main = 0
        self.cur_second = 0
        self.main_beats = 0
        self.second_beats = 0


class Chapter:
    def __init__(self):
        self.bpm = 0
        self.base_beats = 0.0
        self.periods = []
        self.cur_period = 0


class SongError(Exception):
    pass


def decode_song_text(raw, encrypted):
    """The song text as the loader sees it: Base64-decoded first when song data is encoded.

    The game's decoder stops at the first character outside the alphabet (or the first "="), so a
    wrapped file decodes to a truncated text; this does the same."""
    if not encrypted:
        return raw
    alphabet = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    good = ""
    for ch in raw:
        if ch not in alphabet:
            break
        good += ch
    usable = len(good) - len(good) % 4
    tail = good[usable:]
    if len(tail) >= 2:
        tail += "=" * (4 - len(tail))
    else:
        tail = ""
    return base64.b64decode(good[:usable] + tail).decode("utf-8")


def encode_song_text(text):
    """Base64 of the song text on one line, the form the loader decodes."""
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def split_track(text):
    """The track text cut at "," with empty pieces skipped."""
    return [piece for piece in text.split(",") if piece != ""]


class Song:
    """A loaded song with the sequencer's cursors."""

    def __init__(self, data, tempo):
        if not isinstance(data, dict):
            raise SongError("root is not an object")
        if tempo <= 0:
            raise SongError("tempo %r is not positive" % tempo)
        self.tempo = float(tempo)
        self.chapters = []
        self.cur_chapter = 0
        self.finished = False
        chapters = data.get("chapters")
        if not isinstance(chapters, list):
            raise SongError('no "chapters" array')
        for ci, cdata in enumerate(chapters):
            if not isinstance(cdata, dict):
                raise SongError("chapter %d is not an object" % ci)
            chapter = Chapter()
            bpm = cdata.get("bpm", 0)
            chapter.bpm = bpm if isinstance(bpm, int) and not isinstance(bpm, bool) else 0
            base = cdata.get("baseBeats", 0)
            if isinstance(base, bool) or not isinstance(base, (int, float)) or base <= 0:
                raise SongError('chapter %d: "baseBeats" %r is not a positive number' % (ci, base))
            chapter.base_beats = float(base)
            periods = cdata.get("periods")
            if not isinstance(periods, list):
                periods = []
            for pi, pdata in enumerate(periods):
                if not isinstance(pdata, dict):
                    raise SongError("chapter %d period %d is not an object" % (ci, pi))
                period = Period(chapter)
                for key in ("main", "second"):
                    if not isinstance(pdata.get(key), str):
                        raise SongError('chapter %d period %d: "%s" is not a string' % (ci, pi, key))
                for i, token in enumerate(split_track(pdata["main"])):
                    note = self._note(token, chapter, period)
                    note.tile_index = i
                    period.main.append(note)
                for token in split_track(pdata["second"]):
                    period.second.append(self._note(token, chapter, period))
                chapter.periods.append(period)
            self.chapters.append(chapter)

    def _note(self, token, chapter, period):
        note = Note.parse(token)
        note.period = period
        note.play_time = max(0.0, note.beats * 60.0 / (self.tempo * chapter.base_beats))
        note.tile_length = 2.0 * note.beats / chapter.base_beats
        return note

    def reset(self):
        self.finished = False
        self.cur_chapter = 0
        for chapter in self.chapters:
            chapter.cur_period = 0
            for period in chapter.periods:
                period.cur_main = period.cur_second = 0
                period.main_beats = period.second_beats = 0

    def next_tile(self, join=True):
        """One call of the sequencer: (main note, accompaniment list, merge note) or None."""
        if self.finished:
            return None
        if self.cur_chapter >= len(self.chapters):
            return None
        chapter = self.chapters[self.cur_chapter]
        if chapter.cur_period >= len(chapter.periods):
            return None
        period = chapter.periods[chapter.cur_period]
        if period.cur_main >= len(period.main):
            return None
        note = period.main[period.cur_main]
        merge = Note()
        acc = []
        span = note.beats
        if (join and note.tile_length < 1 and period.cur_main < len(period.main) - 1
                and period.main[period.cur_main + 1].tile_length < 1):
            merge = period.main[period.cur_main + 1].copy()
            period.cur_main += 1
            span += merge.beats
        if period.second_beats > period.main_beats:
            h = min(span, period.second_beats - period.main_beats)
            rest = Note.empty(h)
            if span:
                rest.play_time = note.play_time * h / span
                rest.tile_length = note.tile_length * h / span
            acc.append(rest)
        while period.cur_second < len(period.second) and period.second_beats < period.main_beats + span:
            second = period.second[period.cur_second]
            acc.append(second)
            period.cur_second += 1
            period.second_beats += second.beats
        period.main_beats += span
        period.cur_main += 1
        if period.cur_main >= len(period.main):
            period.cur_main = 0
            period.cur_second = 0
            chapter.cur_period += 1
            if chapter.cur_period >= len(chapter.periods):
                chapter.cur_period = 0
                self.cur_chapter += 1
                if self.cur_chapter >= len(self.chapters):
                    self.finished = True
        return note, acc, merge

    def tiles(self):
        """Every tile of one pass, from the start."""
        self.reset()
        out = []
        while True:
            tile = self.next_tile()
            if tile is None:
                break
            out.append(tile)
        return out


def count_tiles(song):
    """(tiles, full score, play time) of one pass, counted the way the catalogue's numbers are made.

    A call whose main note and accompaniment are all silent makes no tile. A tile up to one row scores
    1, a longer one its rows rounded up plus 1; a half-tile pair counts two tiles and scores 2."""
    tiles = score = 0
    play_time = 0.0
    for note, acc, merge in song.tiles():
        play_time += note.play_time
        if note.is_empty and all(a.is_empty for a in acc):
            continue
        count = 1
        points = 1 if note.tile_length <= 1 else math.ceil(note.tile_length) + 1
        if note.tile_length < 1 and merge.beats >= 1 and 0 < merge.tile_length < 1:
            points += 1
            count += 1
        tiles += count
        score += points
    return tiles, score, play_time


# The game refuses JSON nested deeper than this (kMaxJsonDepth); the checker holds songs to the same bound.
MAX_JSON_DEPTH = 64


def json_depth(text, stop_above=MAX_JSON_DEPTH):
    """The deepest nesting of arrays and objects, counting brackets outside strings as the game does."""
    depth = deepest = 0
    in_string = escaped = False
    for c in text:
        if in_string:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in "[{":
            depth += 1
            if depth > deepest:
                deepest = depth
                if deepest > stop_above:
                    return deepest
        elif c in "]}" and depth > 0:
            depth -= 1
    return deepest


def load_song_file(path, tempo, encrypted=False):
    with open(path, "r", encoding="utf-8", newline="") as f:
        raw = f.read()
    text = decode_song_text(raw, encrypted)
    if json_depth(text) > MAX_JSON_DEPTH:
        raise SongError("JSON nested deeper than %d levels" % MAX_JSON_DEPTH)
    try:
        data = json.loads(text)
    except (ValueError, RecursionError) as e:
        raise SongError("not JSON: %s" % e)
    return Song(data, tempo), data


# ---- the catalogue's CSV reader ----

def csv_rows(data):
    """Rows of a CSV text, cut the way the game's reader cuts them.

    Lines end at LF; empty lines vanish and text after the last LF is lost. One CR before the LF is
    dropped. A field starting with a double quote runs to the next double quote (no escaping)."""
    rows = []
    lines = data.split("\n")
    for line in lines[:-1]:
        if line == "":
            continue
        rows.append(csv_fields(line))
    return rows


def csv_fields(line):
    if line.endswith("\r"):
        line = line[:-1]
    fields = []
    pos = 0
    if line == "":
        return fields
    while True:
        if pos < len(line) and line[pos] == '"':
            close = line.find('"', pos + 1)
            if close < 0:
                fields.append(line[pos + 1:])
                return fields
            fields.append(line[pos + 1:close])
            comma = line.find(",", close + 1)
            if comma < 0:
                return fields
            pos = comma + 1
        else:
            comma = line.find(",", pos)
            if comma < 0:
                fields.append(line[pos:])
                return fields
            fields.append(line[pos:comma])
            pos = comma + 1
        if pos == len(line):
            fields.append("")
            return fields


def atoi(text):
    """Leading sign and digits; anything else gives 0 (the reader's integer rule)."""
    i = 0
    if i < len(text) and text[i] in "+-":
        i += 1
    j = i
    while j < len(text) and text[j].isdigit():
        j += 1
    if j == i:
        return 0
    return int(text[:j])


def atof(text):
    i = 0
    if i < len(text) and text[i] in "+-":
        i += 1
    while i < len(text) and (text[i].isdigit() or text[i] == "."):
        i += 1
    try:
        return float(text[:i])
    except ValueError:
        return 0.0


CATALOGUE_HEADER = "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new"
NAME_HEADER = "id,label,EN,CN,TW,RU,DE,KR,JP,FR,AR,ES,IT,PT,VN"
NAME_LANGS = ["en", "cn", "tw", "ru", "de", "kr", "jp", "fr", "ar", "es", "it", "pt", "vn"]

# Songs whose unlock value comes from the fixed price table instead of the catalogue.
SPECIAL_PRICES = {323: 0, 300: 350, 3: 250, 78: 10, 44: 450, 29: 20, 33: 450, 90: 450, 105: 30}
