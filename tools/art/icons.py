"""Button icons of the wardrobe lists: each entry's own icon, framed on the item itself rather than on the
whole slot canvas, so small things (studs, a thin chain, one eye's shade) read at button size.

Per category rules come from style.json "icons" (see assets/ART.md, "Button icons"):
  side      "left": only the viewer's left one of a pair (earrings, eye shade) is shown, larger
  min       smallest frame side in figure px, so a stud is not blown up to a plate
  max       largest frame side; a larger item is cut at the frame's edges (glasses: the temples)
  cut       "bottom": a frame held at max keeps the item's top and cuts below (long hair: head to chest)
  pad       margin around the item, as a share of the frame side
  backdrop  "look": the girl's base look behind the item (hair on a head, shade on an eye), "round" clips
            the backdrop to a disc
The frame is a square around the measured opaque box of the item as it is worn (clipped to its slot)."""

from framing import FrameCache
from svgkit import Ctx, document, f, nested

ICON = 160                  # icon canvas in px: the icon rect of the entry button template
MEASURE_ZOOM = 0.5


def item_clip(ctx, slot, side):
    x, y, w, h = slot
    if side == "left":
        w = min(w, 320 - x)
    return ctx.clip("M%s,%s H%s V%s H%s Z" % (f(x), f(y), f(x + w), f(y + h), f(x)))


def square_frame(box, rule):
    """A square [x, y, side, side] around box (x0, y0, x1, y1) following the category rule."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    side = max(w, h) / (1 - 2 * rule.get("pad", 0.08))
    side = max(side, rule.get("min", 0))
    cx = (x0 + x1) / 2
    if "max" in rule and side > rule["max"]:
        side = rule["max"]
        if rule.get("cut") == "bottom":
            return [round(cx - side / 2, 1), round(y0 - side * rule.get("pad", 0.08), 1), round(side, 1),
                    round(side, 1)]
    top = (y0 + y1) / 2 - side / 2
    return [round(cx - side / 2, 1), round(top, 1), round(side, 1), round(side, 1)]


def build(w, art, cache_path):
    """Writes icons/<mode>/<category>/NN.svg for every list; returns {"mode/category": [icon paths]}."""
    style = art["style"]
    rules = style.get("icons", {})
    default = rules.get("default", {})
    slots = style["slots"]
    items = []                 # (key, index, slot, rule, item body with clip, defs)
    for (mode, cat), rendered in art["rendered"].items():
        if cat == "purse":
            continue           # purses have icon art of their own
        rule = dict(default, **rules.get(cat, {}))
        for i, (defs, body) in enumerate(rendered):
            items.append(("%s/%s" % (mode, cat), i, slots[cat], rule, defs, body))
    for i, (defs, body) in enumerate(art["icons"]):
        rule = dict(default, **rules.get("purse", {}))
        items.append(("shared/purse", i, [0, 0, 200, 200], rule, defs, body))

    def clipped(key, i, slot, rule, body):
        ctx = Ctx("icon_%s_%02d" % (key.replace("/", "_"), i + 1))
        clip = item_clip(ctx, slot, rule.get("side"))
        return ctx, '<g clip-path="%s">%s</g>' % (clip, body)

    jobs, parts = {}, {}
    for key, i, slot, rule, defs, body in items:
        ctx, b = clipped(key, i, slot, rule, body)
        parts[(key, i)] = (ctx.defs_svg() + defs, b)
        view = tuple(slot)
        jobs[(key, i)] = (document(int(view[2]), int(view[3]), b, view, ctx.defs_svg() + defs), view, MEASURE_ZOOM)
    cache = FrameCache(cache_path)
    boxes = cache.measure_all(jobs)
    cache.save()

    look_defs, look = art["looks"]["look_01"]
    fw, fh = style["figure"]
    out = {}
    for key, i, slot, rule, defs, body in items:
        box = boxes[(key, i)] or (slot[0], slot[1], slot[0] + slot[2], slot[1] + slot[3])
        frame = square_frame(box, rule)
        item_defs, b = parts[(key, i)]
        back = ""
        if rule.get("backdrop"):
            fx, fy, s, _ = frame
            clip = ""
            if rule["backdrop"] == "round":
                cid = "icon_%s_%02d_disc" % (key.replace("/", "_"), i + 1)
                item_defs += '<defs><clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath></defs>' % (
                    cid, f(fx + s / 2), f(fy + s / 2), f(s * 0.48))
                clip = ' clip-path="url(#%s)"' % cid
            elif rule.get("side") == "left":       # the wearer's other side stays out of the icon
                cid = "icon_%s_%02d_half" % (key.replace("/", "_"), i + 1)
                item_defs += '<defs><clipPath id="%s"><rect x="0" y="0" width="320" height="%d"/></clipPath></defs>' % (
                    cid, fh)
                clip = ' clip-path="url(#%s)"' % cid
            back = "<g%s>%s</g>" % (clip, nested(0, 0, fw, fh, (0, 0, fw, fh), look, look_defs))
        rel = "icons/%s/%02d.svg" % (key, i + 1)
        w.put(rel, document(ICON, ICON, back + b, frame, item_defs))
        out.setdefault(key, []).append(rel[:-4] + ".png")
    return out
