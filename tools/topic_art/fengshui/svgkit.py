"""Drawing pieces for the picture topics: a 652 x 301 canvas, labels whose
boxes are checked for overlap and for the canvas edge, and simple vector
furniture, rooms and objects in the window's palette.

Only what Qt SVG draws is used: basic shapes, paths, plain text with
text-anchor, transforms, opacity.  No markers, filters, masks or CSS.
"""

import math
from xml.sax.saxutils import escape

W, H = 652, 301
BLUE = "#003C74"
RED = "#C0392B"
GOLD = "#D4A017"
PAPER = "#F5F0E1"
PALE = "#E8F0F8"
WHITE = "#FFFDF7"
GREEN = "#4F7F3A"
LEAF = "#7FA65A"
WOOD = "#9A6B3F"
GREY = "#8C8C8C"
PINK = "#F2C4C0"
WATER = "#BFD8EE"
FONT = "AR PL UMing CN, SimSun, serif"


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{_fmt(v)}"')
    return " ".join(out)


def text_width(text, size):
    w = 0.0
    for ch in text:
        w += size if ord(ch) > 0x2E7F else size * 0.55
    return w


class Canvas:
    def __init__(self, title, bg=PAPER):
        self.items = []
        self.boxes = []  # (x0, y0, x1, y1, text)
        self.add(f'<rect {attrs(x=0, y=0, width=W, height=H, fill=bg)}/>')
        self.title = title
        if title:
            self.label(18, 30, title, 18, color=BLUE, bold=True)
            tw = text_width(title, 18)
            self.line(18, 38, 18 + tw, 38, GOLD, 2)

    # -- raw output -------------------------------------------------------
    def add(self, s):
        self.items.append(s)

    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n')
        frame = f'<rect {attrs(x=1, y=1, width=W - 2, height=H - 2, fill="none", stroke=BLUE, stroke_width=2)}/>'
        return head + "\n".join(self.items + [frame]) + "\n</svg>\n"

    # -- labels -----------------------------------------------------------
    def label(self, x, y, text, size=15, color=BLUE, anchor="start", bold=False, check=True):
        assert 14 <= size <= 18, (text, size)
        w = text_width(text, size)
        x0 = {"start": x, "middle": x - w / 2, "end": x - w}[anchor]
        if check:
            self.boxes.append((x0, y - 0.88 * size, x0 + w, y + 0.14 * size, text))
        self.add(f'<text {attrs(x=x, y=y, font_family=FONT, font_size=size, fill=color, text_anchor=anchor, font_weight="bold" if bold else None)}>{escape(text)}</text>')
        return (x0, x0 + w)

    def vlabel(self, x, y, text, size=16, color=BLUE):
        """A column of characters, top to bottom, centred on x."""
        for i, ch in enumerate(text):
            self.label(x, y + i * (size + 2), ch, size, color, "middle")

    def problems(self):
        out = []
        for b in self.boxes:
            if b[0] < 4 or b[2] > W - 4 or b[1] < 4 or b[3] > H - 4:
                out.append(f"off the edge: {b[4]}")
        for i, a in enumerate(self.boxes):
            for b in self.boxes[i + 1:]:
                if a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5:
                    out.append(f"overlap: {a[4]} / {b[4]}")
        return out

    # -- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, fill="none", stroke=BLUE, sw=2, rx=None, opacity=None, dash=None):
        self.add(f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity, stroke_dasharray=dash)}/>')

    def circle(self, cx, cy, r, fill="none", stroke=BLUE, sw=2, opacity=None):
        self.add(f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=BLUE, sw=2, opacity=None):
        self.add(f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity)}/>')

    def line(self, x1, y1, x2, y2, stroke=BLUE, sw=2, dash=None, cap=None):
        self.add(f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_dasharray=dash, stroke_linecap=cap)}/>')

    def poly(self, pts, fill="none", stroke=BLUE, sw=2, closed=True, opacity=None, dash=None):
        p = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.add(f'<{tag} {attrs(points=p, fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity, stroke_dasharray=dash, stroke_linejoin="round")}/>')

    def path(self, d, fill="none", stroke=BLUE, sw=2, opacity=None, dash=None, cap="round"):
        self.add(f'<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw if stroke != "none" else None, opacity=opacity, stroke_dasharray=dash, stroke_linecap=cap, stroke_linejoin="round")}/>')

    def group(self, transform):
        self.add(f'<g transform="{transform}">')

    def end(self):
        self.add('</g>')

    # -- signs ------------------------------------------------------------
    def arrow(self, x1, y1, x2, y2, color=RED, sw=2.5, dash=None, head=10):
        a = math.atan2(y2 - y1, x2 - x1)
        bx, by = x2 - head * math.cos(a), y2 - head * math.sin(a)
        self.line(x1, y1, bx, by, color, sw, dash)
        self._head(x2, y2, a, color, head)

    def curve_arrow(self, pts, color=RED, sw=2.5, dash=None, head=10):
        """A smooth arrow through the points (quadratic midpoints)."""
        d = f"M{_fmt(float(pts[0][0]))},{_fmt(float(pts[0][1]))}"
        for i in range(1, len(pts) - 1):
            mx = (pts[i][0] + pts[i + 1][0]) / 2
            my = (pts[i][1] + pts[i + 1][1]) / 2
            if i == len(pts) - 2:
                mx, my = pts[i + 1]
            d += f" Q{_fmt(float(pts[i][0]))},{_fmt(float(pts[i][1]))} {_fmt(float(mx))},{_fmt(float(my))}"
        if len(pts) == 2:
            d += f" L{_fmt(float(pts[1][0]))},{_fmt(float(pts[1][1]))}"
        self.path(d, stroke=color, sw=sw, dash=dash)
        (ax, ay), (bx, by) = pts[-2], pts[-1]
        self._head(bx, by, math.atan2(by - ay, bx - ax), color, head)

    def _head(self, x, y, a, color, head):
        p1 = (x - head * math.cos(a - 0.45), y - head * math.sin(a - 0.45))
        p2 = (x - head * math.cos(a + 0.45), y - head * math.sin(a + 0.45))
        self.poly([(x, y), p1, p2], fill=color, stroke=color, sw=1)

    def seal(self, x, y, ch, good=True, size=30):
        """A square seal: 宜 in red, 忌 in dark blue."""
        c = RED if good else BLUE
        self.rect(x, y, size, size, fill=c, stroke=c, sw=1, rx=3)
        self.rect(x + 3, y + 3, size - 6, size - 6, fill="none", stroke=WHITE, sw=1)
        self.label(x + size / 2, y + size / 2 + 6, ch, 17, WHITE, "middle", bold=True)

    def cross(self, cx, cy, r=14, color=RED, sw=4):
        self.line(cx - r, cy - r, cx + r, cy + r, color, sw, cap="round")
        self.line(cx - r, cy + r, cx + r, cy - r, color, sw, cap="round")

    def tick(self, cx, cy, r=14, color=RED, sw=4):
        self.poly([(cx - r, cy), (cx - r / 3, cy + r * 0.7), (cx + r, cy - r * 0.8)], closed=False, stroke=color, sw=sw)

    def callout(self, x, y, tx, ty, text, size=15, color=BLUE, anchor="start"):
        """A thin leader line from a point of the drawing to its label."""
        self.line(x, y, tx, ty, color, 1, dash="3,2")
        self.circle(x, y, 2.5, fill=color, stroke="none")
        dy = 5
        lx = tx + (4 if anchor == "start" else -4 if anchor == "end" else 0)
        self.label(lx, ty + dy, text, size, color, anchor)

    def caption(self, cx, y, text, size=16, color=BLUE, bold=False):
        self.label(cx, y, text, size, color, "middle", bold)

    def panel(self, x, y, w, h, fill=WHITE):
        self.rect(x, y, w, h, fill=fill, stroke=BLUE, sw=1, rx=6)


def write(canvas, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(canvas.svg())
