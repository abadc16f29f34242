"""Full-screen art (1080 x 1920): the three dressing backgrounds, a judging background per mode, menu,
mode selection, character selection and splash, plus the consent dialog card."""

import math
import random

from svgkit import (GOLD, OUTLINE, Ctx, circle, darken, document, ellipse, f, group, lighten, line, path,
                    poly, smooth, sparkle, star_points, text)

W, H = 1080, 1920


def sky(ctx, top, bottom):
    return '<rect width="%d" height="%d" fill="%s"/>' % (W, H, ctx.linear([top, bottom], 0, 0, 0, 1))


def twinkles(rng, n, box=(0, 0, W, H), rmin=8, rmax=22, color="#ffffff", opacity=0.9):
    x, y, w, h = box
    return "".join(sparkle(x + rng.random() * w, y + rng.random() * h, rmin + rng.random() * (rmax - rmin), color,
                           opacity) for _ in range(n))


def floor(ctx, y, col, stripes=None):
    out = [path("M0,%d L%d,%d L%d,%d L0,%d Z" % (y, W, y, W, H, H), ctx.linear([lighten(col, 0.2), col], 0, 0, 0, 1),
                stroke=False)]
    if stripes:
        for k in range(-6, 7):
            out.append(line("M%d,%d L%d,%d" % (540 + k * 60, y, 540 + k * 260, H), stripes, 3, 'opacity="0.35"'))
        for k in range(1, 6):
            yy = y + (H - y) * (k / 6) ** 1.6
            out.append(line("M0,%s L%d,%s" % (f(yy), W, f(yy)), stripes, 3, 'opacity="0.3"'))
    return "".join(out)


def heart(cx, cy, s, fill, extra=""):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(cy + s), f(cx - s * 1.4), f(cy), f(cx - s * 0.7), f(cy - s * 1.1), f(cx), f(cy - s * 0.4),
        f(cx + s * 0.7), f(cy - s * 1.1), f(cx + s * 1.4), f(cy), f(cx), f(cy + s))
    return path(d, fill, stroke=False, extra=extra)


# -- Dressing backgrounds ------------------------------------------------------------------------------------

def studio(ctx, rng):
    out = [sky(ctx, "#ffe3f1", "#f6d2ff")]
    for k in range(6):                      # soft wall panels
        x = 40 + k * 180
        out.append('<rect x="%d" y="120" width="140" height="1180" rx="70" fill="#ffffff" opacity="0.35"/>' % x)
    # A mirror with bulbs on the left, a clothes rail on the right.
    out.append('<rect x="70" y="380" width="260" height="520" rx="130" fill="%s" stroke="%s" stroke-width="8"/>'
               % (ctx.linear(["#e8f6ff", "#bfe0ff"]), OUTLINE))
    out.append('<rect x="70" y="380" width="260" height="520" rx="130" fill="none" stroke="%s" stroke-width="14" '
               'stroke-dasharray="0.1 46" stroke-linecap="round"/>' % GOLD[1])
    out.append(line("M120,460 L200,420 M110,540 L240,470", "#ffffff", 10, 'opacity="0.8"'))
    out.append(line("M760,420 L1040,420", OUTLINE, 12) + line("M760,420 L1040,420", "#dfe6ef", 7))
    for k, col in enumerate(("#ffb3d1", "#a8d8ff", "#c9b3ff", "#fff1a0", "#a8ecd0")):
        x = 790 + k * 54
        out.append(line("M%d,420 q0,-20 14,-20" % x, OUTLINE, 4))
        out.append(path(smooth([(x - 22, 436), (x + 22, 436), (x + 30, 640), (x - 30, 640)], tension=0.4), col))
    # Lamps on short cords from a ceiling track below the screens' top bar, so no cord runs through a
    # coin pill or a button up there.
    out.append(line("M0,206 L%d,206" % W, OUTLINE, 10) + line("M0,206 L%d,206" % W, "#dfe6ef", 5))
    for x in (180, 540, 900):
        out.append(line("M%d,206 L%d,250" % (x, x), OUTLINE, 5))
        out.append(path("M%d,250 l-60,70 h120 Z" % x, "#ff8fbf"))
        out.append(path("M%d,320 l-300,980 h600 Z" % x, "#ffffff", stroke=False, extra='opacity="0.12"'))
    out.append(floor(ctx, 1300, "#f3b6d6", "#ffffff"))
    out.append(ellipse(540, 1560, 380, 70, "#ffffff", stroke=False, extra='opacity="0.5"'))
    out.append(twinkles(rng, 14, (0, 0, W, 1300)))
    return out


def palace(ctx, rng):
    out = [sky(ctx, "#ffd9b8", "#ffeede")]
    out.append(circle(820, 260, 110, "#fff3b0", stroke=False, extra='opacity="0.9"'))
    # Domes and a row of scalloped arches.
    for x, r in ((180, 90), (540, 140), (900, 90)):
        out.append(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (
            x - r, 520, x - r, 520 - r * 1.2, x, 520 - r * 1.3, x, 520 - r * 1.8, x, 520 - r * 1.3, x + r,
            520 - r * 1.2, x + r, 520), "#fbe8f0"))
        out.append(line("M%d,%d L%d,%d" % (x, 520 - r * 1.8, x, 520 - r * 2.1), GOLD[2], 6))
        out.append(circle(x, 520 - r * 2.15, 10, GOLD[1]))
    out.append('<rect x="0" y="500" width="%d" height="820" fill="#f7d6e4" stroke="%s" stroke-width="6"/>'
               % (W, OUTLINE))
    for k in range(4):
        cx = 135 + k * 270
        arch = ("M%d,1320 L%d,820 C%d,700 %d,640 %d,600 C%d,640 %d,700 %d,820 L%d,1320 Z"
                % (cx - 100, cx - 100, cx - 100, cx - 40, cx, cx + 40, cx + 100, cx + 100, cx + 100))
        out.append(path(arch, ctx.linear(["#ffe9c8", "#ffc8a8"], 0, 0, 0, 1)))
        out.append(line("M%d,820 C%d,700 %d,640 %d,600 C%d,640 %d,700 %d,820" % (
            cx - 100, cx - 100, cx - 40, cx, cx + 40, cx + 100, cx + 100), GOLD[1], 8))
        for j in range(9):                                       # marigold garland
            a = j / 8
            out.append(circle(cx - 100 + 200 * a, 830 + 50 * math.sin(math.pi * a), 13, "#ff9f1a" if j % 2 else
                              "#ffd54a", width=3))
    out.append(line("M0,540 L%d,540" % W, GOLD[1], 10))
    # Tiled courtyard floor with diyas.
    out.append(floor(ctx, 1320, "#f6c9a8", "#ffffff"))
    for x in (120, 960):
        out.append(path("M%d,1420 q40,40 80,0 Z" % (x - 40), "#e0702a"))
        out.append(path("M%d,1412 q-10,-30 0,-46 q10,16 0,46 Z" % x, "#ffd54a", stroke=False))
    out.append(twinkles(rng, 10, (0, 0, W, 600), color="#fff3b0"))
    return out


def carpet(ctx, rng):
    out = [sky(ctx, "#3a1f4a", "#6a2a5a")]
    # Step-and-repeat wall.
    for r in range(8):
        for c in range(6):
            x = 90 + c * 180 + (90 if r % 2 else 0)
            y = 160 + r * 150
            out.append(path(poly(star_points(x, y, 28, 12)), "#ffffff", stroke=False, extra='opacity="0.12"'))
    # Spotlight cones.
    for x, tilt in ((160, 280), (920, -280), (540, 0)):
        g = ctx.linear([(0, "#fff8e0"), (1, "#fff8e0")], 0, 0, 0, 1)
        out.append(path("M%d,0 L%d,1500 L%d,1500 Z" % (x, x + tilt - 260, x + tilt + 260), g, stroke=False,
                        extra='opacity="0.13"'))
        out.append(ellipse(x, 30, 60, 36, "#fff8e0", extra='opacity="0.95"'))
    # The red carpet in perspective with velvet ropes on gold stands.
    out.append(floor(ctx, 1300, "#2a1430"))
    out.append(path("M420,1300 L660,1300 L980,%d L100,%d Z" % (H, H), ctx.linear(["#e8365d", "#b01a40"], 0, 0, 0, 1)))
    out.append(line("M420,1300 L100,%d M660,1300 L980,%d" % (H, H), GOLD[1], 8))
    for side in (-1, 1):
        for k in range(3):
            t = k / 2
            x = 540 + side * (200 + 300 * t)
            y = 1320 + 420 * t
            hgt = 120 + 90 * t
            out.append(line("M%s,%s L%s,%s" % (f(x), f(y), f(x), f(y - hgt)), OUTLINE, 16) +
                       line("M%s,%s L%s,%s" % (f(x), f(y), f(x), f(y - hgt)), GOLD[1], 10))
            out.append(circle(x, y - hgt, 12 + 6 * t, GOLD[1]))
            if k < 2:
                x2 = 540 + side * (200 + 300 * (t + 0.5))
                y2 = 1320 + 420 * (t + 0.5) - (120 + 90 * (t + 0.5))
                out.append(line("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - hgt + 20), f((x + x2) / 2), f(y - hgt + 90),
                                                         f(x2), f(y2 + 20)), OUTLINE, 18) +
                           line("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - hgt + 20), f((x + x2) / 2), f(y - hgt + 90),
                                                         f(x2), f(y2 + 20)), "#a0244f", 12))
    out.append(twinkles(rng, 22, (0, 0, W, 1300), 6, 18))       # camera flashes
    return out


THEMES = {"fashion": studio, "indian": palace, "redcarpet": carpet}


def judging(ctx, rng, mode):
    """The mode's backdrop dimmed behind a stage with two podiums, one per girl."""
    out = THEMES[mode](ctx, rng)
    out.append('<rect width="%d" height="%d" fill="#2a1030" opacity="0.35"/>' % (W, H))
    for x, col in ((290, "#ff8fbf"), (790, "#a8d8ff")):
        out.append(path("M%d,0 L%d,1500 L%d,1500 Z" % (x, x - 260, x + 260), "#ffffff", stroke=False,
                        extra='opacity="0.16"'))
        out.append(ellipse(x, 1560, 250, 62, darken(col, 0.2)))
        out.append(path("M%d,1560 L%d,1500 L%d,1500 L%d,1560 Z" % (x - 250, x - 250, x + 250, x + 250), col,
                        stroke=False))
        out.append(ellipse(x, 1500, 250, 62, lighten(col, 0.3)))
    out.append(path(poly(star_points(540, 1420, 70, 30)), GOLD[1]))
    out.append(text(540, 1440, "VS", 48, "#ffffff", stroke=OUTLINE, stroke_w=8))
    out.append(twinkles(rng, 16, (0, 0, W, 1400), 8, 20, "#fff3b0"))
    return out


# -- Menu screens ----------------------------------------------------------------------------------------------

def cloud(cx, cy, s):
    return path(smooth([(cx - 120 * s, cy + 30 * s), (cx - 100 * s, cy - 20 * s), (cx - 40 * s, cy - 40 * s),
                        (cx + 10 * s, cy - 70 * s), (cx + 70 * s, cy - 40 * s), (cx + 120 * s, cy - 10 * s),
                        (cx + 120 * s, cy + 30 * s)], tension=0.9), "#ffffff", stroke=False, extra='opacity="0.85"')


def logo(ctx, cx, cy, s=1.0):
    """The game's title: rounded bold letters with a gold star. The outline is laid under the letters a
    little wider than their own stroke: in an "e" the strokes of the crossbar and of the bowl below it
    stop just short of each other and a hairline of backdrop would show between them."""
    words = [(cx, cy, "Style", ["#ff8fc8", "#ff4f9a"]), (cx + 40 * s, cy + 140 * s, "Duel", ["#c9a4ff", "#8a4fff"])]
    out = [text(x, y, word, 150 * s, OUTLINE, stroke=OUTLINE, stroke_w=21 * s) for x, y, word, _ in words]
    out += [text(x, y, word, 150 * s, ctx.linear(colors, 0, 0, 0, 1), stroke=OUTLINE, stroke_w=18 * s)
            for x, y, word, colors in words]
    out.append(path(poly(star_points(cx - 190 * s, cy + 90 * s, 56 * s, 24 * s)), GOLD[1], width=6 * s))
    out.append(sparkle(cx + 230 * s, cy - 110 * s, 36 * s))
    return group(out)


def menu(ctx, rng):
    out = [sky(ctx, "#ffd6ec", "#cfe6ff")]
    for (x, y, s) in ((200, 300, 1.2), (860, 520, 1.0), (300, 1500, 1.4), (880, 1700, 1.1)):
        out.append(cloud(x, y, s))
    for _ in range(16):
        out.append(heart(rng.random() * W, rng.random() * H, 14 + rng.random() * 20, "#ff8fbf",
                         'opacity="%s"' % f(0.3 + 0.4 * rng.random())))
    out.append(twinkles(rng, 20))
    out.append(logo(ctx, 540, 420))
    return out


def mode_select(ctx, rng):
    out = [sky(ctx, "#fbe0ff", "#ffe9d6")]
    for k in range(-4, 12):
        out.append(path("M%d,0 l120,0 l-%d,%d l-120,0 Z" % (k * 240, 700, H), "#ffffff", stroke=False,
                        extra='opacity="0.25"'))
    out.append(twinkles(rng, 24, color="#fff3b0"))
    return out


def character_select(ctx, rng):
    out = [sky(ctx, "#d8ecff", "#ffe0f0")]
    out.append(circle(540, 900, 460, "#ffffff", stroke=False, extra='opacity="0.35"'))
    out.append(floor(ctx, 1480, "#f6c6e0"))
    out.append(ellipse(540, 1560, 360, 60, "#ffffff", stroke=False, extra='opacity="0.6"'))
    out.append(twinkles(rng, 18))
    return out


def splash(ctx, rng):
    out = [sky(ctx, "#ff9fd0", "#b8a4ff")]
    out.append(circle(540, 860, 420, "#ffffff", stroke=False, extra='opacity="0.25"'))
    for _ in range(24):
        out.append(heart(rng.random() * W, rng.random() * H, 12 + rng.random() * 22, "#ffffff",
                         'opacity="%s"' % f(0.2 + 0.3 * rng.random())))
    out.append(logo(ctx, 540, 800, 1.2))
    out.append(twinkles(rng, 26))
    return out


def consent_card(ctx, rng):
    """The consent dialog card (900 x 1200); texts and buttons go on top from the scene."""
    w, h = 900, 1200
    out = ['<rect x="14" y="84" width="%d" height="%d" rx="64" fill="#ffffff" stroke="%s" stroke-width="8"/>'
           % (w - 28, h - 100, OUTLINE)]
    out.append('<rect x="14" y="84" width="%d" height="210" rx="64" fill="%s" stroke="%s" stroke-width="8"/>'
               % (w - 28, ctx.linear(["#ff9fd0", "#ff6fae"]), OUTLINE))
    out.append('<rect x="18" y="230" width="%d" height="64" fill="%s"/>' % (w - 36, "#ff8ac4"))
    out.append(line("M18,294 L%d,294" % (w - 18), OUTLINE, 8))
    # Shield with a heart: privacy and care.
    out.append(path("M450,20 L560,60 Q560,190 450,250 Q340,190 340,60 Z", ctx.linear(["#c9b3ff", "#8a4fff"])))
    out.append(heart(450, 130, 40, "#ffffff"))
    out.append('<rect x="70" y="340" width="%d" height="%d" rx="36" fill="#fdf0f6"/>' % (w - 140, h - 560))
    out.append(twinkles(rng, 5, (40, 100, w - 80, 160), 8, 16))
    return w, h, out


BACKGROUNDS = {
    "fashion_studio": studio, "indian_courtyard": palace, "red_carpet": carpet,
    "menu": menu, "mode_select": mode_select, "character_select": character_select, "splash": splash,
}


def write(w, art):
    names = {}
    for name, draw in BACKGROUNDS.items():
        ctx = Ctx("bg_" + name)
        body = group(draw(ctx, random.Random(name)))
        w.put("backgrounds/%s.svg" % name, document(W, H, body, None, ctx.defs_svg()))
        names[name] = "backgrounds/%s.png" % name
    for mode in THEMES:
        name = "judging_" + mode
        ctx = Ctx("bg_" + name)
        body = group(judging(ctx, random.Random(name), mode))
        w.put("backgrounds/%s.svg" % name, document(W, H, body, None, ctx.defs_svg()))
        names[name] = "backgrounds/%s.png" % name
    ctx = Ctx("consent")
    cw, ch, body = consent_card(ctx, random.Random("consent"))
    w.put("ui/consent_dialog.svg", document(cw, ch, group(body), None, ctx.defs_svg()))
    return {"backgrounds": names, "dialogs": {"consent": "ui/consent_dialog.png"}}
