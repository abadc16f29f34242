"""Icons of the maker's other games for the offline promotion panel (data: assets/art/promo.json):
a rounded tile in the game's two colours with one wardrobe sprite on it and a sparkle, written to
CrossPromotion/Icons/<developer>/<bundleid>.svg."""

import json
import os

from svgkit import OUTLINE, Ctx, document, ellipse, group, lighten, nested, sparkle

ICON_CROP = {"earrings": (200, 176, 76, 100), "necklace": (272, 272, 96, 110), "eye_shade": (258, 136, 64, 50)}


def icon(ctx, art, size, game):
    c1, c2 = game["colors"]
    mode, cat, idx = game["item"]
    sx, sy, sw, sh = ICON_CROP.get(cat, art["style"]["slots"][cat])
    defs, body = art["rendered"][(mode, cat)][idx]
    k = size * 0.68 / max(sw, sh)
    r = size * 0.22
    out = ['<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="6"/>'
           % (size - 8, size - 8, r, ctx.linear([lighten(c1, 0.3), c1, c2]), OUTLINE),
           ellipse(size * 0.5, size * 0.46, size * 0.36, size * 0.34, "#ffffff", stroke=False,
                   extra='opacity="0.35"'),
           nested(size / 2 - sw * k / 2, size * 0.48 - sh * k / 2, sw * k, sh * k, (sx, sy, sw, sh), body, defs),
           sparkle(size * 0.2, size * 0.2, size * 0.08), sparkle(size * 0.82, size * 0.78, size * 0.06)]
    return group(out)


def write(w, art, data_dir):
    with open(os.path.join(data_dir, "promo.json"), encoding="utf-8") as fh:
        data = json.load(fh)
    size = data["size"]
    for developer, games in data["developers"].items():
        for game in games:
            rel = "CrossPromotion/Icons/%s/%s" % (developer, game["bundleid"])
            ctx = Ctx(rel.replace("/", "_").replace(".", "_"))
            body = icon(ctx, art, size, game)
            w.put(rel + ".svg", document(size, size, body, None, ctx.defs_svg()))
