#!/usr/bin/env python3
"""Listing of the shipped texts for review: every string key beside its text in every offered language,
and a short summary of each data table."""
import argparse
import json
import os
import xml.etree.ElementTree as ET


def read_strings(path):
    return {item.get("key"): item.get("value") for item in ET.parse(path).getroot().iter("item")}


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", required=True, help="asset root holding data/ and language/")
    ap.add_argument("--out", required=True, help="folder for strings.tsv and tables.txt")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    with open(os.path.join(args.assets, "data", "language_support.json"), encoding="utf-8") as f:
        languages = [entry["type"] for entry in json.load(f)]
    tables = {lang: read_strings(os.path.join(args.assets, "language", lang, "strMap.xml")) for lang in languages}
    keys = list(tables["english"]) if "english" in tables else sorted({k for t in tables.values() for k in t})
    with open(os.path.join(args.out, "strings.tsv"), "w", encoding="utf-8") as out:
        out.write("key\t" + "\t".join(languages) + "\n")
        for key in keys:
            cells = [tables[lang].get(key, "(missing)").replace("\t", " ") for lang in languages]
            out.write(key + "\t" + "\t".join(cells) + "\n")

    def load(name):
        with open(os.path.join(args.assets, "data", name), encoding="utf-8") as f:
            return json.load(f)

    lines = []
    init = load("init.json")
    lines.append("init.json: " + ", ".join("%s=%s" % (k, json.dumps(v)) for k, v in init.items()))
    levels = load("level_list.json")
    lines.append("level_list.json: %d levels, experience %d .. %d" %
                 (len(levels), levels[0]["upgrade_xp"], levels[-1]["upgrade_xp"]))
    for m in load("medal_list.json")["medal_list"]:
        lines.append("medal %d %s: %d gold, %d diamonds" % (m["id"], m["nameEN"], m["reward_gold"], m["reward_diamond"]))
    for t in load("theme_list.json"):
        lines.append("theme %s: visible=%s unlock=%s price=%s %s bg=%s" %
                     (t["type"], t.get("visible", False), t.get("unlock", True), t.get("goods_value", 0),
                      t.get("currency", ""), t.get("bg", [])))
    gifts = load("level_reward_list.json")
    lines.append("level_reward_list.json: gifts on levels " + ", ".join(str(g["lv"]) for g in gifts))
    players = load("player_list.json")["player_list"]
    lines.append("player_list.json: %d opponents, %d avatars" % (len(players), len({p["avatar"] for p in players})))
    lines.append("ads_list.json: %d house ads" % len(load("ads_list.json")))
    lines.append("language_support.json: " + ", ".join(languages))
    with open(os.path.join(args.out, "tables.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
