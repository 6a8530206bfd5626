"""A face seen from the front, a standing figure (front or back) and a foot
sole, for the mole pictures.

Face positions are in face units: x from the middle of the face (negative to
the viewer's left), y from the line of the eyes (negative upwards); the
hairline lies at y = -82, the chin at y = 108.  Face.at() turns them into
picture pixels.
"""
import re

from svgkit import BLUE, FAINT, SKIN, fmt

HAIR = "#3E4F66"
LIPS = "#E3A39A"

# Mole positions named as the face-reading manuals name them; a pair is
# given for the viewer's right side (the person's left).
SPOTS = {
    "天中": (0, -76), "天庭": (0, -66), "司空": (0, -56), "中正": (0, -45),
    "印堂": (0, -22), "山根": (0, -7), "年上": (0, 7), "寿上": (0, 19), "准头": (0, 34),
    "人中": (0, 49), "唇上": (14, 57), "承浆": (0, 80), "地阁": (0, 97),
    "日角": (30, -66), "月角": (-30, -66), "驿马": (62, -56), "边城": (-62, -56),
    "眉头": (17, -27), "眉中": (38, -30), "眉尾": (60, -26), "眉上": (40, -42),
    "上眼皮": (37, -14), "奸门": (66, -6), "泪堂": (37, 8), "颧骨": (52, 24),
    "面颊": (50, 50), "鼻翼": (16, 33), "嘴角": (30, 64), "下巴侧": (26, 92),
    "耳垂": (86, 34), "耳轮": (93, -2), "耳内": (86, 10), "耳前": (74, 4),
}


def mirror_x(p):
    return (-p[0], p[1])


class Face:
    def __init__(self, cx, cy, s=1.0, female=False, bangs=False):
        self.cx, self.cy, self.s = cx, cy, s
        self.female, self.bangs = female, bangs

    def at(self, x, y):
        return (self.cx + self.s * x, self.cy + self.s * y)

    def spot(self, name, left=False):
        x, y = SPOTS[name]
        return self.at(-x if left else x, y)

    def path(self, d):
        """A path given in face units."""
        def conv(m):
            x, y = self.at(float(m.group(1)), float(m.group(2)))
            return "%s,%s" % (fmt(round(x, 1)), fmt(round(y, 1)))
        return re.sub(r"(-?[0-9.]+),(-?[0-9.]+)", conv, d)

    def mirrored(self, d):
        return re.sub(r"(-?[0-9.]+),", lambda m: "%s," % fmt(-float(m.group(1))), d)

    def both(self, d):
        return self.path(d) + " " + self.path(self.mirrored(d))

    def draw(self, cv, neck=True):
        s = self.s
        if self.female:
            side = "M-80,-40 C-100,0 -102,70 -92,124 L-62,124 C-70,70 -80,20 -78,-30 Z"
            cv.path(self.both(side), stroke=BLUE, width=1.5 * s, fill=HAIR)
        if neck:
            cv.path(self.path("M-30,92 L-32,126 L32,126 L30,92 Z"), stroke=BLUE, width=2 * s,
                    fill=SKIN)
            cv.path(self.path("M-32,126 C-10,132 10,132 32,126"), stroke=FAINT, width=1.2 * s)
        ear = "M-76,-16 C-96,-26 -100,22 -86,38 C-81,44 -76,40 -74,30"
        cv.path(self.both(ear + " Z"), stroke=BLUE, width=2 * s, fill=SKIN)
        cv.path(self.both("M-80,-6 C-90,-6 -90,16 -82,22"), stroke=FAINT, width=1.2 * s)
        face = ("M0,-112 C46,-112 78,-82 78,-30 C78,20 66,62 44,88 C30,102 14,108 0,108 "
                "C-14,108 -30,102 -44,88 C-66,62 -78,20 -78,-30 C-78,-82 -46,-112 0,-112 Z")
        cv.path(self.path(face), stroke=BLUE, width=2.2 * s, fill=SKIN)
        cap = ("M-82,-34 C-86,-100 -50,-128 0,-128 C50,-128 86,-100 82,-34 "
               "C78,-60 66,-76 40,-80 C20,-84 -20,-84 -40,-80 C-66,-76 -78,-60 -82,-34 Z")
        if self.bangs:
            cap = ("M-82,-34 C-86,-100 -50,-128 0,-128 C50,-128 86,-100 82,-34 "
                   "C76,-48 70,-52 60,-50 C40,-54 20,-50 0,-52 C-20,-50 -40,-54 -60,-50 "
                   "C-70,-52 -76,-48 -82,-34 Z")
        cv.path(self.path(cap), stroke=BLUE, width=1.5 * s, fill=HAIR)
        brow_w = 3.2 if self.female else 4.5
        cv.path(self.both("M-62,-24 C-50,-33 -30,-34 -14,-27"), stroke=HAIR, width=brow_w * s)
        eye = "M-56,-6 C-46,-14 -28,-14 -18,-6 C-28,0 -46,0 -56,-6 Z"
        cv.path(self.both(eye), stroke=BLUE, width=1.6 * s, fill="#FFFFFF")
        for x in (-37, 37):
            px, py = self.at(x, -6)
            cv.circle(px, py, 4 * s, fill=BLUE)
        cv.path(self.both("M-6,-12 C-8,8 -12,22 -14,30"), stroke=FAINT, width=1.2 * s)
        cv.path(self.path("M-16,32 C-20,40 -8,44 -4,40 C-2,42 2,42 4,40 C8,44 20,40 16,32"),
                stroke=BLUE, width=1.6 * s)
        lips = "M-26,62 C-14,55 -4,56 0,58 C4,56 14,55 26,62 C12,74 -12,74 -26,62 Z"
        cv.path(self.path(lips), stroke=BLUE, width=1.4 * s,
                fill=LIPS if self.female else "#EBC3B5")
        cv.path(self.path("M-26,62 C-10,64 10,64 26,62"), stroke=BLUE, width=1.2 * s)


class Figure:
    """A standing figure, about 290 figure units tall, origin at the navel."""

    HALF = [(-8, -98), (-9, -90), (-30, -86), (-50, -80), (-58, -66), (-62, -36), (-66, -4),
            (-70, 30), (-58, 32), (-54, 0), (-50, -30), (-46, -50), (-40, -24), (-36, -2),
            (-38, 20), (-42, 40), (-40, 72), (-36, 140), (-40, 152), (-14, 152), (-12, 140),
            (-6, 64), (0, 58)]

    def __init__(self, cx, cy, s=1.0, back=False, female=False):
        self.cx, self.cy, self.s, self.back, self.female = cx, cy, s, back, female

    def at(self, x, y):
        return (self.cx + self.s * x, self.cy + self.s * y)

    def draw(self, cv):
        s = self.s
        pts = self.HALF + [(-x, y) for x, y in reversed(self.HALF[:-1])]
        d = "M" + " L".join("%s,%s" % tuple(fmt(round(v, 1)) for v in self.at(x, y))
                            for x, y in pts) + " Z"
        hx, hy = self.at(0, -118)
        if self.female:
            cv.path("M%s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(round(v, 1)) for v in (
                hx - 24 * s, hy - 4 * s, hx - 34 * s, hy + 40 * s, hx + 34 * s, hy + 40 * s,
                hx + 24 * s, hy - 4 * s)), stroke=BLUE, width=1.5 * s, fill="#3E4F66")
        cv.path(d, stroke=BLUE, width=2 * s, fill=SKIN, linejoin="round")
        cv.circle(hx, hy, 22 * s, fill="#3E4F66" if self.back else SKIN, stroke=BLUE,
                  width=2 * s)
        if self.back:
            x1, y1 = self.at(0, -80)
            x2, y2 = self.at(0, 30)
            cv.line(x1, y1, x2, y2, stroke=FAINT, width=1.2)
            for sx in (-1, 1):
                a = self.at(sx * 10, -70)
                b = self.at(sx * 30, -60)
                c = self.at(sx * 22, -40)
                cv.path("M%s,%s Q%s,%s %s,%s" % tuple(fmt(round(v, 1)) for v in a + b + c),
                        stroke=FAINT, width=1.2)
        else:
            cv.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
                fmt(round(v, 1)) for v in (
                    hx - 22 * s, hy - 3 * s, hx - 22 * s, hy - 30 * s, hx + 22 * s, hy - 30 * s,
                    hx + 22 * s, hy - 3 * s, hx + 12 * s, hy - 14 * s, hx - 12 * s, hy - 14 * s,
                    hx - 22 * s, hy - 3 * s)), stroke="none", fill="#3E4F66")
            nx, ny = self.at(0, 0)
            cv.circle(nx, ny, 2.5 * s, fill="none", stroke=BLUE, width=1.2)


def foot(cv, cx, cy, s=1.0):
    """A left foot sole, toes up."""
    def p(x, y):
        return "%s,%s" % (fmt(round(cx + s * x, 1)), fmt(round(cy + s * y, 1)))
    d = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(0, -58), p(24, -58), p(32, -30), p(27, 0), p(22, 30), p(24, 50), p(14, 62),
        p(6, 70), p(-10, 70), p(-14, 60), p(-20, 40), p(-16, 20), p(-20, -10),
        p(-24, -40), p(-18, -58), p(0, -58)))
    cv.path(d, stroke=BLUE, width=2 * s, fill=SKIN)
    for x, y, r in ((-12, -70, 9), (4, -74, 7), (16, -70, 6), (25, -63, 5), (31, -54, 4.5)):
        cv.circle(cx + s * x, cy + s * y, r * s, fill=SKIN, stroke=BLUE, width=1.6 * s)
