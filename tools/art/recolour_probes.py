"""Probe drawings for recolouring: every wardrobe item (and every purse icon) drawn twice more with its main
colour replaced by the two probe greys of recolour.py, as SVG sources under their own folder; the build bakes
each pair and splits it into the item's base and fabric layers (recolour.py). Also the recolour table the
style scenes include: for each worn sprite or button icon, its two layers and its own main colour."""

import json

from svgkit import Ctx, document

from recolour import PROBE_HIGH, PROBE_LOW


def _probed(item, colour):
    return dict(item, colors=[colour] + list(item["colors"][1:]))


def write(writer, ward, style, item_body, purse_icon, rng_for, purse_size):
    """Writes <mode>/<category>/NN-low.svg and NN-high.svg; returns the recolour table's records."""
    slots = style["slots"]
    records = []
    for mode, cats in ward.items():
        for cat, items in cats.items():
            x, y, sw, sh = slots[cat]
            for i, item in enumerate(items):
                stem = "%s/%s/%02d" % (mode, cat, i + 1)
                for tag, colour in (("low", PROBE_LOW), ("high", PROBE_HIGH)):
                    defs, body = item_body(mode, cat, i, _probed(item, colour))
                    writer.put("%s-%s.svg" % (stem, tag), document(sw, sh, body, (x, y, sw, sh), defs))
                records.append(_record("sprites/%s.png" % stem, stem, item))
    for i, item in enumerate(ward["shared"]["purse"]):
        stem = "shared/purse_icon/%02d" % (i + 1)
        for tag, colour in (("low", PROBE_LOW), ("high", PROBE_HIGH)):
            ctx = Ctx("purse_icon_%02d" % (i + 1))
            body = purse_icon(ctx, _probed(item, colour), rng_for(ctx.prefix))
            writer.put("%s-%s.svg" % (stem, tag), document(purse_size[0], purse_size[1], body, None, ctx.defs_svg()))
        records.append(_record("sprites/%s.png" % stem, stem, item))
    return records


def _record(sprite, stem, item):
    return {"sprite": sprite, "base": "recolour/%s-base.png" % stem, "fabric": "recolour/%s-fabric.png" % stem,
            "own": item["colors"][0]}


def table_text(records):
    """The table as scene data: one record per line."""
    return "[\n  " + ",\n  ".join(json.dumps(r) for r in records) + "\n]\n"
