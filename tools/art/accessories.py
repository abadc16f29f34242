"""Drawers for jewellery and accessories: earrings, necklaces, crowns, eye shades, glasses, shoes, purses
and pets. Positions come from the body landmarks so every item sits on the girl."""

import math

from body import EYES, FEET, HANDS, LOBE_Y, EARS
from fabric import bow, filled, finish
from svgkit import (CENTER_X, GOLD, OUTLINE, circle, darken, ellipse, f, gem, glitter, gold_fill, group, lighten,
                    line, mirror, path, pearl, poly, silver_fill, smooth, sparkle, sparkles, star_points)


def metal(ctx, item):
    kind = item.get("metal")
    lvl = item.get("ornament", 0)
    if kind == "gold" or (kind is None and lvl >= 5):
        return gold_fill(ctx), GOLD[1]
    if kind == "silver" or (kind is None and lvl >= 2):
        return silver_fill(ctx), "#dfe6ef"
    c = item["colors"][0]
    return c, c


def both_sides(draw):
    """Runs draw(x, side) for the girl's right ear (viewer's left) and left ear."""
    return draw(EARS[0][0], -1) + draw(EARS[1][0], 1)


# -- Earrings ---------------------------------------------------------------------------------------------

def earrings(ctx, item, rng):
    shape = item.get("shape", "stud")
    lvl = item.get("ornament", 0)
    c = item["colors"][0]
    gcol = item.get("gem", c)
    fill, flat = metal(ctx, item)
    y0 = LOBE_Y

    def one(x, s):
        out = []
        if shape == "stud":
            out.append(circle(x, y0 + 2, 6, c, width=3))
        elif shape == "hoop":
            r = item.get("size", 16)
            out.append(circle(x, y0 + r, r, "none", width=9) + circle(x, y0 + r, r, "none", stroke=False,
                                                                    extra='stroke="%s" stroke-width="5"' % flat))
        elif shape == "drop":
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y0), f(x), f(y0 + 18)), flat, 3))
            if lvl >= 6:
                out.append(gem(ctx, x, y0 + 2, 5, "#ffffff"))
            out.append(gem(ctx, x, y0 + 32, 9 if lvl < 6 else 11, gcol, "drop"))
            if lvl >= 8:
                out.append(path("M%s,%s Q%s,%s %s,%s Z" % (f(x - 7), f(y0 + 20), f(x), f(y0 + 12), f(x + 7),
                                                          f(y0 + 20)), fill, width=2))
        elif shape == "heart":
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y0), f(x), f(y0 + 12)), flat, 3))
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x), f(y0 + 40), f(x - 18), f(y0 + 28), f(x - 12), f(y0 + 10), f(x), f(y0 + 20),
                f(x + 12), f(y0 + 10), f(x + 18), f(y0 + 28), f(x), f(y0 + 40))
            out.append(path(d, c, width=3))
        elif shape == "star":
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y0), f(x), f(y0 + 14)), flat, 3))
            out.append(path(poly(star_points(x, y0 + 28, 14, 6)), fill if lvl >= 5 else c, width=3))
        elif shape == "pearl":
            out.append(gem(ctx, x, y0 + 2, 5, item.get("gem", "#ffffff")) if lvl >= 5 else
                       circle(x, y0 + 2, 4, fill, width=2))
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y0 + 6), f(x), f(y0 + 20)), flat, 3))
            out.append(pearl(ctx, x, y0 + 33, 12))
            out.append(ellipse(x + 4, y0 + 38, 4, 3, "#ffc2e0", stroke=False, extra='opacity="0.7"'))   # lustre
            if lvl >= 5:      # a gold cap holding the pearl
                out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                    f(x - 10), f(y0 + 28), f(x), f(y0 + 10), f(x + 10), f(y0 + 28), f(x), f(y0 + 23), f(x - 10),
                    f(y0 + 28)), fill, width=2.5))
        elif shape == "tassel":
            out.append(circle(x, y0 + 4, 5, fill, width=2))
            out.append(path("M%s,%s l-10,44 h20 Z" % (f(x), f(y0 + 8)), c, width=3))
            out.append(line("M%s,%s h20" % (f(x - 10), f(y0 + 52)), flat, 5))
        elif shape == "chandelier":
            if item.get("halo"):      # a ring of small diamonds round the top stone
                for k in range(8):
                    a = k * math.pi / 4
                    out.append(gem(ctx, x + 10 * math.cos(a), y0 + 4 + 10 * math.sin(a), 3, "#ffffff"))
            out.append(gem(ctx, x, y0 + 4, 6, gcol))
            d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(x - 18), f(y0 + 26), f(x - 14), f(y0 + 52), f(x), f(y0 + 58),
                                                     f(x + 14), f(y0 + 52), f(x + 18), f(y0 + 26))
            out.append(line("M%s,%s L%s,%s L%s,%s Z" % (f(x), f(y0 + 10), f(x - 18), f(y0 + 26), f(x + 18),
                                                        f(y0 + 26)), OUTLINE, 7) +
                       line("M%s,%s L%s,%s L%s,%s Z" % (f(x), f(y0 + 10), f(x - 18), f(y0 + 26), f(x + 18),
                                                        f(y0 + 26)), flat, 3.5))
            out.append(line(d, OUTLINE, 7) + line(d, flat, 3.5))
            if item.get("tiers", 1) >= 2:
                # A second, wider frame hung under the first, with its own fringe of drops.
                d2 = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(x - 28), f(y0 + 60), f(x - 22), f(y0 + 82), f(x),
                                                          f(y0 + 86), f(x + 22), f(y0 + 82), f(x + 28), f(y0 + 60))
                out.append(line("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - 14), f(y0 + 50), f(x - 28), f(y0 + 60),
                                                                 f(x + 14), f(y0 + 50), f(x + 28), f(y0 + 60)),
                                OUTLINE, 6) +
                           line("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - 14), f(y0 + 50), f(x - 28), f(y0 + 60),
                                                                 f(x + 14), f(y0 + 50), f(x + 28), f(y0 + 60)),
                                flat, 3))
                out.append(line(d2, OUTLINE, 7) + line(d2, flat, 3.5))
                for dx in (-24, -12, 12, 24):
                    out.append(gem(ctx, x + dx, y0 + 84 - abs(dx) * 0.25, 4, item.get("gem2", gcol), "drop"))
                out.append(gem(ctx, x, y0 + 95, 6.5, item.get("gem2", gcol), "drop"))
            for k, dx in enumerate((-16, -8, 0, 8, 16)):
                out.append(gem(ctx, x + dx, y0 + 40 + (12 if dx == 0 else 6 - abs(dx) * 0.2) + 8, 4 if dx else 7,
                               gcol, "drop" if dx == 0 else "round"))
        elif shape == "cascade":
            # A line of graduated diamonds falling from the lobe to a large pear-cut drop, pearls either side.
            out.append(circle(x, y0 + 3, 7.5, fill, width=2.5) + gem(ctx, x, y0 + 3, 5, "#ffffff"))
            y = y0 + 3
            for k, r in enumerate((4, 5, 6)):
                y += 9 + r * 1.6
                out.append(line("M%s,%s L%s,%s" % (f(x), f(y - 9 - r * 1.6 + 6), f(x), f(y - r - 2)), flat, 3))
                out.append(circle(x, y, r + 2.5, fill, width=2.5) + gem(ctx, x, y, r, "#ffffff"))
                out.append(pearl(ctx, x - 11 - k * 2, y + 3, 3.2) + pearl(ctx, x + 11 + k * 2, y + 3, 3.2))
            out.append(path("M%s,%s Q%s,%s %s,%s Z" % (f(x - 10), f(y + 16), f(x), f(y + 4), f(x + 10), f(y + 16)),
                            fill, width=2.5))
            out.append(gem(ctx, x, y + 30, 12, gcol, "drop"))
        elif shape == "jhumka":
            top = y0
            if item.get("crescent"):
                # A chandbali crescent set with stones carries the bell below it.
                cd = "M%s,%s A%s,%s 0 0,0 %s,%s Q%s,%s %s,%s Z" % (f(x - 22), f(y0 + 4), 23, 24, f(x + 22),
                                                                  f(y0 + 4), f(x), f(y0 + 14), f(x - 22), f(y0 + 4))
                out.append(path(cd, fill, width=3))
                for k in range(7):
                    a = math.pi * (0.1 + 0.8 * k / 6)
                    out.append(pearl(ctx, x - 26 * math.cos(a), y0 + 4 + 26 * math.sin(a), 2.8))
                out.append(gem(ctx, x, y0 + 20, 5, item.get("gem2", "#2fbf71")))
                top = y0 + 30
            yj = top
            out.append(gem(ctx, x, yj + 3, 6, gcol))
            out.append(line("M%s,%s L%s,%s" % (f(x), f(yj + 8), f(x), f(yj + 16)), flat, 3))
            d = "M%s,%s C%s,%s %s,%s %s,%s Z" % (f(x - 18), f(yj + 46), f(x - 18), f(yj + 16), f(x + 18),
                                                 f(yj + 16), f(x + 18), f(yj + 46))
            out.append(path(d, fill, width=3))
            out.append(line("M%s,%s h36" % (f(x - 18), f(yj + 38)), darken(flat, 0.2), 2.5))
            for dx in (-14, -7, 0, 7, 14):
                out.append(pearl(ctx, x + dx, yj + 52, 3.6) if lvl >= 4 else
                           circle(x + dx, yj + 51, 3, flat, width=1.5))
            if lvl >= 6:
                out.append(gem(ctx, x, yj + 30, 5, gcol))
        elif shape == "chandbali":
            d = "M%s,%s A%s,%s 0 0,0 %s,%s Q%s,%s %s,%s Z" % (f(x - 20), f(y0 + 18), 22, 26, f(x + 20), f(y0 + 18),
                                                             f(x), f(y0 + 36), f(x - 20), f(y0 + 18))
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y0), f(x), f(y0 + 16)), flat, 3))
            out.append(path(d, fill, width=3))
            for k in range(7):
                a = math.pi * (0.15 + 0.7 * k / 6)
                out.append(pearl(ctx, x - 26 * math.cos(a), y0 + 18 + 30 * math.sin(a), 3.2))
            out.append(gem(ctx, x, y0 + 36, 5, gcol))
        elif shape == "kundan":
            # A gold plaque set with a square stone; the grand set is larger, ringed with white kundan
            # stones, with side drops and a pearl fringe under it.
            k = 1.3 if item.get("grand") else 1.0
            out.append(gem(ctx, x, y0 + 4, 7, "#ffffff"))
            plaque = [(x, y0 + 10), (x + 14 * k, y0 + 10 + 16 * k), (x, y0 + 10 + 38 * k), (x - 14 * k, y0 + 10 + 16 * k)]
            out.append(path(poly(plaque), fill, width=3))
            cy = y0 + 10 + 18 * k
            if item.get("grand"):
                for (px, py) in ((0, -11), (9, 0), (0, 11), (-9, 0)):
                    out.append(gem(ctx, x + px * k, cy + py * k, 2.8, "#ffffff"))
            out.append(gem(ctx, x, cy, 7 if k == 1 else 6.5, gcol, "square"))
            bottom = y0 + 10 + 38 * k
            out.append(gem(ctx, x, bottom + 10, 6 * k, item.get("gem2", "#2fbf71"), "drop"))
            for dx in (-12, 12):
                out.append(pearl(ctx, x + dx * k, bottom - 2, 3.5))
            if item.get("grand"):
                for dx in (-18, 18):
                    out.append(line("M%s,%s L%s,%s" % (f(x + dx), f(cy), f(x + dx * 1.1), f(cy + 18)), flat, 2))
                    out.append(gem(ctx, x + dx * 1.1, cy + 24, 4.5, gcol, "drop"))
                for dx in (-9, -3, 3, 9):
                    out.append(pearl(ctx, x + dx, bottom + 26 - abs(dx) * 0.6, 2.8))
        if lvl >= 9:
            out.append(sparkle(x + s * 16, y0 + 10, 8))
        return "".join(out)

    return both_sides(one)


# -- Necklaces --------------------------------------------------------------------------------------------

NECK_CURVE = (296, 282, 320, 324, 344, 282)   # from the left side of the neck under the chin to the right


def chain_d(depth):
    return "M%d,%d Q%d,%d %d,%d" % (292, 284, 320, 284 + depth * 2, 348, 284)


def necklace(ctx, item, rng):
    shape = item.get("shape", "chain")
    lvl = item.get("ornament", 0)
    c = item["colors"][0]
    gcol = item.get("gem", c)
    fill, flat = metal(ctx, item)
    out = []
    depth = item.get("depth", 26)
    if shape in ("chain", "pendant", "heart", "locket", "drop", "star"):
        d = chain_d(depth)
        out.append(line(d, OUTLINE, 6) + line(d, flat if lvl >= 2 else c, 3))
        cx, cy = 320, 284 + depth + 6
        if shape == "pendant":
            out.append(circle(cx, cy + 6, 8, c, width=3))
        elif shape == "heart":
            dd = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(cx), f(cy + 26), f(cx - 20), f(cy + 12), f(cx - 12), f(cy - 6), f(cx), f(cy + 4),
                f(cx + 12), f(cy - 6), f(cx + 20), f(cy + 12), f(cx), f(cy + 26))
            out.append(path(dd, fill if lvl >= 5 else c, width=3))
            if lvl >= 6:
                out.append(gem(ctx, cx, cy + 10, 5, gcol))
        elif shape == "locket":
            out.append(ellipse(cx, cy + 12, 12, 15, fill, width=3))
            out.append(gem(ctx, cx, cy + 12, 5, gcol))
        elif shape == "drop":
            out.append(gem(ctx, cx, cy + 14, 11, gcol, "drop"))
        elif shape == "star":
            out.append(path(poly(star_points(cx, cy + 12, 16, 7)), fill, width=3))
    elif shape == "beads":
        for k in range(13):
            t = k / 12
            x = 292 + 56 * t
            y = 284 + depth * 2 * 2 * t * (1 - t)
            col = item["colors"][k % len(item["colors"])]
            out.append(circle(x, y, 5.5, col, width=2.5))
    elif shape == "pearls":
        for row in range(item.get("rows", 1)):
            for k in range(15):
                t = k / 14
                x = 288 + 64 * t
                y = 284 + (depth + row * 14) * 2 * 2 * t * (1 - t)
                out.append(pearl(ctx, x, y, 5.5))
        if lvl >= 6:
            out.append(gem(ctx, 320, 284 + depth + 14, 9, gcol, "drop"))
    elif shape == "collar":
        d = "M286,278 Q320,330 354,278 L364,290 Q320,352 276,290 Z"
        out.append(path(d, fill, width=3))
        for k in range(7):
            t = (k + 0.5) / 7
            x = 282 + 76 * t
            y = 290 + 48 * t * (1 - t) * 2
            out.append(gem(ctx, x, y, 5, gcol if k % 2 else item.get("gem2", "#ffffff")))
    elif shape == "diamonds":
        # A riviere: graduated stones along a fine chain, clear diamonds between coloured ones, and a large
        # centre drop; from level 8 a second row of pear drops hangs between the stones.
        ring = GOLD[1] if item.get("metal") == "gold" else "#eef4ff"
        # It lies wider than a chain, from collarbone to collarbone.
        d = "M280,280 Q320,%d 360,280" % (280 + depth * 2)
        out.append(line(d, OUTLINE, 6) + line(d, ring, 3))

        def on_chain(t, dy=0.0):
            x = (1 - t) ** 2 * 280 + 2 * t * (1 - t) * 320 + t * t * 360
            y = (1 - t) ** 2 * 280 + 2 * t * (1 - t) * (280 + depth * 2) + t * t * 280
            return x, y + dy

        n = 7
        if lvl >= 8:
            for k in range(n - 1):
                if k in (2, 3):
                    continue                    # the centre drop hangs there
                x, y = on_chain(0.12 + 0.76 * (k + 0.5) / (n - 1), 13)
                out.append(line("M%s,%s L%s,%s" % (f(x), f(y - 11), f(x), f(y - 4)), ring, 2.5))
                out.append(gem(ctx, x, y + 2, 4.2, "#ffffff" if k % 2 else gcol, "drop"))
        for k in range(n):
            x, y = on_chain(0.12 + 0.76 * k / (n - 1), 2)
            r = 4.6 + 3.0 * (1 - abs(k - 3) / 3)
            out.append(gem(ctx, x, y, r, gcol if k % 2 else "#ffffff"))
            if k == 3:
                out.append(line("M%s,%s L%s,%s" % (f(x), f(y + r + 1), f(x), f(y + r + 6)), ring, 3))
                out.append(gem(ctx, x, y + r + 18, 10 if lvl >= 9 else 8, gcol, "drop"))
    elif shape == "choker":
        d = "M300,272 Q320,286 340,272"
        out.append(line(d, OUTLINE, 14) + line(d, c, 10))
        out.append(gem(ctx, 320, 286, 6, gcol) if lvl >= 3 else circle(320, 286, 5, flat, width=2.5))
    elif shape in ("rani_haar", "temple", "kundan_set"):
        # Layered Indian necklaces: a choker of stones and one or more long strands.
        for row in range(item.get("rows", 2)):
            dep = 18 + row * 20
            d = chain_d(dep)
            out.append(line(d, OUTLINE, 8) + line(d, flat, 5))
            for k in range(9):
                t = (k + 1) / 10
                x = 292 + 56 * t
                y = 284 + dep * 2 * 2 * t * (1 - t)
                if shape == "temple":
                    out.append(circle(x, y + 4, 4, fill, width=2))
                else:
                    out.append(pearl(ctx, x, y + 3, 3.2) if k % 2 else gem(ctx, x, y + 3, 3.6, gcol))
        cy = 284 + 18 + (item.get("rows", 2) - 1) * 20 + 10
        pend = "M320,%s L336,%s L320,%s L304,%s Z" % (f(cy - 8), f(cy + 10), f(cy + 34), f(cy + 10))
        out.append(path(pend, fill, width=3))
        out.append(gem(ctx, 320, cy + 12, 7, gcol, "square"))
        out.append(gem(ctx, 320, cy + 42, 5, item.get("gem2", "#2fbf71"), "drop"))
        if shape == "kundan_set":
            d = "M288,276 Q320,314 352,276 L358,286 Q320,328 282,286 Z"
            out.append(path(d, fill, width=3))
            for k in range(7):
                t = (k + 0.5) / 7
                out.append(gem(ctx, 284 + 72 * t, 285 + 44 * t * (1 - t) * 2, 4.2, "#ffffff" if k % 2 else gcol))
    if lvl >= 9:
        out.append(sparkles(rng, (270, 290, 100, 80), 3, 6, 11))
    elif lvl >= 8:
        out.append(sparkle(350, 300, 9))
    return group(out)


# -- Crowns -----------------------------------------------------------------------------------------------

def crown(ctx, item, rng):
    shape = item.get("shape", "tiara")
    lvl = item.get("ornament", 0)
    c = item["colors"][0]
    gcol = item.get("gem", "#ff4f9a")
    fill, flat = metal(ctx, item)
    out = []
    if shape == "flowers":
        d = "M250,96 Q320,40 390,96"
        out.append(line(d, OUTLINE, 10) + line(d, "#8fd18a", 6))
        for k in range(7):
            a = math.pi * (0.12 + 0.76 * k / 6)
            x, y = 320 - 70 * math.cos(a), 104 - 50 * math.sin(a)
            col = item["colors"][k % len(item["colors"])]
            for p in range(5):
                b = p * 2 * math.pi / 5
                out.append(circle(x + 7 * math.cos(b), y + 7 * math.sin(b), 5.5, col, width=2))
            out.append(circle(x, y, 4, "#fff3b0", width=2))
    elif shape == "hearts":
        # A satin headband with a row of standing hearts framed in silver, the middle one largest.
        d = "M250,98 Q320,40 390,98"
        out.append(line(d, OUTLINE, 14) + line(d, item["colors"][1] if len(item["colors"]) > 1 else c, 10))

        def heart_d(x, y, k):
            return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x), f(y + 12 * k), f(x - 16 * k), f(y), f(x - 10 * k), f(y - 16 * k), f(x), f(y - 7 * k),
                f(x + 10 * k), f(y - 16 * k), f(x + 16 * k), f(y), f(x), f(y + 12 * k))
        for i in range(5):
            t = (i + 1) / 6
            x, y = 250 + 140 * t, 90 - 58 * t * (1 - t) * 2
            k = 1.3 if i == 2 else 1.0 if i in (1, 3) else 0.8
            out.append(path(heart_d(x, y - 8 * k, k), silver_fill(ctx), width=3))
            out.append(path(heart_d(x, y - 7.5 * k, k * 0.62), c, stroke=False))
    elif shape == "band":
        d = "M250,98 Q320,36 390,98"
        out.append(line(d, OUTLINE, 18) + line(d, c, 14))
        out.append(bow(ctx, 352, 56, 1.0, item["colors"][1] if len(item["colors"]) > 1 else c, lvl))
    elif shape == "tiara":
        peaks = item.get("peaks", 5)
        base = [(258, 88), (320, 60), (382, 88)]
        pts = [(262, 90)]
        for k in range(peaks * 2 + 1):
            t = k / (peaks * 2)
            x = 262 + 116 * t
            by = 88 - 56 * t * (1 - t) * 2 + 4
            h = (24 + 16 * (1 - abs(t - 0.5) * 2)) if k % 2 == 1 else 4
            pts.append((x, by - h))
        pts.append((378, 90))
        band = [(378, 90), (320, 70), (262, 90)]
        d = smooth(pts + band, tension=0.5) if lvl < 3 else poly(pts + [(378, 96), (320, 76), (262, 96)])
        out.append(path(d, fill, width=3.5))
        for k in range(1, peaks * 2, 2):
            t = k / (peaks * 2)
            x, y = 262 + 116 * t, 88 - 56 * t * (1 - t) * 2 - 12
            if lvl >= 4:
                out.append(gem(ctx, x, y, 4.5 if k != peaks else 7, gcol, "drop" if k == peaks else "round"))
            else:
                out.append(circle(x, y, 3.5, "#ffffff", width=2))
    elif shape == "crown":
        h = item.get("height", 56)
        pts = [(272, 96), (268, 96 - h), (290, 96 - h * 0.55), (306, 96 - h * 1.05), (320, 96 - h * 0.6),
               (334, 96 - h * 1.05), (350, 96 - h * 0.55), (372, 96 - h), (368, 96)]
        out.append(path(poly(pts + [(320, 88)]), fill, width=3.5))
        out.append(path("M270,86 Q320,74 370,86 L370,98 Q320,86 270,98 Z", fill, width=3))
        for (x, y) in ((268, 96 - h), (306, 96 - h * 1.05), (334, 96 - h * 1.05), (372, 96 - h)):
            out.append(circle(x, y - 4, 5, "#ffffff" if lvl < 6 else "#fff3b0", width=2))
        if lvl >= 4:
            out.append(gem(ctx, 320, 70, 8, gcol, "drop"))
            out.append(gem(ctx, 290, 80, 5, item.get("gem2", "#7fd4ff")))
            out.append(gem(ctx, 350, 80, 5, item.get("gem2", "#7fd4ff")))
        if lvl >= 8:
            for k in range(7):
                out.append(gem(ctx, 278 + 14 * k, 90 - 3 * (1 - abs(k - 3) / 3), 3.2, "#ffffff"))
    if lvl >= 8:
        # Twinkles hover above the points, where they read as glints rather than holes in the metal; a
        # strong pink glow and a gold core make them show on a white card as well as on dark hair.
        out.append(sparkles(rng, (244, 2, 152, 22), 5 if lvl >= 9 else 3, 8, 13, color="#fff3b0",
                            glow="#ff6fae", glow_opacity=0.8))
        out.append(sparkle(320, 96 - item.get("height", 56) * 1.05 - 18 if shape == "crown" else 12, 12,
                           "#ffffff") if lvl >= 9 else "")
    return group(out)


# -- Eye shades (make-up on the eyelids) ----------------------------------------------------------------------

def eye_shade(ctx, item, rng):
    lvl = item.get("ornament", 0)
    cols = item["colors"]
    wing = item.get("wing", 0)
    out = []
    for i, (ex, ey) in enumerate(EYES):
        s = -1 if i == 0 else 1
        # Lid crescent between the lash line and the brow, with an optional outer wing.
        lower = [(ex + s * 19, ey - 6), (ex, ey - 18), (ex - s * 19, ey - 5)]
        upper = [(ex - s * 20, ey - 10), (ex - s * 6, ey - 31), (ex + s * 14, ey - 30), (ex + s * (24 + wing), ey - 14 - wing * 0.5)]
        pts = upper + lower
        fill = cols[0] if len(cols) == 1 else ctx.linear(list(cols[:3]), 0, 1, 0, 0)
        d = smooth(pts, tension=0.8)
        out.append(path(d, fill, stroke=False, extra='opacity="0.88"'))
        if lvl >= 5:
            out.append(line(smooth(lower, closed=False), GOLD[1], 2.5, 'opacity="0.9"'))
        if lvl >= 6:
            clip = ctx.clip(d)
            out.append(glitter(rng, (ex - 24, ey - 34, 48, 30), 8 + lvl * 2, ("#ffffff", "#fff3b0", GOLD[1]),
                               1, 2.2, clip=clip))
        if lvl >= 8:
            out.append(gem(ctx, ex + s * (24 + wing), ey - 14 - wing * 0.5, 3, item.get("gem", "#7fd4ff")))
        if lvl >= 9:
            out.append(sparkle(ex + s * 6, ey - 30, 6))
    return group(out)


# -- Glasses ----------------------------------------------------------------------------------------------

def lens_path(shape, ex, ey, s):
    if shape == "round":
        return "M%s,%s a26,26 0 1,0 52,0 a26,26 0 1,0 -52,0 Z" % (f(ex - 26), f(ey))
    if shape == "square":
        return poly([(ex - 28, ey - 20), (ex + 28, ey - 20), (ex + 26, ey + 22), (ex - 26, ey + 22)])
    if shape == "cat":
        pts = [(ex - s * 28, ey - 6), (ex - s * 6, ey - 20), (ex + s * 22, ey - 22), (ex + s * 34, ey - 32),
               (ex + s * 28, ey + 6), (ex + s * 8, ey + 22), (ex - s * 20, ey + 18)]
        return smooth(pts, tension=0.7)
    if shape == "heart":
        return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(ex), f(ey + 26), f(ex - 34), f(ey + 4), f(ex - 22), f(ey - 30), f(ex), f(ey - 12),
            f(ex + 22), f(ey - 30), f(ex + 34), f(ey + 4), f(ex), f(ey + 26))
    if shape == "star":
        return poly(star_points(ex, ey + 2, 34, 17))
    if shape == "aviator":
        pts = [(ex - s * 28, ey - 16), (ex + s * 28, ey - 18), (ex + s * 24, ey + 12), (ex + s * 6, ey + 26),
               (ex - s * 20, ey + 18)]
        return smooth(pts, tension=0.7)
    if shape == "oval":
        return "M%s,%s a30,22 0 1,0 60,0 a30,22 0 1,0 -60,0 Z" % (f(ex - 30), f(ey))
    raise ValueError(shape)


def glasses(ctx, item, rng):
    shape = item.get("shape", "round")
    lvl = item.get("ornament", 0)
    frame = item["colors"][0]
    tint = item["colors"][1] if len(item["colors"]) > 1 else "#bfe6ff"
    fill, flat = metal(ctx, item) if item.get("metal") or lvl >= 5 else (frame, frame)
    out = []
    ey = EYES[0][1] + 2
    out.append(line("M230,%s L212,%s" % (f(ey - 6), f(ey - 10)), OUTLINE, 8) +
               line("M230,%s L212,%s" % (f(ey - 6), f(ey - 10)), flat, 4))
    out.append(line("M410,%s L428,%s" % (f(ey - 6), f(ey - 10)), OUTLINE, 8) +
               line("M410,%s L428,%s" % (f(ey - 6), f(ey - 10)), flat, 4))
    bridge = "M306,%s Q320,%s 334,%s" % (f(ey - 6), f(ey - 14), f(ey - 6))
    out.append(line(bridge, OUTLINE, 8) + line(bridge, flat, 4))
    for i, (ex, _) in enumerate(EYES):
        s = -1 if i == 0 else 1
        d = lens_path(shape, ex, ey, s)
        opacity = item.get("tint", 0.35)
        lens = ctx.linear([lighten(tint, 0.5), tint], 0, 0, 0, 1)
        out.append(path(d, lens, stroke=False, extra='opacity="%s"' % f(opacity)))
        out.append(path(d, "none", width=item.get("frame", 7) + 4))
        out.append(line(d, flat, item.get("frame", 7)))
        out.append(line("M%s,%s l10,-8" % (f(ex - 12), f(ey + 2)), "#ffffff", 3, 'opacity="0.7"'))
        if lvl >= 6:
            n = 3 if lvl < 8 else 6
            for k in range(n):
                a = math.pi * (1.1 + 0.8 * k / max(1, n - 1))
                out.append(gem(ctx, ex + 27 * math.cos(a), ey + 22 * math.sin(a), 3.2, item.get("gem", "#ff4f9a")))
    if lvl >= 9:
        out.append(sparkles(rng, (220, 140, 200, 40), 3, 6, 10))
    return group(out)


# -- Purses -----------------------------------------------------------------------------------------------

def purse_shape(shape, cx, top, w, h):
    if shape == "heart":
        return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(cx), f(top + h), f(cx - w * 0.75), f(top + h * 0.55), f(cx - w * 0.55), f(top - h * 0.2), f(cx),
            f(top + h * 0.2), f(cx + w * 0.55), f(top - h * 0.2), f(cx + w * 0.75), f(top + h * 0.55), f(cx), f(top + h))
    if shape == "round":
        return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (f(cx - w / 2), f(top + h / 2), f(w / 2), f(h / 2),
                                                               f(w), f(w / 2), f(h / 2), f(-w))
    if shape == "bucket":
        return smooth([(cx - w * 0.42, top), (cx - w * 0.5, top + h * 0.8), (cx, top + h), (cx + w * 0.5, top + h * 0.8),
                       (cx + w * 0.42, top)], tension=0.6)
    if shape == "clutch":
        return poly([(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, top + h), (cx - w / 2, top + h)])
    # tote / handbag: a trapezoid with rounded corners
    return smooth([(cx - w * 0.4, top), (cx + w * 0.4, top), (cx + w * 0.5, top + h * 0.9), (cx + w * 0.3, top + h),
                   (cx - w * 0.3, top + h), (cx - w * 0.5, top + h * 0.9)], tension=0.5)


def purse_at(ctx, item, rng, hx, hy, scale=1.0):
    """A purse hanging from a hand at (hx, hy): the handle loops over the hand, the bag hangs below."""
    shape = item.get("shape", "tote")
    lvl = item.get("ornament", 0)
    c = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(c, 0.5)
    fill, flat = metal(ctx, item)
    w, h = 96 * scale, 78 * scale
    if shape == "clutch":
        w, h = 104 * scale, 56 * scale
    top = hy + 24 * scale
    cx = hx + 4 * scale
    out = []
    handle = "M%s,%s C%s,%s %s,%s %s,%s" % (f(cx - w * 0.28), f(top + 2), f(cx - w * 0.3), f(hy - 38 * scale),
                                           f(cx + w * 0.3), f(hy - 38 * scale), f(cx + w * 0.28), f(top + 2))
    if item.get("chain"):
        out.append(line(handle, OUTLINE, 7 * scale) + line(handle, GOLD[1], 4 * scale, 'stroke-dasharray="6 3"'))
    else:
        out.append(line(handle, OUTLINE, 11 * scale) + line(handle, darken(c, 0.15) if lvl < 5 else GOLD[1], 6 * scale))
    d = purse_shape(shape, cx, top, w, h)
    item2 = dict(item)
    out.append(filled(ctx, item2, d))
    if shape not in ("heart", "round"):
        flap = "M%s,%s Q%s,%s %s,%s" % (f(cx - w * 0.42), f(top + 4), f(cx), f(top + h * 0.5), f(cx + w * 0.42),
                                        f(top + 4))
        out.append(line(flap, darken(c, 0.25), 3 * scale))
    clasp_y = top + h * (0.42 if shape not in ("heart", "round") else 0.45)
    if lvl >= 6:
        out.append(gem(ctx, cx, clasp_y, 8 * scale, item.get("gem", "#ff4f9a"), "square" if lvl < 8 else "drop"))
    elif lvl >= 2:
        out.append(circle(cx, clasp_y, 6 * scale, fill, width=3))
    if item.get("bow"):
        out.append(bow(ctx, cx + w * 0.3, top + 6 * scale, 0.7 * scale, accent, lvl))
    if lvl >= 7:
        # A line of gold studs across the bag, kept inside its shape (a heart narrows to a point).
        y = top + h * (0.72 if shape in ("heart", "round") else 0.84)
        out.append(group([line("M%s,%s h%s" % (f(cx - w * 0.5), f(y), f(w)), GOLD[1], 4 * scale,
                               'stroke-dasharray="0.1 9"')], 'clip-path="%s"' % ctx.clip(d)))
    out.append(finish(ctx, item, d, (cx - w / 2, top, w, h), rng, 30))
    return group(out)


def purse(ctx, item, rng):
    hx, hy = HANDS[1]
    return purse_at(ctx, item, rng, hx, hy - 6)


def purse_icon(ctx, item, rng):
    """The button icon of a purse: the same bag, larger and centred in a 200 x 200 canvas."""
    return purse_at(ctx, item, rng, 96, 50, 1.36)


# -- Pets -------------------------------------------------------------------------------------------------

def pet(ctx, item, rng):
    kind = item.get("shape", "kitten")
    lvl = item.get("ornament", 0)
    c = item["colors"][0]
    c2 = item["colors"][1] if len(item["colors"]) > 1 else lighten(c, 0.5)
    cx, base_y = 118, 946
    out = []
    fur = ctx.radial([lighten(c, 0.35), c, darken(c, 0.08)], cx=0.4, cy=0.35, r=0.7) if lvl >= 4 else c
    head_y = base_y - 128
    # Tail first, body, head, ears, face.
    if kind in ("kitten", "fox", "panda", "puppy", "unicorn", "bunny", "hamster"):
        if kind == "fox":
            tail = smooth([(cx + 40, base_y - 30), (cx + 92, base_y - 60), (cx + 100, base_y - 120),
                           (cx + 74, base_y - 110), (cx + 60, base_y - 60)])
            out.append(path(tail, fur) + path(smooth([(cx + 88, base_y - 100), (cx + 100, base_y - 120),
                                                      (cx + 80, base_y - 114)]), "#ffffff", width=3))
        elif kind == "kitten":
            out.append(line("M%d,%d C%d,%d %d,%d %d,%d" % (cx + 40, base_y - 20, cx + 90, base_y - 30, cx + 90,
                                                            base_y - 100, cx + 70, base_y - 110), OUTLINE, 16) +
                       line("M%d,%d C%d,%d %d,%d %d,%d" % (cx + 40, base_y - 20, cx + 90, base_y - 30, cx + 90,
                                                            base_y - 100, cx + 70, base_y - 110), c, 10))
        elif kind == "unicorn":
            for k, col in enumerate(("#ffb3d9", "#b8a4ff", "#9fe3ff")):
                dd = "M%d,%d C%d,%d %d,%d %d,%d" % (cx + 40, base_y - 40 + k * 6, cx + 96, base_y - 40, cx + 92,
                                                      base_y - 110 + k * 8, cx + 70 + k * 6, base_y - 120 + k * 10)
                out.append(line(dd, OUTLINE, 14) + line(dd, col, 9))
        body_w = 58 if kind != "hamster" else 62
        out.append(ellipse(cx, base_y - 50, body_w, 48, fur))
        if kind == "panda":
            # White tummy, black arms hugging it.
            for s in (-1, 1):
                out.append(ellipse(cx + s * 40, base_y - 56, 16, 26, c2, width=3,
                                   extra='transform="rotate(%d %d %d)"' % (s * -20, cx + s * 40, base_y - 56)))
        else:
            out.append(ellipse(cx, base_y - 42, body_w * 0.55, 32, c2, stroke=False))
        for dx in (-26, 26):
            out.append(ellipse(cx + dx, base_y - 8, 16, 10, c2 if kind == "panda" else fur, width=3.5))
            for px in (-6, 0, 6):      # toe beans
                out.append(circle(cx + dx + px, base_y - 10, 2.2, "#ffb3c8", stroke=False))
        # Ears
        if kind in ("kitten", "fox"):
            for s in (-1, 1):
                ear = poly([(cx + s * 24, head_y - 36), (cx + s * 50, head_y - 74), (cx + s * 56, head_y - 20)])
                out.append(path(ear, fur))
                out.append(path(poly([(cx + s * 32, head_y - 36), (cx + s * 48, head_y - 60), (cx + s * 50, head_y - 30)]),
                                "#ffb3c8", stroke=False))
        elif kind == "bunny":
            for s in (-1, 1):
                tilt = 'transform="rotate(%d %d %d)"' % (s * 12, cx + s * 22, head_y - 40)
                out.append(ellipse(cx + s * 26, head_y - 56, 14, 34, fur, extra=tilt))
                out.append(ellipse(cx + s * 26, head_y - 54, 7, 24, "#ffb3c8", stroke=False, extra=tilt))
        elif kind in ("panda", "hamster"):
            for s in (-1, 1):
                out.append(circle(cx + s * 42, head_y - 38, 16, c2 if kind == "panda" else fur))
        elif kind == "puppy":
            for s in (-1, 1):
                out.append(ellipse(cx + s * 52, head_y - 4, 16, 34, c2, extra='transform="rotate(%d %d %d)"'
                                   % (s * -14, cx + s * 52, head_y - 4)))
        elif kind == "unicorn":
            for s in (-1, 1):
                out.append(path(poly([(cx + s * 28, head_y - 36), (cx + s * 46, head_y - 66), (cx + s * 52, head_y - 24)]),
                                fur))
        out.append(ellipse(cx, head_y, 62 if kind != "hamster" else 60, 52, fur))
        if kind == "panda":
            for s in (-1, 1):
                out.append(ellipse(cx + s * 22, head_y, 14, 17, c2, stroke=False,
                                   extra='transform="rotate(%d %d %d)"' % (s * 20, cx + s * 22, head_y)))
        if kind == "fox":
            out.append(path(smooth([(cx - 30, head_y + 10), (cx, head_y + 52), (cx + 30, head_y + 10),
                                    (cx, head_y + 22)]), "#ffffff", stroke=False))
        if kind == "unicorn":
            horn = poly([(cx - 10, head_y - 46), (cx, head_y - 96), (cx + 10, head_y - 46)])
            out.append(path(horn, gold_fill(ctx)))
            for k, col in enumerate(("#ffb3d9", "#b8a4ff", "#9fe3ff")):
                out.append(ellipse(cx - 20 + k * 16, head_y - 46, 14, 10, col, width=3))
        # Face
        for s in (-1, 1):
            out.append(ellipse(cx + s * 22, head_y + 2, 8, 10, "#2a1a2e", stroke=False))
            out.append(circle(cx + s * 22 - 3, head_y - 2, 3, "#ffffff", stroke=False))
            out.append(ellipse(cx + s * 38, head_y + 20, 9, 5, "#ff9fb8", stroke=False, extra='opacity="0.6"'))
        out.append(ellipse(cx, head_y + 18, 6, 4.5, "#3a2540", stroke=False))
        out.append(line("M%d,%d q-8,8 -14,2 M%d,%d q8,8 14,2" % (cx, head_y + 22, cx, head_y + 22), OUTLINE, 3))
        if kind in ("kitten", "fox"):
            for s in (-1, 1):
                out.append(line("M%d,%d l%d,-4 M%d,%d l%d,4" % (cx + s * 30, head_y + 18, s * 22, cx + s * 30,
                                                                head_y + 24, s * 22), OUTLINE, 2))
    # Accessories that make the richer pets precious.
    acc = item.get("acc", [])
    if "collar" in acc or lvl >= 5:
        d = "M%d,%d Q%d,%d %d,%d" % (cx - 44, head_y + 44, cx, head_y + 62, cx + 44, head_y + 44)
        out.append(line(d, OUTLINE, 12) + line(d, GOLD[1] if lvl >= 5 else c2, 8))
        out.append(gem(ctx, cx, head_y + 60, 7 if lvl >= 6 else 5, item.get("gem", "#ff4f9a"), "drop" if lvl >= 7
                       else "round") if lvl >= 3 else circle(cx, head_y + 60, 6, GOLD[1], width=3))
    if "bow" in acc:
        out.append(bow(ctx, cx + 36, head_y - 44, 0.8, item.get("bowc", "#ff6fae"), lvl))
    if "crown" in acc:
        pts = [(cx - 26, head_y - 46), (cx - 30, head_y - 82), (cx - 12, head_y - 62), (cx, head_y - 88),
               (cx + 12, head_y - 62), (cx + 30, head_y - 82), (cx + 26, head_y - 46)]
        out.append(path(poly(pts), gold_fill(ctx), width=3))
        out.append(gem(ctx, cx, head_y - 58, 5, "#ff4f9a"))
    if "cushion" in acc:
        out.insert(0, path(smooth([(cx - 96, base_y - 6), (cx - 80, base_y - 30), (cx + 80, base_y - 30),
                                   (cx + 96, base_y - 6), (cx + 80, base_y + 6), (cx - 80, base_y + 6)]),
                           ctx.linear(["#d23a6e", "#a0244f"]), width=3.5))
        out.insert(1, line("M%d,%d h176" % (cx - 88, base_y - 2), GOLD[1], 4, 'stroke-dasharray="0.1 10"'))
    if lvl >= 8:
        out.append(sparkles(rng, (cx - 90, head_y - 90, 180, 160), 3 if lvl < 9 else 5, 6, 13))
    return group(out)
