"""Small SVG toolkit for the art generator: smooth shapes from point lists, mirroring about the
girl's centre line, gradients with per-sprite ids, and the shared ornaments (gems, sparkles,
gold trim) that make later list entries look more precious."""

import math

OUTLINE = "#6b4a6e"      # the one soft outline colour (see assets/ART.md)
STROKE = 4               # the one outline weight, in 1080x1920 screen pixels
CENTER_X = 320           # the girl's centre line in figure coordinates

GOLD = ("#fff3b0", "#ffd54a", "#e0a020")
SILVER = ("#ffffff", "#dfe6ef", "#a9b4c4")


def f(v):
    """Short number format for path data."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def mirror(points):
    return [(2 * CENTER_X - x, y) for x, y in points]


def sym(left_half):
    """Closed symmetric outline: left half listed top to bottom, right half follows mirrored."""
    return list(left_half) + list(reversed(mirror(left_half)))


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through the points as cubic Bezier path data."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    d = ["M%s,%s" % (f(points[0][0]), f(points[0][1]))]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(lerp(x, y, t)) for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#2a1030", t)


class Ctx:
    """Collects the defs of one sprite; ids carry a prefix so many sprites can share one sheet."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.defs = []
        self.n = 0

    def new_id(self, kind):
        self.n += 1
        return "%s_%s%d" % (self.prefix, kind, self.n)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        gid = self.new_id("g")
        units = ""
        if user:
            x1, y1, x2, y2 = user
            units = ' gradientUnits="userSpaceOnUse"'
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in spread(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.new_id("r")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in spread(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(cx if fx is None else fx), f(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    def pattern(self, body, w, h, bg=None):
        pid = self.new_id("p")
        back = '<rect width="%s" height="%s" fill="%s"/>' % (f(w), f(h), bg) if bg else ""
        self.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s%s</pattern>'
                         % (pid, f(w), f(h), back, body))
        return "url(#%s)" % pid

    def clip(self, d):
        cid = self.new_id("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return "url(#%s)" % cid

    def mask_out(self, box, holes):
        """A mask that shows everything in box except the given hole paths."""
        mid = self.new_id("m")
        x, y, w, h = box
        inner = "".join('<path d="%s" fill="black"/>' % d for d in holes)
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">'
                         '<rect x="%s" y="%s" width="%s" height="%s" fill="white"/>%s</mask>'
                         % (mid, f(x), f(y), f(w), f(h), f(x), f(y), f(w), f(h), inner))
        return "url(#%s)" % mid

    def defs_svg(self):
        return "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""


def spread(stops):
    """Accepts either [(offset, colour)] or plain colours spread evenly."""
    if stops and isinstance(stops[0], str):
        n = len(stops) - 1
        return [(i / n if n else 0, c) for i, c in enumerate(stops)]
    return stops


def path(d, fill, stroke=True, width=STROKE, extra=""):
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, f(width)) \
        if stroke else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, (" " + extra) if extra else "")


def line(d, color=OUTLINE, width=STROKE, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, color, f(width), (" " + extra) if extra else ""))


def circle(cx, cy, r, fill, stroke=True, width=STROKE, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (OUTLINE, f(width)) if stroke else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (f(cx), f(cy), f(r), fill, s,
                                                              (" " + extra) if extra else "")


def ellipse(cx, cy, rx, ry, fill, stroke=True, width=STROKE, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (OUTLINE, f(width)) if stroke else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, s,
                                                                        (" " + extra) if extra else "")


def group(items, extra=""):
    return "<g%s>%s</g>" % ((" " + extra) if extra else "", "".join(items))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(cx, cy, r, color="#ffffff", opacity=1.0):
    """Four-point twinkle, drawn without outline."""
    k = r * 0.22
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k), f(cx), f(cy - r)))
    return '<path d="%s" fill="%s" opacity="%s"/>' % (d, color, f(opacity))


def gem(ctx, cx, cy, r, color, cut="round"):
    """A faceted gem with a highlight; round, drop or heart cut."""
    if color.lower() in ("#ffffff", "#fff"):
        # A diamond: icy facets, so a clear stone still reads against white fabric and pale skin.
        g = ctx.radial(["#ffffff", "#e4f4ff", "#a9cdef"], cx=0.35, cy=0.3, r=0.75)
    else:
        g = ctx.radial([lighten(color, 0.75), color, darken(color, 0.35)], cx=0.35, cy=0.3, r=0.75)
    w = max(1.5, min(STROKE, r * 0.35))
    if cut == "drop":
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(cx), f(cy - r * 1.4), f(cx + r * 0.2), f(cy - r * 0.8), f(cx + r), f(cy - r * 0.2), f(cx + r), f(cy + r * 0.35),
            f(cx + r), f(cy + r * 1.2), f(cx - r), f(cy + r * 1.2), f(cx - r), f(cy + r * 0.35))
        d = d[:-2] + " C%s,%s %s,%s %s,%s Z" % (f(cx - r), f(cy - r * 0.2), f(cx - r * 0.2), f(cy - r * 0.8),
                                                   f(cx), f(cy - r * 1.4))
        body = path(d, g, width=w)
    elif cut == "square":
        d = poly([(cx, cy - r * 1.15), (cx + r * 1.15, cy), (cx, cy + r * 1.15), (cx - r * 1.15, cy)])
        body = path(d, g, width=w)
    else:
        body = circle(cx, cy, r, g, width=w)
    shine = ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.32, r * 0.22, "#ffffff", stroke=False, extra='opacity="0.85"')
    return body + shine


def pearl(ctx, cx, cy, r):
    g = ctx.radial(["#ffffff", "#f6eef4", "#d9c9d8"], cx=0.35, cy=0.3, r=0.8)
    return circle(cx, cy, r, g, width=max(1.2, r * 0.3))


def gold_fill(ctx, vertical=True):
    return ctx.linear([GOLD[0], GOLD[1], GOLD[2], GOLD[1]], 0, 0, 0 if vertical else 1, 1 if vertical else 0)


def silver_fill(ctx):
    return ctx.linear([SILVER[0], SILVER[1], SILVER[2]], 0, 0, 0, 1)


def metal(ctx, level):
    """Metal of trims and clasps: plain outline colour tone, silver, then gold as entries get richer."""
    if level >= 5:
        return gold_fill(ctx)
    if level >= 3:
        return silver_fill(ctx)
    return "#f4d7e6"


def glitter(rng, box, count, colors=("#ffffff", "#fff3b0"), rmin=1.5, rmax=3.5, clip=None):
    """Scattered glitter dots inside box (x, y, w, h), optionally clipped to a shape."""
    x, y, w, h = box
    dots = []
    for _ in range(count):
        cx, cy = x + rng.random() * w, y + rng.random() * h
        dots.append(circle(cx, cy, rmin + rng.random() * (rmax - rmin), rng.choice(colors), stroke=False,
                           extra='opacity="%s"' % f(0.6 + 0.4 * rng.random())))
    return group(dots, 'clip-path="%s"' % clip if clip else "")


def sparkles(rng, box, count, rmin=6, rmax=14, color="#ffffff", glow="#ffb8e2", glow_opacity=0.45):
    """Free twinkles over an item; each has a soft pink glow so it reads as light, not as a hole, on white
    fabric and pale gold."""
    x, y, w, h = box
    out = []
    for _ in range(count):
        cx, cy, r = x + rng.random() * w, y + rng.random() * h, rmin + rng.random() * (rmax - rmin)
        out.append(sparkle(cx, cy, r * 1.3, glow, glow_opacity) + sparkle(cx, cy, r, color))
    return "".join(out)


def text(x, y, s, size, fill="#ffffff", weight="bold", anchor="middle", stroke=None, stroke_w=0, extra=""):
    st = ""
    if stroke:
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (stroke, f(stroke_w))
    return ('<text x="%s" y="%s" font-family="Quicksand" font-weight="%s" font-size="%s" fill="%s" '
            'text-anchor="%s"%s%s>%s</text>' % (f(x), f(y), weight, f(size), fill, anchor, st,
                                                (" " + extra) if extra else "", s))


def document(w, h, body, view=None, defs=""):
    vb = view or (0, 0, w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">%s%s</svg>\n'
            % (w, h, f(vb[0]), f(vb[1]), f(vb[2]), f(vb[3]), defs, body))


def nested(x, y, w, h, view, body, defs=""):
    """A sprite placed inside a larger sheet, clipped to its canvas as the baked PNG would be."""
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s">%s%s</svg>'
            % (f(x), f(y), f(w), f(h), f(view[0]), f(view[1]), f(view[2]), f(view[3]), defs, body))
