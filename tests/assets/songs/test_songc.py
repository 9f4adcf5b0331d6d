"""Cases for the song tools: the game's notation and sequencer as mirrored in songfmt, the source
compiler's musical checks, and the checker's fault reports on small broken asset roots."""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.environ.get("TF_SONGC_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "..",
                                                                "tools", "songc")))
import check_songs  # noqa: E402
import songc  # noqa: E402
import songfmt  # noqa: E402


class NotationTest(unittest.TestCase):
    def test_name_table(self):
        self.assertEqual(len(songfmt.NOTE_NAMES), 90)
        for midi, name in ((21, "A-2"), (24, "C-1"), (36, "C-0"), (48, "c"), (60, "c1"), (69, "a1"),
                           (61, "#c1"), (108, "c5")):
            self.assertEqual(songfmt.name_for_midi(midi), name)
        self.assertEqual(songfmt.NOTE_NAMES[88:], ["empty", "mute"])
        self.assertIsNone(songfmt.name_for_midi(109))
        self.assertEqual(len({n.lower() for n in songfmt.NOTE_NAMES}), 90)

    def test_parse(self):
        cases = [
            # token, names, length, units, empty, gliding
            ("O[M]", ["mute"], 1, 4, True, False),
            ("mute[M]", ["mute"], 1, 4, True, False),
            ("(a&b)[LM]", ["a", "b"], 2, 12, False, False),
            ("a&b[LM]", ["a", "b"], 2, 12, False, False),
            ("a~b~c[L]", ["a", "b", "c"], 1, 8, False, True),
            ("c1", [], 0, 0, False, False),
            ("c1[LP]", ["c1"], 1, 8, False, False),
            ("(&c1)[L]", ["", "c1"], 2, 8, False, False),
            ("c1~[L]", ["c1"], 0, 8, False, True),
            ("x<c1[K]", ["c1"], 1, 16, False, False),
            ("(c1&empty)[K]", ["c1", "empty"], 2, 16, True, False),
            ("c1[K][K]", ["c1"], 1, 32, False, False),
        ]
        for token, names, length, units, empty, gliding in cases:
            with self.subTest(token=token):
                n = songfmt.Note.parse(token)
                self.assertEqual((n.names, n.length, n.beats, n.is_empty, n.is_gliding),
                                 (names, length, units, empty, gliding))

    def test_writer(self):
        for units, letters in ((1, "O"), (2, "N"), (3, "NO"), (12, "LM"), (260, "GM"), (511, "GHIJKLMNO"),
                               (512, "GG"), (0, ""), (-4, "")):
            self.assertEqual(songfmt.duration_str(units), letters)
        self.assertEqual(songfmt.Note.parse("(c1&e1)[KL]").to_token(), "(c1&e1)[KL]")
        self.assertEqual(songfmt.Note.parse("c1~d1[L]").to_token(), "(c1&d1)[L]")
        self.assertEqual(songfmt.Note.empty(8).to_token(), "")

    def test_base64(self):
        text = '{"chapters":[]}'
        encoded = songfmt.encode_song_text(text)
        self.assertEqual(songfmt.decode_song_text(encoded, True), text)
        self.assertEqual(songfmt.decode_song_text(encoded + "\n", True), text)
        self.assertEqual(songfmt.decode_song_text(encoded.rstrip("="), True), text)
        wrapped = encoded[:8] + "\n" + encoded[8:]
        self.assertEqual(songfmt.decode_song_text(wrapped, True), text[:6])


def song(periods, base=32, tempo=120):
    return songfmt.Song({"chapters": [{"baseBeats": base, "periods": [{"main": m, "second": s}
                                                                      for m, s in periods]}]}, tempo)


def summary(tile):
    note, acc, merge = tile
    return (note.to_token(), [a.to_token() or "rest%d" % a.beats for a in acc], merge.to_token())


class SequencerTest(unittest.TestCase):
    def test_walkthroughs(self):
        cases = [
            ("chord and long tile", [("e1[K],d1[K],c1[K],d1[K],(e1&g1)[J],e1[L],e1[L]", "c[J],g[J],c[J],g[I]")], 32,
             [("e1[K]", ["c[J]"], ""), ("d1[K]", ["rest16"], ""), ("c1[K]", ["g[J]"], ""),
              ("d1[K]", ["rest16"], ""), ("(e1&g1)[J]", ["c[J]"], ""), ("e1[L]", ["g[I]"], "e1[L]")]),
            ("accompaniment still sounding", [("c1[L],e1[L]", "g[K]")], 16,
             [("c1[L]", ["g[K]"], ""), ("e1[L]", ["rest8"], "")]),
            ("notes past the period's end are dropped", [("c1[L]", "g[M],a[M],b[M]")], 16,
             [("c1[L]", ["g[M]", "a[M]"], "")]),
            ("own empty note", [("c1[L],e1[L]", "empty[L],g[L]")], 16,
             [("c1[L]", ["empty[L]"], ""), ("e1[L]", ["g[L]"], "")]),
            ("no join across periods", [("c1[L]", "c[L]"), ("e1[L],g1[L]", "e[K]")], 32,
             [("c1[L]", ["c[L]"], ""), ("e1[L]", ["e[K]"], "g1[L]")]),
        ]
        for name, periods, base, expected in cases:
            with self.subTest(name):
                s = song(periods, base)
                tiles = s.tiles()
                self.assertEqual([summary(t) for t in tiles], expected)
                self.assertTrue(s.finished)
                self.assertIsNone(s.next_tile())

    def test_rest_scaled_by_joined_span(self):
        s = song([("c1[K],e1[L],g1[L]", "c[KM],d[M]")], 32)
        s.next_tile()
        note, acc, merge = s.next_tile()
        self.assertEqual(acc[0].beats, 4)
        self.assertAlmostEqual(acc[0].tile_length, 0.5 * 4 / 16)
        self.assertAlmostEqual(acc[0].play_time, note.play_time * 4 / 16)
        self.assertEqual(merge.to_token(), "g1[L]")

    def test_times(self):
        s = song([("c1[K],,c1[J]", "c[I]")], 32, 120)
        first, second = s.chapters[0].periods[0].main
        self.assertEqual((first.play_time, first.tile_length, first.tile_index), (0.25, 1.0, 0))
        self.assertEqual((second.play_time, second.tile_length, second.tile_index), (0.5, 2.0, 1))

    def test_empty_main_stops_song(self):
        s = song([("c1[K]", "c[K]"), ("", "c[K]"), ("d1[K]", "d[K]")])
        self.assertEqual(len(s.tiles()), 1)
        self.assertFalse(s.finished)

    def test_counting(self):
        cases = [
            ("single tiles", [("c1[K],d1[K]", "c[J]")], (2, 2)),
            ("long tile", [("c1[J],d1[I]", "c[H]")], (2, 3 + 5)),
            ("half-tile pair counts twice", [("c1[L],d1[L]", "c[K]")], (2, 2)),
            ("silent tile skipped", [("c1[K],empty[K],d1[K]", "c[K],empty[K],d[K]")], (2, 2)),
            ("rest under a held chord skipped", [("c1[K],empty[K]", "c[J]")], (1, 1)),
            ("rest with a sounding accompaniment counts", [("empty[K],c1[K]", "c[K],d[K]")], (2, 2)),
        ]
        for name, periods, expected in cases:
            with self.subTest(name):
                self.assertEqual(songfmt.count_tiles(song(periods))[:2], expected)

    def test_bad_songs(self):
        for data in ([], {"chapters": [{"baseBeats": 0, "periods": []}]},
                     {"chapters": [{"baseBeats": 32, "periods": [{"main": "c1[K]"}]}]}):
            with self.subTest(data=data), self.assertRaises(songfmt.SongError):
                songfmt.Song(data, 120)


class CsvTest(unittest.TestCase):
    def test_reader_traps(self):
        cases = [
            ("id,name\n1,a\n", [["id", "name"], ["1", "a"]]),
            ("a\nb", [["a"]]),
            ("\n\n1,2\r\n\n", [["1", "2"]]),
            ('1,"x,y",3\n', [["1", "x,y", "3"]]),
            ("1,,3\n1,2,\n", [["1", "", "3"], ["1", "2", ""]]),
            ("h\n\r\n1\n", [["h"], [], ["1"]]),
            ('1,"ab"cd,2\n', [["1", "ab", "2"]]),
        ]
        for text, rows in cases:
            with self.subTest(text=text):
                self.assertEqual(songfmt.csv_rows(text), rows)

    def test_numbers(self):
        for text, value in (("12", 12), ("-3", -3), (" 5", 0), ("7x", 7), ("", 0)):
            self.assertEqual(songfmt.atoi(text), value)
        self.assertEqual(songfmt.atof("92.5"), 92.5)


SOURCE_HEAD = "title: T\nid: 9\ntempo: 60\nmeter: 4/4\n"


class CompilerTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def compile(self, body, head=SOURCE_HEAD):
        path = os.path.join(self.dir, "t.song")
        with open(path, "w", encoding="utf-8") as f:
            f.write(head + body)
        return songc.SongSource(path)

    def tracks(self, src):
        doc = json.loads(src.to_json())
        return [(p["main"], p["second"]) for c in doc["chapters"] for p in c["periods"]]

    def test_built_files_are_world_readable(self):
        old = os.umask(0o022)
        try:
            path = os.path.join(self.dir, "song", "built.json")
            songc.write_atomic(path, "{}")
            self.assertEqual(os.stat(path).st_mode & 0o777, 0o644)
        finally:
            os.umask(old)

    def test_pitches_keys_and_accidentals(self):
        src = self.compile("key: G\nchapter row=4\nperiod\nmain: F4 F#4 Fn4 F4 | F4 Bb3 B3 C4\n"
                           "second: A0 C8 G3+B3+D4 r | r:1\n")
        main, second = self.tracks(src)[0]
        self.assertEqual(main, "#f1[K],#f1[K],f1[K],f1[K],#f1[K],#a[K],#a[K],c1[K]")
        self.assertEqual(second, "A-2[K],c5[K],(g&b&d1)[K],empty[K],empty[I]")

    def test_durations_and_glides(self):
        src = self.compile("chapter row=8\nperiod\nmain: C5:4. D5:8 E5~F5~G5:4 C5:16 D5 E5:8\n"
                           "second: C3:2+4 r:4\n")
        self.assertEqual(self.tracks(src)[0][0], "c2[KL],d2[L],e2~f2~g2[K],c2[M],d2[M],e2[L]")
        self.assertEqual(src.chapters[0]["base"], 16)
        self.assertTrue({"long", "pairs", "glides"} <= src.features)

    def test_dotted_pairs_share_a_row(self):
        # A dotted eighth and its sixteenth, or a double-dotted eighth and its thirty-second, fill one
        # quarter row: the game draws them as a half-tile pair and counts two tiles.
        src = self.compile("chapter row=4\nperiod\nmain: C5:8.. D5:32 E5:8. F5:16 G5:2\nsecond: C3:1\n")
        self.assertEqual(self.tracks(src)[0][0], "c2[LMN],d2[N],e2[LM],f2[M],g2[J]")
        song = songfmt.Song(json.loads(src.to_json()), 60)
        self.assertEqual(songfmt.count_tiles(song)[:2], (5, 7))

    def test_refusals(self):
        cases = [
            ("unpaired half tile", "chapter row=4\nperiod\nmain: C5:8 D5:4 E5:2 F5:8\nsecond: C3:1\n"),
            ("row and a half", "chapter row=4\nperiod\nmain: C5:4. D5:8 E5:2\nsecond: C3:1\n"),
            ("short rest", "chapter row=4\nperiod\nmain: r:8 D5 E5:4 F5:2\nsecond: C3:1\n"),
            ("tracks differ in length", "chapter row=4\nperiod\nmain: C5:1\nsecond: C3:2\n"),
            ("inner bar too short", "chapter row=4\nperiod\nmain: C5:2 | C5:4 | C5:1\nsecond: C3:1+2+4\n"),
            ("bar too long", "chapter row=4\nperiod\nmain: C5:1 C5:4\nsecond: C3:1+4\n"),
            ("unknown chord", "chapter row=4\nperiod\nmain: C5:1\nchords: Cxyz:1\n"),
            ("outside the keyboard", "chapter row=4\nperiod\nmain: C9:1\nsecond: C3:1\n"),
            ("copy of nothing", "chapter row=4\nperiod same=Z\n"),
        ]
        for name, body in cases:
            with self.subTest(name):
                with self.assertRaises(songc.SourceError):
                    self.compile(body).to_json()

    def test_chord_styles(self):
        cases = [
            ("2/4", "block", "C:2", "(c&g&c1&e1)[J]"),
            ("2/4", "bass", "G7:2", "G-0[J]"),
            ("3/4", "waltz", "F:2.", "F-0[K],(a&c1&f1)[K],(a&c1&f1)[K]"),
            ("4/4", "oompah", "C:1", "c[K],(g&c1&e1)[K],G-0[K],(g&c1&e1)[K]"),
            ("2/4", "alberti", "C:2", "c[L],e1[L],c1[L],e1[L]"),
            ("2/4", "arp", "Am:2", "A-0[L],a[L],c1[L],e1[L]"),
            ("2/4", "block", "D/F#:2", "(#F-0&a&d1&#f1)[J]"),
        ]
        for meter, style, chords, expected in cases:
            with self.subTest(style=style, chords=chords):
                src = self.compile("chapter row=4 meter=%s\nperiod\nstyle: %s\nmain: C5:%s\nchords: %s\n"
                                   % (meter, style, chords.split(":")[1], chords))
                self.assertEqual(self.tracks(src)[0][1], expected)

    def test_period_and_chapter_copies(self):
        src = self.compile("chapter row=4\nperiod name=A\nmain: C5 D5 E5 F5\nsecond: C3:1\n"
                           "period same=A transpose=2\nchapter row=2 same=1\nchapter row=4 same=1 transpose=-12\n")
        tracks = self.tracks(src)
        self.assertEqual(tracks[1][0], "d2[K],e2[K],#f2[K],g2[K]")
        self.assertEqual(tracks[2], tracks[0])
        self.assertEqual(tracks[4], ("c1[K],d1[K],e1[K],f1[K]", "C-0[I]"))
        self.assertEqual(tracks[5][0], "d1[K],e1[K],#f1[K],g1[K]")
        self.assertEqual([c["base"] for c in src.chapters], [32, 64, 32])


def write_root(root, catalogue, names, songs):
    os.makedirs(os.path.join(root, "data"), exist_ok=True)
    os.makedirs(os.path.join(root, "song"), exist_ok=True)
    with open(os.path.join(root, "data", "song_list.csv"), "w", newline="") as f:
        f.write(catalogue)
    with open(os.path.join(root, "data", "song_name.csv"), "w", newline="", encoding="utf-8") as f:
        f.write(names)
    for name, text in songs.items():
        with open(os.path.join(root, "song", name), "w", newline="") as f:
            f.write(text)


GOOD_SONG = json.dumps({"chapters": [{"bpm": 60, "baseBeats": 32, "periods": [
    {"main": "c2[K],e2[L],g2[L],c3[J]", "second": "c[J],(c&e&g)[J]"}]}]}, separators=(",", ":"))
HEADER = songfmt.CATALOGUE_HEADER + "\n"
GOOD_ROW = "1,1,a.json,0,0,4,6,60,0,0,0,0\n"
NAMES = songfmt.NAME_HEADER + "\n1,a,Song A\n"


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check(self, catalogue, names=NAMES, songs=None, encrypted=False):
        write_root(self.dir, catalogue, names, songs if songs is not None else {"a.json": GOOD_SONG})
        report = check_songs.Report()
        found = check_songs.check_catalogue(self.dir, report, encrypted, False, 0)
        check_songs.check_names(self.dir, found, report)
        return report.errors

    def test_good_root(self):
        self.assertEqual(self.check(HEADER + GOOD_ROW), [])
        self.assertEqual(self.check(HEADER + GOOD_ROW, songs={"a.json": songfmt.encode_song_text(GOOD_SONG)},
                                    encrypted=True), [])

    def test_faults(self):
        bad_token = GOOD_SONG.replace("e2[L]", "e2 [L]")
        cases = [
            ("last line without a line feed", HEADER + GOOD_ROW.rstrip("\n"), NAMES, None, "line feed"),
            ("blank line", HEADER + "\n" + GOOD_ROW, NAMES, None, "blank"),
            ("CRLF blank line", HEADER + "\r\n" + GOOD_ROW, NAMES, None, "blank"),
            ("space in a number", HEADER + GOOD_ROW.replace(",60,", ", 60,"), NAMES, None, "space"),
            ("wrong tile count", HEADER + GOOD_ROW.replace(",4,6,", ",5,6,"), NAMES, None, "sequencer"),
            ("wrong full score", HEADER + GOOD_ROW.replace(",4,6,", ",4,7,"), NAMES, None, "sequencer"),
            ("eleven columns", HEADER + "1,1,a.json,0,0,4,6,60,0,0,0\n", NAMES, None, "12"),
            ("missing file", HEADER + GOOD_ROW.replace("a.json", "b.json"), NAMES, None, "cannot read"),
            ("space in a token", HEADER + GOOD_ROW, NAMES, {"a.json": bad_token}, "space"),
            ("unknown note", HEADER + GOOD_ROW, NAMES, {"a.json": GOOD_SONG.replace("c3[J]", "h3[J]")}, "no note"),
            ("gliding token with no closed name", HEADER + GOOD_ROW, NAMES,
             {"a.json": GOOD_SONG.replace("c3[J]", "c3~[J]")}, "closed name"),
            ("no name row", HEADER + GOOD_ROW, songfmt.NAME_HEADER + "\n", None, "no name"),
            ("duplicate id", HEADER + GOOD_ROW + GOOD_ROW.replace("1,1,", "2,1,"), NAMES, None, "already"),
            ("zero tempo", HEADER + GOOD_ROW.replace(",60,", ",0,"), NAMES, None, "tempo"),
            ("two million open brackets", HEADER + GOOD_ROW, NAMES, {"a.json": "[" * 2000000}, "nested deeper"),
            ("one level past the bound", HEADER + GOOD_ROW, NAMES,
             {"a.json": '{"chapters":' + "[" * 64 + "]" * 64 + "}"}, "nested deeper"),
        ]
        for name, catalogue, names, songs, needle in cases:
            with self.subTest(name):
                errors = self.check(catalogue, names, songs)
                self.assertTrue(any(needle in e for e in errors), errors)


def shipped_songs():
    """A catalogue that keeps every rule of the shipped one, as check_shipped sees it."""
    rows = [(1, 0, 0, 100), (2, 4, 1, 60), (10, 4, 1, 60), (11, 4, 1, 60), (91, 5, 0, 60), (12, 4, 2, 60),
            (13, 3, 0, 60)]
    rows += [(sid, 1 if sid != 29 else 2, price, 60) for sid, price in sorted(songfmt.SPECIAL_PRICES.items())]
    songs = []
    for r, (sid, kind, val, tiles) in enumerate(rows, 1):
        songs.append({"row": r, "id": sid, "type": kind, "val": val, "tiles": tiles, "hard": r % 4, "icon": r % 6})
    return songs


class ShippedRulesTest(unittest.TestCase):
    def errors(self, songs, min_levels=2):
        report = check_songs.Report()
        check_songs.check_shipped(songs, report, min_levels)
        return report.errors

    def test_good_catalogue(self):
        self.assertEqual(self.errors(shipped_songs()), [])

    def test_faults(self):
        def without(sid):
            return lambda songs: [s for s in songs if s["id"] != sid]

        def change(sid, **values):
            def apply(songs):
                for s in songs:
                    if s["id"] == sid:
                        s.update(values)
                return songs
            return apply

        def move_reward_first(songs):
            reward = [s for s in songs if s["id"] == 91]
            return [songs[0]] + reward + [s for s in songs[1:] if s["id"] != 91]

        cases = [
            ("short trial song", change(1, tiles=87), "88"),
            ("no song 2", without(2), "song 2"),
            ("song 91 not a reward song", change(91, type=4, val=1), "91"),
            ("special song missing", without(323), "323"),
            ("special price differs", change(44, val=400), "price table"),
            ("special song free", change(3, type=0), "special price"),
            ("no video song", without(13), "video"),
            ("level gap", change(12, val=3), "follows level"),
            ("reward before its level", move_reward_first, "reward song"),
            ("reward after too few songs", without(11), "too few"),
            ("level path too short", change(12, val=1), "stops at level 1"),
            ("difficulties not spread", lambda songs: [dict(s, hard=0) for s in songs], "difficulties"),
        ]
        for name, mutate, needle in cases:
            with self.subTest(name):
                errors = self.errors(mutate(shipped_songs()))
                self.assertTrue(any(needle in e for e in errors), errors)


if __name__ == "__main__":
    unittest.main()
