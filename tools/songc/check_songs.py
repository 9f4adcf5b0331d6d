#!/usr/bin/env python3
"""Song checker: validates the song catalogue and every song file of an asset root.

It reads the files the way the game does (see songfmt.py) and reports every fault that the game
would trip over silently: lines the CSV reader would drop or misread, tokens that give no tile or
sound a sample that does not exist, songs that never load, and catalogue tile counts and full
scores that differ from what the sequencer hands out. With --shipped it also holds the catalogue to
the rules the game's flows lean on (trial song, song 2, level path, special songs).
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import songfmt  # noqa: E402

MAX_SONGS = 300


class Report:
    def __init__(self):
        self.errors = []

    def error(self, where, text):
        self.errors.append("%s: %s" % (where, text))


def check_lines(raw, where, report, allow_spaces):
    """Line rules of both catalogue files: every line ends with LF, no blank lines."""
    if raw == "":
        report.error(where, "empty file")
        return
    if not raw.endswith("\n"):
        report.error(where, "the last line has no line feed and would be dropped")
    for n, line in enumerate(raw.split("\n")[:-1], 1):
        if line.strip("\r") == "":
            report.error(where, "line %d is blank" % n)
        if "\r" in line:
            report.error(where, "line %d holds a carriage return" % n)
        if not allow_spaces and (" " in line or "\t" in line):
            report.error(where, "line %d holds a space, which the number reader does not skip" % n)


def check_token(token, where, report, main):
    if token != token.strip() or " " in token or "\t" in token:
        report.error(where, "token %r holds a space" % token)
    if token.count("[") != 1 or token.count("]") != 1 or not token.endswith("]"):
        report.error(where, "token %r needs exactly one [...] duration at its end" % token)
    note = songfmt.Note.parse(token)
    if not note.names:
        report.error(where, "token %r gives no note name" % token)
    for name in note.names:
        if name not in songfmt.NOTE_INDEX:
            report.error(where, "token %r names %r, which is no note" % (token, name))
    if main and note.length <= 0:
        report.error(where, "main token %r carries no closed name, so the play field stops there" % token)
    if note.beats <= 0:
        report.error(where, "token %r lasts no beat units" % token)
    return note


def check_song_file(path, tempo, encrypted, where, report):
    try:
        song, data = songfmt.load_song_file(path, tempo, encrypted)
    except (OSError, UnicodeDecodeError, ValueError) as e:
        report.error(where, "cannot read: %s" % e)
        return None
    except songfmt.SongError as e:
        report.error(where, str(e))
        return None
    if not song.chapters:
        report.error(where, "no chapters")
    for ci, chapter in enumerate(data["chapters"]):
        periods = chapter.get("periods") or []
        if not periods:
            report.error(where, "chapter %d has no periods" % ci)
        for pi, period in enumerate(periods):
            here = "%s chapter %d period %d" % (where, ci, pi)
            for key in ("main", "second"):
                text = period[key]
                if ",," in text or text.startswith(",") or text.endswith(","):
                    report.error(here, "%s track has an empty piece" % key)
                for token in songfmt.split_track(text):
                    check_token(token, here, report, key == "main")
            if not songfmt.split_track(period["main"]):
                report.error(here, "empty main track ends the song there")
    return song


def read_csv(path, where, report, allow_spaces):
    try:
        with open(path, "rb") as f:
            raw = f.read().decode("utf-8")
    except (OSError, UnicodeDecodeError) as e:
        report.error(where, "cannot read: %s" % e)
        return None
    check_lines(raw, where, report, allow_spaces)
    return songfmt.csv_rows(raw)


_INT = re.compile(r"^-?\d+$")
_NUM = re.compile(r"^\d+(\.\d+)?$")


def check_catalogue(root, report, encrypted, shipped, min_levels):
    where = "data/song_list.csv"
    rows = read_csv(os.path.join(root, "data", "song_list.csv"), where, report, allow_spaces=False)
    if rows is None:
        return []
    if not rows or len(rows[0]) != 12:
        report.error(where, "the header must name the twelve columns")
    songs = []
    seen_ids = {}
    seen_files = {}
    for r, row in enumerate(rows[1:], 1):
        here = "%s row %d" % (where, r)
        if len(row) != 12:
            report.error(here, "has %d fields, not 12" % len(row))
            continue
        for col in (0, 1, 3, 4, 5, 6, 8, 9, 10, 11):
            if not _INT.match(row[col]):
                report.error(here, "column %d %r is not an integer" % (col, row[col]))
        if not _NUM.match(row[7]):
            report.error(here, "tempo %r is not a number" % row[7])
        song = {
            "row": r, "index": songfmt.atoi(row[0]), "id": songfmt.atoi(row[1]), "file": row[2],
            "type": songfmt.atoi(row[3]), "val": songfmt.atoi(row[4]), "tiles": songfmt.atoi(row[5]),
            "score": songfmt.atoi(row[6]), "tempo": songfmt.atof(row[7]), "icon": songfmt.atoi(row[8]),
            "hard": songfmt.atoi(row[9]), "mall": songfmt.atoi(row[10]), "new": songfmt.atoi(row[11]),
        }
        if song["id"] <= 0:
            report.error(here, "id must be above 0")
        if song["id"] in seen_ids:
            report.error(here, "id %d already on row %d" % (song["id"], seen_ids[song["id"]]))
        seen_ids.setdefault(song["id"], r)
        if not song["file"]:
            report.error(here, "no file name")
        elif song["file"] in seen_files:
            report.error(here, "file %s already on row %d" % (song["file"], seen_files[song["file"]]))
        seen_files.setdefault(song["file"], r)
        if not 0 <= song["type"] <= 5:
            report.error(here, "unlock type %d is not 0-5" % song["type"])
        if not 0 <= song["icon"] <= 5:
            report.error(here, "icon type %d is not 0-5" % song["icon"])
        if not 0 <= song["hard"] <= 3:
            report.error(here, "hard type %d is not 0-3" % song["hard"])
        if song["tempo"] <= 0:
            report.error(here, "tempo must be above 0")
        songs.append(song)
        if song["file"] and song["tempo"] > 0:
            path = os.path.join(root, "song", song["file"])
            parsed = check_song_file(path, song["tempo"], encrypted, "song/%s" % song["file"], report)
            if parsed is not None:
                tiles, score, _ = songfmt.count_tiles(parsed)
                if (tiles, score) != (song["tiles"], song["score"]):
                    report.error(here, "catalogue says %d tiles / %d points, the sequencer hands out %d / %d"
                                 % (song["tiles"], song["score"], tiles, score))
    if len(songs) > MAX_SONGS:
        report.error(where, "%d songs; the game holds %d" % (len(songs), MAX_SONGS))
    if shipped:
        check_shipped(songs, report, min_levels)
    return songs


def check_shipped(songs, report, min_levels):
    where = "data/song_list.csv"
    by_id = {s["id"]: s for s in songs}
    if not songs:
        report.error(where, "no songs")
        return
    if songs[0]["tiles"] < 88:
        report.error(where, "the trial song (first row) has %d tiles; it needs 88" % songs[0]["tiles"])
    if 2 not in by_id:
        report.error(where, "song 2 (the home page's default song) is missing")
    if 91 not in by_id or by_id[91]["type"] != 5:
        report.error(where, "song 91 must exist as a level reward song (type 5)")
    for sid in sorted(songfmt.SPECIAL_PRICES):
        if sid not in by_id:
            report.error(where, "song %d (special price) is missing" % sid)
        elif by_id[sid]["type"] not in (1, 2):
            report.error(where, "song %d has a special price but is not a gold or diamond song" % sid)
        elif by_id[sid]["val"] != songfmt.SPECIAL_PRICES[sid]:
            report.error(where, "song %d: the catalogue says %d, the price table %d"
                         % (sid, by_id[sid]["val"], songfmt.SPECIAL_PRICES[sid]))
    for t, what in ((1, "gold"), (2, "diamond"), (3, "video")):
        if not any(s["type"] == t for s in songs):
            report.error(where, "no %s song" % what)
    # The level path: type-4 songs grouped by level in ascending order from 1 with no gap, at most 5
    # a level; a reward song (type 5) straight after the songs of its level.
    level = 0
    count = 0
    prev = None
    rewards = set()
    for s in songs:
        if s["type"] == 4:
            if s["val"] != level:
                if s["val"] != level + 1:
                    report.error(where, "row %d: level %d follows level %d" % (s["row"], s["val"], level))
                level = s["val"]
                count = 0
            count += 1
            if count > 5:
                report.error(where, "row %d: level %d has more than 5 songs" % (s["row"], level))
        elif s["type"] == 5:
            if prev is None or prev["type"] != 4:
                report.error(where, "row %d: reward song not right after its level's songs" % s["row"])
            elif level in rewards:
                report.error(where, "row %d: level %d has a second reward song" % (s["row"], level))
            elif count < 3:
                report.error(where, "row %d: level %d has %d songs, too few for the 7 stars its reward needs"
                             % (s["row"], level, count))
            rewards.add(level)
        prev = s
    if level < min_levels:
        report.error(where, "the level path stops at level %d" % level)
    if not any(s["type"] == 4 and s["id"] == 2 for s in songs):
        report.error(where, "song 2 should be on the level path (its themed cell lives there)")
    hards = {s["hard"] for s in songs}
    icons = {s["icon"] for s in songs}
    if hards != {0, 1, 2, 3}:
        report.error(where, "difficulties used: %s; spread them over 0-3" % sorted(hards))
    if icons != set(range(6)):
        report.error(where, "icon types used: %s; spread them over 0-5" % sorted(icons))


def check_names(root, songs, report):
    where = "data/song_name.csv"
    rows = read_csv(os.path.join(root, "data", "song_name.csv"), where, report, allow_spaces=True)
    if rows is None:
        return
    ids = {s["id"] for s in songs}
    named = set()
    for r, row in enumerate(rows[1:], 1):
        here = "%s row %d" % (where, r)
        if not row or not _INT.match(row[0]):
            report.error(here, "column 0 is not a song id")
            continue
        sid = int(row[0])
        if sid not in ids:
            report.error(here, "names song %d, which the catalogue lacks" % sid)
        if len(row) < 3 or row[2] == "":
            report.error(here, "no English name")
            continue
        for col, cell in enumerate(row[2:2 + len(songfmt.NAME_LANGS)], 2):
            if cell != cell.strip():
                report.error(here, "column %d %r has spaces at an end" % (col, cell))
        named.add(sid)
    for s in songs:
        if s["id"] not in named:
            report.error(where, "song %d has no name row" % s["id"])


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("root", help="asset root holding data/ and song/")
    ap.add_argument("--encrypted", action="store_true", help="song files are Base64-encoded")
    ap.add_argument("--shipped", action="store_true", help="also check the rules of the shipped catalogue")
    ap.add_argument("--min-levels", type=int, default=20, help="levels the level path must reach")
    args = ap.parse_args(argv)
    report = Report()
    songs = check_catalogue(args.root, report, args.encrypted, args.shipped, args.min_levels)
    check_names(args.root, songs, report)
    for line in report.errors:
        print("check_songs: " + line)
    if report.errors:
        print("check_songs: %d fault(s)" % len(report.errors))
        return 1
    print("check_songs: %d songs ok" % len(songs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
