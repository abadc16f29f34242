"""Garment drawers: long dresses and gowns, tops, long and short jeans or trousers, and the Indian
lehenga, anarkali and saree. All shapes follow the body landmarks in body.py."""

import math

from body import ARM_LEFT, WAIST_Y
from fabric import bow, filled, finish, folds, gems_along, lace, trim
from svgkit import (CENTER_X, GOLD, OUTLINE, circle, darken, f, gem, group, lighten, line, mirror, path, pearl,
                    silver_fill, smooth)

HEM_Y = 858

SKIRTS = {
    "straight": [(512, 80), (640, 88), (HEM_Y, 96)],
    "aline":    [(512, 82), (640, 104), (HEM_Y, 134)],
    "flare":    [(512, 86), (600, 104), (720, 132), (HEM_Y, 168)],
    "ball":     [(500, 92), (590, 112), (700, 152), (HEM_Y, 196)],
    "mermaid":  [(512, 80), (640, 76), (730, 74), (800, 112), (HEM_Y, 168)],
    "top":      [(512, 92), (566, 94)],     # over the widest jeans' hips and waistband
    "peplum":   [(480, 88), (560, 108)],
    "tunic":    [(512, 84), (600, 92)],
    "anarkali": [(470, 96), (600, 150), (760, 190)],
}

# Top edge of the bodice, left to right.
NECKLINES = {
    "strapless":    [(242, 334), (320, 340), (398, 334)],
    "sweetheart":   [(242, 332), (280, 322), (320, 344), (360, 322), (398, 332)],
    "straps":       [(242, 334), (320, 342), (398, 334)],
    "vneck":        [(244, 322), (320, 376), (396, 322)],
    "halter":       [(246, 346), (300, 292), (320, 318), (340, 292), (394, 346)],
    "round":        [(228, 314), (262, 300), (292, 298), (320, 312), (348, 298), (378, 300), (412, 314)],
    "offshoulder":  [(222, 322), (320, 336), (418, 322)],
    "oneshoulder":  [(236, 312), (262, 298), (286, 300), (398, 346)],
    "square":       [(230, 316), (262, 302), (276, 330), (364, 330), (378, 302), (410, 316)],
}


def side(skirt, waist=WAIST_Y, top_y=340):
    """Left side of a garment from the armpit to the hem (top to bottom)."""
    pts = [(243, max(top_y, 340)), (252, 390)]
    if waist < 420:
        pts = [(243, max(top_y, 340)), (252, waist)]
    else:
        pts.append((262, waist))
    for y, hw in SKIRTS[skirt]:
        pts.append((CENTER_X - hw, y))
    return pts


def outline(neck, skirt, waist=WAIST_Y, hem_dip=10):
    top = NECKLINES[neck]
    left = side(skirt, waist, top[0][1])
    if top[0][0] < 238:                    # necklines that sit over the shoulders start outside the torso
        left = [(top[0][0] + 4, top[0][1] + 28)] + left[1:]
    hem_y = left[-1][1]
    right = mirror(left)
    pts = list(top) + right + [(CENTER_X, hem_y + hem_dip)] + list(reversed(left))
    return smooth(pts, tension=0.8), left, hem_y


def hem_path(left, hem_y, dip=10, inset=4):
    x0 = left[-1][0] + inset
    return "M%s,%s Q%s,%s %s,%s" % (f(x0), f(hem_y - 4), f(CENTER_X), f(hem_y + dip * 2 - 4), f(2 * CENTER_X - x0),
                                   f(hem_y - 4))


def straps(ctx, item, neck):
    base = item["colors"][0]
    lvl = item.get("ornament", 0)
    out = []
    if neck in ("straps", "vneck"):
        for x in (262, 378):
            top = (x + (14 if x < CENTER_X else -14), 296)
            d = "M%s,%s L%s,%s" % (f(x), 336 if neck == "straps" else 330, f(top[0]), f(top[1]))
            out.append(line(d, "#6b4a6e", 11) + line(d, GOLD[1] if lvl >= 6 else base, 7))
    if neck == "oneshoulder":
        out.append(path(smooth([(232, 318), (250, 300), (286, 298), (290, 314), (252, 336)]), base, width=4))
    return "".join(out)


def sleeves(ctx, item, kind):
    """Sleeves drawn before the bodice: cap, puff, long (to the wrist) or sheer long."""
    if not kind:
        return ""
    base = item["colors"][0]
    out = []
    for flip in (False, True):
        if kind == "long" or kind == "sheer":
            pts = [(x - 4 if i < 5 else x + 4, y) for i, (x, y) in enumerate(ARM_LEFT)]
            pts = [(236, 304)] + pts[1:4] + [(182, 540), (210, 546)] + pts[6:]
            fill = base if kind == "long" else lighten(base, 0.5)
            extra = 'opacity="0.75"' if kind == "sheer" else ""
            shape = path(smooth(mirror(pts) if flip else pts), fill, extra=extra)
            cuff = line("M182,536 L212,541", GOLD[1] if item.get("ornament", 0) >= 5 else darken(base, 0.2), 6)
            out.append(shape + (group([cuff], 'transform="translate(640,0) scale(-1,1)"') if flip else cuff))
        else:
            depth = 372 if kind == "cap" else 384
            pts = [(246, 300), (222, 318), (214, 350), (212, depth), (238, depth + 4), (250, 350)]
            if kind == "puff":
                pts = [(250, 298), (216, 304), (204, 340), (210, depth), (244, depth + 2), (252, 346)]
            out.append(filled(ctx, item, smooth(mirror(pts) if flip else pts)))
    return "".join(out)


def dress(ctx, item, rng, skirt_default="aline"):
    """Long dresses, gowns and tops share this drawer; the skirt key picks the silhouette."""
    neck = item.get("neck", "straps")
    skirt = item.get("skirt", skirt_default)
    waist = item.get("waist", WAIST_Y)
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.6)
    d, left, hem_y = outline(neck, skirt, waist)
    out = [sleeves(ctx, item, item.get("sleeves")), filled(ctx, item, d, horizontal=skirt not in ("ball", "flare"))]
    hw = CENTER_X - left[-1][0]
    box = (CENTER_X - hw, 290, 2 * hw, hem_y - 280)
    # Soft folds in the skirt.
    if hem_y > 600:
        n = 4 if skirt in ("ball", "flare", "mermaid") else 2
        fl = []
        for i in range(1, n + 1):
            t = i / (n + 1)
            x_top = CENTER_X - 50 + 100 * t
            x_bot = CENTER_X - hw * 0.85 + 2 * hw * 0.85 * t
            fl.append("M%s,%s Q%s,%s %s,%s" % (f(x_top), f(waist + 60), f((x_top + x_bot) / 2), f((waist + hem_y) / 2),
                                               f(x_bot), f(hem_y - 10)))
        out.append(folds(fl, base))
    for ty in item.get("tiers", []):
        k = (ty - waist) / (hem_y - waist)
        w = 60 + (hw - 60) * k
        out.append(lace("M%s,%s Q%s,%s %s,%s" % (f(CENTER_X - w + 6), f(ty), f(CENTER_X), f(ty + 10),
                                                 f(CENTER_X + w - 6), f(ty)), lighten(accent, 0.3)))
    # Waist: seam, sash or jewelled belt.
    if skirt not in ("top", "tunic") or item.get("belt"):
        wy = waist
        band = "M%s,%s Q%s,%s %s,%s" % (f(CENTER_X - 62), f(wy), f(CENTER_X), f(wy + 6), f(CENTER_X + 62), f(wy))
        if item.get("belt") or lvl >= 4:
            out.append(trim(ctx, band, lvl, accent, 10))
            if lvl >= 6:
                out.append(gem(ctx, CENTER_X, wy + 3, 8, item.get("gem", "#ff4f9a"), "square"))
        else:
            out.append(line(band, darken(base, 0.2), 3, 'opacity="0.6"'))
    top = NECKLINES[neck]
    neck_d = smooth(top, closed=False)
    if lvl >= 3:
        out.append(trim(ctx, neck_d, lvl, accent, 6) if lvl >= 5 else lace(neck_d, lighten(accent, 0.4)))
    hp = hem_path(left, hem_y)
    if lvl >= 2:
        out.append(lace(hp, lighten(accent, 0.4)) if lvl < 5 else trim(ctx, hp, lvl, accent, 12))
    if lvl >= 6:
        n = 3 if lvl < 8 else 5
        xs = [top[0][0] + (top[-1][0] - top[0][0]) * (i + 1) / (n + 1) for i in range(n)]
        pts = [(x, neck_y(top, x) + 10) for x in xs]
        out.append(gems_along(ctx, pts, lvl, item.get("gem", "#7fd4ff"), 5))
    if lvl >= 7 and hem_y > 600:
        pts = [(CENTER_X - hw * 0.75 + hw * 1.5 * i / 6, hem_y - 20 + 6 * (1 - abs(i - 3) / 3)) for i in range(7)]
        out.append(gems_along(ctx, pts, lvl, item.get("gem", "#7fd4ff"), 5))
    if item.get("bow"):
        out.append(bow(ctx, CENTER_X + (0 if item["bow"] == "center" else 46), waist + 2, 1.0, accent, lvl))
    out.append(straps(ctx, item, neck))
    out.append(finish(ctx, item, d, box, rng, 90 if hem_y > 600 else 40))
    return group(out)


def neck_y(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / max(1, x1 - x0)
    return top[0][1]


def long_dress(ctx, item, rng):
    kind = item.get("shape", "gown")
    if kind == "lehenga":
        return lehenga(ctx, item, rng)
    if kind == "anarkali":
        return anarkali(ctx, item, rng)
    if kind == "saree":
        return saree(ctx, item, rng)
    return dress(ctx, item, rng, "aline")


def short_dress(ctx, item, rng):
    return dress(ctx, item, rng, "top")


# -- Jeans and trousers ------------------------------------------------------------------------------------

def legs_outline(hem_y, flare=0, width=0):
    """Both trouser legs as one outline; flare widens the hem, width widens the whole leg."""
    if hem_y < 700:
        left = [(252, 468), (242 - width, 512), (239 - width, 560), (240 - width - flare, hem_y),
                (314, hem_y), (318, 590), (CENTER_X, 566)]
    else:
        left = [(252, 468), (242 - width, 512), (241 - width, 560), (246 - width, 620), (255 - width, 700),
                (262 - width - flare * 0.4, 780), (270 - width - flare, hem_y), (313 - min(flare, 6), hem_y),
                (316, 760), (318, 640), (CENTER_X, 568)]
    pts = left + list(reversed(mirror(left)))[1:]
    return smooth(pts, tension=0.75), left


def jeans(ctx, item, rng, long=True):
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.5)
    hem_y = 866 if long else item.get("hem", 612)
    d, left = legs_outline(hem_y, item.get("flare", 0), item.get("width", 0))
    out = [filled(ctx, item, d, horizontal=True)]
    stitch = lighten(accent, 0.2) if lvl < 5 else GOLD[1]
    dash = 'stroke-dasharray="6 5"'
    if item.get("denim", True):
        out.append(line("M320,478 L320,540", darken(base, 0.25), 3))
        out.append(line("M320,480 Q306,512 296,500", stitch, 2.5, dash))
        for flip in (False, True):
            pk = "M258,480 Q270,500 290,482"
            out.append(group([line(pk, stitch, 2.5, dash)], 'transform="translate(640,0) scale(-1,1)"' if flip else ""))
        hx = left[3][0] if not long else left[6][0]
        for flip in (False, True):
            h = "M%s,%s L%s,%s" % (f(hx + 4), f(hem_y - 12), f(312), f(hem_y - 12))
            out.append(group([line(h, stitch, 2.5, dash)], 'transform="translate(640,0) scale(-1,1)"' if flip else ""))
    # Waistband and belt.
    wb = "M252,474 Q320,482 388,474"
    out.append(trim(ctx, wb, lvl if item.get("belt") else min(lvl, 1), accent, 10))
    if item.get("belt") and lvl >= 5:
        out.append(path("M310,468 h20 v16 h-20 Z", GOLD[1], width=3))
    if item.get("rips") and lvl < 4:
        for (x, y) in ((282, 640 if long else 580), (356, 700 if long else 590)):
            out.append(path("M%d,%d q10,-5 20,0 q-10,6 -20,0 Z" % (x - 10, y), lighten(base, 0.55), width=2.5))
    if lvl >= 4 and not item.get("rhinestones"):
        # Embroidered flowers on the thighs (rhinestone motifs take their place on the richest denim).
        for (x, y) in ((270, 560), (372, 600 if long else 560)):
            for dx, dy in ((0, -7), (7, 0), (0, 7), (-7, 0)):
                out.append(circle(x + dx, y + dy, 5, accent, width=2))
            out.append(circle(x, y, 4, GOLD[1] if lvl >= 5 else "#fff3b0", width=2))
    if lvl >= 6:
        ys = range(540, hem_y - 10, 36 if long else 22)
        pts = [(246 - item.get("width", 0) + 6, y) for y in ys]
        out.append(gems_along(ctx, pts + [(640 - x, y) for x, y in pts], lvl, item.get("gem", "#7fd4ff"), 4))
    if long:
        out.append(long_leg_details(ctx, item, left, hem_y, accent))
    if not long:
        if item.get("denim", True):
            out.append(denim_shorts_details(ctx, item, left, hem_y, accent))
        else:
            out.append(shorts_details(ctx, item, left, hem_y, accent))
    out.append(finish(ctx, item, d, (230, 470, 180, hem_y - 470), rng, 70 if long else 30))
    if not long and item.get("fringe"):
        out.append(fringe(ctx, item, left, hem_y))
    return group(out)


def leg_hem(left, hem_y, flip):
    """Hem line of one shorts leg (outer edge to inseam) and the transform that mirrors it to the other leg."""
    d = "M%s,%s L%s,%s" % (f(left[3][0] + 3), f(hem_y - 7), f(312), f(hem_y - 7))
    return d, ('transform="translate(640,0) scale(-1,1)"' if flip else "")


def quad_points(p0, p1, p2, n, t0=0.12, t1=0.88):
    """n points spread along a quadratic curve (pocket openings, sagging chains)."""
    out = []
    for k in range(n):
        t = t0 + (t1 - t0) * k / max(1, n - 1)
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def stud(ctx, x, y, lvl, r=4.2):
    """A round metal stud: silver on the middle entries, gold from level 5."""
    fill = ctx.radial([GOLD[0], GOLD[1], GOLD[2]] if lvl >= 5 else ["#ffffff", "#dfe6ef", "#a9b4c4"],
                      cx=0.35, cy=0.3, r=0.8)
    return circle(x, y, r, fill, width=2) + circle(x - r * 0.3, y - r * 0.35, r * 0.3, "#ffffff", stroke=False)


def heart_points(cx, cy, s, n=12):
    """Points around a heart outline (for rhinestone motifs)."""
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s, cy - y * s))
    return pts


def denim_shorts_details(ctx, item, left, hem_y, accent):
    """What makes denim shorts more precious down the list: frayed cut-off hems and rolled cuffs at
    first, a stitched heart patch or lace, then metal studs, rhinestone hearts and a gold chain belt."""
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    out = []
    x_out = left[3][0]
    for flip in (False, True):
        tf = 'transform="translate(640,0) scale(-1,1)"' if flip else ""
        legs = []
        if item.get("frayed"):
            for k, x in enumerate(range(int(x_out) + 8, 310, 6)):
                legs.append(line("M%s,%s L%s,%s" % (f(x), f(hem_y + 1), f(x + (k % 3 - 1)), f(hem_y + 5 + 3 * (k % 3))),
                                 lighten(base, 0.55), 2.5))
        if item.get("cuff"):
            band = "M%s,%s L%s,%s" % (f(x_out + 4), f(hem_y - 10), f(311), f(hem_y - 10))
            col = lighten(base, 0.35)
            legs.append(line(band, "#6b4a6e", 18) + line(band, col, 13))
            legs.append(line(band, GOLD[1] if lvl >= 5 else darken(col, 0.2), 2,
                             'stroke-dasharray="5 4"' if lvl >= 5 else 'opacity="0.7"'))
        if item.get("scallop"):
            legs.append(lace(leg_hem(left, hem_y, False)[0], "#ffffff" if lvl < 5 else GOLD[0]))
        if item.get("studs"):
            y = hem_y - (30 if item.get("cuff") else 20)
            legs.extend(stud(ctx, x, y, lvl) for x in range(264, 310, 11))
            legs.extend(stud(ctx, x, y, lvl, 3.4) for x, y in quad_points((258, 480), (270, 500), (290, 482), 4))
        out.append(group(legs, tf))
    if item.get("patch"):
        out.append(heart_patch(364, 562, item["patch"]))
    if item.get("rhinestones"):
        # Rhinestone hearts on both thighs; the richest entries add a centre stone.
        for cx in (280, 360):
            pts = heart_points(cx, 562, 0.95 if lvl >= 8 else 0.85, 12)
            out.extend(gem(ctx, x, y, 3.2, item.get("gem", "#ffffff")) for x, y in pts)
            if lvl >= 8:
                out.append(gem(ctx, cx, 560, 5, item.get("gem", "#ffffff"), "square" if lvl >= 9 else "round"))
    if item.get("chain"):
        # A gold chain belt sagging across the hips from the side belt loops.
        links = quad_points((256, 486), (320, 520), (384, 486), 15, 0.0, 1.0)
        for k, (x, y) in enumerate(links):
            rx, ry = (5, 3.5) if k % 2 else (3.5, 5)
            link = "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0" % (f(x - rx), f(y), f(rx), f(ry), f(2 * rx),
                                                                  f(rx), f(ry), f(-2 * rx))
            out.append(line(link, GOLD[2], 5) + line(link, GOLD[1], 2.5))
        out.append(gem(ctx, 320, 512, 6, item.get("gem", "#ff4f9a"), "drop"))
    return "".join(out)


def heart_patch(cx, cy, color):
    """A stitched heart patch on the denim."""
    return (path(smooth(heart_points(cx, cy, 1.05, 24), tension=0.8), color, width=3) +
            line(smooth(heart_points(cx, cy, 0.8, 24), tension=0.8), lighten(color, 0.55), 2, 'stroke-dasharray="4 3"'))


def long_leg_details(ctx, item, left, hem_y, accent):
    """What sets plain trousers apart before the gold and gems: rolled cuffs, a side stripe down the outer
    seam (satin on evening trousers), a heart patch on the knee."""
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    out = []
    for flip in (False, True):
        tf = 'transform="translate(640,0) scale(-1,1)"' if flip else ""
        leg = []
        if item.get("cuff"):
            x_out, x_in = left[6][0] - 2, left[7][0] + 1
            d = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x_out), f(hem_y - 26), f(x_in), f(hem_y - 26), f(x_in),
                                                   f(hem_y), f(x_out), f(hem_y))
            leg.append(path(d, lighten(base, 0.3), width=3.5))
            leg.append(line("M%s,%s L%s,%s" % (f(x_out + 3), f(hem_y - 13), f(x_in - 3), f(hem_y - 13)),
                            darken(base, 0.15), 2.5, 'stroke-dasharray="5 4"'))
        if item.get("stripe"):
            seam = [(x + 9, y) for x, y in left[1:7]]
            seam[-1] = (seam[-1][0], hem_y - 4)
            color = item["stripe"] if isinstance(item["stripe"], str) else silver_fill(ctx) if lvl < 5 else accent
            leg.append(line(smooth(seam, closed=False), OUTLINE, 10) + line(smooth(seam, closed=False), color, 6))
        out.append(group(leg, tf))
    if item.get("patch"):
        out.append(heart_patch(350, 700, item["patch"]))
    return group(out)


def shorts_details(ctx, item, left, hem_y, accent):
    """What turns plain shorts into evening hot pants: turned-up cuffs, a scalloped hem, a column of
    gold buttons on a high waist and a satin side bow."""
    lvl = item.get("ornament", 0)
    out = []
    for flip in (False, True):
        d, tf = leg_hem(left, hem_y, flip)
        if item.get("cuff"):
            band = "M%s,%s L%s,%s" % (f(left[3][0] + 4), f(hem_y - 10), f(311), f(hem_y - 10))
            col = GOLD[1] if lvl >= 5 else lighten(accent, 0.2)
            out.append(group([line(band, "#6b4a6e", 18), line(band, col, 13),
                              line(band, darken(col, 0.2), 2, 'opacity="0.7"')], tf))
        if item.get("scallop"):
            out.append(group([lace(d, "#ffffff" if lvl < 5 else GOLD[0])], tf))
    if item.get("buttons"):
        for y in (500, 526):
            for x in (296, 344):
                out.append(circle(x, y, 5.5, GOLD[1] if lvl >= 5 else lighten(accent, 0.3), width=2.5))
                out.append(circle(x - 1.5, y - 1.5, 1.6, "#ffffff", stroke=False))
    if item.get("bow"):
        out.append(bow(ctx, 376, 480, 0.9, accent, lvl))
    return "".join(out)


def fringe(ctx, item, left, hem_y):
    """Beaded crystal fringe swinging from the hem of the richest hot pants."""
    lvl = item.get("ornament", 0)
    out = []
    for flip in (False, True):
        strands = []
        x0 = left[3][0] + 8
        n = 7
        for k in range(n):
            x = x0 + (308 - x0) * k / (n - 1)
            y1 = min(hem_y + 24 + 6 * (k % 2), 634)
            strands.append(line("M%s,%s L%s,%s" % (f(x), f(hem_y - 2), f(x), f(y1 - 5)), GOLD[1], 2.5))
            strands.append(gem(ctx, x, y1 - 3, 3.2 if k % 2 else 2.6, item.get("gem", "#ffffff") if k % 2 else
                               "#ffffff", "drop" if lvl >= 8 else "round"))
        out.append(group(strands, 'transform="translate(640,0) scale(-1,1)"' if flip else ""))
    return "".join(out)


def long_jeans(ctx, item, rng):
    return jeans(ctx, item, rng, True)


def short_jeans(ctx, item, rng):
    if item.get("shape") == "skirt":
        return mini_skirt(ctx, item, rng)
    return jeans(ctx, item, rng, False)


def mini_skirt(ctx, item, rng):
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.5)
    hem = item.get("hem", 620)
    hw = item.get("flare", 96)
    if hw > 98:      # the hem corners would be cut off by the 204 px slot canvas
        raise SystemExit("mini skirt flare %s is wider than the short_jeans canvas allows (98)" % hw)
    left = [(252, 468), (242, 512), (CENTER_X - hw, hem)]
    d = smooth(left + [(CENTER_X, hem + 8)] + list(reversed(mirror(left))), tension=0.7)
    out = [filled(ctx, item, d)]
    out.append(trim(ctx, "M252,474 Q320,482 388,474", lvl, accent, 10))
    hp = "M%s,%s Q320,%s %s,%s" % (f(CENTER_X - hw + 6), f(hem - 3), f(hem + 14), f(CENTER_X + hw - 6), f(hem - 3))
    out.append(trim(ctx, hp, lvl, accent, 10) if lvl >= 5 else lace(hp, lighten(accent, 0.4)))
    out.append(finish(ctx, item, d, (CENTER_X - hw, 470, 2 * hw, hem - 470), rng, 40))
    return group(out)


# -- Indian dresses -----------------------------------------------------------------------------------------

def border(ctx, d, lvl, color, width=18):
    """The wide woven border of Indian garments: zari gold on the richer entries."""
    col = GOLD[1] if lvl >= 3 else color
    out = line(d, "#6b4a6e", width + 4) + line(d, col, width)
    out += line(d, darken(col, 0.25) if lvl >= 3 else lighten(col, 0.4), 3, 'stroke-dasharray="3 6"')
    if lvl >= 6:
        out += line(d, "#ff4f9a" if lvl < 8 else "#7fe0c0", 5, 'stroke-dasharray="0.1 14"')
    return out


def choli(ctx, item, sleeve="cap"):
    blouse = dict(item, colors=[item["colors"][1] if len(item["colors"]) > 1 else item["colors"][0]] + item["colors"][1:],
                  pattern=None)
    d, left, _ = outline(item.get("neck", "round"), "tunic", WAIST_Y)
    short = ctx.clip("M0,0 H640 V%d H0 Z" % (WAIST_Y + 12))     # the blouse ends at the waist, under the skirt
    return sleeves(ctx, blouse, sleeve) + group([filled(ctx, blouse, d)], 'clip-path="%s"' % short)


def lehenga(ctx, item, rng):
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.5)
    d, left, hem_y = outline("round", "ball" if lvl >= 4 else "flare", WAIST_Y)
    top = [(CENTER_X - 62, WAIST_Y - 4), (CENTER_X, WAIST_Y + 4), (CENTER_X + 62, WAIST_Y - 4)]
    skirt_pts = top + mirror(left[2:]) + [(CENTER_X, hem_y + 10)] + list(reversed(left[2:]))
    skirt_d = smooth(skirt_pts, tension=0.8)
    out = [choli(ctx, item, item.get("sleeves", "cap")), filled(ctx, item, skirt_d, horizontal=False)]
    hw = CENTER_X - left[-1][0]
    fl = ["M%s,%s Q%s,%s %s,%s" % (f(CENTER_X - 40 + 20 * i), f(WAIST_Y + 20), f(CENTER_X - hw * 0.6 + hw * 0.3 * i),
                                   f(680), f(CENTER_X - hw * 0.85 + hw * 0.425 * i), f(hem_y - 20)) for i in range(5)]
    out.append(folds(fl, base, 0.3))
    out.append(border(ctx, hem_path(left, hem_y, 10, 8), lvl, accent, 16 + lvl))
    out.append(border(ctx, "M258,%d Q320,%d 382,%d" % (WAIST_Y, WAIST_Y + 8, WAIST_Y), lvl, accent, 10))
    out.append(border(ctx, smooth(NECKLINES["round"][1:-1], closed=False), lvl, accent, 6))
    if lvl >= 5:
        for i in range(9):
            t = i / 8
            out.append(gem(ctx, CENTER_X - hw * 0.8 + hw * 1.6 * t, hem_y - 48 + 10 * (1 - abs(t - 0.5) * 2), 5,
                           item.get("gem", "#ff4f9a")))
    out.append(dupatta(ctx, item, hem_y))
    out.append(finish(ctx, item, skirt_d, (CENTER_X - hw, WAIST_Y, 2 * hw, hem_y - WAIST_Y), rng, 90))
    return group(out)


def dupatta(ctx, item, hem_y):
    """A sheer scarf from the left shoulder across to the right hip, hanging behind the left arm."""
    lvl = item.get("ornament", 0)
    col = item["colors"][2] if len(item["colors"]) > 2 else lighten(item["colors"][0], 0.5)
    d = smooth([(244, 304), (270, 300), (300, 360), (360, 470), (410, 540), (420, 520), (372, 440), (300, 322),
                (280, 296)], tension=0.8)
    hang = smooth([(226, 316), (246, 304), (244, 420), (234, 560), (238, 640), (210, 646), (208, 540), (214, 420)])
    out = path(hang, col, extra='opacity="0.8"') + path(d, col, extra='opacity="0.8"')
    if lvl >= 2:
        out += line("M212,640 L236,636", GOLD[1] if lvl >= 3 else lighten(col, 0.4), 8)
        out += line("M300,330 Q352,440 414,532", GOLD[1] if lvl >= 3 else lighten(col, 0.4), 4, 'opacity="0.9"')
    return out


def anarkali(ctx, item, rng):
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.5)
    legging = item["colors"][2] if len(item["colors"]) > 2 else accent
    out = []
    ld, lleft = legs_outline(866, 0, -4)
    out.append(path(ld, legging))
    for y in range(790, 866, 12):
        out.append(line("M%d,%d q14,4 28,0 M%d,%d q14,4 28,0" % (278, y, 334, y), darken(legging, 0.2), 2.5))
    waist = 392
    d, left, hem_y = outline(item.get("neck", "round"), "anarkali", waist)
    out.append(sleeves(ctx, item, item.get("sleeves", "sheer")))
    out.append(filled(ctx, item, d, horizontal=False))
    hw = CENTER_X - left[-1][0]
    fl = ["M%s,%s Q%s,%s %s,%s" % (f(CENTER_X - 40 + 16 * i), f(waist + 14), f(CENTER_X - hw * 0.55 + hw * 0.22 * i),
                                   f(600), f(CENTER_X - hw * 0.9 + hw * 0.36 * i), f(hem_y - 16)) for i in range(6)]
    out.append(folds(fl, base, 0.35))
    out.append(border(ctx, hem_path(left, hem_y, 10, 8), lvl, accent, 14 + lvl))
    out.append(border(ctx, "M262,%d Q320,%d 378,%d" % (waist, waist + 8, waist), lvl, accent, 8))
    if lvl >= 3:
        out.append(border(ctx, smooth(NECKLINES[item.get("neck", "round")], closed=False), lvl, accent, 6))
    if lvl >= 5:
        for i in range(7):
            t = i / 6
            out.append(gem(ctx, CENTER_X - hw * 0.8 + hw * 1.6 * t, hem_y - 40 + 8 * (1 - abs(t - 0.5) * 2), 5,
                           item.get("gem", "#ff4f9a")))
    out.append(finish(ctx, item, d, (CENTER_X - hw, 300, 2 * hw, hem_y - 300), rng, 80))
    return group(out)


def saree(ctx, item, rng):
    """A saree: choli, the wrapped skirt with a fan of front pleats, and the pallu across the chest from the
    right hip to the left shoulder, its rich end falling behind the arm."""
    lvl = item.get("ornament", 0)
    base = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(base, 0.5)
    zari = GOLD[1] if lvl >= 3 else accent
    out = [choli(ctx, item, item.get("sleeves", "cap"))]
    # The wrapped skirt, hugging the hips and falling straight to the ankle.
    left = [(258, WAIST_Y - 2), (240, 512), (236, 640), (234, HEM_Y)]
    sk = smooth(left + [(CENTER_X, HEM_Y + 10)] + list(reversed(mirror(left))), tension=0.8)
    out.append(filled(ctx, item, sk))
    # Where the wrap climbs from the left hip over to the right side of the waist.
    out.append(folds(["M244,540 Q320,500 398,452", "M242,600 Q300,560 340,520"], base, 0.45))
    out.append(border(ctx, "M240,%d Q320,%d 400,%d" % (HEM_Y - 6, HEM_Y + 10, HEM_Y - 6), lvl, accent, 14 + lvl))
    # Front pleats: a fan tucked in at the navel, each pleat edge catching the light.
    top_l, top_r, bot_l, bot_r, n = 300, 340, 272, 372, 7
    fan = smooth([(top_l, WAIST_Y + 10), (top_r, WAIST_Y + 10), (bot_r, HEM_Y - 2), (322, HEM_Y + 8),
                  (bot_l, HEM_Y - 2)], tension=0.25)
    out.append(filled(ctx, item, fan, horizontal=False))
    strips = []
    for k in range(n):
        t0, t1 = k / n, (k + 0.5) / n
        xt0, xt1 = top_l + (top_r - top_l) * t0, top_l + (top_r - top_l) * t1
        xb0, xb1 = bot_l + (bot_r - bot_l) * t0, bot_l + (bot_r - bot_l) * t1
        strips.append('<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="#ffffff"/>' % (
            f(xt0), WAIST_Y + 12, f(xt1), WAIST_Y + 12, f(xb1), HEM_Y, f(xb0), HEM_Y))
    out.append(group(strips, 'opacity="0.22" clip-path="%s"' % ctx.clip(fan)))
    zig = "M%s,%s " % (f(bot_l + 4), f(HEM_Y - 12)) + " ".join(
        "L%s,%s" % (f(bot_l + 4 + (bot_r - bot_l - 8) * (k + 1) / (2 * n)), f(HEM_Y - 12 + (8 if k % 2 == 0 else 0)))
        for k in range(2 * n))
    out.append(border(ctx, zig, lvl, accent, 10 + lvl // 2))
    out.append(path(fan, "none"))
    # The pallu band across the chest, bordered on both edges.
    band = smooth([(408, 530), (396, 468), (330, 392), (268, 322), (244, 298), (232, 330), (262, 372), (320, 440),
                   (362, 500), (384, 548)], tension=0.7)
    hang = smooth([(226, 312), (248, 300), (262, 420), (264, 600), (268, 752), (210, 758), (206, 600), (212, 420)],
                  tension=0.8)
    out.append(filled(ctx, item, hang, horizontal=False))
    out.append(folds(["M236,340 Q238,540 232,740", "M250,360 Q254,560 252,740"], base, 0.4))
    out.append(border(ctx, "M214,420 L210,730", lvl, accent, 8))
    out.append(border(ctx, "M214,%d L264,%d" % (748, 744), lvl, accent, 22 + lvl))
    # Tassels on the pallu's end.
    for k in range(5):
        x = 216 + 11 * k
        t = "M%s,%s L%s,%s" % (f(x), f(766 - k), f(x), f(786 - k))
        out.append(line(t, "#6b4a6e", 6) + line(t, zari, 3))
        out.append(circle(x, 788 - k, 3.5, zari, width=2) if lvl < 5 else gem(ctx, x, 789 - k, 3.5,
                                                                              item.get("gem", "#e8365d")))
    out.append(filled(ctx, item, band, horizontal=False))
    out.append(folds(["M262,340 Q330,420 392,516", "M250,318 Q320,380 398,490"], base, 0.35))
    out.append(border(ctx, "M404,520 Q346,420 262,326", lvl, accent, 8 + lvl // 2))
    out.append(border(ctx, "M382,544 Q322,450 240,340", lvl, accent, 6 + lvl // 2))
    if lvl >= 4:
        # Woven butis scattered over the pallu.
        for (x, y) in ((300, 384), (332, 424), (360, 470), (238, 480), (238, 560), (240, 640)):
            out.append(circle(x, y, 4, GOLD[1], width=2))
    out.append(finish(ctx, item, sk, (230, WAIST_Y, 180, HEM_Y - WAIST_Y), rng, 60))
    out.append(finish(ctx, item, band, (230, 300, 180, 250), rng, 30))
    out.append(finish(ctx, item, hang, (206, 300, 64, 470), rng, 30))
    if lvl >= 7:
        out.append(gem(ctx, 250, 306, 7, item.get("gem", "#e8365d")))   # brooch pinning the pallu
    return group(out)
