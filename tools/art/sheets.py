"""Review sheets: one contact sheet per category (every sprite with its entry number and rank stars, over
a faint body so the fit shows) and one preview per mode with both girls in full outfits."""

from svgkit import circle, document, f, group, nested, path, poly, star_points, text

CELL_W, CELL_H, COLS = 260, 330, 5
FACE_CATS = {"hair", "earrings", "necklace", "crown", "eye_shade", "glasses"}


def rank_of(i, n):
    """The game's item rank rule: five buckets in list order."""
    bucket = n // 5 or 1
    return min(i // bucket + 1, 5)


def stars(x, y, rank, size=11):
    out = []
    for k in range(5):
        cx = x + (k - 2) * size * 2.3
        out.append(path(poly(star_points(cx, y, size, size * 0.45)), "#ffc83a" if k < rank else "#e6dce8",
                        width=2))
    return group(out)


def figure(art, look, outfit, x, y, scale):
    """A girl in the given outfit {category: (mode, index)}, layers stacked in the style's order."""
    style = art["style"]
    fw, fh = style["figure"]
    parts = []
    defs, b = art["looks"][look]
    parts.append(nested(0, 0, fw, fh, (0, 0, fw, fh), b, defs))
    for layer in style["layers"]:
        if layer not in outfit:
            continue
        mode, idx = outfit[layer]
        sx, sy, sw, sh = style["slots"][layer]
        defs, b = art["rendered"][(mode, layer)][idx]
        parts.append(nested(sx, sy, sw, sh, (sx, sy, sw, sh), b, defs))
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (f(x), f(y), f(scale), "".join(parts))


def contact_sheet(art, mode, cat, items, slot, icons=False):
    n = len(items)
    rows = (n + COLS - 1) // COLS
    w, h = COLS * CELL_W + 40, rows * CELL_H + 110
    out = ['<rect width="%d" height="%d" fill="#fdf0f6"/>' % (w, h),
           text(w / 2, 56, "%s / %s" % (mode, cat + (" icons" if icons else "")), 34, "#6b4a6e")]
    sx, sy, sw, sh = slot
    ghost_defs, ghost = art["looks"]["look_01"]
    for i, (defs, b) in enumerate(items):
        cx0 = 20 + (i % COLS) * CELL_W
        cy0 = 90 + (i // COLS) * CELL_H
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="22" fill="#ffffff" stroke="#e8cfe0" '
                   'stroke-width="3"/>' % (cx0 + 8, cy0 + 4, CELL_W - 16, CELL_H - 12))
        box_w, box_h = CELL_W - 40, CELL_H - 90
        k = min(box_w / sw, box_h / sh)
        dw, dh = sw * k, sh * k
        px, py = cx0 + (CELL_W - dw) / 2, cy0 + 16 + (box_h - dh) / 2
        if not icons and cat in FACE_CATS | {"shoes", "purse", "long_dress", "short_dress", "long_jeans",
                                             "short_jeans"}:
            out.append('<g opacity="0.3">%s</g>' % nested(px, py, dw, dh, (sx, sy, sw, sh), ghost, ghost_defs))
        out.append(nested(px, py, dw, dh, (sx, sy, sw, sh), b, defs))
        out.append(text(cx0 + 44, cy0 + CELL_H - 30, "%02d" % (i + 1), 26, "#6b4a6e"))
        out.append(stars(cx0 + 160, cy0 + CELL_H - 40, rank_of(i, n), 10))
    return document(w, h, "".join(out))


OUTFITS = {
    # (look, {category: (mode, index)}) per figure: a rich long-dress look, a mid top-and-jeans look,
    # and the opponent in a top with shorts and in a plain long dress.
    "fashion": [
        ("look_01", {"hair": 9, "earrings": 9, "necklace": 9, "long_dress": 9, "crown": 9, "eye_shade": 9,
                     "glasses": 6, "purse": 9, "shoes": 9, "pet": 9}),
        ("look_01", {"hair": 4, "earrings": 4, "necklace": 4, "short_dress": 4, "long_jeans": 4, "crown": 4,
                     "eye_shade": 4, "glasses": 4, "purse": 4, "shoes": 4, "pet": 4}),
        ("opponent", {"hair": 7, "earrings": 7, "necklace": 7, "short_dress": 7, "short_jeans": 6, "crown": 7,
                      "eye_shade": 7, "glasses": 8, "purse": 7, "shoes": 7, "pet": 7}),
        ("opponent", {"hair": 1, "earrings": 1, "necklace": 1, "long_dress": 1, "crown": 1, "eye_shade": 1,
                      "glasses": 0, "purse": 1, "shoes": 1, "pet": 1}),
    ],
    "indian": [
        ("look_01", {"hair": 9, "earrings": 9, "necklace": 9, "long_dress": 9, "crown": 9, "eye_shade": 9,
                     "purse": 9, "shoes": 9}),
        ("look_01", {"hair": 4, "earrings": 4, "necklace": 4, "long_dress": 7, "crown": 4, "eye_shade": 4,
                     "purse": 4, "shoes": 4}),
        ("opponent", {"hair": 7, "earrings": 7, "necklace": 7, "long_dress": 6, "crown": 7, "eye_shade": 7,
                      "purse": 7, "shoes": 7}),
        ("opponent", {"hair": 2, "earrings": 2, "necklace": 2, "long_dress": 3, "crown": 2, "eye_shade": 2,
                      "purse": 2, "shoes": 2}),
    ],
    "redcarpet": [
        ("look_01", {"hair": 9, "earrings": 9, "necklace": 9, "long_dress": 9, "crown": 9, "eye_shade": 9,
                     "glasses": 9, "purse": 9, "shoes": 9, "pet": 9}),
        ("look_01", {"hair": 4, "earrings": 4, "necklace": 4, "short_dress": 4, "long_jeans": 4, "crown": 4,
                     "eye_shade": 4, "glasses": 4, "purse": 4, "shoes": 4, "pet": 4}),
        ("opponent", {"hair": 7, "earrings": 7, "necklace": 7, "short_dress": 7, "short_jeans": 7, "crown": 7,
                      "eye_shade": 7, "glasses": 7, "purse": 7, "shoes": 7, "pet": 7}),
        ("opponent", {"hair": 2, "earrings": 2, "necklace": 2, "long_dress": 2, "crown": 2, "eye_shade": 2,
                      "glasses": 1, "purse": 2, "shoes": 2, "pet": 2}),
    ],
}


def outfit_for(mode, picks):
    own = {"hair", "earrings", "necklace", "long_dress", "short_dress", "long_jeans", "short_jeans"}
    return {cat: (mode if cat in own else "shared", idx) for cat, idx in picks.items()}


def preview(art, mode):
    scale = 0.75
    fw, fh = art["style"]["figure"]
    figs = OUTFITS[mode]
    w, h = int(len(figs) * fw * scale) + 40, int(fh * scale) + 80
    out = ['<rect width="%d" height="%d" fill="#fdf0f6"/>' % (w, h), text(w / 2, 48, "%s outfits" % mode, 32,
                                                                          "#6b4a6e")]
    for k, (look, picks) in enumerate(figs):
        out.append(figure(art, look, outfit_for(mode, picks), 20 + k * fw * scale, 64, scale))
    return document(w, h, "".join(out))


def write(w, art):
    slots = art["style"]["slots"]
    for (mode, cat), items in art["rendered"].items():
        w.put("%s_%s.svg" % (mode, cat), contact_sheet(art, mode, cat, items, slots[cat]))
    w.put("shared_purse_icon.svg", contact_sheet(art, "shared", "purse", art["icons"], (0, 0, 200, 200), icons=True))
    w.put("girls.svg", looks_sheet(art))
    for mode in OUTFITS:
        w.put("preview_%s.svg" % mode, preview(art, mode))


def looks_sheet(art):
    fw, fh = art["style"]["figure"]
    names = list(art["looks"])
    scale = 0.5
    w, h = int(len(names) * fw * scale) + 40, int(fh * scale) + 100
    out = ['<rect width="%d" height="%d" fill="#fdf0f6"/>' % (w, h)]
    for k, name in enumerate(names):
        defs, b = art["looks"][name]
        x = 20 + k * fw * scale
        out.append(nested(x, 20, fw * scale, fh * scale, (0, 0, fw, fh), b, defs))
        out.append(text(x + fw * scale / 2, h - 30, name, 24, "#6b4a6e"))
    return document(w, h, "".join(out))
