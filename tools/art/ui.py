"""The UI kit: round and wide buttons, 9-slice panels, coin, stars, badges, chests, loading bar, result
banners, category icons, mode cards, character portraits, the app icon and particle sprites."""

import random

import body
import screens
from sheets import outfit_for
from svgkit import (GOLD, OUTLINE, Ctx, circle, darken, document, ellipse, f, gem, group, lighten, line, nested,
                    path, poly, smooth, sparkle, star_points, text)

ACTIONS = {
    # action: (colour, wide label)
    "play": ("#2fc98a", "PLAY"), "home": ("#3a8dff", "HOME"), "replay": ("#ff9f1a", "REPLAY"),
    "rate": ("#ffc83a", "RATE"), "more_games": ("#8a4fff", "MORE GAMES"), "sound_on": ("#1fb5a5", "SOUND"),
    "sound_off": ("#9aa4b4", "SOUND"), "close": ("#e8365d", "CLOSE"), "back": ("#ff6fae", "BACK"),
    "watch_video": ("#8a4fff", "WATCH VIDEO"), "music_on": ("#ff6fae", "MUSIC"), "music_off": ("#9aa4b4", "MUSIC"),
    "no_ads": ("#e8365d", "NO ADS"), "privacy": ("#3a8dff", "PRIVACY"), "reset": ("#ff9f1a", "RESET"),
    "quit": ("#9a6ad0", "QUIT"),
}
CATEGORY_ICON_FROM = {    # which sprite stands for a category on its button: (mode, category, entry index)
    "hair": ("fashion", "hair", 5), "earrings": ("fashion", "earrings", 8), "necklace": ("fashion", "necklace", 7),
    "long_dress": ("fashion", "long_dress", 6), "short_dress": ("fashion", "short_dress", 7),
    "long_jeans": ("fashion", "long_jeans", 4), "short_jeans": ("fashion", "short_jeans", 5),
    "crown": ("shared", "crown", 9), "eye_shade": ("shared", "eye_shade", 8), "glasses": ("shared", "glasses", 3),
    "purse": ("shared", "purse", 7), "shoes": ("shared", "shoes", 6), "pet": ("shared", "pet", 2),
}

ICON_CROP = {"earrings": (200, 176, 76, 100), "necklace": (272, 272, 96, 110), "eye_shade": (258, 136, 64, 50)}


def glyph(name, cx, cy, s, col="#ffffff"):
    """White pictograms for the buttons, drawn in a 100-unit box around (cx, cy) scaled by s."""
    def P(d, fill=col):
        return path(d, fill, width=5 * s)

    def L(d, w=12):
        return line(d, OUTLINE, (w + 6) * s) + line(d, col, w * s)
    k = s
    if name == "play":
        return P(poly([(cx - 22 * k, cy - 30 * k), (cx + 32 * k, cy), (cx - 22 * k, cy + 30 * k)]))
    if name == "home":
        return P(poly([(cx, cy - 36 * k), (cx + 38 * k, cy - 2 * k), (cx + 26 * k, cy - 2 * k), (cx + 26 * k, cy + 32 * k),
                       (cx - 26 * k, cy + 32 * k), (cx - 26 * k, cy - 2 * k), (cx - 38 * k, cy - 2 * k)]))
    if name == "replay":
        return L("M%s,%s A30,30 0 1,0 %s,%s" % (f(cx + 26 * k), f(cy - 14 * k), f(cx + 28 * k), f(cy + 10 * k))) + \
            P(poly([(cx + 36 * k, cy - 36 * k), (cx + 36 * k, cy - 4 * k), (cx + 6 * k, cy - 12 * k)]))
    if name == "rate":
        return P(poly(star_points(cx, cy + 2 * k, 38 * k, 16 * k)))
    if name == "more_games":
        return "".join('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                       % (f(cx + dx * k), f(cy + dy * k), f(26 * k), f(26 * k), f(7 * k), col, OUTLINE, f(5 * k))
                       for dx in (-30, 4) for dy in (-30, 4))
    if name in ("sound_on", "sound_off"):
        spk = P(poly([(cx - 34 * k, cy - 12 * k), (cx - 18 * k, cy - 12 * k), (cx + 2 * k, cy - 30 * k),
                      (cx + 2 * k, cy + 30 * k), (cx - 18 * k, cy + 12 * k), (cx - 34 * k, cy + 12 * k)]))
        if name == "sound_on":
            return spk + L("M%s,%s q12,16 0,32" % (f(cx + 14 * k), f(cy - 16 * k)), 8) + \
                L("M%s,%s q22,30 0,60" % (f(cx + 24 * k), f(cy - 30 * k)), 8)
        return spk + L("M%s,%s l22,22 M%s,%s l-22,22" % (f(cx + 12 * k), f(cy - 11 * k), f(cx + 34 * k),
                                                         f(cy - 11 * k)), 8)
    if name == "close":
        return L("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx - 24 * k), f(cy - 24 * k), f(cx + 24 * k), f(cy + 24 * k),
                                                  f(cx + 24 * k), f(cy - 24 * k), f(cx - 24 * k), f(cy + 24 * k)), 14)
    if name == "back":
        return L("M%s,%s L%s,%s L%s,%s M%s,%s L%s,%s" % (f(cx + 4 * k), f(cy - 28 * k), f(cx - 26 * k), f(cy), f(cx + 4 * k),
                                                         f(cy + 28 * k), f(cx - 24 * k), f(cy), f(cx + 30 * k), f(cy)), 14)
    if name in ("watch_video", "video"):
        return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(cx - 38 * k), f(cy - 26 * k), f(60 * k), f(52 * k), f(10 * k), col, OUTLINE, f(5 * k)) + \
            P(poly([(cx + 22 * k, cy - 4 * k), (cx + 40 * k, cy - 18 * k), (cx + 40 * k, cy + 18 * k), (cx + 22 * k, cy + 4 * k)])) + \
            path(poly([(cx - 16 * k, cy - 12 * k), (cx + 4 * k, cy), (cx - 16 * k, cy + 12 * k)]), darken(col, 0.5) if
                 col == "#ffffff" else "#8a4fff", stroke=False)
    if name in ("music_on", "music_off"):
        note = L("M%s,%s v-50 l34,-10 v48" % (f(cx - 12 * k), f(cy + 24 * k)), 9) + \
            P(ellipse_d(cx - 22 * k, cy + 24 * k, 13 * k, 10 * k)) + P(ellipse_d(cx + 12 * k, cy + 14 * k, 13 * k, 10 * k))
        if name == "music_on":
            return note
        return note + L("M%s,%s L%s,%s" % (f(cx - 36 * k), f(cy - 34 * k), f(cx + 36 * k), f(cy + 38 * k)), 10)
    if name == "no_ads":
        return circle(cx, cy, 38 * k, "none", stroke=False, extra='stroke="%s" stroke-width="%s"' % (OUTLINE, f(20 * k))) + \
            circle(cx, cy, 38 * k, "none", stroke=False, extra='stroke="%s" stroke-width="%s"' % (col, f(12 * k))) + \
            text(cx, cy + 12 * k, "AD", 34 * k, "#ffffff", stroke=OUTLINE, stroke_w=7 * k) + \
            L("M%s,%s L%s,%s" % (f(cx - 26 * k), f(cy + 26 * k), f(cx + 26 * k), f(cy - 26 * k)), 10)
    if name == "privacy":
        return P("M%s,%s q24,10 38,6 q2,44 -38,68 q-40,-24 -38,-68 q14,4 38,-6 Z" % (f(cx), f(cy - 36 * k))) + \
            L("M%s,%s l10,10 l18,-22" % (f(cx - 14 * k), f(cy)), 8)
    if name == "reset":
        return L("M%s,%s A30,30 0 1,1 %s,%s" % (f(cx - 26 * k), f(cy - 14 * k), f(cx - 28 * k), f(cy + 10 * k))) + \
            P(poly([(cx - 36 * k, cy - 36 * k), (cx - 36 * k, cy - 4 * k), (cx - 6 * k, cy - 12 * k)]))
    if name == "quit":
        return L("M%s,%s A32,32 0 1,1 %s,%s" % (f(cx + 20 * k), f(cy - 24 * k), f(cx - 20 * k), f(cy - 24 * k))) + \
            L("M%s,%s V%s" % (f(cx), f(cy - 38 * k), f(cy - 2 * k)))
    if name == "tick":
        return L("M%s,%s L%s,%s L%s,%s" % (f(cx - 26 * k), f(cy + 2 * k), f(cx - 8 * k), f(cy + 22 * k), f(cx + 28 * k),
                                          f(cy - 22 * k)), 14)
    if name == "lock":
        return line("M%s,%s a18,18 0 0,1 36,0 v12" % (f(cx - 18 * k), f(cy - 6 * k)), OUTLINE, 16 * k) + \
            line("M%s,%s a18,18 0 0,1 36,0 v12" % (f(cx - 18 * k), f(cy - 6 * k)), "#dfe6ef", 9 * k) + \
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
                f(cx - 28 * k), f(cy - 2 * k), f(56 * k), f(42 * k), f(9 * k), GOLD[1], OUTLINE, f(5 * k)) + \
            circle(cx, cy + 16 * k, 6 * k, OUTLINE, stroke=False)
    raise ValueError(name)


def ellipse_d(cx, cy, rx, ry):
    """An ellipse as path data, so it takes the glyph outline like the other shapes."""
    return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx),
                                                          f(ry), f(-2 * rx))


def round_button(ctx, action, size=180):
    col = ACTIONS[action][0]
    c = size / 2
    fill = ctx.linear([lighten(col, 0.35), col, darken(col, 0.1)])
    out = [circle(c, c + 6, c - 10, darken(col, 0.35)), circle(c, c, c - 10, fill, width=6),
           ellipse(c - c * 0.25, c - c * 0.45, c * 0.38, c * 0.16, "#ffffff", stroke=False, extra='opacity="0.45"'),
           glyph(action, c, c, size / 180)]
    return size, size + 6, out


def wide_button(ctx, action, w=460, h=150):
    col, label = ACTIONS[action] if action in ACTIONS else (action, None)
    fill = ctx.linear([lighten(col, 0.35), col, darken(col, 0.1)])
    r = (h - 16) / 2
    out = ['<rect x="6" y="14" width="%d" height="%d" rx="%s" fill="%s" stroke="%s" stroke-width="6"/>'
           % (w - 12, h - 20, f(r), darken(col, 0.35), OUTLINE),
           '<rect x="6" y="6" width="%d" height="%d" rx="%s" fill="%s" stroke="%s" stroke-width="6"/>'
           % (w - 12, h - 20, f(r), fill, OUTLINE),
           '<rect x="36" y="18" width="%d" height="22" rx="11" fill="#ffffff" opacity="0.4"/>' % (w - 72)]
    if label:
        out.append(glyph(action, 76, (h - 14) / 2, 0.8))
        size = 50 if len(label) < 8 else 40
        out.append(text((w + 80) / 2, (h - 14) / 2 + size * 0.36, label, size, "#ffffff", stroke=OUTLINE,
                        stroke_w=8))
    return w, h, out


def panel(ctx, fill, border, size=240, radius=56):
    """A square panel for 9-slice use: corners of `radius` plus the border stay intact at 64 px insets."""
    out = ['<rect x="4" y="10" width="%d" height="%d" rx="%d" fill="%s"/>' % (size - 8, size - 14, radius,
                                                                            darken(border, 0.3)),
           '<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="6"/>'
           % (size - 8, size - 14, radius, fill, OUTLINE),
           '<rect x="16" y="16" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="5" '
           'opacity="0.7"/>' % (size - 32, size - 38, radius - 12, border)]
    return size, size, out


def coin(ctx, c, r):
    g = ctx.radial([GOLD[0], GOLD[1], GOLD[2]], cx=0.4, cy=0.35, r=0.7)
    return group([circle(c, c + 3, r, darken(GOLD[2], 0.3)), circle(c, c, r, g, width=max(2, r / 12)),
                  circle(c, c, r * 0.7, "none", width=max(1.5, r / 18), extra='stroke-opacity="0.5"'),
                  path(poly(star_points(c, c + r * 0.05, r * 0.45, r * 0.2)), GOLD[0], width=max(1.5, r / 18)),
                  ellipse(c - r * 0.35, c - r * 0.45, r * 0.3, r * 0.14, "#ffffff", stroke=False,
                          extra='opacity="0.7"')])


def star(ctx, on, size=80):
    c = size / 2
    fill = ctx.linear(["#fff3b0", "#ffc83a", "#ff9f1a"]) if on else "#e6dce8"
    out = [path(poly(star_points(c, c + 3, c - 6, (c - 6) * 0.45)), fill, width=5)]
    if on:
        out.append(sparkle(c - 10, c - 8, 7))
    return size, size, out


def chest(ctx, open_):
    w, h = 360, 320
    wood = ctx.linear(["#d9884a", "#b0602a"])
    out = []
    if open_:
        out.append(path("M40,130 L60,20 L300,20 L320,130 Z", ctx.linear(["#e8a060", "#c0703a"])))
        out.append(path("M40,130 L320,130 L310,140 L50,140 Z", "#6b3a1a"))
        out.append(ellipse(180, 136, 140, 26, ctx.radial([GOLD[0], GOLD[1]])))
        for (x, y) in ((120, 118), (170, 108), (220, 116), (150, 126), (200, 128)):
            out.append(coin(ctx, 0, 20).replace("<g>", '<g transform="translate(%d,%d)">' % (x, y), 1))
        for (x, y, r) in ((90, 60, 20), (270, 50, 16), (180, 30, 24)):
            out.append(sparkle(x, y, r))
    else:
        out.append(path("M30,140 Q30,50 180,50 Q330,50 330,140 Z", wood))
        out.append(line("M100,56 L100,140 M260,56 L260,140", GOLD[1], 14))
    out.append('<rect x="30" y="140" width="300" height="160" rx="18" fill="%s" stroke="%s" stroke-width="6"/>'
               % (wood, OUTLINE))
    out.append(line("M100,140 L100,300 M260,140 L260,300", OUTLINE, 18) +
               line("M100,140 L100,300 M260,140 L260,300", GOLD[1], 12))
    out.append('<rect x="150" y="%d" width="60" height="66" rx="12" fill="%s" stroke="%s" stroke-width="5"/>'
               % (112 if not open_ else 140, GOLD[1], OUTLINE))
    out.append(circle(180, 140 if not open_ else 168, 9, OUTLINE, stroke=False))
    return w, h, out


def bar(ctx, fill_part):
    w, h = (800, 80) if not fill_part else (776, 56)
    if fill_part:
        out = ['<rect x="0" y="0" width="%d" height="%d" rx="28" fill="%s"/>' % (w, h, ctx.linear(
            ["#ff9fd0", "#ff4f9a"], 0, 0, 0, 1)),
               '<rect x="16" y="8" width="%d" height="12" rx="6" fill="#ffffff" opacity="0.5"/>' % (w - 32)]
    else:
        out = ['<rect x="4" y="4" width="%d" height="%d" rx="36" fill="#fbe3f0" stroke="%s" stroke-width="6"/>'
               % (w - 8, h - 8, OUTLINE)]
    return w, h, out


def banner(ctx, win):
    w, h = 900, 280
    col = "#ff4f9a" if win else "#8a6aa8"
    fill = ctx.linear([lighten(col, 0.3), col])
    out = [path("M20,120 L120,100 L120,230 L20,250 L60,180 Z", darken(col, 0.25)),
           path("M880,120 L780,100 L780,230 L880,250 L840,180 Z", darken(col, 0.25)),
           path("M100,70 Q450,20 800,70 L800,210 Q450,160 100,210 Z", fill, width=6),
           text(450, 160, "YOU WIN!" if win else "SHE WINS!", 84, "#ffffff", stroke=OUTLINE, stroke_w=12)]
    if win:
        for (x, y, r) in ((140, 40, 26), (760, 36, 30), (450, 20, 18)):
            out.append(sparkle(x, y, r, GOLD[1]))
    return w, h, out


def badge(ctx, kind):
    if kind == "video":
        return 80, 80, [circle(40, 40, 34, ctx.linear(["#c9a4ff", "#8a4fff"]), width=5), glyph("video", 40, 40, 0.55)]
    if kind == "lock":
        return 80, 80, [circle(40, 40, 34, "#ffffff", width=5), glyph("lock", 40, 42, 0.7)]
    if kind == "worn":
        return 80, 80, [circle(40, 40, 34, ctx.linear(["#7fe8b8", "#2fc98a"]), width=5), glyph("tick", 40, 40, 0.6)]
    # Coin badge: a pill with a coin; the price text goes in the empty right part.
    return 170, 72, ['<rect x="4" y="6" width="162" height="60" rx="30" fill="#fff7d6" stroke="%s" stroke-width="5"/>'
                     % OUTLINE, coin(ctx, 0, 26).replace("<g>", '<g transform="translate(38,36)">', 1)]


def swatch(ctx, part):
    """The colour swatches of the dressing screen (96 x 96): a white disc the scene tints with the swatch's
    colour, the rim drawn over it, the ring that marks the chosen swatch, and the star that marks the
    item's own colours."""
    if part == "fill":
        return 96, 96, [circle(48, 48, 36, "#ffffff", stroke=False)]
    if part == "rim":
        return 96, 96, ['<circle cx="48" cy="48" r="37" fill="none" stroke="#ffffff" stroke-width="7"/>',
                        circle(48, 48, 41, "none", width=4), circle(48, 48, 33, "none", width=2.5),
                        ellipse(36, 34, 10, 6, "#ffffff", stroke=False, extra='opacity="0.55"')]
    if part == "chosen":
        return 96, 96, [circle(48, 48, 44, "none", width=10), '<circle cx="48" cy="48" r="44" fill="none" '
                        'stroke="#ff4f9a" stroke-width="6"/>']
    return 96, 96, ['<path d="%s" fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                    % (poly(star_points(48, 49, 17, 7.5)), OUTLINE)]


def category_icon(ctx, art, cat):
    mode, c, idx = CATEGORY_ICON_FROM[cat]
    sx, sy, sw, sh = ICON_CROP.get(c, art["style"]["slots"][c])
    defs, b = art["rendered"][(mode, c)][idx]
    size = 160
    k = 120 / max(sw, sh)
    out = [circle(80, 82, 72, ctx.linear(["#ffffff", "#ffe3f1"]), width=5)]
    out.append(nested(80 - sw * k / 2, 82 - sh * k / 2, sw * k, sh * k, (sx, sy, sw, sh), b, defs))
    return size, size, out


def mode_card(ctx, art, mode):
    w, h = 480, 640
    bg = {"fashion": screens.studio, "indian": screens.palace, "redcarpet": screens.carpet}[mode]
    title = {"fashion": "FASHION", "indian": "INDIAN", "redcarpet": "RED CARPET"}[mode]
    inner = Ctx(ctx.prefix + "_bg")
    bg_body = group(bg(inner, random.Random(mode)))
    from sheets import OUTFITS, figure
    look, picks = OUTFITS[mode][0]
    # The picture is clipped to the frame's rounded corners, so no backdrop shows past them.
    clip = ctx.clip("M64,24 h352 a40,40 0 0 1 40,40 v512 a40,40 0 0 1 -40,40 h-352 a40,40 0 0 1 -40,-40 v-512 "
                    "a40,40 0 0 1 40,-40 Z")
    out = ['<g clip-path="%s">' % clip, nested(24, 24, 432, 768, (0, 0, 1080, 1920), bg_body, inner.defs_svg()),
           figure(art, look, outfit_for(mode, picks), 50, 40, 0.58), "</g>",
           '<rect x="24" y="24" width="432" height="592" rx="40" fill="none" stroke="%s" stroke-width="10"/>' % OUTLINE,
           '<rect x="24" y="24" width="432" height="592" rx="40" fill="none" stroke="#ffffff" stroke-width="4"/>',
           path("M40,520 h400 v70 q0,20 -20,20 h-360 q-20,0 -20,-20 Z", ctx.linear(["#ff9fd0", "#ff4f9a"]), width=5),
           text(240, 580, title, 48, "#ffffff", stroke=OUTLINE, stroke_w=8)]
    return w, h, out


PORTRAIT_HAIR = ["straight", "ponytail", "curly", "pigtails", "braid"]


def character_hair(look, k):
    """The hair character k wears on her card and, as her own hair sprite, on the preview and the stylist."""
    return {"style": PORTRAIT_HAIR[k], "length": "medium", "fringe": "side", "colors": [look["hair"], "#ff6fae"],
            "ornament": 2, "wave": 5 if PORTRAIT_HAIR[k] == "curly" else 0, "deco": ["bow"] if k % 2 else []}


def portrait(ctx, art, name, k):
    import hair as hair_mod
    look = art["style"]["looks"][name]
    w, h = 300, 340
    fig = group([body.portrait_body(ctx, look), hair_mod.hair(ctx, character_hair(look, k), random.Random(name))])
    out = ['<rect x="6" y="6" width="288" height="328" rx="40" fill="%s" stroke="%s" stroke-width="6"/>'
           % (ctx.linear(["#ffe3f1", "#e3d6ff"]), OUTLINE),
           '<g clip-path="%s">%s</g>' % (ctx.clip("M10,10 h280 v320 h-280 Z"),
                                         nested(0, 10, 300, 330, (170, 20, 300, 330), fig))]
    return w, h, out


def app_icon(ctx, art):
    look = art["style"]["looks"]["look_01"]
    import hair as hair_mod
    out = ['<rect width="512" height="512" rx="110" fill="%s"/>' % ctx.linear(["#ff9fd0", "#b8a4ff"])]
    fig = group([body.portrait_body(ctx, look),
                 hair_mod.hair(ctx, {"style": "curly", "length": "medium", "fringe": "side", "wave": 7,
                                     "colors": ["#ffd27a", "#ff4f9a"], "ornament": 5}, random.Random(1)),
                 art_crown(ctx, art)])
    out.append(nested(26, 40, 460, 480, (180, 0, 280, 292), fig))
    out.append(sparkle(90, 110, 34) + sparkle(430, 400, 26))
    return 512, 512, out


def art_crown(ctx, art):
    defs, b = art["rendered"][("shared", "crown")][9]
    return defs + b


def particle(ctx, kind):
    if kind == "sparkle":
        return 64, 64, [sparkle(32, 32, 30), circle(32, 32, 6, "#ffffff", stroke=False)]
    if kind == "confetti":
        return 32, 48, ['<rect x="4" y="4" width="24" height="40" rx="6" fill="#ffffff"/>']
    return 64, 64, [coin(ctx, 32, 28)]


def write(w, art):
    ui = {"buttons": {}, "panels": {}, "categories": {}, "modes": {}, "portraits": {}}

    def put(rel, build, *a):
        ctx = Ctx(rel.replace("/", "_"))
        ww, hh, out = build(ctx, *a)
        w.put(rel + ".svg", document(ww, hh, group(out), None, ctx.defs_svg()))
        return rel + ".png"
    for action in ACTIONS:
        ui["buttons"]["round_" + action] = put("ui/buttons/round_" + action, round_button, action)
        ui["buttons"]["wide_" + action] = put("ui/buttons/wide_" + action, wide_button, action)
    for name, col in (("pink", "#ff6fae"), ("violet", "#8a4fff"), ("mint", "#2fc98a")):
        ui["buttons"]["wide_blank_" + name] = put("ui/buttons/wide_blank_" + name, wide_button, col)
    for name, fill, border in (("light", "#ffffff", "#ffb3d1"), ("pink", "#ffe3f1", "#ff8fbf"),
                               ("violet", "#efe6ff", "#b8a4ff"), ("dark", "#4a2a5a", "#8a6aa8"),
                               ("item", "#ffffff", "#e8dcea")):
        ui["panels"][name] = put("ui/panels/panel_" + name, panel, fill, border)
    ui["coin"] = put("ui/coin", lambda c: (96, 100, [coin(c, 48, 42)]))
    ui["star_on"] = put("ui/star_on", star, True)
    ui["star_off"] = put("ui/star_off", star, False)
    for kind in ("video", "lock", "coin", "worn"):
        ui["badge_" + kind] = put("ui/badge_" + kind, badge, kind)
    ui["chest_closed"] = put("ui/chest_closed", chest, False)
    ui["chest_open"] = put("ui/chest_open", chest, True)
    ui["bar_frame"] = put("ui/bar_frame", bar, False)
    ui["bar_fill"] = put("ui/bar_fill", bar, True)
    for part in ("fill", "rim", "chosen", "own"):
        ui["swatch_" + part] = put("ui/swatch_" + part, swatch, part)
    ui["banner_win"] = put("ui/banner_win", banner, True)
    ui["banner_lose"] = put("ui/banner_lose", banner, False)
    for cat in CATEGORY_ICON_FROM:
        ui["categories"][cat] = put("ui/categories/" + cat, category_icon, art, cat)
    for mode in ("fashion", "indian", "redcarpet"):
        ui["modes"][mode] = put("ui/modes/" + mode, mode_card, art, mode)
    for k in range(5):
        name = "look_%02d" % (k + 1)
        ui["portraits"][name] = put("ui/portraits/" + name, portrait, art, name, k)
    ui["app_icon"] = put("ui/app_icon", app_icon, art)
    particles = {kind: put("particles/" + kind, particle, kind) for kind in ("sparkle", "confetti", "coin")}
    ui["nine_slice_insets"] = {"panels": 64, "bar_frame": 36, "bar_fill": 28, "wide_buttons": 70}
    return {"ui": ui, "particles": particles}
