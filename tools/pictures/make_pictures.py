#!/usr/bin/env python3
"""Makes the game's pictures: `--list` names the groups and their outputs, `--group` builds one."""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tfpic import build, catalog, scramble  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--list", action="store_true", help="print group|output,output... lines and exit")
    ap.add_argument("--group", action="append", default=[], help="group to build (repeatable; 'all' for every)")
    ap.add_argument("--assets", help="asset root to write into")
    ap.add_argument("--work", help="folder for intermediate files, plain copies and contact sheets")
    ap.add_argument("--key", default="0", help="scrambling key (only its low 8 bits act)")
    ap.add_argument("--percent", type=int, default=0, help="share of PNG/JPG files shipped scrambled, 0-100")
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--magick", default="convert")
    a = ap.parse_args()
    groups = catalog.groups()
    if a.list:
        for g in groups:
            print("%s|%s" % (g.name, ",".join(g.outputs())))
        return 0
    if not a.assets or not a.work:
        ap.error("--assets and --work are needed to build")
    wanted = {g.name for g in groups} if "all" in a.group else set(a.group)
    unknown = wanted - {g.name for g in groups}
    if unknown:
        ap.error("unknown group(s): " + ", ".join(sorted(unknown)))
    tools = build.Tools(a.rsvg, a.magick)
    key = scramble.parse_key(a.key)
    for g in groups:
        if g.name in wanted:
            build.build_group(g, a.assets, a.work, tools, key, max(0, min(100, a.percent)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
