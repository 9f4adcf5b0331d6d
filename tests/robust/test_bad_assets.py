"""The built assets broken one thing at a time, and the program started on them headless, once on its start
screens and once playing a song (--play). Every run, bounded by a timeout, must end in an exit of its own
(0, or 1/2 with a message) or run its frames to the end: never a signal, a sanitizer report or a hang. The
run that reads the broken file must say so in a log line naming it.

TF_PROGRAM is the desktop program, TF_ASSETS the build's asset root, TF_RUN_SECONDS the bound of one run.
"""
import concurrent.futures
import os
import shutil
import subprocess
import tempfile
import unittest

PROGRAM = os.environ.get("TF_PROGRAM", "")
ASSETS = os.environ.get("TF_ASSETS", "")
RUN_SECONDS = float(os.environ.get("TF_RUN_SECONDS", "120"))
PLAY_SONG = "2"  # its file, below, is the one the song cases break
SONG_FILE = "song/little_star.json"
# The loading screen takes about 200 frames; these reach the start screens or the song well after it.
FRAMES = "420"


def read(root, relative):
    with open(os.path.join(root, relative), "rb") as f:
        return f.read()


def truncate_half(data):
    return data[: len(data) // 2]


def rescramble(data):
    """A scrambled picture as if made with another key: its payload XORed once more."""
    trailer = b"dataencrypto"
    assert data.endswith(trailer), "the case needs a scrambled picture"
    payload = bytes(b ^ 0x33 for b in data[: -len(trailer)])
    return payload + trailer


# name, file broken (relative to the asset root), new bytes (None: the file is removed), text the log
# must hold in the run that reads it.
CASES = [
    ("song_missing", SONG_FILE, None, "little_star"),
    ("song_truncated", SONG_FILE, truncate_half, "little_star"),
    ("song_nested", SONG_FILE, lambda _: b"[" * 2000000, "little_star"),
    ("picture_truncated", "img/game.png", truncate_half, "game.png"),
    ("catalogue_garbage", "data/song_list.csv", lambda _: bytes(range(256)) * 64, "song_list.csv"),
    ("string_table_bad_xml", "language/english/strMap.xml", lambda _: b"<root><string name=\"a\">x</root",
     "strMap.xml"),
    ("font_missing", "fonts/arial.ttf", None, "arial.ttf"),
    ("init_empty", "data/init.json", lambda _: b"", "init.json"),
    ("scrambled_wrong_key", "img/song_loading.jpg", rescramble, "song_loading.jpg"),
]


def broken_copy(case_name, relative, change):
    """A tree of links to the built assets, the one file replaced (or left out)."""
    root = tempfile.mkdtemp(prefix="tf-bad-assets-%s-" % case_name)
    assets = os.path.join(root, "assets")
    for folder, _dirs, files in os.walk(ASSETS):
        rel = os.path.relpath(folder, ASSETS)
        os.makedirs(os.path.join(assets, rel), exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(assets, rel, name))
    target = os.path.join(assets, relative)
    original = read(ASSETS, relative)
    os.remove(target)
    if change is not None:
        with open(target, "wb") as f:
            f.write(change(original))
    return root


def run(root, play):
    args = [PROGRAM, "--headless", "--frames", FRAMES, "--assets", os.path.join(root, "assets"),
            "--data-dir", os.path.join(root, "data-play" if play else "data-home")]
    if play:
        args += ["--play", PLAY_SONG]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    try:
        done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=RUN_SECONDS,
                              env=env)
    except subprocess.TimeoutExpired as hung:
        return None, (hung.output or b"").decode("utf-8", "replace")
    return done.returncode, done.stdout.decode("utf-8", "replace")


class BadAssets(unittest.TestCase):
    def test_every_breakage_ends_cleanly_or_runs_on_with_a_log_line(self):
        self.assertTrue(os.access(PROGRAM, os.X_OK), "TF_PROGRAM is not the program: %r" % PROGRAM)
        self.assertTrue(os.path.isdir(ASSETS), "TF_ASSETS is not the asset root: %r" % ASSETS)
        roots = {name: broken_copy(name, relative, change) for name, relative, change, _ in CASES}
        try:
            jobs = [(name, play) for name, *_ in CASES for play in (False, True)]
            with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
                results = dict(zip(jobs, pool.map(lambda job: run(roots[job[0]], job[1]), jobs)))
            checked = 0
            for name, relative, _change, named in CASES:
                for play in (False, True):
                    code, log = results[(name, play)]
                    where = "%s (%s)" % (name, "--play" if play else "start screens")
                    with self.subTest(case=where):
                        self.assertIsNotNone(code, "%s hung past %.0f s:\n%s" % (where, RUN_SECONDS, log[-3000:]))
                        self.assertGreaterEqual(code, 0, "%s died of signal %d:\n%s" % (where, -code, log[-3000:]))
                        self.assertIn(code, (0, 1, 2), "%s exited %d:\n%s" % (where, code, log[-3000:]))
                        for report in ("Sanitizer", "runtime error"):
                            at = log.find(report)
                            self.assertEqual(at, -1, "%s: %s" % (where, log[max(at - 200, 0):at + 3000]))
                        if play:
                            self.assertIn(named, log, "%s never names the broken %s:\n%s" % (where, relative,
                                                                                            log[-3000:]))
                    checked += 1
            self.assertEqual(checked, 2 * len(CASES))
        finally:
            for root in roots.values():
                shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
