"""Prints, per wardrobe list, the part of its worn sprites an entry button shows (the Image cropRect of the
entries' Icon): the union of the opaque boxes of the list's sprites, padded a little, in 0..1 of the slot
canvas. Pairs (earrings, eye shade) are framed on one side so they read big. For hair it also prints the
same part of the girl's frame (the head drawn behind the hair icon, so the face is not a hole).

    python3 tools/art/icon_crops.py build/baked            # every list
    python3 tools/art/icon_crops.py build/baked fashion/hair
"""

import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from framing import png_alpha_bbox  # noqa: E402

ONE_SIDE = {"earrings", "eye_shade"}  # drawn as a pair: frame the screen-left one
PAD = 0.06                            # of the box's larger side, on each side


def png_size(data):
    return struct.unpack(">II", data[16:24])


def crop(baked, category):
    folder = os.path.join(baked, "sprites", category)
    union, size = None, None
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".png"):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        size = png_size(data)
        one_side = os.path.basename(category) in ONE_SIDE
        box = png_alpha_bbox(data, size[0] // 2 if one_side else None)
        if box:
            union = box if union is None else (min(union[0], box[0]), min(union[1], box[1]),
                                               max(union[2], box[2]), max(union[3], box[3]))
    if union is None:
        return None
    w, h = size
    pad = max(union[2] - union[0], union[3] - union[1]) * PAD
    x0, y0 = max(0.0, union[0] - pad), max(0.0, union[1] - pad)
    x1, y1 = min(float(w), union[2] + pad), min(float(h), union[3] + pad)
    return [round(x0 / w, 3), round(y0 / h, 3), round((x1 - x0) / w, 3), round((y1 - y0) / h, 3)]


def in_figure(uv, slot, figure):
    """The same part in 0..1 of the girl's whole frame."""
    x, y, w, h = slot
    return [round((x + uv[0] * w) / figure[0], 4), round((y + uv[1] * h) / figure[1], 4),
            round(uv[2] * w / figure[0], 4), round(uv[3] * h / figure[1], 4)]


def main(argv):
    baked = argv[1] if len(argv) > 1 else "build/baked"
    with open("assets/art/manifest.json") as f:
        categories = json.load(f)["categories"]
    wanted = argv[2:] or [c for c in categories if not c.endswith("purse_icon")]
    with open("assets/art/style.json") as f:
        style = json.load(f)
    for category in wanted:
        uv = crop(baked, category)
        line = {category: uv}
        slot = os.path.basename(category)
        if slot == "hair" and uv:
            line["head"] = in_figure(uv, style["slots"][slot], style["figure"])
        print(json.dumps(line))


if __name__ == "__main__":
    main(sys.argv)
