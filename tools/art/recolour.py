#!/usr/bin/env python3
"""Recolour layers of one wardrobe item. The art generator draws every item a second and a third time with
its main colour (colors[0]) replaced by two probe greys; every pixel of a drawing is a blend of that colour
with fixed ones (outline, trims, gems, shading towards white or plum), so the two probes give, per pixel,
the share `a` of the main colour and the colour `q` of everything else. This step writes:

  NN-base.png    what does not follow the main colour: q, covering where the item is not all fabric
  NN-fabric.png  white, covering by the main colour's share (alpha * a)

Drawn base first and the fabric layer tinted with a colour C over it, the item shows in C with its shading,
outline and trims as drawn: alpha*(a*C + (1-a)*q) over the background, exactly (up to 8-bit rounding).

Usage: recolour.py LOW_PROBE.png HIGH_PROBE.png BASE.png FABRIC.png"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pngio  # noqa: E402

# The two probe greys the generator draws each item in (see recolour_probes.py).
PROBE_LOW = "#202020"
PROBE_HIGH = "#e0e0e0"
LOW, HIGH = 0x20, 0xe0


def layers(low, high):
    """(base, fabric) RGBA bytes from the two probe renders of one item."""
    if len(low) != len(high):
        raise ValueError("probe renders differ in size")
    base = bytearray(len(low))
    # White under every pixel, so a filtered edge of the fabric layer never darkens towards black.
    fabric = bytearray(b"\xff\xff\xff\x00" * (len(low) // 4))
    span = 3.0 * (HIGH - LOW)
    for i in range(0, len(low), 4):
        alpha = low[i + 3]
        if alpha == 0:
            continue
        if high[i + 3] != alpha:
            share = 0.0           # the colour changed the shape here: keep the pixel as drawn
        else:
            share = ((high[i] - low[i]) + (high[i + 1] - low[i + 1]) + (high[i + 2] - low[i + 2])) / span
        if share < 0.004:         # outline, gold, gems: as drawn
            base[i:i + 4] = low[i:i + 4]
            continue
        if share > 0.996:
            share = 1.0
        cover = alpha / 255.0
        tinted = cover * share
        fabric[i + 3] = round(tinted * 255)
        if share < 1.0:
            for c in range(3):
                q = (low[i + c] - share * LOW) / (1 - share)
                base[i + c] = 0 if q < 0 else (255 if q > 255 else round(q))
            # The base layer's cover leaves for the fabric layer exactly the share it takes over it.
            base[i + 3] = round((1 - (1 - cover) / (1 - tinted)) * 255)
    return base, fabric


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    low_path, high_path, base_path, fabric_path = sys.argv[1:]
    w, h, low = pngio.read_rgba(low_path)
    w2, h2, high = pngio.read_rgba(high_path)
    if (w, h) != (w2, h2):
        raise SystemExit("%s and %s differ in size" % (low_path, high_path))
    base, fabric = layers(low, high)
    for path, pixels in ((base_path, base), (fabric_path, fabric)):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        pngio.write_rgba(path, w, h, pixels)


if __name__ == "__main__":
    main()
