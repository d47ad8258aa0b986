#!/usr/bin/env python3
"""Writes the drawings of the garments and fabrics under art/imgs/cloth and art/imgs/material.

The 24 garments share a few shapes (a left half outline mirrored to a whole one) and the 12
fabrics are tiles of one pattern each, so their drawings are written from the tables below
rather than by hand. Run it by hand after changing a table, then `make art`, and commit the
SVGs together with the PNGs:

    python3 tools/art/garments.py

Every garment of a class is drawn on the class's canvas, placed on the customer figure the
same way (see "Garment canvases" in docs/art.md), so that the fitting room can swap them.
"""

import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

INK = "#4A3428"
PAPER = "#FFF6E6"
WHITE = "#FFFFFF"

# ---------------------------------------------------------------------------------------------
# Outlines. A garment's outline is its left half, from the top centre to the bottom centre, as
# segments in canvas pixels with x measured from the canvas's middle line (negative = left):
# ("L", p), ("Q", c, p) or ("C", c1, c2, p). The right half is its mirror image.


def mirror(p):
    return (-p[0], p[1])


def fmt(v):
    text = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


# The garments are drawn in the pixels of a simple body template (its feet at 0, y up: neck 545,
# shoulders 530, armpits 470, waist 390, hips 330, crotch 300, knees 200, ankles 45) and mapped
# onto the fitting room's figure (docs/art.md): heights piece by piece between the landmarks,
# widths by one factor. SHAPE_TOP is where each class's drawing frame starts on the template.
SHAPE_TOP = {1: 580, 2: 590, 3: 585, 4: 605, 5: 405, 6: 405}
LANDMARKS = [  # (template height, the figure's body canvas y, down from its top)
    (700, 145), (545, 290), (530, 302), (470, 360), (390, 420), (330, 500), (300, 525),
    (200, 660), (45, 810), (0, 850),
]
X_SCALE = 0.88


def body_y(height):
    for (h0, y0), (h1, y1) in zip(LANDMARKS, LANDMARKS[1:]):
        if height >= h1:
            return y0 + (h0 - height) * (y1 - y0) / (h0 - h1)
    h0, y0 = LANDMARKS[-1]
    return y0 + (h0 - height)


class Frame:
    """Where the drawings of one class go: the template's frame mapped onto a canvas."""
    class_id = 1
    top = 0.0  # the canvas's top edge on the figure's body canvas

    @classmethod
    def map(cls, p):
        return (p[0] * X_SCALE, body_y(SHAPE_TOP[cls.class_id] - p[1]) - cls.top)


def pt(p, cx):
    q = Frame.map(p)
    return fmt(q[0] + cx) + " " + fmt(q[1])


def pt_pair(p, cx):
    """A point as the layouts' comments give it: "x,y"."""
    return pt(p, cx).replace(" ", ",")


def seg_text(seg, cx):
    return seg[0] + " " + " ".join(pt(p, cx) for p in seg[1:])


def left_path(half, cx):
    start, segs = half
    return "M" + pt(start, cx) + " " + " ".join(seg_text(s, cx) for s in segs)


def right_segments(half):
    """The right half, from the bottom centre back up to the top centre: its start and segments."""
    start, segs = half
    out = []
    for i in range(len(segs) - 1, -1, -1):
        seg = segs[i]
        before = start if i == 0 else segs[i - 1][-1]
        if seg[0] == "L":
            out.append(("L", mirror(before)))
        elif seg[0] == "Q":
            out.append(("Q", mirror(seg[1]), mirror(before)))
        else:
            out.append(("C", mirror(seg[2]), mirror(seg[1]), mirror(before)))
    return mirror(segs[-1][-1]), out


def right_path(half, cx):
    end, segs = right_segments(half)
    return "M" + pt(end, cx) + " " + " ".join(seg_text(s, cx) for s in segs)


def full_path(half, cx):
    # the right half starts where the left half ends, so it goes on without a move
    _end, segs = right_segments(half)
    return left_path(half, cx) + " " + " ".join(seg_text(s, cx) for s in segs) + " Z"


def bezier(points, t):
    while len(points) > 1:
        points = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                  for a, b in zip(points, points[1:])]
    return points[0]


def sample(half, steps=24):
    start, segs = half
    pts = [start]
    prev = start
    for seg in segs:
        ctrl = [prev] + list(seg[1:])
        n = 1 if seg[0] == "L" else steps
        for k in range(1, n + 1):
            pts.append(bezier(ctrl, k / n))
        prev = seg[-1]
    return pts


def points_along(half, count):
    """count points spread by length along the left half, its two ends included."""
    pts = sample(half)
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lengths[-1]
    out = []
    for k in range(count):
        target = total * k / (count - 1)
        for i in range(1, len(pts)):
            if lengths[i] >= target - 1e-6:
                a, b = pts[i - 1], pts[i]
                span = lengths[i] - lengths[i - 1]
                t = 0 if span == 0 else (target - lengths[i - 1]) / span
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
    return out


def bounds(half):
    pts = [Frame.map(q) for q in sample(half)]
    xs = [abs(p[0]) for p in pts]
    ys = [p[1] for p in pts]
    return max(xs), min(ys), max(ys)


# ---------------------------------------------------------------------------------------------
# Details: seams, collars, pockets and prints, drawn over the fabric in the shadow picture.
# Each is an SVG fragment in canvas pixels with x from the middle line; {c} marks the middle
# line's x so that the fragment can be placed. Widths: seams are half the outline.


class Detail:
    def __init__(self, cx, k):
        self.cx = cx
        self.k = k  # stroke widths are multiplied by k (icons are drawn scaled down)
        self.out = []

    def p(self, d):
        """A path given with x relative to the middle line: 'M -20 40 L 20 40' and so on."""
        res = []
        pending = None
        for tok in d.replace(",", " ").split():
            if tok.isalpha():
                res.append(tok)
                continue
            if pending is None:
                pending = float(tok)
                continue
            res.append(pt((pending, float(tok)), self.cx))
            pending = None
        return " ".join(res)

    def seam(self, d, opacity=0.55, width=2.0):
        self.out.append('<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" '
                        'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                        % (self.p(d), INK, fmt(opacity), fmt(width * self.k)))

    def both(self, d, **kw):
        """A seam on the left and its mirror on the right."""
        self.seam(d, **kw)
        self.seam(mirror_d(d), **kw)

    def stitch(self, d, opacity=0.35):
        if self.k > 1.5:
            return  # stitching is lost on an icon
        self.out.append('<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" '
                        'stroke-width="1.5" stroke-dasharray="5 5" stroke-linecap="round"/>'
                        % (self.p(d), INK, fmt(opacity)))

    def both_stitch(self, d, **kw):
        self.stitch(d, **kw)
        self.stitch(mirror_d(d), **kw)

    def shape(self, d, fill, opacity=1.0, outline=True, width=2.0):
        stroke = ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                  % (INK, fmt(width * self.k))) if outline else 'stroke="none"'
        self.out.append('<path d="%s" fill="%s" fill-opacity="%s" %s/>'
                        % (self.p(d), fill, fmt(opacity), stroke))

    def both_shape(self, d, fill, **kw):
        self.shape(d, fill, **kw)
        self.shape(mirror_d(d), fill, **kw)

    def dot(self, x, y, r, fill, opacity=1.0, outline=False):
        stroke = ('stroke="%s" stroke-width="%s"' % (INK, fmt(1.5 * self.k))) if outline else ""
        self.out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s" %s/>'
                        % tuple(pt((x, y), self.cx).split() + [fmt(r), fill, fmt(opacity), stroke]))

    def both_dot(self, x, y, r, fill, **kw):
        self.dot(x, y, r, fill, **kw)
        self.dot(-x, y, r, fill, **kw)

    def thread(self, d, colour):
        """Top-stitching in a coloured thread, as on jeans."""
        if self.k >= 1.5:
            return  # lost on an icon, like the stitching
        self.out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                        'stroke-dasharray="5 4" stroke-linecap="round"/>'
                        % (self.p(d), colour, fmt(1.5 * self.k)))

    def both_thread(self, d, colour):
        self.thread(d, colour)
        self.thread(mirror_d(d), colour)


def mirror_d(d):
    toks = d.replace(",", " ").split()
    res = []
    expect_x = True
    for tok in toks:
        if tok.isalpha():
            res.append(tok)
            expect_x = tok != "Z"
            continue
        if expect_x:
            v = -float(tok)
            res.append(fmt(v))
        else:
            res.append(tok)
        expect_x = not expect_x
    return " ".join(res)


# ---------------------------------------------------------------------------------------------
# The garments. Each class's canvas is measured from its garments (measure_frames) and its
# centre placed on the figure (location); see docs/art.md.

CLASS_NAMES = {1: "T-shirts", 2: "shirts", 3: "dresses", 4: "coats", 5: "skirts",
               6: "trousers"}
FRAMES = {}  # class id: (canvas width, height, top edge on the figure's body canvas)


def frame_for(class_id):
    Frame.class_id = class_id
    Frame.top = FRAMES[class_id][2]
    return FRAMES[class_id]


def measure_frames(garments):
    """Each class's canvas: what its garments cover on the figure, with a margin of 8 px."""
    for class_id in CLASS_NAMES:
        Frame.class_id = class_id
        Frame.top = 0
        pts = [Frame.map(q) for item in garments.values() if item["class"] == class_id
               for q in sample(item["half"])]
        top = math.floor(min(q[1] for q in pts)) - 8
        height = math.ceil(max(q[1] for q in pts)) + 8 - top
        width = 2 * math.ceil(max(abs(q[0]) for q in pts) + 8)
        FRAMES[class_id] = (width, height + height % 2, top)


def location(class_id):
    """The canvas centre on the figure (its origin between the waist and the hips, y up)."""
    width, height, top = FRAMES[class_id]
    return 580 - (top + height / 2)


def g(class_id, name, half, details, slots=(), under=None):
    return {"class": class_id, "name": name, "half": half, "details": details,
            "slots": slots, "under": under}


# --- T-shirts (class 1) ---

def tee_half(neck_w=38, neck_dip=62, neck_y=34, sleeve=(-170, 118), sleeve_in=(-136, 142),
             hem=272, side=-104):
    return ((0, neck_dip), [
        ("Q", (-neck_w * 0.6, neck_dip - 2), (-neck_w, neck_y)),
        ("L", (-104, 48)),
        ("Q", (-140, 62), sleeve),
        ("L", sleeve_in),
        ("L", (-100, 108)),
        ("Q", (side - 4, 190), (side, hem - 10)),
        ("Q", (side, hem), (side + 12, hem)),
        ("L", (0, hem)),
    ])


def tee_seams(d):
    # the armholes, the sleeve and hem stitching
    d.both("M -104 52 Q -110 80 -102 106", opacity=0.35)
    d.both_stitch("M -162 126 L -132 134")
    d.stitch("M -96 260 L 96 260")


def tee_common(d, neck_w=38, neck_dip=62, neck_y=34):
    # the rib of the neckline
    d.both("M 0 %d Q %s %d %s %d" % (neck_dip + 10, fmt(-neck_w * 0.6), neck_dip + 8,
                                     fmt(-neck_w - 6), neck_y + 6), opacity=0.5)
    tee_seams(d)


def plain_tee(d):
    tee_common(d)
    d.both("M -60 150 Q -50 170 -58 200", opacity=0.2)


# the striped tee's boat neck, shared by its outline and its neck rib
STRIPED_NECK = {"neck_w": 50, "neck_dip": 52, "neck_y": 38}


def striped_tee(d):
    tee_common(d, **STRIPED_NECK)
    for y in (130, 170, 210):
        d.shape("M -101 %d L 101 %d L 102 %d L -102 %d Z" % (y, y, y + 18, y + 18),
                WHITE, opacity=0.55, outline=False)
    d.both_shape("M -118 74 L -150 96 L -158 106 L -126 84 Z", WHITE, opacity=0.55,
                 outline=False)


def pocket_tee(d):
    tee_common(d)
    # a short placket at the neck for two buttons, and a chest pocket
    d.shape("M -10 62 L 10 62 L 10 128 Q 0 134 -10 128 Z", WHITE, opacity=0.25)
    d.seam("M 0 62 L 0 128", opacity=0.4)
    d.shape("M 30 110 L 74 110 L 74 154 Q 52 162 30 154 Z", WHITE, opacity=0.25)
    d.stitch("M 34 118 L 70 118")


def star_tee(d):
    # V neck and a star printed on the chest
    d.both("M 0 84 L -44 38", opacity=0.5)
    tee_seams(d)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 46 if i % 2 == 0 else 20
        pts.append((r * math.cos(a), 162 + r * math.sin(a)))
    star = "M " + " L ".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"
    d.shape(star, "#FFD23F", width=2.5)
    d.shape("M -8 142 L -2 130 L 4 142 Z", WHITE, opacity=0.5, outline=False)


# --- Shirts (class 2) ---

def shirt_half(collar=True, cuff=(-164, 284), cuff_in=(-114, 288), hem=318, hem_side=296,
               sleeve_out=None, side=-102, neck_dip=58):
    top = [("L", (-24, 26)), ("Q", (-34, 18), (-42, 22))] if collar else \
        [("Q", (-26, neck_dip - 4), (-40, 28))]
    sleeve_out = sleeve_out or [("Q", (-150, 70), (-152, 150)), ("L", cuff)]
    return ((0, neck_dip), top + [
        ("L", (-106, 50)),
        ("Q", (-140, 58), (-146, 100)),
    ] + sleeve_out + [
        ("L", cuff_in),
        ("Q", (-106, 200), (-100, 122)),
        ("Q", (side - 4, 210), (side, hem_side)),
        ("Q", (-60, hem + 4), (0, hem)),
    ])


def shirt_armholes(d):
    d.both("M -106 54 Q -112 90 -100 122", opacity=0.35)


def shirt_sleeve_seams(d, cuff_y=258):
    shirt_armholes(d)
    d.both("M -160 %d L -114 %d" % (cuff_y, cuff_y + 4), opacity=0.5)


def placket(d):
    d.both("M -8 70 L -8 316", opacity=0.45)


def office_shirt(d):
    # pointed collar, a button placket and a chest pocket
    d.both_shape("M 0 58 L -24 26 Q -34 18 -42 22 L -48 40 L -30 86 Z", WHITE, opacity=0.3)
    placket(d)
    d.shape("M 34 130 L 76 130 L 76 172 Q 55 180 34 172 Z", WHITE, opacity=0.2)
    d.stitch("M 38 138 L 72 138")
    shirt_sleeve_seams(d)


def frill_blouse(d):
    # a ruffled round neck and a ruffle down the front
    d.shape("M -44 30 Q 0 72 44 30 L 40 40 Q 0 84 -40 40 Z", WHITE, opacity=0.35)
    front = "M -16 70 " + " ".join("Q -26 %d -16 %d" % (82 + 24 * i, 94 + 24 * i)
                                    for i in range(9))
    d.both(front, opacity=0.5)
    d.shape("M -16 70 L 16 70 L 16 286 L -16 286 Z", WHITE, opacity=0.2, outline=False)
    shirt_armholes(d)
    # gathered cuffs
    d.both("M -160 250 Q -150 262 -138 252 Q -128 264 -116 254", opacity=0.5)
    d.both("M -148 70 Q -138 80 -124 74", opacity=0.3)


def check_shirt(d):
    # checks printed over the fabric, two flap pockets and rolled-up cuffs
    for x in range(-90, 91, 30):
        d.seam("M %d 60 L %d 316" % (x, x), opacity=0.18, width=6)
    for y in range(80, 316, 30):
        d.seam("M -100 %d L 100 %d" % (y, y), opacity=0.18, width=6)
    d.both_shape("M 0 58 L -24 26 Q -34 18 -42 22 L -46 36 L -26 80 Z", WHITE, opacity=0.35)
    placket(d)
    d.both_shape("M -30 120 L -74 120 L -74 140 L -52 148 L -30 140 Z", WHITE, opacity=0.3)
    d.both_shape("M -132 180 L -158 178 L -158 206 L -132 208 Z", WHITE, opacity=0.3)
    shirt_armholes(d)


def silk_blouse(d):
    # a bow at the neck, soft folds and wide cuffs
    d.both_shape("M -24 60 Q -50 48 -54 66 Q -50 84 -24 72 Z", WHITE, opacity=0.35)
    d.shape("M -20 70 L -36 130 L -22 128 L -8 78 Z", WHITE, opacity=0.3)
    d.shape("M 20 70 L 34 136 L 20 134 L 8 78 Z", WHITE, opacity=0.3)
    d.dot(0, 66, 11, WHITE, opacity=0.45, outline=True)
    d.both("M -60 130 Q -44 200 -58 290", opacity=0.22)
    d.both("M -136 120 Q -140 190 -150 250", opacity=0.22)
    d.both("M -168 262 Q -140 272 -112 268", opacity=0.5)


# --- Dresses (class 3) ---

def summer_dress_half():
    return ((0, 112), [
        ("Q", (-30, 114), (-54, 98)),
        ("L", (-60, 54)), ("L", (-70, 54)), ("L", (-76, 100)),   # a thin strap
        ("Q", (-90, 104), (-94, 126)),
        ("Q", (-80, 160), (-78, 196)),
        ("Q", (-120, 250), (-150, 364)),
        ("Q", (-80, 378), (0, 376)),
    ])


def summer_dress(d):
    d.seam("M -78 196 Q 0 206 78 196", opacity=0.5)
    d.both("M -40 220 L -70 360", opacity=0.2)
    d.both("M -8 220 L -12 370", opacity=0.15)
    d.stitch("M -140 356 Q -70 368 0 366 Q 70 368 140 356")
    d.both_shape("M -54 96 L -60 56 L -68 56 L -74 98 Z", WHITE, opacity=0.3, outline=False)
    d.seam("M -54 100 Q 0 124 54 100", opacity=0.35)


def party_dress_half():
    return ((0, 78), [
        ("Q", (-14, 50), (-38, 40)),
        ("L", (-96, 50)),
        ("Q", (-140, 52), (-138, 98)),   # puff sleeve
        ("Q", (-118, 108), (-98, 104)),
        ("Q", (-84, 150), (-80, 186)),
        ("L", (-88, 204)),
        ("Q", (-190, 330), (-178, 378)),
        ("Q", (-90, 398), (0, 392)),
    ])


def party_dress(d):
    # sweetheart neckline, a sash at the waist and a full skirt in soft folds
    d.both("M 0 78 Q -18 60 -38 62 Q -58 64 -74 92", opacity=0.45)
    d.shape("M -82 186 Q 0 196 82 186 L 88 206 Q 0 218 -88 206 Z", WHITE, opacity=0.4)
    d.shape("M 28 200 Q 56 240 40 262 L 52 266 Q 66 236 40 200 Z", WHITE, opacity=0.4)
    d.both("M -104 60 Q -118 74 -112 96", opacity=0.3)
    for x in (-130, -80, -30, 30, 80, 130):
        d.seam("M %d 220 Q %d 300 %d 380" % (x // 3, x // 2 - 4, x), opacity=0.2)


def wrap_dress_half():
    return ((0, 100), [
        ("L", (-36, 34)),
        ("L", (-98, 48)),
        ("Q", (-128, 56), (-138, 100)),
        ("L", (-146, 160)),
        ("L", (-112, 166)),
        ("L", (-100, 114)),
        ("Q", (-84, 160), (-78, 200)),
        ("Q", (-126, 250), (-134, 410)),
        ("Q", (-70, 420), (0, 418)),
    ])


def wrap_dress(d):
    # the wrap: one side crossing over the other from the shoulder to the hem, tied at the waist
    d.seam("M -36 34 Q 20 120 78 200", opacity=0.55)
    d.seam("M 78 200 Q 90 300 70 416", opacity=0.5)
    d.shape("M -36 34 Q 20 120 78 200 L 84 214 Q 30 140 -40 38 Z", WHITE, opacity=0.3,
            outline=False)
    d.seam("M -78 200 Q 0 210 78 200", opacity=0.4)
    d.shape("M 80 196 Q 110 230 104 270 L 94 270 Q 96 234 78 212 Z", WHITE, opacity=0.4)
    d.shape("M 82 200 Q 120 220 128 250 L 120 254 Q 108 228 80 212 Z", WHITE, opacity=0.4)
    d.both("M -140 150 L -114 156", opacity=0.45)
    d.both("M -30 230 Q -44 320 -52 410", opacity=0.18)


def evening_gown_half():
    return ((0, 118), [
        ("Q", (-22, 92), (-46, 96)),       # sweetheart, strapless
        ("Q", (-72, 100), (-88, 118)),
        ("Q", (-80, 150), (-76, 196)),
        ("Q", (-122, 250), (-106, 330)),   # close over the hips
        ("Q", (-120, 440), (-188, 540)),   # then flaring to the floor
        ("Q", (-100, 552), (0, 548)),
    ])


def evening_gown(d):
    d.seam("M -76 196 Q 0 206 76 196", opacity=0.4)
    d.shape("M -20 196 L 20 196 L 14 222 L -14 222 Z", WHITE, opacity=0.45)
    d.dot(0, 209, 7, "#FFD23F", outline=True)
    for x in (-150, -100, -50, 50, 100, 150):
        d.seam("M %d 350 Q %d 450 %d 544" % (x // 4, x // 2, x), opacity=0.2)
    d.both("M -40 130 Q -50 160 -46 190", opacity=0.2)


# --- Coats (class 4) ---

def coat_half(hem, flare=-140, neck_dip=80, collar_top=24, sleeve_end=(-172, 296),
              sleeve_in=(-124, 300), shoulder=(-112, 52), neck_w=-40):
    return ((0, neck_dip), [
        ("L", (neck_w, collar_top)),
        ("L", shoulder),
        ("Q", (-150, 60), (-156, 110)),
        ("L", sleeve_end),
        ("L", sleeve_in),
        ("Q", (-114, 210), (-108, 128)),
        ("Q", (-112, 260), (flare, hem - 8)),
        ("Q", (-70, hem + 4), (0, hem)),
    ])


def coat_opening(d, dip, neck_w, top):
    """The shirt under the coat, seen where the coat opens at the neck (drawn before the
    coat's outline, outside its shape)."""
    d.shape("M %d %d L 0 %d L %d %d Q 0 %d %d %d Z" % (-neck_w + 2, top + 2, dip, neck_w - 2,
                                                    top + 2, top + 64, -neck_w + 2, top + 2),
            PAPER, width=2)
    d.seam("M %d %d Q 0 %d %d %d" % (-neck_w + 8, top + 10, top + 66, neck_w - 8, top + 10),
           opacity=0.4)


def coat_sleeves(d, cuff_out=-160, cuff_in=-126):
    d.both("M %d 262 L %d 266" % (cuff_out, cuff_in), opacity=0.5)
    d.both("M -110 56 Q -118 90 -108 128", opacity=0.35)


def coat(name, half, details, slots):
    """A coat, with the shirt under it seen in the opening of the coat's own neckline."""
    (_x, dip), (_line, (neck_x, top)) = half[0], half[1][0]
    return g(4, name, half, details, slots=slots,
             under=lambda d: coat_opening(d, dip, neck_w=-neck_x, top=top))


def rain_coat(d):
    # the hood lying on the shoulders, snap front, flap pockets, drawstring
    d.shape("M -40 24 Q -70 40 -60 70 Q 0 110 60 70 Q 70 40 40 24 Q 0 60 -40 24 Z",
            WHITE, opacity=0.25)
    d.seam("M 0 80 L 0 410", opacity=0.5)
    d.shape("M -8 80 L 8 80 L 8 412 L -8 412 Z", WHITE, opacity=0.2, outline=False)
    d.both_shape("M -40 250 L -92 250 L -94 274 L -40 274 Z", WHITE, opacity=0.3)
    coat_sleeves(d, cuff_out=-158)
    d.both("M -60 60 L -64 112", opacity=0.6, width=1.5)
    d.both_dot(-64, 116, 4, "#FFD23F", outline=True)


def trench_coat(d):
    # wide lapels, double-breasted front, belt with a buckle, epaulettes
    d.both_shape("M 0 140 L -40 24 L -66 40 L -52 70 L -70 78 Z", WHITE, opacity=0.3)
    d.both_shape("M -112 52 L -70 46 L -70 58 L -110 64 Z", WHITE, opacity=0.3)
    d.seam("M 14 140 L 14 432", opacity=0.5)
    d.shape("M -110 232 Q 0 244 110 232 L 112 256 Q 0 268 -112 256 Z", WHITE, opacity=0.35)
    d.shape("M -16 236 L 16 236 L 16 262 L -16 262 Z", "#FFD23F", width=2)
    coat_sleeves(d)
    d.both("M -60 290 L -90 300", opacity=0.5)
    d.both("M -50 300 Q -60 380 -70 430", opacity=0.18)


def duffle_coat(d):
    # the hood behind the neck, rope loops for the toggles, patch pockets
    d.shape("M -46 26 Q -80 30 -78 70 Q -40 96 0 96 Q 40 96 78 70 Q 80 30 46 26 Q 0 56 -46 26 Z",
            WHITE, opacity=0.25)
    d.seam("M 10 96 L 10 366", opacity=0.5)
    for y in (130, 180, 230, 280):
        d.seam("M 10 %d L 40 %d" % (y, y), opacity=0.7, width=1.5)
    d.both_shape("M -44 264 L -96 264 L -98 330 L -44 330 Z", WHITE, opacity=0.25)
    d.both_stitch("M -48 272 L -92 272")
    coat_sleeves(d, cuff_out=-162, cuff_in=-128)


def wool_coat(d):
    # notch lapels, single-breasted, flap pockets, a slight waist
    d.both_shape("M 0 150 L -40 24 L -62 40 L -50 62 L -66 70 Z", WHITE, opacity=0.3)
    d.seam("M 0 150 L 0 420", opacity=0.5)
    d.both_shape("M -44 290 L -94 290 L -96 306 L -44 306 Z", WHITE, opacity=0.3)
    d.both("M -60 110 Q -66 200 -56 250 Q -64 330 -70 420", opacity=0.2)
    coat_sleeves(d)
    d.both_stitch("M -160 250 L -126 254")


# --- Skirts (class 5) and trousers (class 6), drawn from the waist down ---

def skirt_half(hem, flare, side_ctrl=None):
    side_ctrl = side_ctrl or (-90, 60)
    return ((0, 12), [
        ("L", (-80, 12)),
        ("L", (-82, 32)),
        ("Q", side_ctrl, (flare, hem - 8)),
        ("Q", (flare / 2, hem + 4), (0, hem)),
    ])


def waistband(d, loops=False):
    d.seam("M -82 32 L 82 32", opacity=0.5)
    d.stitch("M -78 22 L 78 22")
    if loops:
        for x in (-60, -20, 40):
            d.seam("M %d 10 L %d 36" % (x, x), opacity=0.5)
        d.seam("M 60 10 L 60 36", opacity=0.5)


def mini_skirt(d):
    waistband(d)
    d.both("M -30 36 L -46 110", opacity=0.2)
    d.stitch("M -112 100 Q 0 114 112 100")


def pleated_skirt(d):
    waistband(d)
    for x in (-100, -60, -20, 20, 60, 100):
        d.seam("M %d 34 L %d 176" % (int(x * 0.75), int(x * 1.15)), opacity=0.35)


def pencil_skirt(d):
    waistband(d)
    d.seam("M 30 200 L 30 226", opacity=0.5)
    d.both("M -50 34 L -46 80", opacity=0.35)
    d.both("M -40 90 Q -36 150 -40 210", opacity=0.18)


def long_skirt(d):
    waistband(d)
    d.seam("M -96 120 Q 0 130 96 120", opacity=0.4)
    d.seam("M -124 240 Q 0 252 124 240", opacity=0.4)
    for x in (-70, -30, 30, 70):
        d.seam("M %d 130 Q %d 200 %d 240" % (x, int(x * 1.1), int(x * 1.3)), opacity=0.18)
    for x in (-100, -50, 0, 50, 100):
        d.seam("M %d 252 Q %d 300 %d 352" % (int(x * 1.3), int(x * 1.4), int(x * 1.5)),
               opacity=0.18)


def trousers_half(hem, outer_hem, inner_hem, crotch=132, hip=-96, knee_out=None, knee_in=None):
    knee_out = knee_out or (outer_hem * 0.5 + hip * 0.5, 220)
    knee_in = knee_in or (inner_hem, 220)
    return ((0, 12), [
        ("L", (-80, 12)),
        ("L", (-82, 32)),
        ("Q", (hip, 70), (hip, 120)),
        ("Q", knee_out, (outer_hem, hem)),
        ("L", (inner_hem, hem + 2)),
        ("Q", knee_in, (-6, crotch + 10)),
        ("Q", (-2, crotch), (0, crotch)),
    ])


def chinos(d):
    waistband(d, loops=True)
    d.both("M -80 36 Q -64 60 -58 84", opacity=0.5)
    d.seam("M 8 32 L 8 110 Q 4 124 0 130", opacity=0.45)
    d.both("M -48 140 L -48 362", opacity=0.18)
    d.both("M -86 350 L -18 352", opacity=0.4)


def jeans(d):
    waistband(d, loops=True)
    # curved front pockets, coin pocket, fly stitching, rivets, the copper thread
    d.both("M -80 36 Q -76 72 -44 76", opacity=0.55)
    d.both_thread("M -74 40 Q -70 66 -46 70", "#E0A11B")
    d.seam("M 52 42 L 70 42 L 70 60", opacity=0.45)
    d.seam("M 2 32 L 2 100 Q 2 118 -18 116 L -18 40", opacity=0.45)
    d.both_dot(-44, 76, 3.5, "#FFD23F", outline=True)
    d.both("M -30 140 Q -40 180 -36 200", opacity=0.15)
    d.both("M -90 350 L -16 352", opacity=0.4)


def wide_trousers(d):
    waistband(d)
    d.both("M -30 34 L -34 100", opacity=0.45)
    d.both("M -60 34 L -66 90", opacity=0.45)
    d.both("M -60 130 Q -80 250 -100 360", opacity=0.2)


def suit_trousers(d):
    waistband(d, loops=True)
    d.both("M -76 36 L -62 82", opacity=0.5)
    d.both("M -50 120 L -46 346", opacity=0.3)
    d.both_shape("M -86 346 L -16 348 L -16 368 L -86 366 Z", WHITE, opacity=0.2)


def table():
    return {
        1: g(1, "Plain tee", tee_half(), plain_tee),
        2: g(1, "Striped tee", tee_half(**STRIPED_NECK, sleeve=(-174, 112), sleeve_in=(-142, 138)),
             striped_tee),
        3: g(1, "Pocket tee", tee_half(), pocket_tee, slots=((0, 80), (0, 110))),
        4: g(1, "Star tee", tee_half(neck_w=44, neck_dip=84, neck_y=36, sleeve=(-164, 124),
                                     sleeve_in=(-128, 144), hem=276), star_tee),
        5: g(2, "Office shirt", shirt_half(), office_shirt,
             slots=((0, 90), (0, 140), (0, 190), (0, 240), (0, 290))),
        6: g(2, "Frill blouse", shirt_half(collar=False, neck_dip=70,
                                           sleeve_out=[("Q", (-154, 70), (-160, 150)),
                                                       ("Q", (-172, 230), (-160, 262))],
                                           cuff=(-160, 262), cuff_in=(-116, 266), hem=300,
                                           hem_side=292), frill_blouse,
             slots=((0, 110), (0, 160), (0, 210), (0, 260))),
        7: g(2, "Check shirt", shirt_half(cuff=(-162, 214), cuff_in=(-124, 218)), check_shirt,
             slots=((0, 90), (0, 140), (0, 190), (0, 240), (0, 290))),
        8: g(2, "Silk blouse", shirt_half(collar=False, neck_dip=64,
                                          sleeve_out=[("Q", (-160, 70), (-168, 150)),
                                                      ("Q", (-180, 220), (-172, 270))],
                                          cuff=(-172, 270), cuff_in=(-110, 274), hem=310,
                                          hem_side=300), silk_blouse,
             slots=((0, 140), (0, 185), (0, 230), (0, 275))),
        9: g(3, "Summer dress", summer_dress_half(), summer_dress),
        10: g(3, "Party dress", party_dress_half(), party_dress, slots=((-40, 150), (40, 150))),
        11: g(3, "Wrap dress", wrap_dress_half(), wrap_dress,
              slots=((70, 190), (66, 260), (62, 330))),
        12: g(3, "Evening gown", evening_gown_half(), evening_gown),
        13: coat("Rain coat", coat_half(414, flare=-138), rain_coat,
                 slots=((0, 130), (0, 220), (0, 310))),
        14: coat("Trench coat", coat_half(440, flare=-150, neck_dip=140), trench_coat,
                 slots=((-36, 170), (36, 170), (-36, 300), (36, 300))),
        15: coat("Duffle coat", coat_half(374, flare=-126, neck_dip=96, collar_top=26),
                 duffle_coat, slots=((26, 130), (26, 180), (26, 230), (26, 280))),
        16: coat("Wool coat", coat_half(426, flare=-132, neck_dip=150, shoulder=(-110, 50)),
                 wool_coat, slots=((0, 170), (0, 220), (0, 270), (0, 320), (0, 370))),
        17: g(5, "Mini skirt", skirt_half(116, -122, (-96, 50)), mini_skirt, slots=((0, 22),)),
        18: g(5, "Pleated skirt", skirt_half(182, -140, (-100, 60)), pleated_skirt),
        19: g(5, "Pencil skirt", skirt_half(224, -82, (-100, 110)), pencil_skirt,
              slots=((-60, 22), (60, 22))),
        20: g(5, "Long skirt", skirt_half(358, -158, (-96, 80)), long_skirt, slots=((0, 22),)),
        21: g(6, "Chinos", trousers_half(362, -84, -16), chinos, slots=((0, 22),)),
        22: g(6, "Jeans", trousers_half(362, -76, -20, knee_out=(-86, 200),
                                        knee_in=(-14, 220)), jeans, slots=((0, 22),)),
        23: g(6, "Wide trousers", trousers_half(362, -150, -8, crotch=150, hip=-100,
                                                knee_out=(-110, 200), knee_in=(-10, 260)),
              wide_trousers, slots=((-40, 22), (40, 22))),
        24: g(6, "Suit trousers", trousers_half(366, -84, -16), suit_trousers,
              slots=((0, 22),)),
    }


# ---------------------------------------------------------------------------------------------
# Fabrics: one pattern tile each, at scale 1 on the garment, the table and the roll; smaller
# pictures show the same tile scaled down.

# The big fabric is laid centred under every garment, so it is larger than every class canvas;
# the remainder left on the cutting table once the pieces are cut out has the same size.
BIG_FABRIC = (440, 580)

DENIM = "#4A6FA5"
DENIM_DARK = "#334E7A"

FABRICS = {
    1: ("Cotton", "#6EB6E8",
        '<rect width="12" height="12" fill="#6EB6E8"/>'
        '<path d="M0 3 L3 6 L6 3 M6 3 L9 6 L12 3" fill="none" stroke="#3B7FB8" '
        'stroke-opacity="0.25" stroke-width="1.2"/>'
        '<path d="M0 9 L3 12 L6 9 M6 9 L9 12 L12 9" fill="none" stroke="#FFFFFF" '
        'stroke-opacity="0.18" stroke-width="1.2"/>', 12, 12),
    2: ("Linen", "#E8CFA8",
        '<rect width="40" height="40" fill="#E8CFA8"/>'
        '<path d="M0 5 H40 M0 17 H40 M0 28 H40 M0 36 H40" stroke="#C98B55" stroke-opacity="0.3" '
        'stroke-width="1.4"/>'
        '<path d="M7 0 V40 M19 0 V40 M31 0 V40" stroke="#C98B55" stroke-opacity="0.22" '
        'stroke-width="1.2"/>'
        '<path d="M4 11 H14 M24 23 H36 M10 33 H18" stroke="#8A5A34" stroke-opacity="0.25" '
        'stroke-width="2.4" stroke-linecap="round"/>'
        '<path d="M26 9 H34 M2 23 H9" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2" '
        'stroke-linecap="round"/>', 40, 40),
    3: ("Denim", DENIM,
        '<rect width="10" height="10" fill="%s"/>'
        '<path d="M-1 1 L1 -1 M-1 11 L11 -1 M9 11 L11 9" stroke="#FFFFFF" stroke-opacity="0.22" '
        'stroke-width="2"/>'
        '<path d="M-1 6 L6 -1 M4 11 L11 4" stroke="%s" stroke-opacity="0.55" '
        'stroke-width="1.6"/>' % (DENIM, DENIM_DARK), 10, 10),
    4: ("Gingham", "#D9453F",
        '<rect width="32" height="32" fill="#FFFFFF"/>'
        '<rect width="32" height="16" fill="#D9453F" fill-opacity="0.55"/>'
        '<rect width="16" height="32" fill="#D9453F" fill-opacity="0.55"/>', 32, 32),
    5: ("Stripes", "#3B7FB8",
        '<rect width="36" height="36" fill="#FFF6E6"/>'
        '<rect y="4" width="36" height="14" fill="#3B7FB8"/>', 36, 36),
    6: ("Polka dots", "#E8697D",
        '<rect width="40" height="40" fill="#E8697D"/>'
        '<circle cx="10" cy="10" r="6" fill="#FFFFFF"/>'
        '<circle cx="30" cy="30" r="6" fill="#FFFFFF"/>', 40, 40),
    7: ("Flannel", "#3E8E68",
        '<rect width="60" height="60" fill="#3E8E68"/>'
        '<rect width="60" height="22" fill="#4A3428" fill-opacity="0.35"/>'
        '<rect width="22" height="60" fill="#4A3428" fill-opacity="0.35"/>'
        '<path d="M0 41 H60 M41 0 V60" stroke="#FFD23F" stroke-opacity="0.8" stroke-width="3"/>'
        '<path d="M0 11 H60 M11 0 V60" stroke="#FFFFFF" stroke-opacity="0.3" '
        'stroke-width="2"/>', 60, 60),
    8: ("Corduroy", "#C98B55",
        '<rect width="10" height="10" fill="#C98B55"/>'
        '<rect x="1" width="4" height="10" fill="#FFFFFF" fill-opacity="0.2"/>'
        '<rect x="7.5" width="2" height="10" fill="#8A5A34" fill-opacity="0.6"/>', 10, 10),
    9: ("Floral", "#E8697D",
        '<rect width="80" height="80" fill="#FFF6E6"/>'
        + "".join(
            '<path d="M%s %s q8 -10 14 -2 q-6 8 -14 2 Z" fill="#6CC59A" stroke="#3E8E68" '
            'stroke-width="1"/>' % (fmt(x + 6), fmt(y + 6))
            + "".join('<circle cx="%s" cy="%s" r="5.5" fill="%s"/>'
                      % (fmt(x + 7 * math.cos(a * math.pi / 2.5)),
                         fmt(y + 7 * math.sin(a * math.pi / 2.5)), col) for a in range(5))
            + '<circle cx="%s" cy="%s" r="4" fill="#FFD23F"/>' % (fmt(x), fmt(y))
            for x, y, col in ((20, 20, "#E8697D"), (60, 60, "#9A6FB0"), (-20, 60, "#9A6FB0"),
                              (100, 60, "#9A6FB0"), (20, 100, "#E8697D"), (20, -60, "#E8697D"),
                              (60, -20, "#9A6FB0")))
        + '<circle cx="58" cy="18" r="3" fill="#6EB6E8"/>'
        '<circle cx="20" cy="58" r="3" fill="#6EB6E8"/>', 80, 80),
    10: ("Silk", "#9A6FB0",
         '<rect width="120" height="120" fill="#9A6FB0"/>'
         '<rect y="14" width="120" height="34" fill="#FFFFFF" fill-opacity="0.16"/>'
         '<rect y="24" width="120" height="10" fill="#FFFFFF" fill-opacity="0.22"/>'
         '<rect y="78" width="120" height="26" fill="#6E4C82" fill-opacity="0.35"/>',
         120, 120, "rotate(-35)"),
    11: ("Velvet", "#A82E2A",
         '<rect width="90" height="90" fill="#A82E2A"/>'
         '<ellipse cx="22" cy="24" rx="18" ry="10" transform="rotate(-30 22 24)" fill="#D9453F" '
         'fill-opacity="0.45"/>'
         '<ellipse cx="66" cy="58" rx="20" ry="9" transform="rotate(20 66 58)" fill="#D9453F" '
         'fill-opacity="0.4"/>'
         '<ellipse cx="30" cy="72" rx="12" ry="6" transform="rotate(-10 30 72)" fill="#4A3428" '
         'fill-opacity="0.2"/>'
         '<ellipse cx="70" cy="16" rx="10" ry="5" fill="#4A3428" fill-opacity="0.2"/>'
         '<ellipse cx="24" cy="22" rx="6" ry="3" transform="rotate(-30 24 22)" fill="#FFFFFF" '
         'fill-opacity="0.2"/>', 90, 90),
    12: ("Lace", "#FFFFFF",
         '<rect width="40" height="40" fill="#FFFFFF"/>'
         '<circle cx="20" cy="20" r="9" fill="none" stroke="#E8CFA8" stroke-width="2.5"/>'
         '<circle cx="20" cy="20" r="3" fill="#E8697D" fill-opacity="0.35"/>'
         + "".join('<circle cx="%s" cy="%s" r="2.2" fill="#C98B55" fill-opacity="0.45"/>'
                   % (fmt(20 + 15 * math.cos(a * math.pi / 3)),
                      fmt(20 + 15 * math.sin(a * math.pi / 3))) for a in range(6))
         + '<path d="M0 0 m-8 0 a8 8 0 0 0 16 0 M40 0 m-8 0 a8 8 0 0 0 16 0 '
         'M0 40 m-8 0 a8 8 0 0 1 16 0 M40 40 m-8 0 a8 8 0 0 1 16 0" fill="none" '
         'stroke="#E8CFA8" stroke-width="2.5"/>', 40, 40),
}


def pattern_def(mid, pid, scale):
    name, colour, tile, w, h, *rest = FABRICS[mid]
    transform = "scale(%s)" % fmt(scale)
    if rest:
        transform = rest[0] + " " + transform
    return ('<pattern id="%s" width="%d" height="%d" patternUnits="userSpaceOnUse" '
            'patternTransform="%s">%s</pattern>' % (pid, w, h, transform, tile))


# ---------------------------------------------------------------------------------------------
# Writing the drawings.

def svg(w, h, comment, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' \
        % (w, h, w, h)
    text = head + "  <!-- %s -->\n" % comment
    if defs:
        text += "  <defs>%s</defs>\n" % defs
    for line in body:
        text += "  " + line + "\n"
    return text + "</svg>\n"


def write(rel, text):
    path = os.path.join(ROOT, "art", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
    if old != text:
        with open(path, "w") as f:
            f.write(text)


def outline_attrs(width):
    return ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (INK, fmt(width)))


def shading(sil, idp, size, k):
    """Shade along the right and the bottom (light from the top left), a highlight at top left."""
    shift = 16 * k
    return [
        '<mask id="%s-shade"><path d="%s" fill="#FFFFFF"/>'
        '<path d="%s" fill="#000000" transform="translate(%s %s)"/></mask>'
        % (idp, sil, sil, fmt(-shift), fmt(-shift * 0.6)),
        '<mask id="%s-light"><path d="%s" fill="#FFFFFF"/>'
        '<path d="%s" fill="#000000" transform="translate(%s %s)"/></mask>'
        % (idp, sil, sil, fmt(shift * 0.5), fmt(shift * 0.5)),
    ], [
        '<rect width="%d" height="%d" fill="%s" fill-opacity="0.15" mask="url(#%s-shade)"/>'
        % (size[0], size[1], INK, idp),
        '<rect width="%d" height="%d" fill="#FFFFFF" fill-opacity="0.3" mask="url(#%s-light)"/>'
        % (size[0], size[1], idp),
    ]


def garment_layers(item, cx, k, size, idp):
    """The shading, details and outline drawn over the fabric, in canvas pixels."""
    sil = full_path(item["half"], cx)
    defs, shade = shading(sil, idp, size, k)
    d = Detail(cx, k)
    item["details"](d)
    clip = '<clipPath id="%s-cut"><path d="%s"/></clipPath>' % (idp, sil)
    under = Detail(cx, k)
    if item["under"]:
        item["under"](under)
    body = shade + under.out + ['<g clip-path="url(#%s-cut)">' % idp] + d.out + ["</g>"]
    body.append('<path d="%s" fill="none" %s/>' % (sil, outline_attrs(4 * k)))
    return defs + [clip], body


def icon_layers(item, cx, box, margin, idp):
    """The garment fitted into a square icon: its transform, the line width factor and the
    layers. Lines are widened as the garment is scaled down, so every icon's outline is 3 px."""
    w, h, _top = FRAMES[item["class"]]
    half_w, top, bottom = bounds(item["half"])
    span = max(2 * half_w, bottom - top) + 8
    scale = (box - 2 * margin) / span
    tx = box / 2 - (w / 2) * scale
    ty = box / 2 - ((top + bottom) / 2) * scale
    k = 3 / 4 / scale
    defs, body = garment_layers(item, cx, k, (w, h), idp)
    return "translate(%s %s) scale(%s)" % (fmt(tx), fmt(ty), ("%.4f" % scale)), k, defs, body


def chalk(path):
    """Tailor's chalk: white dashes edged in ink, to read on every fabric."""
    return ['<path d="%s" fill="none" stroke="%s" stroke-opacity="0.6" stroke-width="8" '
            'stroke-dasharray="14 10" stroke-linecap="round" stroke-linejoin="round"/>'
            % (path, INK),
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4.5" '
            'stroke-dasharray="14 10" stroke-linecap="round" stroke-linejoin="round"/>' % path]


def garment_files(cid, item):
    base = "imgs/cloth/cloth_%02d/" % cid
    w, h, _top = frame_for(item["class"])
    cx = w / 2
    sil = full_path(item["half"], cx)
    name = item["name"]

    # the garment picture: its alpha is the garment's shape, the fabric is cut to it
    write(base + "ani_preview.svg", svg(w, h, "%s: the garment's shape; the fabric is laid into "
                                              "it and its colour disappears under the fabric"
                                        % name,
                                        ['<path d="%s" fill="%s" %s/>' % (sil, PAPER,
                                                                          outline_attrs(4))]))
    defs, body = garment_layers(item, cx, 1, (w, h), "g")
    slots = " ".join("(%s)" % pt_pair(q, cx) for q in item["slots"])
    comment = "%s: shade, seams and outline over the fabric" % name
    if slots:
        comment += "; fastener slots at %s (from the top left)" % slots
    write(base + "ani_shadow.svg", svg(w, h, comment, body, "".join(defs)))

    # the icon (the list row, the wish, the unlock popup) and its shadow
    box = 100  # the fitting room's tray slot
    tr, k, defs, body = icon_layers(item, cx, box, 5, "i")
    write(base + "ui_icon.svg",
          svg(box, box, "%s: the icon, also the stencil that cuts a fabric swatch" % name,
              ['<g transform="%s">' % tr,
               '<path d="%s" fill="%s" %s/>' % (sil, PAPER, outline_attrs(4 * k))]
              + body + ["</g>"], "".join(defs)))
    write(base + "ui_icon_shadow.svg",
          svg(box, box, "%s: shade, seams and outline over the fabric swatch of the icon" % name,
              ['<g transform="%s">' % tr] + body + ["</g>"], "".join(defs)))

    # the chalk lines and the cut pieces: the left half and the right half
    dots_per_half = 5 if item["class"] <= 4 else 4
    left = points_along(item["half"], dots_per_half)
    dots = left + [mirror(p) for p in reversed(left[1:-1])]
    dot_text = " ".join("%d (%s)" % (i + 1, pt_pair(q, cx))
                        for i, q in enumerate(dots))
    lines = [left_path(item["half"], cx), right_path(item["half"], cx)]
    for i, line in enumerate(lines, start=1):
        write(base + "line/ani_line_%d.svg" % i,
              svg(w, h, "%s: chalk line %d, the %s half of the outline; outline dots %s"
                  % (name, i, "left" if i == 1 else "right", dot_text), chalk(line)))
    write(base + "line/ani_line_all.svg",
          svg(w, h, "%s: the whole chalk outline" % name, chalk(sil)))
    big_w, big_h = BIG_FABRIC
    ox, oy = (big_w - w) / 2, (big_h - h) / 2
    write(base + "line/ani_chip_rest.svg",
          svg(big_w, big_h, "%s: what is left of the fabric once the pieces are cut out (a stencil "
                            "the size of the big fabric, the garment's shape cut out of it)" % name,
              ['<rect width="%d" height="%d" fill="%s" mask="url(#hole)"/>'
               % (big_w, big_h, PAPER)],
              '<mask id="hole"><rect width="%d" height="%d" fill="#FFFFFF"/>'
              '<path d="%s" transform="translate(%s %s)" fill="#000000" %s/></mask>'
              % (big_w, big_h, sil, fmt(ox), fmt(oy), outline_attrs(4).replace(INK, "#000000"))))
    write(base + "chip/ani_chip_line.svg",
          svg(w, h, "%s: the line the scissors follow around the garment" % name,
              ['<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 8" '
               'stroke-linecap="round" stroke-linejoin="round"/>' % (sil, INK)]))
    halves = [(0, cx), (cx, w - cx)]
    for i, (x0, width) in enumerate(halves, start=1):
        write(base + "chip/ani_chip_%d.svg" % i,
              svg(w, h, "%s: cut piece %d, the %s half; its alpha cuts the fabric"
                  % (name, i, "left" if i == 1 else "right"),
                  ['<clipPath id="half"><rect x="%s" width="%s" height="%d"/></clipPath>'
                   % (fmt(x0), fmt(width), h),
                   '<path d="%s" fill="%s" %s clip-path="url(#half)"/>'
                   % (sil, PAPER, outline_attrs(4))]))


CLASS_ICON = {1: (1, "#6EB6E8"), 2: (5, "#6CC59A"), 3: (9, "#E8697D"), 4: (13, "#F28A5C"),
              5: (17, "#9A6FB0"), 6: (22, DENIM)}


def class_files(garments):
    for class_id, (cid, colour) in CLASS_ICON.items():
        item = garments[cid]
        w, h, _top = frame_for(item["class"])
        cx = w / 2
        sil = full_path(item["half"], cx)
        tr, _k, defs, body = icon_layers(item, cx, 96, 4, "c")
        write("imgs/cloth/class/ui_class_%d.svg" % class_id,
              svg(96, 96, "the class icon: %s" % item["name"].lower(),
                  ['<g transform="%s">' % tr, '<path d="%s" fill="%s"/>' % (sil, colour)]
                  + body + ["</g>"], "".join(defs)))


def fabric_files():
    for mid, (name, colour, *_rest) in FABRICS.items():
        base = "imgs/material/material_%02d/" % mid
        low = name.lower()
        big_w, big_h = BIG_FABRIC
        write(base + "ani_big.svg",
              svg(big_w, big_h, "%s: laid into a garment, cut to the garment's shape" % low,
                  ['<rect width="%d" height="%d" fill="url(#f)"/>' % (big_w, big_h)],
                  pattern_def(mid, "f", 1)))
        write(base + "ui_small.svg",
              svg(100, 100, "%s: the swatch cut to a garment icon" % low,
                  ['<rect width="100" height="100" fill="url(#f)"/>'],
                  pattern_def(mid, "f", 0.45)))
        write(base + "ui_small_icon.svg",
              svg(64, 64, "%s: a round swatch" % low,
                  ['<circle cx="32" cy="32" r="28" fill="url(#f)"/>',
                   '<path d="M40 8 A26 26 0 0 1 56 44 A30 30 0 0 0 40 8 Z" fill="%s" '
                   'fill-opacity="0.15"/>' % INK,
                   '<circle cx="32" cy="32" r="28" fill="none" %s/>' % outline_attrs(3)],
                  pattern_def(mid, "f", 0.35)))
        # the chip: a swatch with pinked edges and a folded corner
        zig = " ".join("L%d %d L%d 80" % (81 - 6 * i, 85, 78 - 6 * i) for i in range(12))
        chip = "M8 6 L66 6 L82 22 L82 80 %s L6 80 L6 8 Z" % zig
        write(base + "ui_material.svg",
              svg(88, 88, "%s: the fabric chip of the cutting table, pinked along the bottom"
                  % low,
                  ['<path d="%s" fill="url(#f)"/>' % chip,
                   '<path d="M82 22 L82 80 L6 80 L6 72 L74 72 L74 22 Z" fill="%s" '
                   'fill-opacity="0.15"/>' % INK,
                   '<path d="%s" fill="none" %s/>' % (chip, outline_attrs(3)),
                   '<path d="M66 6 L66 22 L82 22 Z" fill="%s" %s/>' % (PAPER, outline_attrs(2)),
                   '<rect x="14" y="13" width="30" height="6" rx="3" fill="#FFFFFF" '
                   'fill-opacity="0.45"/>'],
                  pattern_def(mid, "f", 0.5)))
        # the fabric on the cutting table, unrolled to the right, and its roll
        sheet = ("M6 8 L540 8 Q552 40 546 80 Q540 120 550 160 Q558 200 546 240 Q540 270 548 292 "
                 "L6 292 Z")
        write(base + "ani_table.svg",
              svg(560, 300, "%s: the fabric unrolled on the cutting table" % low,
                  ['<path d="%s" fill="url(#f)"/>' % sheet,
                   '<path d="M6 276 L548 276 L548 292 L6 292 Z" fill="%s" fill-opacity="0.15"/>'
                   % INK,
                   '<path d="%s" fill="none" %s/>' % (sheet, outline_attrs(4))],
                  pattern_def(mid, "f", 1)))
        write(base + "ani_roll.svg",
              svg(100, 330, "%s: the roll of fabric, seen from the side" % low,
                  ['<path d="M8 22 L92 22 L92 308 Q50 324 8 308 Z" fill="url(#f)"/>',
                   '<path d="M64 22 L92 22 L92 308 Q78 314 64 316 Z" fill="%s" '
                   'fill-opacity="0.2"/>' % INK,
                   '<path d="M16 30 L28 30 L28 300 L16 300 Z" fill="#FFFFFF" fill-opacity="0.3"/>',
                   '<path d="M8 308 Q50 324 92 308" fill="none" %s/>' % outline_attrs(4),
                   '<path d="M8 22 L8 308 M92 22 L92 308" fill="none" %s/>' % outline_attrs(4),
                   '<ellipse cx="50" cy="22" rx="42" ry="14" fill="%s" %s/>'
                   % (colour, outline_attrs(4)),
                   '<ellipse cx="50" cy="22" rx="42" ry="14" fill="%s" fill-opacity="0.2"/>'
                   % INK,
                   '<ellipse cx="50" cy="22" rx="30" ry="10" fill="none" stroke="%s" '
                   'stroke-opacity="0.45" stroke-width="2"/>' % INK,
                   '<ellipse cx="50" cy="22" rx="18" ry="6" fill="none" stroke="%s" '
                   'stroke-opacity="0.45" stroke-width="2"/>' % INK,
                   '<ellipse cx="50" cy="22" rx="9" ry="3.5" fill="#E8CFA8" %s/>'
                   % outline_attrs(2)],
                  pattern_def(mid, "f", 1)))


def main(argv):
    garments = table()
    measure_frames(garments)
    for class_id, name in CLASS_NAMES.items():
        w, h, top = FRAMES[class_id]
        print("class %d %s: canvas %d x %d, LocationPos {0,%s}" % (class_id, name, w, h,
                                                                fmt(location(class_id))))
    only = set(argv[1:])
    for cid, item in garments.items():
        if not only or ("cloth_%02d" % cid) in only:
            garment_files(cid, item)
    if not only or "class" in only:
        class_files(garments)
    if not only or "material" in only:
        fabric_files()


if __name__ == "__main__":
    main(sys.argv)
