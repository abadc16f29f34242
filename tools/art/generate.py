#!/usr/bin/env python3
"""Writes every SVG art source of the game from the data files under assets/art/: item sprites of the
wardrobes, the girls' base looks, backgrounds, the UI kit and particles; and, on request, the contact
sheets and outfit previews used to review the art, the manifest that scenes and tests read, and the
girl template that scenes dress (one layer image per category at its slot rect, in layer order).

Usage: generate.py --out DIR [--sheets DIR] [--manifest FILE] [--girl FILE]
Files are rewritten only when their content changes, so an incremental bake redoes only what moved."""

import argparse
import json
import os
import random
import re
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True      # keep the source tree clean when the build runs the generator
sys.path.insert(0, HERE)

import accessories  # noqa: E402
import body  # noqa: E402
import garments  # noqa: E402
import hair  # noqa: E402
import promo_icons  # noqa: E402
import recolour_probes  # noqa: E402
import icons as button_icons  # noqa: E402
import screens  # noqa: E402
import sheets  # noqa: E402
import shoes  # noqa: E402
import ui  # noqa: E402
from svgkit import Ctx, document  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

DRAWERS = {
    "hair": hair.hair,
    "earrings": accessories.earrings,
    "necklace": accessories.necklace,
    "long_dress": garments.long_dress,
    "short_dress": garments.short_dress,
    "long_jeans": garments.long_jeans,
    "short_jeans": garments.short_jeans,
    "crown": accessories.crown,
    "eye_shade": accessories.eye_shade,
    "glasses": accessories.glasses,
    "purse": accessories.purse,
    "shoes": shoes.shoes,
    "pet": accessories.pet,
}

# Modes and their categories, in the order the dressing screens list them.
MODES = {
    "fashion": ["hair", "earrings", "necklace", "long_dress", "short_dress", "long_jeans", "short_jeans"],
    "indian": ["hair", "earrings", "necklace", "long_dress"],
    "redcarpet": ["hair", "earrings", "necklace", "long_dress", "short_dress", "long_jeans", "short_jeans"],
    "shared": ["crown", "eye_shade", "glasses", "purse", "shoes", "pet"],
}

PURSE_ICON = (200, 200)


def load(name):
    with open(os.path.join(ART, name), encoding="utf-8") as fh:
        return json.load(fh)


def rng_for(key):
    return random.Random(zlib.crc32(key.encode()))


def wardrobe():
    """{mode: {category: [items]}} with each item's ornament level checked against its rank."""
    out = {}
    for mode, cats in MODES.items():
        data = load(os.path.join("wardrobe", mode + ".json"))
        out[mode] = {}
        for cat in cats:
            items = data[cat]
            levels = [it.get("ornament", 0) for it in items]
            if levels != sorted(levels):
                raise SystemExit("%s/%s: ornament levels must not fall along the list" % (mode, cat))
            out[mode][cat] = items
    return out


def item_body(mode, cat, index, item):
    """(defs, body) of one worn sprite, drawn in figure coordinates."""
    ctx = Ctx("%s_%s_%02d" % (mode, cat, index + 1))
    draw = DRAWERS[cat]
    body_svg = draw(ctx, item, rng_for(ctx.prefix))
    return ctx.defs_svg(), body_svg


class Writer:
    """Writes files under a root only when their content changed, and removes stale SVGs afterwards."""

    def __init__(self, root):
        self.root = root
        self.written = set()
        self.changed = 0

    def put(self, rel, text):
        full = os.path.join(self.root, rel)
        self.written.add(os.path.normpath(full))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        try:
            with open(full, encoding="utf-8") as fh:
                if fh.read() == text:
                    return
        except FileNotFoundError:
            pass
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(text)
        self.changed += 1

    def prune(self):
        for dirpath, _, files in os.walk(self.root):
            for name in files:
                full = os.path.normpath(os.path.join(dirpath, name))
                if name.endswith(".svg") and full not in self.written:
                    os.remove(full)


def sprite_paths(mode, cat, n):
    return ["sprites/%s/%s/%02d.png" % (mode, cat, i + 1) for i in range(n)]


def build(out_dir, sheets_dir, manifest_path, girl_path=None, recolour_dir=None, recolour_table=None):
    style = load("style.json")
    slots = style["slots"]
    fw, fh = style["figure"]
    ward = wardrobe()
    w = Writer(out_dir)
    rendered = {}          # (mode, cat) -> [(defs, body)] for sheets and previews
    for mode, cats in ward.items():
        for cat, items in cats.items():
            x, y, sw, sh = slots[cat]
            rendered[(mode, cat)] = []
            for i, item in enumerate(items):
                defs, b = item_body(mode, cat, i, item)
                rendered[(mode, cat)].append((defs, b))
                w.put("sprites/%s/%s/%02d.svg" % (mode, cat, i + 1), document(sw, sh, b, (x, y, sw, sh), defs))
    icons = []
    for i, item in enumerate(ward["shared"]["purse"]):
        ctx = Ctx("purse_icon_%02d" % (i + 1))
        b = accessories.purse_icon(ctx, item, rng_for(ctx.prefix))
        icons.append((ctx.defs_svg(), b))
        w.put("sprites/shared/purse_icon/%02d.svg" % (i + 1), document(PURSE_ICON[0], PURSE_ICON[1], b, None,
                                                                         ctx.defs_svg()))
    looks = {}
    for name, look in style["looks"].items():
        ctx, b = body.render_look("girl_" + name, look)
        looks[name] = (ctx.defs_svg(), b)
        w.put("sprites/girl/%s.svg" % name, document(fw, fh, b, None, ctx.defs_svg()))
    # Each selectable character's own hair, drawn as her portrait shows it, in the hair slot's canvas.
    x, y, sw, sh = slots["hair"]
    for k in range(5):
        name = "look_%02d" % (k + 1)
        ctx = Ctx("girl_hair_" + name)
        b = hair.hair(ctx, ui.character_hair(style["looks"][name], k), random.Random(name))
        w.put("sprites/girl/hair_%s.svg" % name, document(sw, sh, b, (x, y, sw, sh), ctx.defs_svg()))
    art = {"style": style, "wardrobe": ward, "rendered": rendered, "looks": looks, "icons": icons}
    extra = {"icons": button_icons.build(w, art, os.path.join(out_dir, ".icon-frames.json"))}
    extra.update(screens.write(w, art))
    extra.update(ui.write(w, art))
    promo_icons.write(w, art, ART)
    w.prune()
    if sheets_dir:
        sw_ = Writer(sheets_dir)
        sheets.write(sw_, art)
        sw_.prune()
    if manifest_path:
        write_manifest(manifest_path, style, ward, extra)
    if girl_path:
        write_girl_template(girl_path, style)
    if recolour_dir:
        rw = Writer(recolour_dir)
        records = recolour_probes.write(rw, ward, style, item_body, accessories.purse_icon, rng_for, PURSE_ICON)
        rw.prune()
        if recolour_table:
            put_if_changed(recolour_table, recolour_probes.table_text(records))
    return w


def write_girl_template(path, style):
    """The scene template of a girl: her figure frame with the base look and, above it in layer order, one
    hidden layer image per category at its slot rect. A scene shows an item by setting the layer's sprite
    and making it active, e.g. "hair:Image.sprite" and "hair:shown"."""
    fw, fh = style["figure"]
    children = []
    for layer in style["layers"]:
        if layer == "base":
            children.append({"name": "base", "rect": {"stretch": True},
                             "components": [{"type": "Image", "sprite": "sprites/girl/look_01.png",
                                             "takesTaps": False}]})
            continue
        x, y, w, h = style["slots"][layer]
        children.append({"name": layer, "shown": False,
                         "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [w, h]}, "position": [x, y, 0],
                         "components": [{"type": "Image", "takesTaps": False}]})
    frame = {"anchor": [0, 0], "pivot": [0, 0], "size": [fw, fh]}
    text = ('{"name": "Girl", "rect": %s, "children": [\n  %s\n]}\n'
            % (json.dumps(frame), ",\n  ".join(json.dumps(c) for c in children)))
    put_if_changed(path, text)


def write_manifest(path, style, ward, extra):
    cats = {}
    for mode, cs in ward.items():
        for cat, items in cs.items():
            cats["%s/%s" % (mode, cat)] = {"count": len(items), "slot": cat,
                                           "sprites": sprite_paths(mode, cat, len(items))}
    n = len(ward["shared"]["purse"])
    cats["shared/purse_icon"] = {"count": n, "slot": None,
                                 "sprites": ["sprites/shared/purse_icon/%02d.png" % (i + 1) for i in range(n)]}
    manifest = {
        "about": "Generated by tools/art/generate.py --manifest; lists every baked sprite, sound and font by the "
                 "path a scene names it with. Slot rects are [x, y, w, h] in the 640x960 figure frame.",
        "figure": style["figure"],
        "slots": style["slots"],
        "layers": style["layers"],
        "modes": {m: ["%s/%s" % (m, c) for c in cs] for m, cs in MODES.items()},
        "categories": cats,
        "girls": {name: "sprites/girl/%s.png" % name for name in style["looks"]},
    }
    manifest.update(extra)
    manifest["audio"] = audio_list()
    manifest["fonts"] = ["fonts/Quicksand-%s.ttf" % k for k in ("Light", "Regular", "Medium", "Bold")]
    text = re.sub(r"\[\s+([-\d,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]",
                  json.dumps(manifest, indent=2)) + "\n"
    put_if_changed(path, text)


def put_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            old = fh.read()
    if old != text:
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)


def audio_list():
    with open(os.path.join(ROOT, "assets", "audio", "sounds.json"), encoding="utf-8") as fh:
        data = json.load(fh)
    return {name: "audio/%s.wav" % name for name in list(data["effects"]) + list(data["music"])}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="folder for the sprite, screen and UI SVG sources")
    ap.add_argument("--sheets", help="folder for contact sheet and preview SVGs")
    ap.add_argument("--manifest", help="write the asset manifest JSON here")
    ap.add_argument("--girl", help="write the girl's scene template JSON here")
    ap.add_argument("--recolour", help="folder for the recolour probe SVGs (two per item)")
    ap.add_argument("--recolour-table", help="write the recolour table (layers and own colour per sprite) here")
    args = ap.parse_args()
    w = build(args.out, args.sheets, args.manifest, args.girl, args.recolour, args.recolour_table)
    print("art: %d SVG sources, %d changed" % (len(w.written), w.changed))


if __name__ == "__main__":
    main()
