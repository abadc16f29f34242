"""Hair drawer: a cap over the skull with one of four fringes, side lengths with waves or curls, and extras
(ponytail, pigtails, buns, braid, updo) plus decorations that grow with the ornament level."""

import math

from body import EARS
from fabric import bow
from svgkit import (GOLD, Ctx, circle, darken, ellipse, f, gem, gold_fill, group, lighten, line, mirror, path,
                    pearl, smooth, sparkles)

FRINGES = {
    "straight": [(406, 172), (400, 130), (364, 124), (320, 128), (276, 124), (240, 130), (234, 172)],
    "side":     [(406, 172), (398, 118), (352, 102), (300, 118), (262, 132), (240, 150), (234, 172)],
    "middle":   [(406, 172), (396, 130), (362, 100), (320, 82), (278, 100), (244, 130), (234, 172)],
    "curtain":  [(406, 172), (398, 140), (366, 118), (320, 98), (274, 118), (242, 140), (234, 172)],
}

LENGTHS = {"short": 262, "medium": 330, "long": 440, "verylong": 500}


def cap(volume, fringe):
    v = volume
    top = [(228, 172), (218 - v * 0.5, 126), (234 - v * 0.3, 80), (274, 52 - v * 0.4), (320, 44 - v * 0.6),
           (366, 52 - v * 0.4), (406 + v * 0.3, 80), (422 + v * 0.5, 126), (412, 172)]
    return smooth(top + FRINGES[fringe], tension=0.85)


def wave_points(pts, amp, n, phase=0.0):
    """Pushes the middle points of an edge sideways on a sine so straight hair turns wavy or curly."""
    out = []
    for i, (x, y) in enumerate(pts):
        if 0 < i < len(pts) - 1:
            x += amp * math.sin(phase + i * math.pi * n / len(pts))
        out.append((x, y))
    return out


def curtain(length_y, volume, wave, curl):
    """The left side lock from the temple down over the shoulder (mirror for the right)."""
    v = volume
    if length_y <= 270:
        outer = [(226, 150), (212 - v, 200), (210 - v, 238), (218 - v * 0.5, length_y)]
        inner = [(250, length_y + 2), (242, 232), (234, 196)]
    else:
        steps = max(3, int((length_y - 200) / 40))
        outer = [(226, 150), (212 - v, 210)] + [(206 - v + 4 * math.sin(k), 210 + (length_y - 230) * k / steps)
                                                 for k in range(1, steps + 1)]
        outer.append((224 - v * 0.4, length_y))
        inner = [(258, length_y - 14)] + [(262 - 6 * k / steps, length_y - 30 - (length_y - 280) * k / steps)
                                          for k in range(1, steps)] + [(252, 272), (240, 232), (234, 192)]
    if wave:
        outer = wave_points(outer, wave, 5 if not curl else 9)
        inner = wave_points(inner, wave * 0.7, 5 if not curl else 9, 1.0)
    return outer + inner


def braid_points():
    """Centres of the plaits of a braid over the girl's right shoulder, top to bottom."""
    return [(226 + 4 * math.sin(k) + k * 3, 230 + k * 30) for k in range(8)]


def jasmine(x, y, r=6.5):
    """One jasmine bud of a gajra string."""
    return circle(x, y, r, "#ffffff", width=2) + circle(x, y, r * 0.38, "#fff3b0", stroke=False)


def strands(points, color):
    """Texture lines inside a lock."""
    return line(smooth(points, closed=False), darken(color, 0.25), 3, 'opacity="0.55"')


def hair(ctx, item, rng):
    style = item.get("style", "straight")
    color = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else "#ff8fbf"
    lvl = item.get("ornament", 0)
    volume = item.get("volume", 8)
    fringe = item.get("fringe", "side")
    length = LENGTHS.get(item.get("length", "long"), 440)
    wave = item.get("wave", 0)
    curl = style == "curly"
    if lvl >= 4:
        fill = ctx.linear([lighten(color, 0.25), color, darken(color, 0.12)], 0, 0, 0, 1)
    else:
        fill = color
    if item.get("ombre"):
        fill = ctx.linear([color, color, item["ombre"]], 0, 0, 0, 1)
    back, front = [], []
    if style != "updo":
        for flip in (False, True):
            pts = curtain(length, volume, wave, curl)
            pts = mirror(pts) if flip else pts
            front.append(path(smooth(pts, tension=0.85), fill))
            mid_x = 232 if not flip else 408
            front.append(strands([(mid_x + (-4 if not flip else 4), 190), (mid_x - (12 if not flip else -12), 260),
                                  (mid_x - (6 if not flip else -6), length - 30)], color) if length > 280 else "")
    if style == "ponytail":
        tail = [(392, 76), (446, 62), (478, 130), (476, 240), (456, 350), (436, 380), (440, 300), (446, 200),
                (420, 120)]
        back.append(path(smooth(wave_points(tail, wave, 6)), fill))
        back.append(strands([(430, 100), (458, 180), (448, 320)], color))
    if style == "pigtails":
        for flip in (False, True):
            tail = [(404, 120), (446, 128), (478, 196), (478, 290), (458, 372), (440, 340), (450, 260), (426, 190)]
            tail = wave_points(tail, wave, 7)
            back.append(path(smooth(mirror(tail) if flip else tail), fill))
            tie = (414, 132) if not flip else (226, 132)
            back.append(circle(tie[0], tie[1], 9, accent, width=3))
    if style == "buns":
        for (x, y) in ((256, 70), (384, 70)):
            back.append(circle(x, y, 30, fill))
            back.append(line("M%d,%d a16,16 0 1,1 -10,18" % (x + 4, y - 14), darken(color, 0.25), 3, 'opacity="0.6"'))
    if style == "updo":
        back.append(circle(320, 44, 32, fill))
        back.append(line("M302,34 q18,-14 36,0 q-18,10 -30,20", darken(color, 0.25), 3, 'opacity="0.6"'))
        for flip in (False, True):
            tendril = [(234, 150), (222, 200), (228, 250), (236, 250), (232, 200), (240, 160)]
            front.append(path(smooth(mirror(tendril) if flip else tendril), fill, width=3))
    if style == "braid":
        for k, (x, y) in enumerate(braid_points()):
            front.append(ellipse(x, y, 20 - k, 20, fill))
            front.append(line("M%s,%s q8,8 16,2" % (f(x - 12), f(y - 6)), darken(color, 0.25), 3, 'opacity="0.6"'))
        front.append(circle(226 + 24, 230 + 8 * 30 - 8, 8, accent, width=3))
    top = path(cap(volume, fringe), fill)
    shine = line("M270,%s Q300,%s 336,%s" % (f(76 - volume * 0.2), f(62 - volume * 0.4), f(62 - volume * 0.4)),
                 lighten(color, 0.45 if lvl < 7 else 0.7), 6 if lvl < 7 else 9, 'opacity="0.9"')
    fringe_lines = ""
    if fringe in ("straight", "side"):
        fringe_lines = "".join(strands([(x, 96), (x - 4, 118)], color) for x in (290, 330, 362))
    holes = ["M%s,%s a13,19 0 1,0 26,0 a13,19 0 1,0 -26,0 Z" % (f(x - 13), f(y)) for x, y in EARS]
    mask = ctx.mask_out((0, 0, 640, 960), holes)
    deco = decorations(ctx, item, lvl, accent, rng, volume, fringe)
    return group([group(back + front + [top, shine, fringe_lines], 'mask="%s"' % mask), deco])


def decorations(ctx, item, lvl, accent, rng, volume, fringe):
    out = []
    for kind in item.get("deco", []):
        if kind == "bow":
            out.append(bow(ctx, 396, 92, 1.2, accent, lvl))
        elif kind == "headband":
            d = "M236,%s Q320,%s 404,%s" % (f(110 - volume * 0.3), f(40 - volume * 0.7), f(110 - volume * 0.3))
            out.append(line(d, "#6b4a6e", 16) + line(d, GOLD[1] if lvl >= 5 else accent, 12))
        elif kind == "clips":
            for i, (x, y) in enumerate(((376, 100), (392, 120), (402, 142))):
                out.append(path("M%d,%d l22,-8 l3,7 l-22,8 Z" % (x - 10, y), GOLD[1] if lvl >= 5 else accent,
                                width=2.5))
                if lvl >= 7:
                    out.append(gem(ctx, x + 2, y - 1, 3.5, "#7fd4ff"))
        elif kind == "flowers":
            for (x, y, r) in ((388, 92, 10), (404, 118, 8), (368, 76, 7)):
                for k in range(5):
                    a = k * 2 * math.pi / 5
                    out.append(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, accent, width=2))
                out.append(circle(x, y, r * 0.45, "#fff3b0", width=2))
        elif kind == "gajra":
            for k in range(9):
                a = math.pi * (0.15 + 0.7 * k / 8)
                out.append(jasmine(320 - 98 * math.cos(a), 122 - 74 * math.sin(a) - volume * 0.4))
        elif kind == "bun_gajra":
            # A jasmine string wound round the base of the bun.
            for k in range(9):
                a = math.pi * k / 8
                out.append(jasmine(320 + 32 * math.cos(a), 44 + 9 * math.sin(a), 6))
        elif kind == "braid_gajra":
            # Jasmine twined down the braid.
            for k, (x, y) in enumerate(braid_points()[:-1]):
                out.append(jasmine(x + (13 - k) * (1 if k % 2 else -1) * 0.9, y + 15, 5.5))
        elif kind == "braid_gold":
            # Gold discs set with stones down the braid and a gold bell tassel at its end.
            for k, (x, y) in enumerate(braid_points()[1:-1], 1):
                out.append(circle(x, y, 8, gold_fill(ctx), width=2.5))
                out.append(gem(ctx, x, y, 3.6, item.get("gem", "#e8365d")))
            x, y = braid_points()[-1]
            bell = "M%s,%s q-10,2 -11,16 h22 q-1,-14 -11,-16 Z" % (f(x + 2), f(y + 16))
            out.append(path(bell, gold_fill(ctx), width=2.5))
            out.append(pearl(ctx, x + 2, y + 36, 3.5))
        elif kind == "matha_patti":
            # Gold bead chains from the parting along the hairline to the temples, with stones.
            for flip in (False, True):
                pts = [(320, 84), (296, 90), (272, 104), (252, 124), (240, 148)]
                pts = mirror(pts) if flip else pts
                d = smooth(pts, closed=False)
                out.append(line(d, GOLD[2], 4.5) + line(d, GOLD[1], 2.5, 'stroke-dasharray="0.1 5"'))
                for (x, y) in pts[1:4]:
                    out.append(gem(ctx, x, y + 1, 3.4, item.get("gem", "#e8365d")))
        elif kind == "pins":
            # Gold hair pins with stone heads in the side of the hair.
            for i, (x, y) in enumerate(((388, 84), (404, 106), (412, 132))):
                out.append(line("M%d,%d l-16,14" % (x, y), GOLD[2], 4) + line("M%d,%d l-16,14" % (x, y), GOLD[1], 2))
                out.append(gem(ctx, x, y, 5 if lvl >= 7 else 4, item.get("gem", "#e8365d") if i != 1 else "#ffffff"))
        elif kind == "pearls":
            d_pts = [(250, 104), (286, 78), (320, 72), (354, 78), (390, 104)]
            for (x, y) in d_pts:
                out.append(pearl(ctx, x, y - volume * 0.4, 6))
        elif kind == "gems":
            for (x, y) in ((386, 96), (400, 124), (370, 80)):
                out.append(gem(ctx, x, y, 7, item.get("gem", "#ff4f9a"), "drop"))
        elif kind == "tikka":
            chain = "M320,%s L320,116" % f(82 if fringe == "middle" else 100)
            out.append(line(chain, GOLD[2], 4) + line(chain, GOLD[1], 2))
            out.append(gem(ctx, 320, 124, 8 if lvl >= 6 else 6, item.get("gem", "#e8365d"), "drop"))
            if lvl >= 7:
                out.append(pearl(ctx, 320, 136, 3.5))
    if lvl >= 8:
        out.append(group([circle(250 + rng.random() * 140, 60 + rng.random() * 60, 1.5 + rng.random() * 2,
                                 "#ffffff", stroke=False) for _ in range(18)], 'opacity="0.85"'))
    if lvl >= 9:
        out.append(sparkles(rng, (230, 40, 180, 120), 4, 7, 12))
    return group(out)
