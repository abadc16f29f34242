"""The model girl's body template (front-facing, standing) and her base looks. Every slot canvas in
assets/art/style.json is fixed to the landmarks below, so item sprites line up on any look."""

from svgkit import (CENTER_X, Ctx, circle, darken, ellipse, group, lighten, line, mirror, path, smooth, sym)

# Landmarks in figure coordinates (640 x 960), used by the item drawers too.
HEAD = (320, 165)
EYES = ((284, 172), (356, 172))          # eye centres
EYE_R = (17, 20)                         # eye half width, half height
BROW_Y = 138
EARS = ((236, 178), (404, 178))          # ear centres; lobes sit 14 px lower
LOBE_Y = 193
NECK_BASE_Y = 292
SHOULDERS = ((236, 316), (404, 316))
CHEST_Y = 335                            # where garments cover from; the bodysuit dips below it
WAIST_Y = 436
HIP_Y = 512
CROTCH_Y = 545
HANDS = ((194, 570), (446, 570))
ANKLE_Y = 870
FEET = ((292, 900), (348, 900))

HEAD_PATH = smooth([(320, 66), (372, 72), (404, 110), (408, 165), (396, 212), (366, 248), (320, 263),
                    (274, 248), (244, 212), (232, 165), (236, 110), (268, 72)])
TORSO_LEFT = [(303, 282), (262, 298), (240, 306), (230, 326), (238, 352), (252, 392), (262, 436),
              (252, 474), (244, 512), (248, 548)]
LEG_LEFT = [(248, 520), (246, 600), (256, 660), (264, 710), (268, 780), (280, 870), (306, 870),
            (310, 790), (312, 710), (316, 640), (318, 560)]
ARM_LEFT = [(238, 308), (220, 350), (208, 410), (197, 470), (184, 548), (208, 552), (221, 480),
            (233, 420), (248, 362)]
FOOT_LEFT = [(280, 864), (273, 890), (276, 916), (292, 928), (309, 918), (312, 890), (306, 864)]


def torso_path():
    return smooth(sym(TORSO_LEFT))


def body(ctx, look, hair_cap=True):
    skin, shade = look["skin"], darken(look["skin"], 0.12)
    parts = []
    # Arms, then legs, then torso and neck, so the silhouettes overlap softly.
    for flip in (False, True):
        pts = mirror(ARM_LEFT) if flip else ARM_LEFT
        parts.append(path(smooth(pts), skin))
        hx, hy = HANDS[1] if flip else HANDS[0]
        parts.append(ellipse(hx, hy, 15, 20, skin))
        parts.append(line("M%d,%d q%d,6 %d,14" % (hx - 4 if not flip else hx + 4, hy - 4, 3 if not flip else -3,
                                                  2 if not flip else -2), shade, 2.5))
    for flip in (False, True):
        parts.append(path(smooth(mirror(LEG_LEFT) if flip else LEG_LEFT), skin))
        parts.append(path(smooth(mirror(FOOT_LEFT) if flip else FOOT_LEFT), skin))
    parts.append(path(smooth([(302, 240), (300, 292), (340, 292), (338, 240)]), shade))
    parts.append(path(torso_path(), skin))
    parts.append(line("M300,292 Q320,304 340,292", shade, 3))
    # Knees and a little shading so the legs read as round.
    for x in (286, 354):
        parts.append(line("M%d,705 q6,6 12,0" % (x - 6), shade, 2.5))
    parts.append(bodysuit(ctx, look))
    parts.append(head(ctx, look, hair_cap))
    return group(parts)


def bodysuit(ctx, look):
    """A strapless bodysuit cut in a dip below every garment's neckline (the deepest, a V, reaches y 376), so
    none of it shows above a top or a dress; worn alone it still covers from the chest down."""
    suit = look["suit"]
    left = [(246, 352), (252, 392), (262, 436), (252, 474), (246, 516), (268, 536), (300, 552), (320, 558)]
    d = smooth(left + list(reversed(mirror(left)))[1:] + [(320, 386)], tension=0.9)
    fill = ctx.linear([lighten(suit, 0.4), suit, darken(suit, 0.06)], 0, 0, 1, 0)
    return group([path(d, fill), line("M254,354 Q320,414 386,354", darken(suit, 0.15), 3)])


def head(ctx, look, hair_cap=True):
    skin = look["skin"]
    parts = []
    for (ex, ey) in EARS:
        parts.append(ellipse(ex, ey, 12, 18, skin))
        parts.append(line("M%d,%d q%d,6 0,14" % (ex + (3 if ex < CENTER_X else -3), ey - 7,
                                                 -5 if ex < CENTER_X else 5), darken(skin, 0.15), 2.5))
    parts.append(path(HEAD_PATH, skin))
    if hair_cap:
        parts.append(cap_hair(look["hair"]))
    parts.append(face(ctx, look))
    return group(parts)


def cap_hair(color):
    """Short default hair so a girl with no hair item still looks finished."""
    d = smooth([(236, 170), (232, 120), (256, 80), (300, 58), (346, 60), (388, 84), (408, 124), (404, 170),
                (392, 132), (360, 110), (320, 116), (282, 106), (250, 130)])
    return group([path(d, color), line("M280,76 Q300,66 324,66", lighten(color, 0.35), 5)])


def face(ctx, look):
    skin, iris = look["skin"], look["iris"]
    parts = []
    for i, (ex, ey) in enumerate(EYES):
        s = -1 if i == 0 else 1
        rx, ry = EYE_R
        if look.get("eyes") == "almond":
            ry -= 3
        parts.append(ellipse(ex, ey, rx, ry, "#ffffff", width=3))
        g = ctx.radial([lighten(iris, 0.45), iris, darken(iris, 0.3)], cx=0.5, cy=0.35, r=0.6)
        parts.append(circle(ex, ey + 3, 12.5, g, width=2))
        parts.append(circle(ex, ey + 3, 6, "#2a1a2e", stroke=False))
        parts.append(circle(ex - 4, ey - 2, 4, "#ffffff", stroke=False))
        parts.append(circle(ex + 4, ey + 8, 2, "#ffffff", stroke=False))
        # Upper lash line with an outward flick.
        parts.append(line("M%d,%d Q%d,%d %d,%d l%d,-7" % (ex - s * rx - s, ey - 2, ex, ey - ry - 9, ex + s * rx + s,
                                                         ey - 4, s * 7), "#3a2540", 5))
        parts.append(line("M%d,%d Q%d,%d %d,%d" % (ex - 14, BROW_Y + (2 if s < 0 else 0), ex, BROW_Y - 8,
                                                   ex + 14, BROW_Y + (0 if s < 0 else 2)), darken(look["hair"], 0.2), 4))
    parts.append(line("M318,198 q4,6 -1,9", darken(skin, 0.22), 3))
    lips = look["lips"]
    parts.append(path("M306,222 Q320,236 334,222 Q320,226 306,222 Z", lips, width=2.5))
    for cx in (260, 380):
        parts.append(ellipse(cx, 206, 14, 8, "#ff9fb8", stroke=False, extra='opacity="0.45"'))
    if look.get("freckles"):
        for cx in (256, 384):
            for dx, dy in ((-6, -2), (2, 3), (8, -3)):
                parts.append(circle(cx + dx, 198 + dy, 1.8, darken(skin, 0.3), stroke=False))
    return group(parts)


def render_look(prefix, look):
    ctx = Ctx(prefix)
    return ctx, body(ctx, look)


def portrait_body(ctx, look):
    """Head and shoulders for the character cards (drawn in figure coordinates)."""
    return group([path(smooth(sym(TORSO_LEFT[:5])), look["skin"]), bodysuit(ctx, look), head(ctx, look)])
