"""Builds one group: renders its SVG, packs atlases, writes contact sheets, scrambles the chosen files."""
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from tfpic import pack, poses, scramble, svg

JOBS = max(1, min(8, os.cpu_count() or 1))


class Tools:
    def __init__(self, rsvg, magick):
        self.rsvg = rsvg
        self.magick = magick

    def render(self, svg_path, png_path):
        subprocess.run([self.rsvg, "-f", "png", "-o", png_path, svg_path], check=True)

    def to_jpg(self, png_path, jpg_path):
        # Opaque output; -strip keeps the file free of dates so rebuilds give the same bytes.
        subprocess.run([self.magick, png_path, "-background", "black", "-flatten", "-strip", "-sampling-factor",
                        "4:2:0", "-quality", "88", jpg_path], check=True)


def _write(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    mode = "wb" if isinstance(data, (bytes, bytearray)) else "w"
    with open(path, mode) as f:
        f.write(data)


def _nested(p, x, y, w=None, h=None):
    w = p.w if w is None else w
    h = p.h if h is None else h
    return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {p.w} {p.h}" overflow="hidden">'
            f"{p.body()}</svg>")


def contact_sheet(title, pictures, cell=200, box=150):
    """An SVG showing every picture on a checkerboard with its name beneath, for review."""
    cols = 6
    rows = (len(pictures) + cols - 1) // cols
    head = 48
    w, h = cols * cell, head + rows * cell
    out = [f'<rect width="{w}" height="{h}" fill="#0d1124"/>',
           f'<text x="16" y="30" font-family="{svg.FONT}" font-size="22" font-weight="bold" fill="#8fd8ff">'
           f"{title} ({len(pictures)} pictures)</text>",
           '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#3a3f55"/><rect width="8" height="8" fill="#4a5068"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#4a5068"/></pattern></defs>']
    for i, p in enumerate(sorted(pictures, key=lambda p: p.name)):
        cx, cy = (i % cols) * cell, head + (i // cols) * cell
        s = min(box / p.w, box / p.h, 1.0)
        pw, ph = p.w * s, p.h * s
        x, y = cx + (cell - pw) / 2, cy + 6 + (box - ph) / 2
        out.append(f'<rect x="{cx + (cell - box) / 2}" y="{cy + 6}" width="{box}" height="{box}" fill="url(#chk)"/>')
        out.append(_nested(p, x, y, pw, ph))
        label = p.name if len(p.name) <= 34 else "…" + p.name[-33:]
        out.append(f'<text x="{cx + cell / 2}" y="{cy + box + 22}" font-family="{svg.FONT}" font-size="11" '
                   f'text-anchor="middle" fill="#dfe6ff">{label}</text>')
        out.append(f'<text x="{cx + cell / 2}" y="{cy + box + 36}" font-family="{svg.FONT}" font-size="10" '
                   f'text-anchor="middle" fill="#8a93b8">{p.w} x {p.h}</text>')
    return svg.wrap("".join(out), w, h)


def build_group(group, assets, work, tools, key, percent):
    """Writes the group's outputs under `assets`; intermediate files and contact sheets go under `work`."""
    gdir = os.path.join(work, "groups", group.name.replace("/", "_"))
    os.makedirs(gdir, exist_ok=True)
    shipped = []  # (asset-relative path, path of the plain rendered file)
    jobs = []
    if group.atlas:
        tw, th, places = pack.pack(group.pictures)
        body = "".join(_nested(p, *places[p.name]) for p in group.pictures)
        tex_rel = group.atlas[:-len(".plist")] + ".png"
        svg_path = os.path.join(gdir, "atlas.svg")
        _write(svg_path, svg.wrap(body, tw, th))
        png_path = os.path.join(gdir, "atlas.png")
        jobs.append((svg_path, png_path, None))
        shipped.append((tex_rel, png_path))
        _write(os.path.join(assets, group.atlas),
               pack.plist(os.path.basename(tex_rel), tw, th, group.pictures, places))
    else:
        for i, p in enumerate(group.pictures):
            svg_path = os.path.join(gdir, "%03d.svg" % i)
            _write(svg_path, svg.wrap(p.body(), p.w, p.h))
            png_path = os.path.join(gdir, "%03d.png" % i)
            jpg_path = os.path.join(gdir, "%03d.jpg" % i) if p.fmt == "jpg" else None
            jobs.append((svg_path, png_path, jpg_path))
            shipped.append((p.name, jpg_path or png_path))
    for rel, text in group.texts.items():
        _write(os.path.join(assets, rel), text)
    sheet_svg = os.path.join(gdir, "contact.svg")
    _write(sheet_svg, contact_sheet(group.atlas or group.name, group.pictures))
    jobs.append((sheet_svg, os.path.join(work, "contact", group.name.replace("/", "_") + ".png"), None))
    os.makedirs(os.path.join(work, "contact"), exist_ok=True)
    for rel, text in sorted(group.texts.items()):
        if rel.endswith(".ExportJson"):
            frames = {p.name: p for p in group.pictures + group.pose_frames}
            pose_svg = os.path.join(gdir, "poses.svg")
            _write(pose_svg, poses.pose_sheet(rel, text, frames))
            jobs.append((pose_svg, os.path.join(work, "contact", group.name + "_poses.png"), None))

    def run(job):
        s, p, j = job
        tools.render(s, p)
        if j:
            tools.to_jpg(p, j)

    with ThreadPoolExecutor(JOBS) as ex:
        list(ex.map(run, jobs))

    for rel, src in shipped:
        with open(src, "rb") as f:
            data = f.read()
        plain = os.path.join(work, "plain", rel)
        _write(plain, data)
        _write(os.path.join(assets, rel), scramble.scramble(data, key) if scramble.chosen(rel, percent) else data)
