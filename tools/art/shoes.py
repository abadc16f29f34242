"""Shoes drawer. Each shoe is drawn in three-quarter view, toes turned a little outwards, so a sneaker shows
its sole and laces, a pump its stiletto under the heel and a boot its shaft; the base foot shows through
open shoes (flats, sandals). Shapes are written for the girl's right foot (viewer's left, toes pointing
left) in offsets from the foot centre and mirrored for the other foot.

Rank: plain canvas and cotton first, then prints and silver, satin and bows, gold trim from ornament 5, gems
from 6, sequins and glitter from 8, sparkles on 9 (assets/ART.md)."""

from body import FEET
from fabric import bow
from svgkit import (GOLD, OUTLINE, circle, darken, f, gem, glitter, gold_fill, group, lighten, line, path,
                    silver_fill, smooth, sparkle)

class Foot:
    """Offsets (dx, dy) from a foot centre to figure coordinates; m = 1 on the girl's right foot (toes to the
    viewer's left), -1 on her left foot."""

    def __init__(self, fx, fy, m):
        self.fx, self.fy, self.m = fx, fy, m

    def p(self, dx, dy):
        return (self.fx + dx * self.m, self.fy + dy)

    def pts(self, offsets):
        return [self.p(dx, dy) for dx, dy in offsets]

    def d(self, offsets, closed=True, tension=0.8):
        return smooth(self.pts(offsets), closed=closed, tension=tension)

    def q(self, a, c, b):
        """Quadratic curve path through offsets a -> b with control c."""
        (x0, y0), (x1, y1), (x2, y2) = self.p(*a), self.p(*c), self.p(*b)
        return "M%s,%s Q%s,%s %s,%s" % (f(x0), f(y0), f(x1), f(y1), f(x2), f(y2))


def cloth(ctx, c, lvl):
    """The upper's fill: flat, then satin from ornament 4."""
    if lvl >= 4:
        return ctx.linear([lighten(c, 0.4), c, darken(c, 0.15)], 0, 0, 0.6, 1)
    return c


def band(d, color, width):
    """A strap or sole band: outline colour under a narrower coloured stroke."""
    return line(d, OUTLINE, width + 4) + line(d, color, width)


def sneaker(ctx, item, foot, lvl):
    c = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else darken(c, 0.3)
    upper = [(-2, -30), (-14, -18), (-24, 4), (-30, 20), (-26, 28), (0, 30), (20, 26), (22, 6), (18, -22), (8, -32)]
    out = [path(foot.d(upper), cloth(ctx, c, lvl))]
    # Rubber toe cap and a chunky white sole with a coloured stripe.
    out.append(path(foot.d([(-30, 20), (-24, 10), (-14, 14), (-12, 28), (-26, 30)]), "#ffffff", width=3))
    sole = [(-32, 24), (-30, 34), (-10, 38), (14, 36), (24, 32), (24, 22), (2, 28), (-14, 28)]
    out.append(path(foot.d(sole, tension=0.6), "#ffffff", width=3.5))
    out.append(line(foot.q((-28, 32), (-6, 35), (22, 29)), accent, 3))
    # Tongue and criss-cross laces.
    out.append(path(foot.d([(-4, -30), (-12, -18), (-16, 2), (-8, 4), (-2, -16), (4, -30)]), lighten(c, 0.35),
                    width=3))
    for k in range(3):
        y = -20 + k * 8
        out.append(line("M%s,%s L%s,%s M%s,%s L%s,%s" % (
            *map(f, foot.p(-2 - k * 4, y)), *map(f, foot.p(-12 - k * 3, y + 6)),
            *map(f, foot.p(-12 - k * 3, y)), *map(f, foot.p(-2 - k * 4, y + 6))), accent, 2.5))
    # Two side stripes running back to the heel, and the ankle collar.
    for k in range(2):
        out.append(line("M%s,%s L%s,%s" % (*map(f, foot.p(2 + k * 4, 14 - k * 9)), *map(f, foot.p(20, 4 - k * 10))),
                        accent, 4))
    out.append(line(foot.q((-2, -30), (6, -26), (18, -22)), darken(c, 0.25), 3))
    if lvl >= 3:       # a printed heart on the side
        hx, hy = foot.p(10, -20)
        out.append(path("M%s,%s c-6,-5 -6,-10 -2,-11 c2,-0.5 2,1 2,2 c0,-1 0,-2.5 2,-2 c4,1 4,6 -2,11 Z"
                        % (f(hx), f(hy + 4)), accent, stroke=False))
    return out


def flat(ctx, item, foot, lvl):
    c = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(c, 0.5)
    # A low vamp over the toes leaves the top of the foot open.
    shoe = [(-10, 2), (-22, 12), (-28, 24), (-22, 32), (0, 32), (18, 28), (22, 14), (18, -4), (10, 6), (0, 8)]
    out = [path(foot.d(shoe), cloth(ctx, c, lvl))]
    out.append(line(foot.q((-27, 30), (-2, 37), (20, 28)), darken(c, 0.35), 4))
    out.append(line(foot.q((-10, 3), (2, 10), (17, -3)), darken(c, 0.2), 2.5, 'opacity="0.7"'))
    if lvl >= 3:
        out.append(line(foot.q((-10, 3), (2, 10), (17, -3)), silver_fill(ctx) if lvl < 5 else gold_fill(ctx), 3))
    if item.get("bow"):
        bx, by = foot.p(-16, 12)
        out.append(bow(ctx, bx, by, 0.55, accent, lvl))
    else:
        out.append(circle(*foot.p(-16, 14), 3.5, accent, width=2))
    return out


def sandal(ctx, item, foot, lvl, metal):
    c = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(c, 0.45)
    strap = metal if lvl >= 5 else c
    out = []
    raised = lvl >= 5           # a block heel lifts the richer sandals
    if raised:
        out.append(path(foot.d([(8, 22), (20, 20), (19, 40), (10, 40)], tension=0.3), darken(c, 0.1), width=3))
    sole = [(-32, 24), (-30, 31), (-10, 34), (8, 30 if raised else 34), (22, 26 if raised else 32), (24, 24),
            (6, 24), (-14, 26)]
    out.append(path(foot.d(sole, tension=0.6), lighten(c, 0.25), width=3.5))
    out.append(line(foot.q((-28, 30), (-8, 32), (20, 26)), darken(c, 0.25), 2.5))
    # Toe strap, a cross strap over the instep and the ankle strap with its buckle.
    out.append(band(foot.q((-30, 18), (-18, 6), (-6, 24)), strap, 5))
    out.append(band(foot.q((-14, 4), (-2, -6), (16, 8)), strap, 5))
    out.append(band(foot.q((-12, -24), (2, -18), (18, -24)), strap, 5))
    out.append(band("M%s,%s L%s,%s" % (*map(f, foot.p(16, -22)), *map(f, foot.p(18, 20))), strap, 4))
    fx, fy = foot.p(-18, 11)
    if lvl >= 2:      # a flower on the toe strap
        for k in range(5):
            out.append(circle(fx + 4.5 * [1, 0.31, -0.81, -0.81, 0.31][k], fy + 4.5 * [0, 0.95, 0.59, -0.59, -0.95][k],
                              3.4, accent, width=1.5))
        out.append(gem(ctx, fx, fy, 3.2, item.get("gem", GOLD[1])) if lvl >= 6 else circle(fx, fy, 2.4, GOLD[1],
                                                                                            stroke=False))
    out.append(circle(*foot.p(2, -19), 3.5, metal if lvl >= 3 else darken(c, 0.2), width=2))
    return out


def boot(ctx, item, foot, lvl, metal):
    c = item["colors"][0]
    accent = item["colors"][1] if len(item["colors"]) > 1 else lighten(c, 0.5)
    heel = [(8, 24), (20, 22), (19, 40), (10, 40)]
    out = [path(foot.d(heel, tension=0.3), darken(c, 0.3), width=3)]
    shaft = [(-12, -68), (-14, -30), (-20, 0), (-30, 20), (-26, 30), (-6, 32), (10, 26), (20, 22), (22, -6),
             (20, -40), (18, -68)]
    out.append(path(foot.d(shaft), cloth(ctx, c, max(lvl, 4)), width=4))
    out.append(line(foot.q((-28, 30), (-8, 35), (12, 28)), darken(c, 0.4), 4))
    # Seam down the front, a buckled strap at the ankle and a soft cuff at the top.
    out.append(line(foot.q((2, -66), (-2, -30), (-22, 18)), darken(c, 0.2), 2.5, 'stroke-dasharray="5 4"'))
    out.append(band(foot.q((-16, -14), (2, -6), (22, -14)), metal, 5))
    out.append(path("M%s,%s h10 v8 h-10 Z" % (f(foot.p(2, -12)[0] - 5), f(foot.p(2, -12)[1] - 4)), metal, width=2))
    cuff = [(-16, -74), (-14, -62), (2, -58), (20, -62), (22, -74), (4, -76)]
    out.append(path(foot.d(cuff), accent, width=3))
    for k in range(5):
        x, y = foot.p(-12 + k * 8, -67)
        out.append(circle(x, y, 2, darken(accent, 0.12), stroke=False))
    return out


def pump(ctx, item, foot, lvl, metal, glassy=False):
    """A court shoe on a stiletto: the foot arched, the heel standing under the back of the shoe."""
    c = item["colors"][0]
    fill = ctx.linear(["#ffffff", "#bfe6ff", "#7cc2f0", "#d6f0ff"], 0, 0, 1, 1) if glassy else cloth(ctx, c, lvl)
    edge = "#d6f0ff" if glassy else darken(c, 0.3)
    stiletto = [(10, 10), (18, 8), (15, 38), (13, 38)]
    out = [path(foot.d(stiletto, tension=0.2), edge if not glassy else "#e8f6ff", width=3)]
    shoe = [(-8, 2), (-20, 14), (-30, 28), (-26, 34), (-14, 34), (0, 24), (12, 12), (20, 8), (20, -8),
            (14, -4), (4, 6)]
    out.append(path(foot.d(shoe, tension=0.7), fill))
    out.append(line(foot.q((-28, 33), (-4, 30), (14, 12)), darken(c, 0.4) if not glassy else "#7cc2f0", 3))
    out.append(line(foot.q((-8, 3), (4, 8), (18, -6)), metal, 3))
    # The ankle strap.
    out.append(band(foot.q((-12, -22), (2, -16), (18, -22)), metal if lvl >= 5 else c, 4))
    out.append(band("M%s,%s L%s,%s" % (*map(f, foot.p(16, -20)), *map(f, foot.p(18, -6))), metal if lvl >= 5 else c, 3))
    if glassy:
        out.append(line(foot.q((-24, 26), (-12, 18), (-2, 14)), "#ffffff", 3, 'opacity="0.9"'))
        bx, by = foot.p(-14, 14)
        out.append(bow(ctx, bx, by, 0.45, "#ffb3d9", lvl))
    if lvl >= 6:
        gx, gy = foot.p(-15, 16)
        out.append(gem(ctx, gx, gy, 4.5 if lvl < 8 else 6, item.get("gem", "#7fd4ff"), "drop" if lvl >= 8 else "round"))
    return out


def shoes(ctx, item, rng):
    shape = item.get("shape", "flat")
    lvl = item.get("ornament", 0)
    kind = item.get("metal")
    metal = gold_fill(ctx) if kind == "gold" or lvl >= 5 else silver_fill(ctx)
    out = []
    for (fx, fy), m in zip(FEET, (1, -1)):
        foot = Foot(fx, fy, m)
        if shape == "sneaker":
            parts = sneaker(ctx, item, foot, lvl)
        elif shape == "flat":
            parts = flat(ctx, item, foot, lvl)
        elif shape == "sandal":
            parts = sandal(ctx, item, foot, lvl, metal)
        elif shape == "boot":
            parts = boot(ctx, item, foot, lvl, metal)
        elif shape in ("heel", "glass"):
            parts = pump(ctx, item, foot, lvl, metal, glassy=shape == "glass")
        else:
            raise ValueError("unknown shoe shape " + shape)
        out.extend(parts)
        if lvl >= 8:
            out.append(glitter(rng, (fx - 24, fy, 48, 26), 12, rmin=1, rmax=2.4))
        if lvl >= 9:
            out.append(sparkle(*foot.p(-30, 8), 9) + sparkle(*foot.p(22, -10), 6))
    return group(out)
