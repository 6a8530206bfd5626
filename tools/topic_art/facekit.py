"""The face and its features, drawn in the line style of the topic pictures.

A face is laid out in units: its half-width is about 1, the hairline lies at
y = -1.5, the brows at -0.5, the base of the nose at 0.5 and the chin at 1.5
(the three equal courts of the face).  A Frame maps units to pixels; every
feature is a function of its style and the frame, and takes a colour so
that the feature a page is about can be drawn in red while the rest stays
blue.
"""
import math

from svg import BLUE, DEEP, PALE_RED, RED, SKIN, interpolate_y, sample_smooth, smooth

HAIR = "#5b6f86"
HAIR_FILL = "#cfd8e3"
LIP = "#d98c80"


class Frame:
    def __init__(self, cx, cy, u, flip=False):
        self.cx, self.cy, self.u, self.flip = cx, cy, u, flip

    def p(self, x, y):
        return (self.cx + (-x if self.flip else x) * self.u, self.cy + y * self.u)

    def ps(self, points):
        return [self.p(x, y) for x, y in points]

    def mirror(self):
        return Frame(self.cx, self.cy, self.u, not self.flip)


# ---------------------------------------------------------------------------
# Outlines of the face: half-widths at the levels below, then the half-width
# of the chin's flat and how far down the chin reaches.
LEVELS = [-1.42, -1.15, -0.8, -0.4, 0.0, 0.4, 0.8, 1.1, 1.33]

SHAPES = {
    "国": ([0.80, 0.92, 0.96, 0.97, 0.97, 0.97, 0.95, 0.88, 0.70], 0.42, 1.5),
    "田": ([0.90, 1.00, 1.04, 1.06, 1.06, 1.05, 1.02, 0.95, 0.78], 0.50, 1.36),
    "由": ([0.50, 0.62, 0.72, 0.80, 0.88, 0.96, 1.00, 0.96, 0.80], 0.50, 1.5),
    "甲": ([0.88, 0.98, 1.00, 0.98, 0.92, 0.80, 0.62, 0.42, 0.22], 0.05, 1.5),
    "申": ([0.46, 0.62, 0.80, 0.96, 1.00, 0.90, 0.66, 0.42, 0.22], 0.05, 1.5),
    "目": ([0.62, 0.68, 0.70, 0.72, 0.72, 0.72, 0.70, 0.66, 0.52], 0.30, 1.62),
    "用": ([0.70, 0.80, 0.86, 0.88, 0.90, 0.94, 0.98, 0.94, 0.74], 0.42, 1.6),
    "风": ([0.60, 0.68, 0.74, 0.80, 0.86, 0.98, 1.07, 1.03, 0.80], 0.48, 1.5),
    "王": ([0.78, 0.92, 0.80, 0.98, 0.98, 0.80, 0.93, 0.82, 0.56], 0.32, 1.5),
    "圆": None,  # an ellipse, below
    "oval": ([0.6, 0.8, 0.9, 0.94, 0.93, 0.88, 0.78, 0.62, 0.40], 0.16, 1.5),
    "square": ([0.78, 0.88, 0.93, 0.95, 0.95, 0.94, 0.90, 0.82, 0.62], 0.34, 1.5),
}
# 用: one temple is cut away, so the brow line is uneven.
LEFT_OF_YONG = [0.58, 0.70, 0.84, 0.88, 0.90, 0.94, 0.98, 0.94, 0.74]


def outline_points(shape, top=-1.55, lean=None):
    """The closed outline as points, clockwise from the top of the forehead."""
    if shape == "圆":
        pts_ = []
        for i in range(36):
            a = math.radians(i * 10)
            pts_.append((1.04 * math.sin(a), 0.02 - 1.42 * math.cos(a)))
        return pts_
    widths, chin, bottom = SHAPES[shape]
    left = LEFT_OF_YONG if shape == "用" else widths
    scale = (bottom + 1.5) / 3.0  # short and long faces keep the brow line
    ys = [-1.5 + (y + 1.5) * scale for y in LEVELS]
    right = [(w, y) for w, y in zip(widths, ys)]
    leftside = [(-w, y) for w, y in zip(left, ys)]
    top_y = -1.5 + (top + 1.5) * scale
    points = [(0, top_y)] + right + [(chin, bottom - 0.03), (0, bottom)] + [(-chin, bottom - 0.03)]
    points += list(reversed(leftside))
    return points


def outline_path(f, shape, top=-1.55):
    return smooth(f.ps(outline_points(shape, top)), closed=True)


def width_at(shape, y):
    """Half-width of the face at height y (for placing ears and labels)."""
    pts_ = [p for p in outline_points(shape) if p[0] > 0]
    best = min(pts_, key=lambda p: abs(p[1] - y))
    return best[0]


# ---------------------------------------------------------------------------
# Hair: a cap above the hairline (men) or hair falling to the shoulders
# (women).  Drawn before the face.
def hair_back(c, f, sex, shape="oval"):
    if sex == "f":
        d = smooth(f.ps([(0, -2.0), (1.05, -1.8), (1.35, -0.9), (1.38, 0.3), (1.45, 1.4), (1.2, 1.75),
                         (0.8, 1.2), (-0.8, 1.2), (-1.2, 1.75), (-1.45, 1.4), (-1.38, 0.3), (-1.35, -0.9),
                         (-1.05, -1.8)]), closed=True)
        c.path(d, stroke=HAIR, width=1.2, fill=HAIR_FILL)
    else:
        w = width_at(shape, -1.0)
        d = smooth(f.ps([(0, -2.0), (w + 0.12, -1.75), (w + 0.16, -1.05), (w + 0.05, -0.75), (-w - 0.05, -0.75),
                         (-w - 0.16, -1.05), (-w - 0.12, -1.75)]), closed=True)
        c.path(d, stroke=HAIR, width=1.2, fill=HAIR_FILL)


def hairline(c, f, style, colour=HAIR, fill=HAIR_FILL, shape="oval", width=1.3):
    """The hair over the forehead, its lower edge shaped by `style`:
    'fang' square, 'yuan' round, 'kuan' high, 'zhai' low, 'jian' a peak."""
    w = width_at(shape, -0.9)
    wt = width_at(shape, -1.3)
    edges = {
        "fang": [(w - 0.02, -0.88), (wt - 0.02, -1.28), (wt - 0.1, -1.46), (0.4, -1.5), (0, -1.5)],
        "yuan": [(w - 0.02, -0.88), (wt - 0.12, -1.3), (wt * 0.5, -1.54), (0, -1.6)],
        "kuan": [(w - 0.02, -0.95), (wt - 0.02, -1.5), (wt - 0.16, -1.7), (0.4, -1.76), (0, -1.77)],
        "zhai": [(w - 0.02, -0.78), (wt - 0.2, -1.1), (0.4, -1.24), (0, -1.26)],
        "jian": [(w - 0.02, -0.88), (wt - 0.12, -1.34), (0.36, -1.56), (0.14, -1.48), (0, -1.32)],
    }[style]
    right = edges
    left = [(-x, y) for x, y in reversed(edges[:-1])]
    if style == "jian":
        d = smooth(f.ps(right)) + " " + smooth(f.ps([right[-1]] + left)).replace("M", "L", 1)
    else:
        d = smooth(f.ps(right + left))
    # Up the left temple, over the crown and down to the right temple.
    wc = max(wt, 0.72)  # a narrow-topped face still has a whole skull
    crown = [(-w - 0.07, -0.88), (-wc - 0.1, -1.36), (-wc * 0.8, -1.74), (0, -1.88), (wc * 0.8, -1.74),
             (wc + 0.1, -1.36), (w + 0.07, -0.88)]
    d += " " + smooth(f.ps(crown)).replace("M", "L", 1) + " Z"
    c.path(d, stroke=colour, width=width, fill=fill)


# ---------------------------------------------------------------------------
# Ears, seen from the front: a shell beside the face between brow and nose.
def ears_front(c, f, shape="oval", colour=BLUE, fill=SKIN, out=0.0, size=1.0, high=0.0, width=1.3):
    for side in (1, -1):
        g = f if side == 1 else f.mirror()
        w = width_at(shape, 0.0) - 0.04
        top, bottom = -0.5 - high, 0.42
        h = (bottom - top) * size
        top = bottom - h
        spread = 0.2 + out
        d = smooth(g.ps([(w, top + 0.1), (w + spread * 0.8, top), (w + spread, top + h * 0.3),
                         (w + spread * 0.8, top + h * 0.7), (w + spread * 0.35, bottom), (w, bottom - 0.08)]))
        c.path(d, stroke=colour, width=width, fill=fill)
        c.path(smooth(g.ps([(w + 0.04, top + 0.18), (w + spread * 0.6, top + 0.12), (w + spread * 0.62, top + h * 0.55)])),
               stroke=colour, width=width * 0.7)


# ---------------------------------------------------------------------------
# Brows: a filled stroke along a spine, thick at the head, shaped by style.
# Coordinates relative to the brow's head (inner end), pointing outwards.
BROWS = {
    # spine points (x, y) and half-thickness at each
    "yizi": ([(0, 0), (0.16, -0.02), (0.32, -0.03), (0.48, -0.02), (0.58, -0.01)], [0.05, 0.055, 0.055, 0.05, 0.035]),
    "liuye": ([(0, 0.01), (0.16, -0.06), (0.32, -0.09), (0.46, -0.07), (0.58, -0.01)], [0.018, 0.036, 0.04, 0.028, 0.006]),
    "jian": ([(0, 0.02), (0.16, -0.02), (0.32, -0.07), (0.46, -0.12), (0.58, -0.16)], [0.05, 0.048, 0.04, 0.024, 0.003]),
    "xinyue": ([(0, 0.04), (0.14, -0.07), (0.3, -0.12), (0.46, -0.09), (0.56, 0.01)], [0.016, 0.03, 0.032, 0.026, 0.008]),
    "bazi": ([(0, -0.06), (0.16, -0.05), (0.32, -0.02), (0.46, 0.05), (0.58, 0.13)], [0.05, 0.05, 0.042, 0.032, 0.015]),
    "wocan": ([(0, 0.02), (0.14, -0.06), (0.3, -0.08), (0.46, -0.04), (0.58, -0.03)], [0.05, 0.07, 0.07, 0.06, 0.04]),
    "saozhou": ([(0, 0), (0.14, -0.04), (0.28, -0.05), (0.42, -0.04), (0.54, -0.02)], [0.03, 0.035, 0.04, 0.055, 0.07]),
    "duancu": ([(0.04, 0), (0.13, -0.04), (0.22, -0.05), (0.32, -0.03), (0.36, -0.02)], [0.05, 0.05, 0.045, 0.035, 0.02]),
    "luan": ([(0, 0), (0.16, -0.04), (0.32, -0.05), (0.46, -0.03), (0.56, -0.01)], [0.05, 0.06, 0.065, 0.06, 0.045]),
    "ni": ([(0, -0.08), (0.16, -0.04), (0.32, -0.01), (0.46, 0.02), (0.56, 0.05)], [0.06, 0.055, 0.045, 0.03, 0.02]),
}


def _ribbon(points, half):
    """A closed outline around a spine with the given half-thickness."""
    up, down = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        up.append((x + nx * half[i], y + ny * half[i]))
        down.append((x - nx * half[i], y - ny * half[i]))
    return up + list(reversed(down))


def brow(c, f, style, colour=BLUE, head=(0.12, -0.5), unit=None):
    """One brow (the right one of the picture; mirror the frame for the
    other), its head at `head` in face units."""
    spine, half = BROWS[style]
    hx, hy = head
    spine = [(hx + x, hy + y) for x, y in spine]
    c.path(smooth(f.ps(_ribbon(spine, half)), closed=True), stroke=colour, width=0.6, fill=colour)
    if style == "saozhou":
        # A broom: the tail frays into loose hairs.
        x, y = spine[-2]
        for k, (dx, dy) in enumerate([(0.16, -0.08), (0.18, -0.03), (0.17, 0.03), (0.14, 0.08), (0.11, 0.11)]):
            c.path(smooth(f.ps([(x, y), (x + dx * 0.6, y + dy * 0.5), (x + dx, y + dy)])), stroke=colour,
                   width=max(0.6, f.u * 0.008))
    if style == "luan":
        x0, y0 = spine[0]
        for k in range(7):
            x = x0 + 0.06 + k * 0.075
            c.line(*f.p(x, y0 - 0.02 - (k % 2) * 0.03), *f.p(x + 0.05, y0 - 0.1 - (k % 3) * 0.02), stroke=colour,
                   width=max(0.8, f.u * 0.012))


def brows(c, f, style, colour=BLUE, head=(0.12, -0.5)):
    brow(c, f, style, colour, head)
    brow(c, f.mirror(), style, colour, head)


# ---------------------------------------------------------------------------
# Eyes: lids from the inner corner (x = 0) to the outer corner (x = L, y = t),
# the upper lid rising to `up`, the lower falling to `down`; the iris sits
# under the upper lid.
EYES = {
    #          L     up    down  tilt  peak  iris  fold
    "long":   (0.36, 0.12, 0.07, 0.00, 0.50, 0.075, True),
    "feng":   (0.38, 0.085, 0.045, -0.07, 0.42, 0.06, True),
    "taohua": (0.34, 0.10, 0.06, -0.03, 0.45, 0.065, True),
    "xing":   (0.30, 0.12, 0.09, 0.00, 0.50, 0.07, False),
    "sanjiao": (0.33, 0.11, 0.06, 0.02, 0.30, 0.055, False),
    "xichang": (0.38, 0.055, 0.035, -0.01, 0.50, 0.05, False),
    "yuan":   (0.26, 0.12, 0.11, 0.00, 0.50, 0.075, False),
    "xiachui": (0.33, 0.10, 0.05, 0.07, 0.42, 0.06, True),
    "sanbai": (0.32, 0.11, 0.08, 0.00, 0.50, 0.04, False),
    "plain":  (0.32, 0.09, 0.055, -0.01, 0.48, 0.06, False),
}


def eye(c, f, style, colour=BLUE, corner=(0.2, -0.2), width=1.3, lashes=False, smile=False):
    L, up, down, tilt, peak, iris, fold = EYES[style]
    x0, y0 = corner
    outer = (x0 + L, y0 + tilt)
    if style == "sanjiao":
        upper = [(x0, y0), (x0 + L * 0.3, y0 - up), (x0 + L * 0.62, y0 - up * 0.8), outer]
    else:
        upper = [(x0, y0), (x0 + L * peak, y0 - up + tilt * peak), outer]
    if smile:
        lower = [(x0, y0), (x0 + L * 0.5, y0 + down * 0.25 + tilt * 0.5), outer]
    else:
        lower = [(x0, y0), (x0 + L * 0.5, y0 + down + tilt * 0.5), outer]
    d_up = smooth(f.ps(upper))
    d_low_rev = smooth(f.ps(list(reversed(lower))))
    d_low = smooth(f.ps(lower))
    c.path(d_up + " " + d_low_rev.replace("M", "L", 1) + " Z", stroke="none", fill="#ffffff")
    ix = x0 + L * 0.5
    iy = y0 - up * 0.2 + tilt * 0.5
    if style == "sanbai":
        iy = y0 - up * 0.05
    ir = iris * 1.25
    # The iris, cut where the lids cover it.
    top = sample_smooth(upper, 12)
    bottom = sample_smooth(lower, 12)
    ring = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        x, y = ix + ir * math.cos(a), iy + ir * math.sin(a)
        yt, yb = interpolate_y(top, x), interpolate_y(bottom, x)
        if yt is None or yb is None:
            continue
        ring.append((x, min(max(y, yt), yb)))
    iris_col = colour if colour != BLUE else DEEP
    if len(ring) > 2:
        c.polygon(f.ps(ring), stroke="none", fill=iris_col)
    if interpolate_y(top, ix) is not None and interpolate_y(top, ix) < iy - ir * 0.45:
        c.circle(*f.p(ix, iy), ir * 0.42 * f.u, stroke="none", fill="#1a1a1a", opacity=0.45)
    hx, hy = ix - ir * 0.3, iy - ir * 0.3
    if interpolate_y(top, hx) is not None and interpolate_y(top, hx) < hy - ir * 0.2:
        c.circle(*f.p(hx, hy), ir * 0.2 * f.u, stroke="none", fill="#ffffff")
    ox, oy = outer
    c.path(d_low, stroke=colour, width=width * 0.9)
    c.path(d_up, stroke=colour, width=width * 1.5)
    if fold:
        c.path(smooth(f.ps([(x0 + L * 0.15, y0 - up * 0.95), (x0 + L * peak, y0 - up * 1.55 + tilt * peak),
                            (outer[0] + 0.01, outer[1] - up * 0.55)])), stroke=colour, width=width * 0.7)
    if lashes:
        for t in (0.6, 0.74, 0.86, 0.96):
            # Along the upper lid, pointing up and out.
            if t <= peak:
                bx = x0 + L * peak * t / peak
                by = y0 + (upper[1][1] - y0) * (t / peak) ** 0.6
            else:
                k = (t - peak) / (1 - peak)
                bx = upper[1][0] + (ox - upper[1][0]) * k
                by = upper[1][1] + (oy - upper[1][1]) * k ** 1.6
            c.line(*f.p(bx, by), *f.p(bx + 0.018 + 0.02 * t, by - 0.03), stroke=colour, width=width * 0.7)
    if smile:
        c.path(smooth(f.ps([(x0 + L * 0.1, y0 + 0.05), (x0 + L * 0.5, y0 + down + 0.05), (outer[0] - L * 0.05, outer[1] + 0.04)])),
               stroke=colour, width=width * 0.7, opacity=0.7)


def eyes(c, f, style, colour=BLUE, corner=(0.16, -0.2), **kw):
    eye(c, f, style, colour, corner, **kw)
    eye(c, f.mirror(), style, colour, corner, **kw)


# ---------------------------------------------------------------------------
# Noses, from the front: the bridge, the tip and the two wings.
NOSES = {
    #             tip r  wing r  wing x  bridge  nostrils  tip y
    "xuandan":   (0.11, 0.07, 0.15, 0.09, 0.3, 0.38),
    "shizi":     (0.12, 0.10, 0.21, 0.12, 0.5, 0.40),
    "yinggou":   (0.08, 0.06, 0.13, 0.07, 0.2, 0.44),
    "suantou":   (0.15, 0.06, 0.15, 0.06, 0.3, 0.38),
    "jietong":   (0.10, 0.07, 0.16, 0.11, 0.3, 0.38),
    "jianfeng":  (0.06, 0.05, 0.11, 0.045, 0.2, 0.38),
    "qijie":     (0.09, 0.06, 0.14, 0.07, 0.3, 0.38),
    "chaotian":  (0.09, 0.07, 0.15, 0.08, 1.0, 0.34),
    "plain":     (0.09, 0.06, 0.14, 0.07, 0.3, 0.38),
}


def nose(c, f, style, colour=BLUE, width=1.3, crooked=False):
    tip, wing, wx, bridge, nostrils, ty = NOSES[style]
    skew = 0.06 if crooked else 0.0
    # Bridge: two soft lines from the root between the eyes.
    for side in (1, -1):
        pts_ = [(side * bridge * 0.45, -0.3), (side * bridge * 0.6 + skew * 0.3, 0.0),
                (side * bridge * 0.8 + skew, ty - tip * 0.9)]
        if style == "qijie":
            pts_ = [(side * bridge * 0.45, -0.3), (side * bridge * 1.15, -0.06), (side * bridge * 0.6, 0.08),
                    (side * bridge * 0.8, ty - tip * 0.9)]
        c.path(smooth(f.ps(pts_)), stroke=colour, width=width * 0.8, opacity=0.55)
    tx = skew
    # The ball of the tip, lightly.
    c.path(smooth(f.ps([(tx - tip * 0.95, ty + tip * 0.1), (tx - tip * 0.7, ty - tip * 0.62), (tx, ty - tip * 0.92),
                        (tx + tip * 0.7, ty - tip * 0.62), (tx + tip * 0.95, ty + tip * 0.1)])),
           stroke=colour, width=width * 0.8, opacity=0.5)
    # The wings: a curve round each side, open towards the tip.
    for side in (1, -1):
        c.path(smooth(f.ps([(tx + side * tip * 0.85, ty - tip * 0.3), (tx + side * (wx + wing * 0.3), ty - wing * 0.4),
                            (tx + side * (wx + wing * 0.5), ty + wing * 0.55), (tx + side * wx * 0.85, ty + tip * 0.95)])),
               stroke=colour, width=width)
        # Nostril: a dark sliver, larger the more it shows.
        nx = tx + side * (tip * 0.55 + (wx - tip * 0.55) * 0.3)
        c.ellipse(*f.p(nx, ty + tip * 0.78), (0.03 + 0.025 * nostrils) * f.u, (0.014 + 0.028 * nostrils) * f.u,
                  stroke="none", fill=colour, opacity=0.8)
    # The column between the nostrils and the underside of the tip.
    c.path(smooth(f.ps([(tx - tip * 0.75, ty + tip * 0.98), (tx - tip * 0.3, ty + tip * 0.96), (tx, ty + tip * 1.05),
                        (tx + tip * 0.3, ty + tip * 0.96), (tx + tip * 0.75, ty + tip * 0.98)])),
           stroke=colour, width=width)


# ---------------------------------------------------------------------------
# Mouths: the line between the lips, the upper lip with its bow, the lower lip.
MOUTHS = {
    #            half w  upper  lower  corners  bow   open
    "sizi":     (0.32, 0.07, 0.09, 0.00, 0.03, 0),
    "yangyue":  (0.30, 0.06, 0.08, -0.07, 0.025, 0),
    "fuchuan":  (0.30, 0.06, 0.08, 0.08, 0.025, 0),
    "yingtao":  (0.16, 0.07, 0.08, -0.01, 0.03, 0),
    "chuihuo":  (0.16, 0.08, 0.08, 0.00, 0.01, 0.05),
    "hou":      (0.29, 0.11, 0.13, 0.00, 0.03, 0),
    "bo":       (0.29, 0.025, 0.03, 0.02, 0.01, 0),
    "plain":    (0.26, 0.06, 0.075, -0.01, 0.025, 0),
    "smile":    (0.28, 0.05, 0.08, -0.06, 0.02, 0),
    "pie":      (0.26, 0.05, 0.06, 0.05, 0.02, 0),
}


def mouth(c, f, style, colour=BLUE, y=0.86, width=1.3, fill=LIP, crooked=False):
    hw, up, low, corner, bow, opening = MOUTHS[style]
    cy = y
    left_dy = corner + (0.06 if crooked else 0)
    right = (hw, cy + corner)
    left = (-hw, cy + left_dy)
    if style == "chuihuo":
        # Pursed forward: lips gathered round a small opening.
        c.path(smooth(f.ps([(0, cy - up - 0.03), (hw, cy - 0.01), (0, cy + low + 0.03), (-hw, cy - 0.01)]), closed=True),
               stroke=colour, width=width, fill=fill)
        c.ellipse(*f.p(0, cy), hw * 0.35 * f.u, 0.035 * f.u, stroke=colour, width=width * 0.8, fill=DEEP)
        for k in (-0.6, -0.2, 0.2, 0.6):
            c.line(*f.p(hw * k, cy - up * 0.8), *f.p(hw * k * 0.7, cy - 0.04), stroke=colour, width=0.7, opacity=0.6)
        return
    upper = [left, (-hw * 0.45, cy - up), (0, cy - up + bow), (hw * 0.45, cy - up), right]
    line_ = [left, (-hw * 0.5, cy + (left_dy) * 0.2), (0, cy + bow * 0.3), (hw * 0.5, cy + corner * 0.2), right]
    lower = [right, (hw * 0.45, cy + low), (0, cy + low * 1.05), (-hw * 0.45, cy + low), left]
    if style == "yingtao":
        upper = [left, (-hw * 0.5, cy - up), (0, cy - up + bow), (hw * 0.5, cy - up), right]
    d = smooth(f.ps(upper)) + " " + smooth(f.ps(lower)).replace("M", "L", 1) + " Z"
    c.path(d, stroke=colour, width=width, fill=fill)
    c.path(smooth(f.ps(line_)), stroke=colour, width=width * 1.1)


# ---------------------------------------------------------------------------
def face(c, f, shape="oval", brow_style="liuye", eye_style="plain", nose_style="plain", mouth_style="plain",
         sex=None, hair="yuan", ears=True, red=(), fill=SKIN, outline_colour=BLUE, outline_width=1.8,
         ear_out=0.0, ear_size=1.0, ear_high=0.0, neck=True, crooked_nose=False, crooked_mouth=False,
         eye_kw=None):
    """A whole face seen from the front.  `red` names the parts drawn in red:
    any of outline, brows, eyes, nose, mouth, ears, hair."""
    col = lambda part: RED if part in red else BLUE
    if sex == "f":
        hair_back(c, f, sex, shape)
    if neck:
        nw = width_at(shape, 1.0) * 0.55
        c.path(smooth(f.ps([(nw, 1.2), (nw * 1.02, 1.6), (nw * 1.05, 1.85)])), stroke=BLUE, width=1.3)
        c.path(smooth(f.ps([(-nw, 1.2), (-nw * 1.02, 1.6), (-nw * 1.05, 1.85)])), stroke=BLUE, width=1.3)
    if ears:
        ears_front(c, f, shape, col("ears"), fill, out=ear_out, size=ear_size, high=ear_high,
                   width=2.2 if "ears" in red else 1.3)
    c.path(outline_path(f, shape), stroke=col("outline"), width=outline_width if "outline" not in red else 2.6,
           fill=fill)
    if sex == "m" and hair:
        # A woman's hair is drawn back from the forehead: the hair behind frames it.
        hairline(c, f, hair, shape=shape)
    brows(c, f, brow_style, col("brows"))
    eyes(c, f, eye_style, col("eyes"), **(eye_kw or {}))
    nose(c, f, nose_style, col("nose"), width=2.0 if "nose" in red else 1.3, crooked=crooked_nose)
    mouth(c, f, mouth_style, col("mouth"), width=1.8 if "mouth" in red else 1.2, crooked=crooked_mouth)


# ---------------------------------------------------------------------------
# The head in profile, facing left: forehead, nose and chin by style.
def profile_points(forehead="plain", nose_style="plain", chin="plain"):
    fh = {
        "plain": [(-0.55, -1.75), (-0.78, -1.4), (-0.87, -0.95), (-0.9, -0.58)],
        "tu":    [(-0.55, -1.75), (-0.88, -1.38), (-0.98, -0.95), (-0.9, -0.58)],
        "xie":   [(-0.3, -1.8), (-0.6, -1.42), (-0.8, -0.95), (-0.92, -0.58)],
        "kuan":  [(-0.62, -1.85), (-0.82, -1.45), (-0.9, -0.95), (-0.9, -0.58)],
    }[forehead]
    ns = {
        "plain":   [(-0.83, -0.4), (-0.95, -0.1), (-1.08, 0.2), (-1.14, 0.36), (-1.08, 0.46), (-0.92, 0.5)],
        "xuandan": [(-0.82, -0.4), (-0.95, -0.1), (-1.07, 0.18), (-1.16, 0.34), (-1.12, 0.47), (-0.92, 0.51)],
        "shizi":   [(-0.8, -0.38), (-0.86, -0.1), (-0.98, 0.2), (-1.1, 0.36), (-1.08, 0.5), (-0.9, 0.53)],
        "yinggou": [(-0.84, -0.42), (-1.0, -0.16), (-1.1, 0.12), (-1.17, 0.36), (-1.1, 0.5), (-0.98, 0.47), (-0.92, 0.5)],
        "suantou": [(-0.83, -0.4), (-0.93, -0.1), (-1.03, 0.16), (-1.15, 0.3), (-1.15, 0.46), (-0.92, 0.51)],
        "jietong": [(-0.83, -0.4), (-0.97, -0.12), (-1.1, 0.18), (-1.14, 0.3), (-1.12, 0.46), (-0.92, 0.5)],
        "jianfeng": [(-0.83, -0.4), (-0.96, -0.1), (-1.1, 0.22), (-1.19, 0.38), (-1.06, 0.45), (-0.92, 0.5)],
        "qijie":   [(-0.83, -0.4), (-0.98, -0.18), (-1.04, -0.06), (-1.03, 0.08), (-1.12, 0.3), (-1.08, 0.45), (-0.92, 0.5)],
        "chaotian": [(-0.83, -0.38), (-0.92, -0.1), (-1.02, 0.16), (-1.12, 0.28), (-1.12, 0.37), (-0.92, 0.5)],
    }[nose_style]
    mouth_ = [(-0.95, 0.66), (-0.97, 0.78), (-0.9, 0.86), (-0.95, 0.97), (-0.86, 1.1)]
    ch = {
        "plain": [(-0.88, 1.28), (-0.8, 1.48), (-0.55, 1.56), (-0.2, 1.52)],
        "fang":  [(-0.9, 1.25), (-0.9, 1.45), (-0.7, 1.56), (-0.2, 1.55)],
        "yuan":  [(-0.9, 1.28), (-0.82, 1.5), (-0.55, 1.58), (-0.2, 1.52)],
        "jian":  [(-0.87, 1.3), (-0.76, 1.52), (-0.5, 1.5), (-0.2, 1.45)],
        "shuang": [(-0.9, 1.28), (-0.8, 1.45), (-0.72, 1.5), (-0.74, 1.62), (-0.5, 1.72), (-0.2, 1.66)],
        "qiao":  [(-1.02, 1.24), (-1.04, 1.45), (-0.8, 1.58), (-0.2, 1.55)],
        "suo":   [(-0.74, 1.26), (-0.66, 1.42), (-0.45, 1.46), (-0.2, 1.5)],
    }[chin]
    back = [(-0.05, 1.65), (0.05, 2.1), (0.85, 2.1), (0.9, 1.3), (1.15, 0.4), (1.2, -0.6), (0.95, -1.5), (0.3, -1.95)]
    return fh, ns, mouth_, ch, back


def profile(c, f, forehead="plain", nose_style="plain", chin="plain", colour=BLUE, red_part=None, fill=SKIN):
    fh, ns, mo, ch, back = profile_points(forehead, nose_style, chin)
    pts_ = fh + ns + mo + ch + back
    c.path(smooth(f.ps([(0.3, -1.95)] + pts_ + [fh[0]]), tension=0.9), stroke="none", fill=fill)
    c.path(smooth(f.ps(pts_), closed=True, tension=0.9), stroke=colour, width=1.6, fill=fill)
    # Ear, eye and brow.
    c.path(smooth(f.ps([(0.2, -0.45), (0.4, -0.52), (0.5, -0.2), (0.42, 0.3), (0.28, 0.42), (0.2, 0.3)])),
           stroke=colour, width=1.2, fill=fill)
    c.path(smooth(f.ps([(-0.78, -0.22), (-0.68, -0.26), (-0.6, -0.2)])), stroke=colour, width=1.4)
    c.path(smooth(f.ps([(-0.86, -0.5), (-0.7, -0.55), (-0.52, -0.5)])), stroke=colour, width=2.4)
    c.path(smooth(f.ps([(-0.9, 0.86), (-0.8, 0.87)])), stroke=colour, width=1.1)
    # Hair cap.
    c.path(smooth(f.ps([fh[0], (-0.2, -1.55), (0.4, -1.45), (0.9, -1.05), (1.2, -0.6), (1.15, -1.35),
                        (0.95, -1.6), (0.3, -1.95)]), closed=True), stroke=HAIR, width=1.1, fill=HAIR_FILL)
    if red_part:
        part = {
            "forehead": fh + ns[:1],
            "nose": fh[-1:] + ns + mo[:1],
            "chin": mo[-1:] + ch,
        }[red_part]
        c.path(smooth(f.ps(part), tension=0.9), stroke=RED, width=3.0)


# ---------------------------------------------------------------------------
# The ear seen from the side, 1 unit high, attached to the head at x = 0 and
# reaching back to the right.  Styles after the five elements and two more.
EARS = {
    #         width  top   lobe  rim   flare (antihelix beyond the rim)
    "jin":   (0.50, 0.00, 0.13, 0.07, 0.0),
    "mu":    (0.46, 0.02, 0.07, 0.03, 0.09),
    "shui":  (0.58, -0.04, 0.22, 0.09, 0.0),
    "huo":   (0.50, 0.14, 0.07, 0.05, 0.04),
    "tu":    (0.62, 0.00, 0.24, 0.11, 0.0),
    "plain": (0.52, 0.00, 0.14, 0.07, 0.0),
    "fan":   (0.50, 0.02, 0.10, 0.04, 0.10),
}


def ear_side(c, f, style, colour=BLUE, fill=SKIN, width=1.6):
    wd, top, lobe, rim, flare = EARS[style]
    # The outer edge: from where the rim leaves the cheek, up, back, down
    # into the lobe and forward to where the lobe meets the cheek.
    outer = [(0.04, -0.3), (0.08, -0.44 - top * 0.5), (0.2, -0.52 - top), (wd * 0.75, -0.46 - top * 0.4),
             (wd, -0.24), (wd * 0.98, 0.02), (wd * 0.82, 0.22), (0.14 + lobe * 0.9, 0.34 + lobe * 0.5),
             (0.06 + lobe * 0.7, 0.46 + lobe * 0.45), (-0.02 + lobe * 0.1, 0.4 + lobe * 0.3), (0.0, 0.3)]
    if style == "huo":
        outer[1:4] = [(0.1, -0.48), (0.24, -0.72), (wd * 0.78, -0.48)]
    front = [(0.0, 0.3), (0.03, 0.14), (0.0, 0.04), (0.04, -0.08), (0.04, -0.3)]  # tragus and the notch
    c.path(smooth(f.ps(outer + front[1:]), closed=False) + " Z", stroke="none", fill=fill)
    c.path(smooth(f.ps(outer)), stroke=colour, width=width)
    c.path(smooth(f.ps(front)), stroke=colour, width=width * 0.8)
    # The rim (helix) runs inside the edge; its breadth shows the ear's substance.
    k = rim
    helix = [(0.07, -0.24), (0.12, -0.4 - top * 0.5 + k * 0.6), (0.22, -0.5 - top + k), (wd * 0.75 - k * 0.4, -0.44 - top * 0.4 + k),
             (wd - k, -0.22), (wd - k - 0.01, 0.02), (wd * 0.82 - k, 0.2), (0.18 + lobe * 0.5, 0.3 + lobe * 0.3)]
    if style == "huo":
        helix[1:4] = [(0.12, -0.42), (0.24, -0.64 + k), (wd * 0.78 - k * 0.4, -0.44 + k)]
    c.path(smooth(f.ps(helix)), stroke=colour, width=width * 0.75)
    # The antihelix, forked at its top; beyond the rim when the ear is "turned out".
    anti = [(0.14, 0.16), (0.28 + flare, 0.0), (0.33 + flare * 1.3, -0.2), (0.26 + flare * 0.8, -0.34)]
    c.path(smooth(f.ps(anti)), stroke=colour, width=width * 0.75)
    c.path(smooth(f.ps([(0.31 + flare * 1.2, -0.16), (0.2, -0.28), (0.12, -0.3)])), stroke=colour, width=width * 0.6)
    # The bowl in front of the antihelix.
    c.path(smooth(f.ps([(0.06, -0.04), (0.16, -0.1), (0.22, 0.02), (0.16, 0.14), (0.06, 0.16)])), stroke=colour,
           width=width * 0.6, opacity=0.7)
    # The lobe's fleshy pad.
    if lobe >= 0.15:
        c.path(smooth(f.ps([(0.06, 0.36), (0.12 + lobe * 0.4, 0.4 + lobe * 0.3), (0.1 + lobe * 0.6, 0.46 + lobe * 0.3)])),
               stroke=colour, width=width * 0.6, opacity=0.6)


# ---------------------------------------------------------------------------
# Chins from the front: the lower outline of an oval face changed below the
# mouth.
def chin_outline_points(style):
    base = [(0.0, -1.58), (0.56, -1.48), (0.82, -1.2), (0.92, -0.8), (0.94, -0.4), (0.93, 0.0), (0.88, 0.4)]
    low = {
        "fang":   [(0.84, 0.8), (0.78, 1.12), (0.62, 1.4), (0.38, 1.5), (0.0, 1.52)],
        "yuan":   [(0.82, 0.8), (0.72, 1.14), (0.5, 1.4), (0.25, 1.52), (0.0, 1.54)],
        "jian":   [(0.76, 0.8), (0.58, 1.1), (0.36, 1.34), (0.14, 1.5), (0.0, 1.56)],
        "shuang": [(0.84, 0.8), (0.76, 1.12), (0.55, 1.38), (0.28, 1.5), (0.0, 1.52)],
        "qiao":   [(0.82, 0.8), (0.72, 1.14), (0.52, 1.4), (0.3, 1.52), (0.0, 1.56)],
        "suo":    [(0.8, 0.8), (0.66, 1.1), (0.45, 1.32), (0.22, 1.42), (0.0, 1.44)],
        "wo":     [(0.82, 0.8), (0.72, 1.14), (0.5, 1.4), (0.25, 1.52), (0.0, 1.54)],
    }[style]
    right = base + low
    left = [(-x, y) for x, y in reversed(right[1:-1])]
    return right + left


def chin_face(c, f, style, red=True, features=True):
    pts_ = chin_outline_points(style)
    col = RED if red else BLUE
    for side in (1, -1):
        g = f if side == 1 else f.mirror()
        c.path(smooth(g.ps([(0.5, 1.3), (0.52, 1.6), (0.54, 1.85)])), stroke=BLUE, width=1.3)
    ears_front(c, f, "oval")
    c.path(smooth(f.ps(pts_), closed=True), stroke=BLUE, width=1.6, fill=SKIN)
    lower = [p for p in pts_ if p[1] >= 0.75]
    lower.sort(key=lambda p: p[0])
    c.path(smooth(f.ps(lower)), stroke=col, width=2.6)
    if style == "shuang":
        c.path(smooth(f.ps([(-0.4, 1.5), (-0.2, 1.68), (0.2, 1.68), (0.4, 1.5)])), stroke=col, width=2.0)
    if style == "wo":
        c.path(smooth(f.ps([(0, 1.28), (0.015, 1.37), (0, 1.46)])), stroke=col, width=2.0)
    if features:
        brows(c, f, "liuye", BLUE)
        eyes(c, f, "plain", BLUE)
        nose(c, f, "plain", BLUE)
        mouth(c, f, "plain", BLUE)


# ---------------------------------------------------------------------------
# The twelve palaces of the face: where each lies, in face units, and the
# region drawn for it.
PALACES = {
    "命宫": (0.0, -0.5),
    "财帛宫": (0.0, 0.4),
    "兄弟宫": (0.4, -0.55),
    "田宅宫": (0.38, -0.35),
    "子女宫": (0.38, -0.06),
    "奴仆宫": (0.55, 1.15),
    "夫妻宫": (0.74, -0.22),
    "疾厄宫": (0.0, -0.25),
    "迁移宫": (0.74, -1.05),
    "官禄宫": (0.0, -1.0),
    "福德宫": (0.62, -0.78),
    "父母宫": (0.25, -1.22),
}


def palace_region(c, f, name, colour=RED, fill=PALE_RED, opacity=0.8):
    """The palace's area, shaded, on both sides where it is paired."""
    x, y = PALACES[name]
    shapes = {
        "命宫": (0.1, 0.08), "财帛宫": (0.13, 0.11), "兄弟宫": (0.28, 0.07), "田宅宫": (0.2, 0.06),
        "子女宫": (0.2, 0.07), "奴仆宫": (0.2, 0.14), "夫妻宫": (0.1, 0.1), "疾厄宫": (0.08, 0.1),
        "迁移宫": (0.14, 0.2), "官禄宫": (0.16, 0.14), "福德宫": (0.14, 0.13), "父母宫": (0.15, 0.1),
    }
    rx, ry = shapes[name]
    for sx in ((1, -1) if x > 0 else (1,)):
        c.ellipse(*f.p(sx * x, y), rx * f.u, ry * f.u, stroke=colour, width=1.2, fill=fill, opacity=opacity,
                  dash="4,2")
