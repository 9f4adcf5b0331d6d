#!/usr/bin/env python3
"""Renders the game's note samples and effect sounds from General MIDI scores.

Every sound starts as a tiny MIDI file written here, is played through fluidsynth with a
sampled soundfont, and is then cut and levelled with sox and encoded with lame. The same
inputs always give the same bytes: nothing reads a clock or a random source.

  tfsound.py note INDEX --out ASSETS --work DIR --sf2 FILE --stamp FILE
  tfsound.py effect NAME --out ASSETS --work DIR --sf2 FILE --stamp FILE
  tfsound.py effects                      (prints the effect file names, one a line)
  tfsound.py listing --work DIR --listing FILE
  tfsound.py voice --sf2 FILE --work DIR --table FILE   (measures the raw keys, writes the voicing table)
"""

import argparse
import array
import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scores  # noqa: E402  (the effect scores live beside this file)

RATE = 44100

# The 88 keys in the game's own spelling; index i sounds MIDI note 21 + i.
NOTE_NAMES = (
    ["A-2", "#A-2", "B-2"]
    + [p + "-1" for p in ["C", "#C", "D", "#D", "E", "F", "#F", "G", "#G", "A", "#A", "B"]]
    + [p + "-0" for p in ["C", "#C", "D", "#D", "E", "F", "#F", "G", "#G", "A", "#A", "B"]]
    + ["c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"]
    + [p + o for o in ["1", "2", "3", "4"] for p in ["c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"]]
    + ["c5"]
)
assert len(NOTE_NAMES) == 88

# Note samples: the key is held for NOTE_HOLD seconds, the file lasts NOTE_LENGTH seconds and
# fades out over its last NOTE_FADE seconds, so a sample never ends in a click.
NOTE_HOLD = 1.5
NOTE_LENGTH = 2.0
NOTE_FADE = 0.6
NOTE_VELOCITY = 96
# Loudness targets (K-weighted mean square over the first 400 ms, in LUFS) and the peak ceiling.
NOTE_LOUDNESS = -19.0
EFFECT_LOUDNESS = -17.0
PEAK_CEILING_DB = -1.0
# Where a sound counts as started: the first sample within this many dB of the peak. A bass key's
# attack creeps up for a few milliseconds; cutting it where it reaches 1 % of the peak brings the
# strike forward, and the short fade-in keeps the cut from clicking.
TRIM_DB = -40.0
FADE_IN_SAMPLES = 16
# An effect ends where its ring-out has fallen this far below the peak.
EFFECT_END_DB = -45.0
ONSET_DB = -30.0

# Voicing: the soundfont reuses one recording over a few neighbouring keys, so brightness and decay
# jump where two recordings meet. Each key gets a treble tilt and a decay slope that move its
# brightness and decay onto a curve smoothed over its neighbours; the per-key values live in
# piano_voicing.txt, written by the "voice" command from measurements of the raw keys.
VOICING_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "piano_voicing.txt")
# The measurements (the sound asset test makes the same ones): brightness is the spectral centroid
# of a Hann window of BRIGHT_FFT samples from BRIGHT_START after the onset, over the fundamental;
# decay is the level of the window EARLY over the level of the window LATE (seconds after onset).
BRIGHT_START = 0.02
BRIGHT_FFT = 8192
BRIGHT_BAND = (20.0, 16000.0)
DECAY_EARLY = (0.05, 0.15)
DECAY_LATE = (1.0, 1.3)
# Smoothing of the target curves: a triangular window of this many keys either side.
VOICING_REACH = 4
# The treble keys of a piano recording are tuned sharp (stretched); from PITCH_FROM_KEY up, a key whose
# fundamental is off by more than PITCH_SLACK cents is resampled onto its equal-tempered pitch.
PITCH_FROM_KEY = 40
PITCH_SLACK = 5.0
PITCH_FFT = 32768
# The top keys' recordings carry a knock well under their fundamental that muddies the note; from
# CLEAR_FROM_KEY up it is filtered out below CLEAR_BELOW times the fundamental.
CLEAR_FROM_KEY = 72
CLEAR_BELOW = 0.7


def run(cmd):
    res = subprocess.run(cmd, capture_output=True)
    if res.returncode != 0:
        sys.stderr.write("tfsound: command failed: %s\n%s" % (" ".join(cmd), res.stderr.decode(errors="replace")))
        sys.exit(1)
    return res.stdout


# ---------------------------------------------------------------- MIDI

def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def write_midi(path, notes, programs, end_time):
    """notes: (start s, length s, channel, key, velocity); programs: {channel: GM program}."""
    tps = 1000  # ticks per second: one quarter note of 1 s split in 1000 ticks
    events = []
    for ch, prog in sorted(programs.items()):
        events.append((0, 0, bytes([0xC0 | ch, prog])))
        events.append((0, 0, bytes([0xB0 | ch, 7, 127])))  # channel volume: full, levelled later
    for start, length, ch, key, vel in notes:
        on = int(round(start * tps))
        off = int(round((start + length) * tps))
        events.append((on, 2, bytes([0x90 | ch, key, vel])))
        events.append((off, 1, bytes([0x80 | ch, key, 0])))
    events.sort(key=lambda e: (e[0], e[1]))
    track = _vlq(0) + b"\xff\x51\x03" + (1000000).to_bytes(3, "big")
    last = 0
    for tick, _, data in events:
        track += _vlq(tick - last) + data
        last = tick
    end = max(last, int(round(end_time * tps)))
    track += _vlq(end - last) + b"\xff\x2f\x00"
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, tps))
        f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def render_midi(sf2, mid, wav, reverb):
    cmd = ["fluidsynth", "-q", "-n", "-i", "-r", str(RATE), "-g", "0.5", "-C", "0", "-O", "float", "-T", "wav",
           "-o", "synth.polyphony=256", "-o", "synth.cpu-cores=1"]
    if reverb:
        cmd += ["-R", "1", "-o", "synth.reverb.room-size=0.35", "-o", "synth.reverb.damp=0.4",
                "-o", "synth.reverb.width=0.5", "-o", "synth.reverb.level=0.35"]
    else:
        cmd += ["-R", "0"]
    run(cmd + ["-F", wav, sf2, mid])


# ---------------------------------------------------------------- analysis

def read_mono(path):
    """The file as mono floats, channels averaged, as sox mixes them."""
    raw = run(["sox", "-V1", path, "-t", "f32", "-e", "floating-point", "-c", "1", "-"])
    a = array.array("f")
    a.frombytes(raw)
    if sys.byteorder != "little":
        a.byteswap()
    return a


def _biquad(x, b0, b1, b2, a1, a2):
    y = []
    x1 = x2 = y1 = y2 = 0.0
    for s in x:
        o = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, s, y1, o
        y.append(o)
    return y


def k_weight(x, rate=RATE):
    """The two-stage loudness pre-filter (high shelf, then high pass) at any sample rate."""
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    y = _biquad(x, (vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return _biquad(y, 1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)


def loudness(x, start=0, length=int(0.4 * RATE)):
    """Momentary loudness (LUFS, mono) of a 400 ms window."""
    seg = k_weight(x[start:start + length])
    ms = sum(v * v for v in seg) / max(1, len(seg))
    return -0.691 + 10 * math.log10(ms) if ms > 0 else -200.0


def loudest(x):
    """The loudest momentary loudness (LUFS) over 400 ms windows 100 ms apart."""
    seg = k_weight(x)
    win, hop = int(0.4 * RATE), int(0.1 * RATE)
    best = -200.0
    for start in range(0, max(1, len(seg) - win + hop), hop):
        part = seg[start:start + win]
        ms = sum(v * v for v in part) / win
        if ms > 0:
            best = max(best, -0.691 + 10 * math.log10(ms))
    return best


def first_above(x, db):
    pk = max((abs(v) for v in x), default=0.0)
    if pk <= 0:
        return None
    th = pk * 10 ** (db / 20)
    for i, v in enumerate(x):
        if abs(v) >= th:
            return i
    return None


def stats(x, whole=False):
    pk = max((abs(v) for v in x), default=0.0)
    rms = math.sqrt(sum(v * v for v in x) / max(1, len(x)))
    onset = first_above(x, ONSET_DB)
    return {
        "duration": len(x) / RATE,
        "peak_db": 20 * math.log10(pk) if pk > 0 else -200.0,
        "rms_db": 20 * math.log10(rms) if rms > 0 else -200.0,
        "lufs": (loudest(x) if whole else loudness(x)) if pk > 0 else -200.0,
        "onset_ms": 1000.0 * onset / RATE if onset is not None else -1.0,
    }


# ---------------------------------------------------------------- voicing

def key_hz(index):
    return 440.0 * 2 ** ((index + 21 - 69) / 12.0)


def _fft(a):
    n = len(a)
    if n == 1:
        return a
    even, odd = _fft(a[0::2]), _fft(a[1::2])
    out = [0j] * n
    for k in range(n // 2):
        w = complex(math.cos(-2 * math.pi * k / n), math.sin(-2 * math.pi * k / n)) * odd[k]
        out[k] = even[k] + w
        out[k + n // 2] = even[k] - w
    return out


def brightness(x, index):
    """Spectral centroid of the early sound over the key's fundamental."""
    start = (first_above(x, ONSET_DB) or 0) + int(BRIGHT_START * RATE)
    seg = list(x[start:start + BRIGHT_FFT])
    seg += [0.0] * (BRIGHT_FFT - len(seg))
    n = BRIGHT_FFT
    spec = _fft([v * (0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1))) for i, v in enumerate(seg)])
    num = den = 0.0
    for k in range(1, n // 2):
        f = k * RATE / n
        if BRIGHT_BAND[0] <= f <= BRIGHT_BAND[1]:
            m = abs(spec[k])
            num += f * m
            den += m
    return (num / den) / key_hz(index) if den > 0 else 0.0


def _window_db(x, onset, span):
    a, b = onset + int(span[0] * RATE), onset + int(span[1] * RATE)
    seg = x[a:b]
    ms = sum(v * v for v in seg) / max(1, len(seg))
    return 10 * math.log10(ms) if ms > 0 else -200.0


def decay_db(x):
    """How far the sound falls from the early window to the late one, in dB."""
    onset = first_above(x, ONSET_DB) or 0
    return _window_db(x, onset, DECAY_EARLY) - _window_db(x, onset, DECAY_LATE)


def pitch_cents(x, index):
    """How far the key's fundamental sits from its equal-tempered pitch, in cents (the strongest peak
    within 80 cents of it, from 100 ms after the onset)."""
    start = (first_above(x, ONSET_DB) or 0) + int(0.1 * RATE)
    seg = list(x[start:start + PITCH_FFT])
    seg += [0.0] * (PITCH_FFT - len(seg))
    n = PITCH_FFT
    spec = _fft([v * (0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1))) for i, v in enumerate(seg)])
    f0 = key_hz(index)
    lo, hi = int(f0 * 2 ** (-80 / 1200) * n / RATE), int(f0 * 2 ** (80 / 1200) * n / RATE) + 1
    mags = [abs(spec[k]) for k in range(lo - 1, hi + 2)]
    k = max(range(1, len(mags) - 1), key=lambda j: mags[j])
    a, b, c = (math.log(mags[k - 1] + 1e-12), math.log(mags[k] + 1e-12), math.log(mags[k + 1] + 1e-12))
    den = a - 2 * b + c
    shift = 0.5 * (a - c) / den if den < 0 else 0.0
    hz = (lo - 1 + k + shift) * RATE / n
    return 1200 * math.log2(hz / f0)


def retune(path, cents):
    """Resamples the file in place by `cents` (the sound gets that much higher and a little shorter)."""
    if abs(cents) < 1e-6:
        return
    tmp = path + ".tuned.wav"
    run(["sox", "-R", "-V1", path, "-e", "floating-point", "-b", "32", tmp, "speed", "%.2fc" % cents,
         "rate", "-v", str(RATE)])
    os.replace(tmp, path)


def clear_below_fundamental(path, index):
    """Filters the top keys' knock out from under their fundamental, in place (minimum phase, so the
    strike does not move)."""
    if index < CLEAR_FROM_KEY:
        return
    tmp = path + ".clear.wav"
    run(["sox", "-R", "-V1", path, "-e", "floating-point", "-b", "32", tmp, "sinc", "-M",
         "%.1f" % (CLEAR_BELOW * key_hz(index))])
    os.replace(tmp, path)


def tilt(x, index, amount):
    """Adds `amount` times the part above twice the fundamental: below 0 darkens, above 0 brightens."""
    if amount == 0:
        return list(x)
    a = math.exp(-2 * math.pi * min(2 * key_hz(index), 0.45 * RATE) / RATE)
    out = []
    lp = 0.0
    for v in x:
        lp = (1 - a) * v + a * lp
        out.append(v + amount * (v - lp))
    return out


def decay_slope(x, extra_db):
    """Lets the sound fall `extra_db` further from the early window to the late one (a dB-linear ramp)."""
    if extra_db == 0:
        return list(x)
    onset = first_above(x, ONSET_DB) or 0
    t0 = sum(DECAY_EARLY) / 2
    t1 = sum(DECAY_LATE) / 2
    out = list(x)
    for i in range(onset + int(t0 * RATE), len(out)):
        t = (i - onset) / RATE
        out[i] *= 10 ** (-extra_db * (t - t0) / (t1 - t0) / 20)
    return out


def read_voicing(path=VOICING_TABLE):
    """{key index: (tilt, extra decay dB, pitch shift cents)}; a missing or unreadable table leaves the
    keys as they are."""
    table = {}
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].split()
                if len(line) == 4:
                    table[int(line[0])] = (float(line[1]), float(line[2]), float(line[3]))
    except (OSError, ValueError) as e:
        sys.stderr.write("tfsound: voicing table %s not used: %s\n" % (path, e))
        return {}
    return table


def voice(x, index, table):
    amount, extra, _ = table.get(index, (0.0, 0.0, 0.0))
    return decay_slope(tilt(x, index, amount), extra)


def smooth(values, reach=VOICING_REACH):
    out = []
    for i in range(len(values)):
        num = den = 0.0
        for j in range(max(0, i - reach), min(len(values), i + reach + 1)):
            w = reach + 1 - abs(i - j)
            num += w * values[j]
            den += w
        out.append(num / den)
    return out


def _solve_tilt(x, index, target):
    """The tilt that brings the key's brightness to `target` (bisection; brightness grows with tilt)."""
    lo, hi = -0.95, 3.0
    if brightness(tilt(x, index, lo), index) >= target:
        return lo
    if brightness(tilt(x, index, hi), index) <= target:
        return hi
    for _ in range(14):
        mid = (lo + hi) / 2
        if brightness(tilt(x, index, mid), index) < target:
            lo = mid
        else:
            hi = mid
    return round((lo + hi) / 2, 4)


def _raw_key(job):
    sf2, work, i = job
    base = os.path.join(work, "voice_%02d" % i)
    write_midi(base + ".mid", [(0.0, NOTE_HOLD, 0, 21 + i, NOTE_VELOCITY)], {0: 0}, NOTE_LENGTH + 0.5)
    render_midi(sf2, base + ".mid", base + "_raw.wav", reverb=True)
    mono_float(base + "_raw.wav", base + "_mono.wav")
    x = list(read_mono(base + "_mono.wav"))
    cents = 0.0
    if i >= PITCH_FROM_KEY:
        off = pitch_cents(x, i)
        if abs(off) > PITCH_SLACK:
            cents = round(-off, 1)
            retune(base + "_mono.wav", cents)
    clear_below_fundamental(base + "_mono.wav", i)
    x = list(read_mono(base + "_mono.wav"))
    for tmp in (".mid", "_raw.wav", "_mono.wav"):
        os.remove(base + tmp)
    return x, cents


def _tilted_key(job):
    x, i, target = job
    amount = _solve_tilt(x, i, target)
    return amount, decay_db(tilt(x, i, amount))


def cmd_voice(args):
    import multiprocessing

    os.makedirs(args.work, exist_ok=True)
    with multiprocessing.Pool(args.jobs) as pool:
        rendered = pool.map(_raw_key, [(args.sf2, args.work, i) for i in range(88)])
        raw = [r[0] for r in rendered]
        cents = [r[1] for r in rendered]
        bright = pool.starmap(brightness, [(x, i) for i, x in enumerate(raw)])
        target_bright = [math.exp(v) for v in smooth([math.log(b) for b in bright])]
        solved = pool.map(_tilted_key, [(x, i, target_bright[i]) for i, x in enumerate(raw)])
    tilts = [s[0] for s in solved]
    decays = [s[1] for s in solved]
    target_decay = smooth(decays)
    with open(args.table, "w", encoding="utf-8") as f:
        f.write("# Piano voicing written by tfsound.py voice from %s\n" % os.path.basename(args.sf2))
        f.write("# key index, treble tilt, extra decay (dB), pitch shift (cents); raw and target brightness and\n")
        f.write("# decay follow\n")
        for i in range(88):
            f.write("%2d %7.4f %6.2f %6.1f   # %-5s bright %5.2f -> %5.2f  decay %5.1f -> %5.1f\n" % (
                i, tilts[i], target_decay[i] - decays[i], cents[i], NOTE_NAMES[i], bright[i], target_bright[i],
                decays[i], target_decay[i]))


# ---------------------------------------------------------------- shaping

def shape(src_mono, dst, x, loudness_target, length, fade):
    """Cuts at the sound's first sample, levels it and fades the tail, as 16-bit mono WAV."""
    start = first_above(x, TRIM_DB)
    if start is None:
        sys.stderr.write("tfsound: %s is silent\n" % src_mono)
        sys.exit(1)
    if length is None:
        # Effects keep their own length: up to where they ring out, plus a breath for the fade.
        end = len(x)
        pk = max(abs(v) for v in x)
        th = pk * 10 ** (EFFECT_END_DB / 20)
        while end > start and abs(x[end - 1]) < th:
            end -= 1
        n = min(len(x) - start, end - start + int(0.05 * RATE))
    else:
        n = int(round(length * RATE))
    body = x[start:start + n]
    gain = loudness_target - (loudness(body) if length is not None else loudest(body))
    pk = max(abs(v) for v in body)
    gain = min(gain, PEAK_CEILING_DB - 20 * math.log10(pk))
    fade_n = min(int(round(fade * RATE)), n // 2)
    run(["sox", "-R", "-V1", src_mono, "-b", "16", "-e", "signed-integer", dst,
         "trim", "%ds" % start, "%ds" % n, "pad", "0", "%ds" % max(0, n - len(body)),
         "gain", "%.4f" % gain, "fade", "h", "%ds" % FADE_IN_SAMPLES, "%ds" % n, "%ds" % fade_n])


def encode_mp3(wav, mp3):
    # CBR with the LAME info tag: it records the encoder delay and padding, so a gapless decoder
    # hands back the sound from its first sample.
    run(["lame", "--quiet", "-m", "m", "-b", "128", "-q", "2", "--resample", "44.1", "--noreplaygain", wav, mp3])


def write_stamp(path, kind, name, x):
    s = stats(x, whole=(kind == "effect"))
    with open(path, "w") as f:
        f.write("%s\t%s\t%.3f\t%.1f\t%.1f\t%.1f\t%.2f\n" % (
            kind, name, s["duration"], s["peak_db"], s["rms_db"], s["lufs"], s["onset_ms"]))


def write_float(path, x):
    """Writes mono floats as a 32-bit float WAV that sox reads back."""
    data = array.array("f", x)
    if sys.byteorder != "little":
        data.byteswap()
    raw = data.tobytes()
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(raw)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 3, 1, RATE, RATE * 4, 4, 32))
        f.write(b"data" + struct.pack("<I", len(raw)) + raw)


def mono_float(src, dst):
    run(["sox", "-R", "-V1", src, "-e", "floating-point", "-b", "32", dst, "remix", "-"])


def cmd_note(args):
    i = args.index
    if not 0 <= i < 88:
        sys.exit("tfsound: note index %d out of 0..87" % i)
    name = NOTE_NAMES[i]
    os.makedirs(args.work, exist_ok=True)
    base = os.path.join(args.work, "note_%02d" % i)
    write_midi(base + ".mid", [(0.0, NOTE_HOLD, 0, 21 + i, NOTE_VELOCITY)], {0: 0}, NOTE_LENGTH + 0.5)
    render_midi(args.sf2, base + ".mid", base + "_raw.wav", reverb=True)
    mono_float(base + "_raw.wav", base + "_mono.wav")
    table = read_voicing()
    retune(base + "_mono.wav", table.get(i, (0.0, 0.0, 0.0))[2])
    clear_below_fundamental(base + "_mono.wav", i)
    x = voice(read_mono(base + "_mono.wav"), i, table)
    write_float(base + "_mono.wav", x)
    wav_dir = os.path.join(args.out, "music_wav")
    mp3_dir = os.path.join(args.out, "music")
    os.makedirs(wav_dir, exist_ok=True)
    os.makedirs(mp3_dir, exist_ok=True)
    wav = os.path.join(wav_dir, name + ".wav")
    shape(base + "_mono.wav", wav, x, NOTE_LOUDNESS, NOTE_LENGTH, NOTE_FADE)
    encode_mp3(wav, os.path.join(mp3_dir, name + ".mp3"))
    for tmp in ("_raw.wav", "_mono.wav"):
        os.remove(base + tmp)
    write_stamp(args.stamp, "note", "music/%s.mp3 (MIDI %d)" % (name, 21 + i), read_mono(wav))


def cmd_effect(args):
    score = scores.EFFECTS.get(args.name)
    if score is None:
        sys.exit("tfsound: no score for %s" % args.name)
    os.makedirs(args.work, exist_ok=True)
    stem = args.name.replace("/", "_").rsplit(".", 1)[0]
    base = os.path.join(args.work, "fx_" + stem)
    notes, programs = scores.expand(score)
    end = max(s + l for s, l, _, _, _ in notes) + score.get("tail", 1.0)
    write_midi(base + ".mid", notes, programs, end)
    render_midi(args.sf2, base + ".mid", base + "_raw.wav", reverb=score.get("reverb", True))
    mono_float(base + "_raw.wav", base + "_mono.wav")
    x = read_mono(base + "_mono.wav")
    wav = base + ".wav"
    shape(base + "_mono.wav", wav, x, score.get("loudness", EFFECT_LOUDNESS), None, score.get("fade", 0.25))
    out = os.path.join(args.out, args.name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    encode_mp3(wav, out)
    write_stamp(args.stamp, "effect", args.name, read_mono(wav))
    for tmp in ("_raw.wav", "_mono.wav"):
        os.remove(base + tmp)


def cmd_effects(args):
    for name in sorted(scores.EFFECTS):
        print(name)


def cmd_listing(args):
    rows = []
    for fn in sorted(os.listdir(args.work)):
        if fn.endswith(".stamp"):
            with open(os.path.join(args.work, fn)) as f:
                rows.extend(line.rstrip("\n").split("\t") for line in f if line.strip())
    notes = [r for r in rows if r[0] == "note"]
    lufs = [float(r[5]) for r in notes]
    with open(args.listing, "w") as f:
        f.write("# Sounds made by tools/sound/tfsound.py (decoded from the 16-bit WAV before MP3 encoding)\n")
        f.write("# loudness (LUFS): K-weighted mean square of the first 400 ms of a note, of the loudest 400 ms of\n")
        f.write("# an effect; onset: first sample within 30 dB of the peak\n")
        f.write("%-7s %-34s %8s %8s %8s %9s %8s\n" % ("kind", "file", "dur_s", "peak_dB", "rms_dB", "loud_LU", "onset_ms"))
        for r in rows:
            f.write("%-7s %-34s %8s %8s %8s %9s %8s\n" % tuple(r))
        if lufs:
            f.write("# %d notes, loudness spread %.1f dB (%.1f .. %.1f)\n" % (
                len(lufs), max(lufs) - min(lufs), min(lufs), max(lufs)))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    n = sub.add_parser("note")
    n.add_argument("index", type=int)
    e = sub.add_parser("effect")
    e.add_argument("name")
    for q in (n, e):
        q.add_argument("--out", required=True)
        q.add_argument("--work", required=True)
        q.add_argument("--sf2", required=True)
        q.add_argument("--stamp", required=True)
    sub.add_parser("effects")
    li = sub.add_parser("listing")
    li.add_argument("--work", required=True)
    li.add_argument("--listing", required=True)
    v = sub.add_parser("voice")
    v.add_argument("--sf2", required=True)
    v.add_argument("--work", required=True)
    v.add_argument("--table", default=VOICING_TABLE)
    v.add_argument("--jobs", type=int, default=8)
    args = p.parse_args()
    {"note": cmd_note, "effect": cmd_effect, "effects": cmd_effects, "listing": cmd_listing,
     "voice": cmd_voice}[args.cmd](args)


if __name__ == "__main__":
    main()
