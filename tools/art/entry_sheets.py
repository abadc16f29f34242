#!/usr/bin/env python3
"""Entry sheets: every list of the wardrobe as the dressing screen shows it, ten entry buttons per row at
104 px wide, built from the real entry button template (rank stars, video and coin badges, selection tint)
and photographed by the game itself through the automation driver. One PNG per mode.

Usage: entry_sheets.py --game build/styleduel --baked build/baked --out DIR [--icons sprites|icons]
`--icons sprites` shows the worn sprites as icons (how the lists looked before the icon sprites), the
default shows the icon sprites of the manifest. The review scenes live in a temporary asset folder that is
removed afterwards; only the sheets are written to DIR."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

SCALE = 0.52                       # a 200 px template button shown 104 px wide
BUTTON = (200, 260)
ROW_H = 186                        # caption and one row of ten buttons
TOP = 110
# Lock states along a list, as the style modes author them: free, video and coin entries mixed.
LOCKS = [(False, False, False, 0), (False, False, False, 0), (True, True, False, 0), (True, False, True, 500),
         (True, False, True, 800), (True, True, False, 0), (True, False, True, 1500), (True, True, True, 2000),
         (True, False, True, 2500), (True, False, False, 0)]


def row_objects(r, key, sprites):
    """One list: its caption, the list owner and ten entry buttons from the template."""
    y = TOP + r * ROW_H
    values, entries = [], []
    for i, sprite in enumerate(sprites[:10]):
        locked, video, coins, price = LOCKS[i]
        ref = "%s_%02d" % (key.replace("/", "_"), i + 1)
        values.append({"itemInfo": {"ref": ref}, "isLocked": locked, "videoUnlock": video, "coinsUnlock": coins,
                       "requiredCoins": price})
        entries.append({"template": "EntryButton", "name": "Entry%02d" % (i + 1), "id": ref,
                        "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": list(BUTTON)},
                        "position": [i * BUTTON[0] * SCALE, 34, 0], "scale": [SCALE, SCALE, 1],
                        "set": {"Icon:Image.sprite": sprite}})
    return {"name": key.replace("/", "_"), "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1040, ROW_H]},
            "position": [20, y, 0],
            "components": [{"type": "ItemList", "itemValues": values},
                           {"type": "ItemListPreview", "list": {"self": True}, "balance": 1000, "selectedIndex": 0,
                            "selectedColor": "#ffb3d1"}],
            "children": [{"name": "Caption", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1040, 32]},
                          "components": [{"type": "Text", "text": key, "fontSize": 26, "alignment": "middleLeft",
                                          "wrap": False, "color": "#6b4a6e"}]}] + entries}


def scene(title, rows):
    return {"templates": {"EntryButton": {"$include": "templates/entry_button.json"}},
            "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Background", "rect": {"stretch": True},
                 "components": [{"type": "Image", "sprite": "backgrounds/mode_select.png"}]},
                {"name": "Title", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1040, 80]},
                 "position": [20, 16, 0],
                 "components": [{"type": "Text", "text": title, "fontSize": 48, "alignment": "middleCenter",
                                 "color": "#6b4a6e"}]}] + rows}]}


def lists_of(manifest, family):
    """{mode: [(key, sprites)]} of every list, purse entries showing their own icons."""
    out = {}
    icons = manifest.get("icons", {})
    for mode, keys in manifest["modes"].items():
        out[mode] = []
        for key in keys:
            if family == "icons" and key in icons:
                sprites = icons[key]
            elif key == "shared/purse":
                sprites = manifest["categories"]["shared/purse_icon"]["sprites"]
            else:
                sprites = manifest["categories"][key]["sprites"]
            out[mode].append((key, sprites))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--baked", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--icons", choices=("sprites", "icons"), default="icons")
    args = ap.parse_args()
    with open(os.path.join(args.baked, "art", "manifest.json"), encoding="utf-8") as fh:
        manifest = json.load(fh)
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="entry-sheets-")
    try:
        os.makedirs(os.path.join(tmp, "scenes"))
        shutil.copytree(os.path.join(ROOT, "assets", "templates"), os.path.join(tmp, "templates"))
        commands = []
        for mode, lists in lists_of(manifest, args.icons).items():
            name = "EntrySheet_" + mode
            rows = [row_objects(r, key, sprites) for r, (key, sprites) in enumerate(lists)]
            with open(os.path.join(tmp, "scenes", name + ".json"), "w", encoding="utf-8") as fh:
                json.dump(scene("%s lists (%s)" % (mode, args.icons), rows), fh)
            shot = os.path.abspath(os.path.join(args.out, "entries_%s.png" % mode))
            commands += [{"cmd": "load", "scene": name}, {"cmd": "step", "frames": 2},
                         {"cmd": "screenshot", "file": shot}]
        commands.append({"cmd": "quit"})
        first = commands[0]["scene"]
        run = subprocess.run([args.game, "--drive", "--assets", tmp, "--scene", first,
                              "--data-dir", os.path.join(tmp, "data")],
                             input="".join(json.dumps(c) + "\n" for c in commands), capture_output=True, text=True,
                             timeout=120)
        answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
        failed = [a for a in answers if not a.get("ok")]
        if run.returncode != 0 or failed or len(answers) != len(commands):
            sys.stderr.write(run.stderr[-4000:])
            raise SystemExit("entry sheets: the game did not take every command: %s" % failed)
        for c in commands:
            if c["cmd"] == "screenshot":
                print(c["file"])
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
