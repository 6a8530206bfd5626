"""A small SVG canvas for the pictures of the picture topics.

Every picture is 652 x 301 (the picture area of the topic window), drawn in
the window's palette and labelled in Chinese in the Song face.  The canvas
keeps the box of every text it writes and refuses, when the picture is
finished, a text that leaves the picture or overlaps another: a label that
collides shows up as a failed run of the generator, not as a smudge on the
screen.

Only what the program's renderer reads is written: paths, basic shapes,
text, groups with transforms, linear gradients and opacities (no CSS, no
filters, no clip paths, no markers).
"""
import math

W, H = 652, 301

# The palette of the topic window.
BLUE = "#003c74"       # lines, frames and plain labels
DEEP = "#002a52"       # headings on pale ground
RED = "#a8201a"        # what the page is about
ROSE = "#c8483a"       # secondary highlight
GOLD = "#d6aa54"       # accents, watermarks
PALE_GOLD = "#f3e3bd"
PAPER = "#fbf7ec"
PAPER_DARK = "#efe5cd"
SKIN = "#fcefdc"
SKIN_SHADE = "#f2dcc0"
PALE_BLUE = "#e4edf6"
PALE_RED = "#f8e1dc"
GREY = "#8a8f98"

FONT = "AR PL UMing CN, SimSun, serif"


def fmt(v):
    """A number as short as it can be written."""
    if isinstance(v, str):
        return v
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text_width(text, size):
    """Width of a text in the Song face: a Chinese character is one em, other
    characters about half."""
    return sum(size if ord(ch) > 0x2e7f else size * 0.55 for ch in text)


def smooth(points, closed=False, tension=1.0):
    """A path through the points, smoothed as a Catmull-Rom spline."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(pts([p]) for p in points)
    d = [f"M{pts([points[0]])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{pts([c1, c2, p2])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def sample_smooth(points, per_segment=8):
    """Points along the open curve that smooth(points) draws."""
    n = len(points)
    if n < 3:
        return list(points)
    out = [points[0]]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[0]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(1, per_segment + 1):
            t = k / per_segment
            a, b, cc, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
            out.append((a * p1[0] + b * c1[0] + cc * c2[0] + d * p2[0], a * p1[1] + b * c1[1] + cc * c2[1] + d * p2[1]))
    return out


def interpolate_y(curve, x):
    """The height of a curve (points sorted by x) at x, or None beyond it."""
    for (x1, y1), (x2, y2) in zip(curve, curve[1:]):
        if min(x1, x2) <= x <= max(x1, x2):
            return y1 if x1 == x2 else y1 + (y2 - y1) * (x - x1) / (x2 - x1)
    return None


class LayoutError(Exception):
    pass


class Canvas:
    def __init__(self, name):
        self.name = name
        self.defs = []
        self.items = []
        self.boxes = []  # (x0, y0, x1, y1, text) of every checked text

    # -- shapes ---------------------------------------------------------
    def add(self, element):
        self.items.append(element)

    @staticmethod
    def _paint(stroke, width, fill, dash=None, opacity=None, cap="round", join="round", fill_opacity=None):
        a = [f'fill="{fill}"', f'stroke="{stroke}"']
        if stroke != "none":
            a.append(f'stroke-width="{fmt(width)}"')
            a.append(f'stroke-linecap="{cap}" stroke-linejoin="{join}"')
        if dash:
            a.append(f'stroke-dasharray="{dash}"')
        if opacity is not None:
            a.append(f'opacity="{fmt(opacity)}"')
        if fill_opacity is not None:
            a.append(f'fill-opacity="{fmt(fill_opacity)}"')
        return " ".join(a)

    def path(self, d, stroke=BLUE, width=1.5, fill="none", **kw):
        self.add(f'<path d="{d}" {self._paint(stroke, width, fill, **kw)}/>')

    def line(self, x1, y1, x2, y2, stroke=BLUE, width=1.2, **kw):
        self.path(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", stroke, width, **kw)

    def polyline(self, points, stroke=BLUE, width=1.5, fill="none", **kw):
        self.path("M" + " L".join(pts([p]) for p in points), stroke, width, fill, **kw)

    def polygon(self, points, stroke=BLUE, width=1.5, fill="none", **kw):
        self.path("M" + " L".join(pts([p]) for p in points) + " Z", stroke, width, fill, **kw)

    def circle(self, cx, cy, r, stroke=BLUE, width=1.2, fill="none", **kw):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {self._paint(stroke, width, fill, **kw)}/>')

    def ellipse(self, cx, cy, rx, ry, stroke=BLUE, width=1.2, fill="none", **kw):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
                 f'{self._paint(stroke, width, fill, **kw)}/>')

    def rect(self, x, y, w, h, stroke=BLUE, width=1.2, fill="none", r=0, **kw):
        rr = f' rx="{fmt(r)}" ry="{fmt(r)}"' if r else ""
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{rr} '
                 f'{self._paint(stroke, width, fill, join="miter", **kw)}/>')

    def group(self, transform, build):
        """Draws what `build(canvas)` draws under a transform.  Texts written
        inside are not checked for overlaps (their boxes are transformed)."""
        inner = Canvas(self.name)
        build(inner)
        self.defs.extend(inner.defs)
        self.add(f'<g transform="{transform}">' + "".join(inner.items) + "</g>")

    def gradient(self, ident, top, bottom, horizontal=False):
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        self.defs.append(f'<linearGradient id="{ident}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                         "</linearGradient>")
        return f"url(#{ident})"

    # -- text -----------------------------------------------------------
    def text(self, x, y, s, size=13, fill=BLUE, anchor="start", bold=False, check=True, opacity=None):
        """Writes `s` with its baseline at y.  A checked text must stay inside
        the picture and clear of every other checked text."""
        w = text_width(s, size)
        x0 = {"start": x, "middle": x - w / 2, "end": x - w}[anchor]
        box = (x0, y - size * 0.9, x0 + w, y + size * 0.15, s)
        if check:
            self.boxes.append(box)
        weight = ' font-weight="bold"' if bold else ""
        op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        self.add(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{fmt(size)}" '
                 f'fill="{fill}" text-anchor="{anchor}"{weight}{op}>{esc(s)}</text>')
        return box

    def vtext(self, x, y, s, size=14, fill=BLUE, gap=1.15, **kw):
        """A column of characters, centred on x, the first one's baseline at y."""
        for i, ch in enumerate(s):
            self.text(x, y + i * size * gap, ch, size, fill, "middle", **kw)

    def label(self, at, pos, s, size=12.5, fill=BLUE, lead=BLUE, dot=RED, anchor=None):
        """A label at `pos` with a leader line from the point `at` it names."""
        ax, ay = at
        px, py = pos
        if anchor is None:
            anchor = "start" if px >= ax else "end"
        # The leader ends at the side of the text facing the point.
        end_x = {"start": px - 2, "end": px + 2, "middle": px}[anchor]
        end_y = py - size * 0.35 if anchor != "middle" else (py - size if ay < py else py + 3)
        self.line(ax, ay, end_x, end_y, stroke=lead, width=0.8, opacity=0.8)
        if dot:
            self.circle(ax, ay, 2.2, stroke="none", fill=dot)
        return self.text(px, py, s, size, fill, anchor)

    # -- furniture of every picture --------------------------------------
    def ground(self):
        """The paper ground and the frame of the window's palette."""
        fill = self.gradient("paper", PAPER, PAPER_DARK)
        self.rect(0, 0, W, H, stroke="none", fill=fill)
        self.rect(5, 5, W - 10, H - 10, stroke=BLUE, width=1.5)
        self.rect(9, 9, W - 18, H - 18, stroke=GOLD, width=0.8)

    def heading(self, x, y, title, subtitle=None, size=24):
        """The page's heading: the name in red over a gold rule, and a line
        under it."""
        box = self.text(x, y, title, size, RED, bold=True)
        self.line(x, y + 8, x + max(box[2] - box[0], 120), y + 8, stroke=GOLD, width=1.6)
        if subtitle:
            self.text(x, y + 28, subtitle, 13.5, DEEP)

    def points_list(self, x, y, items, size=13.5, gap=22, bullet=RED):
        """Short key points, one a line, each after a small diamond."""
        for i, item in enumerate(items):
            yy = y + i * gap
            d = size * 0.28
            cy = yy - size * 0.35
            self.polygon([(x, cy - d), (x + d, cy), (x, cy + d), (x - d, cy)], stroke="none", fill=bullet)
            self.text(x + 10, yy, item, size, BLUE)

    # -- the finished picture --------------------------------------------
    def check(self):
        for (x0, y0, x1, y1, s) in self.boxes:
            if x0 < 11 or y0 < 11 or x1 > W - 11 or y1 > H - 11:
                raise LayoutError(f"{self.name}: text {s!r} leaves the picture ({x0:.0f},{y0:.0f},{x1:.0f},{y1:.0f})")
        for i, a in enumerate(self.boxes):
            for b in self.boxes[i + 1:]:
                if a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5:
                    raise LayoutError(f"{self.name}: texts {a[4]!r} and {b[4]!r} overlap")

    def svg(self, marker):
        self.check()
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join(self.items)
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f"<!-- {marker} -->\n"
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f"{defs}{body}\n</svg>\n")


def polar(cx, cy, r, deg):
    """A point at `deg` degrees clockwise from north."""
    a = math.radians(deg)
    return (cx + r * math.sin(a), cy - r * math.cos(a))
