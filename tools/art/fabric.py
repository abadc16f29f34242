"""Fabric fills and finishing touches shared by every garment. The ornament level of an item (0 plain to
9 most precious) picks how rich its fabric is and how much gold, gems and sparkle it carries."""

from svgkit import (GOLD, OUTLINE, circle, darken, f, gem, glitter, gold_fill, group, lighten, line, path,
                    silver_fill, sparkles)


def motif(name, accent, base):
    """One tile of a printed or woven pattern: (body, tile width, tile height)."""
    if name == "dots":
        return circle(12, 12, 4.5, accent, stroke=False) + circle(0, 0, 4.5, accent, stroke=False) + \
            circle(24, 0, 4.5, accent, stroke=False) + circle(0, 24, 4.5, accent, stroke=False) + \
            circle(24, 24, 4.5, accent, stroke=False), 24, 24
    if name == "stripes":
        return '<rect x="0" y="0" width="9" height="24" fill="%s"/>' % accent, 22, 24
    if name == "check":
        return ('<rect width="12" height="24" fill="%s" opacity="0.45"/><rect width="24" height="12" fill="%s" '
                'opacity="0.45"/>' % (accent, accent)), 24, 24
    if name == "hearts":
        d = "M12,18 C4,12 4,6 8,5 C10,4.5 12,6 12,8 C12,6 14,4.5 16,5 C20,6 20,12 12,18 Z"
        return '<path d="%s" fill="%s"/>' % (d, accent), 26, 24
    if name == "flowers":
        petals = "".join(circle(13 + 4.5 * dx, 13 + 4.5 * dy, 3.6, accent, stroke=False)
                         for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
        return petals + circle(13, 13, 2.6, "#fff3b0", stroke=False), 28, 28
    if name == "stars":
        from svgkit import poly, star_points
        return '<path d="%s" fill="%s"/>' % (poly(star_points(12, 12, 6, 2.6)), accent), 26, 26
    if name == "sequins":
        body = ""
        for (x, y) in ((0, 0), (12, 0), (24, 0), (6, 9), (18, 9), (0, 18), (12, 18), (24, 18)):
            body += circle(x, y, 5.2, lighten(base, 0.25) if (x + y) % 12 else darken(base, 0.1), stroke=False)
            body += circle(x - 1.5, y - 1.5, 1.6, "#ffffff", stroke=False, extra='opacity="0.8"')
        return body, 24, 18
    if name == "twill":
        # Denim weave: fine diagonal ribs a shade darker than the cloth.
        return ('<path d="M-2,10 L10,-2 M-2,22 L22,-2 M10,22 L22,10" stroke="%s" stroke-width="1.5" '
                'opacity="0.22"/>' % darken(base, 0.35)), 12, 12
    if name == "paisley":
        d = "M14,4 C22,6 22,18 12,22 C6,24 4,18 8,15 C12,12 14,10 14,4 Z"
        return '<path d="%s" fill="%s"/>' % (d, accent) + circle(12, 17, 2, "#fff3b0", stroke=False), 30, 28
    if name == "brocade":
        d = "M15,3 L21,15 L15,27 L9,15 Z"
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (d, accent) +
                circle(15, 15, 2.5, accent, stroke=False)), 30, 30
    raise ValueError("unknown pattern " + name)


def fabric(ctx, item, horizontal=True):
    """The fill of a garment body."""
    colors = item["colors"]
    base = colors[0]
    accent = colors[1] if len(colors) > 1 else lighten(base, 0.6)
    lvl = item.get("ornament", 0)
    pat = item.get("pattern")
    if lvl >= 7:
        under = ctx.linear([lighten(base, 0.3), base, darken(base, 0.25), base, lighten(base, 0.2)],
                           0, 0, 1 if horizontal else 0, 0 if horizontal else 1)
    elif lvl >= 4:
        under = ctx.linear([lighten(base, 0.35), base, darken(base, 0.1), lighten(base, 0.2)],
                           0, 0, 1 if horizontal else 0, 0 if horizontal else 1)
    else:
        under = base
    if pat:
        body, w, h = motif(pat, accent, base)
        return under, ctx.pattern(body, w, h)
    return under, None


def filled(ctx, item, d, horizontal=True):
    """Draws a garment shape with its fabric, a print over it when the item has one, and its outline."""
    under, over = fabric(ctx, item, horizontal)
    out = [path(d, under)]
    if over:
        out.append(path(d, over, stroke=False))
        out.append(path(d, "none"))
    return "".join(out)


def trim_color(ctx, lvl, accent):
    if lvl >= 5:
        return gold_fill(ctx)
    if lvl >= 3:
        return silver_fill(ctx)
    return accent


def trim(ctx, d, lvl, accent, width=9):
    """A band along an edge: fabric colour at first, silver, then gold with a bead line for rich entries."""
    if lvl < 2:
        return line(d, darken(accent, 0.05), 5, 'opacity="0.9"')
    col = GOLD[1] if lvl >= 5 else ("#e9eef5" if lvl >= 3 else accent)
    out = line(d, OUTLINE, width + 4) + line(d, col, width)
    if lvl >= 5:
        out += line(d, GOLD[0], 2.5, 'stroke-dasharray="2 7"')
    return out


def lace(d, color="#ffffff"):
    """Scalloped lace along an edge (a dotted thick line reads as scallops at this size)."""
    return line(d, OUTLINE, 12, 'stroke-dasharray="0.1 11"') + line(d, color, 9, 'stroke-dasharray="0.1 11"')


def gems_along(ctx, pts, lvl, color, size=5.5):
    if lvl < 6:
        return ""
    cut = "drop" if lvl >= 8 else "round"
    return "".join(gem(ctx, x, y, size * (1.25 if i == len(pts) // 2 and lvl >= 7 else 1.0), color,
                       cut if i == len(pts) // 2 else "round") for i, (x, y) in enumerate(pts))


def finish(ctx, item, d, box, rng, glitter_count=60):
    """Glitter for the two richest steps and free sparkles on the very top entries."""
    lvl = item.get("ornament", 0)
    out = []
    if lvl >= 8:
        clip = ctx.clip(d)
        out.append(glitter(rng, box, glitter_count if lvl >= 9 else glitter_count // 2, clip=clip))
    if lvl >= 9:
        x, y, w, h = box
        out.append(sparkles(rng, (x + w * 0.1, y + h * 0.05, w * 0.8, h * 0.9), 5, 7, 13))
    return "".join(out)


def folds(lines_d, base, opacity=0.35):
    return group([line(d, darken(base, 0.3), 3) for d in lines_d], 'opacity="%s"' % f(opacity))


def sheen(d_clip_id, box):
    x, y, w, h = box
    return ('<rect x="%s" y="%s" width="%s" height="%s" fill="#ffffff" opacity="0.18" clip-path="%s" '
            'transform="skewX(-12)"/>' % (f(x + w * 0.25), f(y), f(w * 0.12), f(h), d_clip_id))


def bow(ctx, cx, cy, s, color, lvl):
    """A ribbon bow, with a gem knot when precious."""
    wing_l = "M%s,%s C%s,%s %s,%s %s,%s Z" % (f(cx), f(cy), f(cx - 22 * s), f(cy - 18 * s), f(cx - 24 * s),
                                               f(cy + 16 * s), f(cx), f(cy))
    wing_r = "M%s,%s C%s,%s %s,%s %s,%s Z" % (f(cx), f(cy), f(cx + 22 * s), f(cy - 18 * s), f(cx + 24 * s),
                                               f(cy + 16 * s), f(cx), f(cy))
    tails = "M%s,%s L%s,%s L%s,%s Z M%s,%s L%s,%s L%s,%s Z" % (
        f(cx - 2), f(cy), f(cx - 12 * s), f(cy + 22 * s), f(cx - 4 * s), f(cy + 22 * s),
        f(cx + 2), f(cy), f(cx + 12 * s), f(cy + 22 * s), f(cx + 4 * s), f(cy + 22 * s))
    fill = ctx.linear([lighten(color, 0.4), color, darken(color, 0.15)]) if lvl >= 4 else color
    knot = gem(ctx, cx, cy, 5 * s, "#ff4f9a" if lvl >= 6 else color) if lvl >= 6 else \
        circle(cx, cy, 5 * s, darken(color, 0.1), width=3)
    return path(tails, fill, width=3) + path(wing_l, fill, width=3) + path(wing_r, fill, width=3) + knot


def metal_for(ctx, lvl):
    if lvl >= 5:
        return gold_fill(ctx)
    if lvl >= 2:
        return silver_fill(ctx)
    return None
