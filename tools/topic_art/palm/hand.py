"""A left hand seen from the palm side (thumb to the viewer's right), drawn
from a few measures so that the same code gives every palm shape.

Positions on the palm are given in palm units: x from 0 (the outer edge
under the little finger) to 150 (the thumb side), y from 0 (the finger
roots) to 150 (the wrist).  Hand.at() turns them into picture pixels.
"""
import math

from svgkit import BLUE, FAINT, GOLD, RED, SKIN, fmt

# Fingers from the outer edge: root in palm units, width, length, lean (deg).
FINGERS = {
    "小指": ((19, 16), 26, 66, -9),
    "无名指": ((53, 6), 30, 88, -3),
    "中指": ((90, 2), 32, 98, 0),
    "食指": ((127, 7), 30, 86, 4),
}
THUMB = ((148, 98), 40, 100, 36)

# The principal lines and the mounts, in palm units.
LINES = {
    "生命线": "M150,40 C106,56 96,118 116,150",
    "智慧线": "M150,43 C112,54 62,72 6,104",
    "感情线": "M-3,46 C40,44 84,44 110,12",
    "事业线": "M80,148 C80,110 86,60 88,12",
    "太阳线": "M50,116 C51,84 53,44 54,14",
    "健康线": "M110,140 C84,112 48,76 22,40",
    "婚姻线": "M-4,27 L22,26 M-4,34 L15,34",
}
MOUNTS = {
    "木星丘": (127, 24), "土星丘": (90, 20), "太阳丘": (54, 22), "水星丘": (19, 28),
    "第一火星丘": (135, 78), "第二火星丘": (14, 74), "火星平原": (80, 84),
    "月丘": (24, 122), "金星丘": (136, 118), "地丘": (76, 140),
}


def _profile(t, hw, taper, tip, knotty, tip_len):
    """Half width of a finger at t (0 root, 1 tip)."""
    h = hw * (1 - taper * max(t, 0))
    if knotty:
        for tj in (0.42, 0.70):
            h += hw * 0.14 * math.exp(-((t - tj) / 0.05) ** 2)
    if tip == "spatulate":
        s = min(max((t - 0.6) / 0.3, 0), 1)
        h *= 1 + 0.16 * s * s * (3 - 2 * s)
    t0 = 1 - tip_len
    if t > t0:
        p = {"round": 2.0, "square": 4.0, "pointed": 1.35, "spatulate": 3.5}[tip]
        u = min((t - t0) / tip_len, 1.0)
        h *= max(1 - u ** p, 0) ** (1 / p)
    return h


class Hand:
    def __init__(self, ox, oy, s=1.0, W=150, H=150, flen=1.0, fwid=1.0, tip="round",
                 knotty=False, taper=0.12, bulge=1.0, lengths=None):
        self.ox, self.oy, self.s = ox, oy, s
        self.W, self.H = W, H
        self.flen, self.fwid, self.tip_style, self.knotty = flen, fwid, tip, knotty
        self.taper, self.bulge = taper, bulge
        self.lengths = lengths or {}

    # -- geometry -----------------------------------------------------------

    def at(self, x, y):
        """Palm units to picture pixels."""
        return (self.ox + self.s * x * self.W / 150.0, self.oy + self.s * y * self.H / 150.0)

    def _finger(self, name):
        if name == "拇指":
            (rx, ry), w, L, ang = THUMB
            L *= self.H / 150.0
        else:
            (rx, ry), w, L, ang = FINGERS[name]
        L = L * self.flen * self.lengths.get(name, 1.0) * self.s
        w = w * self.fwid * self.s * self.W / 150.0
        return self.at(rx, ry), w, L, ang

    def _finger_point(self, name, t, side):
        """A point on the finger: t along it (0 root, 1 tip), side -1..1 across."""
        (bx, by), w, L, ang = self._finger(name)
        tip = "round" if name == "拇指" and self.tip_style != "pointed" else self.tip_style
        tip_len = 0.22 if name != "拇指" else 0.3
        hw = _profile(t, w / 2, self.taper, tip, self.knotty, tip_len)
        lx, ly = side * hw, -t * L
        a = math.radians(ang)
        return (bx + lx * math.cos(a) - ly * math.sin(a), by + lx * math.sin(a) + ly * math.cos(a))

    def finger_outline(self, name, t_from=-0.18, t_to=1.0, steps=48):
        ts = [t_from + (t_to - t_from) * i / steps for i in range(steps + 1)]
        left = [self._finger_point(name, t, -1) for t in ts]
        right = [self._finger_point(name, t, 1) for t in reversed(ts)]
        pts = left + right
        return "M" + " L".join("%s,%s" % (fmt(round(x, 1)), fmt(round(y, 1)))
                               for x, y in pts) + " Z"

    def finger_axis(self, name, t):
        return self._finger_point(name, t, 0)

    def tip(self, name):
        return self._finger_point(name, 1.0, 0)

    def palm_outline(self):
        b = self.bulge
        pts = [
            ("M", [(4, 12)]),
            ("C", [(40, 2), (110, 0), (146, 6)]),
            ("C", [(152, 30), (154, 50), (156, 70)]),
            ("C", [(156 + 16 * b, 95), (156 + 14 * b, 135), (140, 150)]),
            ("L", [(14, 150)]),
            ("C", [(4 - 2 * b, 130), (-6 - 6 * b, 95), (-5 - 3 * b, 60)]),
            ("C", [(-4, 40), (0, 25), (4, 12)]),
        ]
        return self._path(pts) + " Z"

    def _path(self, cmds):
        out = []
        for c, pts in cmds:
            out.append(c + " ".join("%s,%s" % tuple(fmt(round(v, 1)) for v in self.at(x, y))
                                    for x, y in pts))
        return " ".join(out)

    def palm_path(self, d):
        """A path given in palm units (absolute M, L, C, Q commands only)."""
        toks = d.replace(",", " ").replace("M", " M ").replace("L", " L ").replace(
            "C", " C ").replace("Q", " Q ").split()
        out, i = [], 0
        while i < len(toks):
            c = toks[i]
            i += 1
            nums = []
            while i < len(toks) and toks[i] not in "MLCQ":
                nums.append(float(toks[i]))
                i += 1
            pts = [self.at(nums[k], nums[k + 1]) for k in range(0, len(nums), 2)]
            out.append(c + " ".join("%s,%s" % (fmt(round(x, 1)), fmt(round(y, 1))) for x, y in pts))
        return " ".join(out)

    # -- drawing ------------------------------------------------------------

    def draw(self, cv, lines=("生命线", "智慧线", "感情线"), creases=True, fill=SKIN,
             wrist=True):
        names = ["小指", "无名指", "中指", "食指", "拇指"]
        shapes = [self.palm_outline()] + [self.finger_outline(n) for n in names]
        if wrist:
            x0, y0 = self.at(14, 140)
            x1, y1 = self.at(138, 140)
            _, y2 = self.at(0, 172)
            corners = (x0, y0, x1, y1, x1 - 12 * self.s, y2, x0 + 10 * self.s, y2)
            shapes.append("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(
                fmt(round(v, 1)) for v in corners))
        sw = max(1.6, 2.0 * self.s)
        for d in shapes:
            cv.path(d, stroke=BLUE, width=2 * sw, fill=BLUE)
        for d in shapes:
            cv.path(d, stroke="none", fill=fill)
        if wrist:
            cv.path(self.palm_path("M22,156 C60,160 100,160 132,156"), stroke=FAINT,
                    width=1.2 * self.s)
        if creases:
            for n in names:
                joints = (0.5,) if n == "拇指" else (0.40, 0.70)
                for t in (0.0,) + joints:
                    self.crease(cv, n, t)
        for n in lines:
            self.line(cv, n, FAINT, 1.6)

    def crease(self, cv, name, t, color=FAINT, width=1.1):
        a = self._finger_point(name, t, -0.75)
        b = self._finger_point(name, t + 0.015, 0)
        c = self._finger_point(name, t, 0.75)
        cv.path("M%s,%s Q%s,%s %s,%s" % tuple(fmt(round(v, 1)) for v in a + b + c),
                stroke=color, width=width * self.s)

    def line(self, cv, name, color=RED, width=3.2, dash=None):
        cv.path(self.palm_path(LINES[name]), stroke=color, width=width * max(self.s, 0.6),
                dash=dash)

    def mount(self, cv, name, color=GOLD, rx=20, ry=15, opacity=0.45):
        x, y = self.at(*MOUNTS[name])
        cv.ellipse(x, y, rx * self.s, ry * self.s, fill=color, fill_opacity=opacity,
                   stroke=color, width=1.2, dash="4,3")
        return (x, y)

    def highlight_finger(self, cv, name, color, t_from=0.0, t_to=1.0, opacity=0.55):
        cv.path(self.finger_outline(name, t_from, t_to), stroke="none", fill=color,
                fill_opacity=opacity)


def mirrored(cv, axis_x, inner):
    """Draws inner mirrored about the vertical line x = axis_x (a right hand
    from the left-hand drawing)."""
    cv.group("translate(%s,0) scale(-1,1)" % fmt(2 * axis_x), inner)


def _bbox(hand):
    import re
    xs, ys = [], []
    shapes = [hand.palm_outline()] + [hand.finger_outline(n) for n in
                                      ("小指", "无名指", "中指", "食指", "拇指")]
    for d in shapes:
        nums = [float(v) for v in re.findall(r"-?[0-9.]+", d)]
        xs += nums[0::2]
        ys += nums[1::2]
    ys.append(hand.at(0, 172)[1])
    return min(xs), min(ys), max(xs), max(ys)


def fit(x, y, w, h, max_scale=1.0, **kw):
    """A hand of the given measures, as large as fits the box (x, y, w, h)
    up to max_scale, centred in it."""
    probe = Hand(0, 0, 1.0, **kw)
    x0, y0, x1, y1 = _bbox(probe)
    s = min(w / (x1 - x0), h / (y1 - y0), max_scale)
    return Hand(x + (w - (x1 - x0) * s) / 2 - x0 * s, y + (h - (y1 - y0) * s) / 2 - y0 * s, s, **kw)
