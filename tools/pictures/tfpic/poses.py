"""Pose sheets for review: every movement of an armature file drawn at a few moments, as the player will see it."""
import json

from tfpic import svg

EASES = {
    "linear": lambda u: u,
    "in": lambda u: u * u,
    "out": lambda u: 1 - (1 - u) * (1 - u),
    "inOut": lambda u: 2 * u * u if u < 0.5 else 1 - 2 * (1 - u) * (1 - u),
    "backOut": lambda u: 1 + 2.70158 * (u - 1) ** 3 + 1.70158 * (u - 1) ** 2,
    "step": lambda u: 0.0,
}
FIELDS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity")
SETUP = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255}


def pose(bone, keys, t):
    """The bone's values at time t under the rules of assets/ARMATURE.md."""
    base = {f: bone.get(f, SETUP[f]) for f in FIELDS}
    base["frame"] = bone.get("frame", "")
    if not keys:
        return base
    filled = []
    prev = dict(base)
    for k in keys:  # a value missing from a key is the previous key's
        cur = dict(prev)
        cur.update({f: k[f] for f in FIELDS + ("frame",) if f in k})
        cur["t"], cur["ease"] = k["t"], k.get("ease", "linear")
        filled.append(cur)
        prev = cur
    if t <= filled[0]["t"]:
        return filled[0]
    for a, b in zip(filled, filled[1:]):
        if a["t"] <= t <= b["t"]:
            u = 0 if b["t"] == a["t"] else (t - a["t"]) / (b["t"] - a["t"])
            e = EASES.get(a["ease"], EASES["linear"])(u)
            out = {f: a[f] + (b[f] - a[f]) * e for f in FIELDS}
            out["frame"] = b["frame"] if t >= b["t"] else a["frame"]
            return out
    return filled[-1]


def draw_armature(arm, movement, t, frames):
    """SVG elements of the armature at time t; frames maps a frame name to its Picture."""
    h = arm["height"]
    tracks = movement["tracks"] if movement else {}
    bones = {b["name"]: b for b in arm["bones"]}
    order = sorted(arm["bones"], key=lambda b: b.get("z", 0))
    poses = {b["name"]: pose(b, tracks.get(b["name"], []), t) for b in arm["bones"]}

    def chain(name):
        out = []
        while name:
            p = poses[name]
            out.insert(0, f'translate({p["x"]:.2f} {-p["y"]:.2f}) rotate({p["rotation"]:.2f}) '
                          f'scale({p["scaleX"]:.3f} {p["scaleY"]:.3f})')
            name = bones[name].get("parent", "")
        return " ".join(out)

    items = []
    for b in order:
        p = poses[b["name"]]
        pic = frames.get(p["frame"])
        if not pic or p["opacity"] <= 0:
            continue
        ax, ay = b.get("anchorX", 0.5), b.get("anchorY", 0.5)
        opacity = 1.0
        name = b["name"]
        while name:  # opacity multiplies down the chain
            opacity *= max(0.0, min(1.0, poses[name]["opacity"] / 255))
            name = bones[name].get("parent", "")
        blend = ' style="mix-blend-mode:screen"' if b.get("blend") == "additive" else ""
        items.append(f'<g transform="translate(0 {h}) {chain(b["name"])} translate({-ax * pic.w:.2f} {-(1 - ay) * pic.h:.2f})" '
                     f'opacity="{opacity:.3f}"{blend}><svg width="{pic.w}" height="{pic.h}" '
                     f'viewBox="0 0 {pic.w} {pic.h}" overflow="visible">{pic.body()}</svg></g>')
    return "".join(items)


def pose_sheet(title, text, frames, cell=190, steps=5):
    doc = json.loads(text)
    rows = [(arm, m) for arm in doc["armatures"] for m in arm["movements"]]
    head, label = 48, 30
    w = 200 + steps * cell
    hgt = head + len(rows) * (cell + label)
    out = [f'<rect width="{w}" height="{hgt}" fill="#0d1124"/>',
           f'<text x="16" y="30" font-family="{svg.FONT}" font-size="22" font-weight="bold" fill="#8fd8ff">'
           f'{title}</text>']
    for r, (arm, m) in enumerate(rows):
        y0 = head + r * (cell + label)
        out.append(f'<text x="16" y="{y0 + cell / 2}" font-family="{svg.FONT}" font-size="14" fill="#dfe6ff">'
                   f'{arm["name"]}: {m["name"]}</text>')
        out.append(f'<text x="16" y="{y0 + cell / 2 + 18}" font-family="{svg.FONT}" font-size="11" fill="#8a93b8">'
                   f'{m["duration"]} s{" loop" if m["loop"] else ""}</text>')
        s = min((cell - 10) / arm["width"], (cell - 10) / arm["height"])
        for k in range(steps):
            t = m["duration"] * k / (steps - 1)
            x0 = 200 + k * cell
            out.append(f'<rect x="{x0 + 4}" y="{y0 + 4}" width="{cell - 8}" height="{cell - 8}" fill="#3a3f55"/>')
            ox = (cell - 8 - arm["width"] * s) / 2
            oy = (cell - 8 - arm["height"] * s) / 2
            out.append(f'<svg x="{x0 + 4}" y="{y0 + 4}" width="{cell - 8}" height="{cell - 8}" overflow="hidden">'
                       f'<g transform="translate({ox:.1f} {oy:.1f}) scale({s:.4f})">{draw_armature(arm, m, t, frames)}</g>'
                       f'</svg>')
            out.append(f'<text x="{x0 + cell / 2}" y="{y0 + cell + 16}" font-family="{svg.FONT}" font-size="11" '
                       f'text-anchor="middle" fill="#8a93b8">t = {t:.2f} s</text>')
    return svg.wrap("".join(out), w, hgt)
