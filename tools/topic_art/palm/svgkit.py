"""Small drawing kit for the picture-topic illustrations.

Every picture is 652 x 301 (the picture area of the topic window) and keeps
to what Qt SVG draws: paths, basic shapes, plain text, group transforms and
flat colours with opacity.  No markers, filters, clip paths or CSS.
"""

WIDTH, HEIGHT = 652, 301

FONT = "AR PL UMing CN, SimSun, serif"

# The window's palette.
BLUE = "#003C74"      # lines and frames
RED = "#C0392B"       # the feature a page is about
GOLD = "#D4A017"      # mounts, secondary highlights
PAPER = "#F5F0E1"     # background
SKY = "#E8F0F8"       # panels
SKIN = "#FFF9EF"      # hands and faces
FAINT = "#8A9BB4"     # lines that are shown but not discussed
GREY = "#5A6B82"      # small captions


def fmt(v):
    """Numbers as short, stable text."""
    if isinstance(v, float):
        s = "%.1f" % v
        if s.endswith(".0"):
            s = s[:-2]
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return " ".join(out)


def text_width(s, size):
    """Width of a label: CJK characters are square, the rest about half."""
    w = 0.0
    for ch in s:
        w += size if ord(ch) > 0x2E80 else size * 0.55
    return w


class Canvas:
    def __init__(self, background=PAPER):
        self.items = []
        self.background = background

    def add(self, raw):
        self.items.append(raw)

    def path(self, d, stroke=BLUE, width=2, fill="none", opacity=None, dash=None,
             fill_opacity=None, transform=None, linecap="round", linejoin="round"):
        self.add("<path %s/>" % attrs(
            d=d, fill=fill, stroke=stroke, stroke_width=width if stroke != "none" else None,
            stroke_dasharray=dash, opacity=opacity, fill_opacity=fill_opacity,
            stroke_linecap=linecap if stroke != "none" else None,
            stroke_linejoin=linejoin if stroke != "none" else None,
            transform=transform))

    def line(self, x1, y1, x2, y2, stroke=BLUE, width=1.5, dash=None, opacity=None):
        self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                                       stroke_width=width, stroke_dasharray=dash,
                                       opacity=opacity, stroke_linecap="round"))

    def rect(self, x, y, w, h, fill="none", stroke=BLUE, width=1.5, rx=None,
             opacity=None, fill_opacity=None, dash=None):
        sw = width if stroke != "none" else None
        self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill,
                                       stroke=stroke, stroke_width=sw,
                                       opacity=opacity, fill_opacity=fill_opacity,
                                       stroke_dasharray=dash))

    def circle(self, cx, cy, r, fill=RED, stroke="none", width=1, opacity=None):
        self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                         stroke_width=width if stroke != "none" else None,
                                         opacity=opacity))

    def ellipse(self, cx, cy, rx, ry, fill=GOLD, stroke="none", width=1, opacity=None,
                fill_opacity=None, dash=None, transform=None):
        self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                          stroke_width=width if stroke != "none" else None,
                                          opacity=opacity, fill_opacity=fill_opacity,
                                          stroke_dasharray=dash, transform=transform))

    def text(self, x, y, s, size=15, color=BLUE, anchor="start", bold=False):
        assert 14 <= size <= 18, s
        self.add("<text %s>%s</text>" % (attrs(
            x=x, y=y, font_family=FONT, font_size=size, fill=color, text_anchor=anchor,
            font_weight="bold" if bold else None), s))

    def group(self, transform, inner):
        """Draws inner (a function of a Canvas) inside a transformed group."""
        sub = Canvas()
        inner(sub)
        self.add('<g transform="%s">' % transform)
        self.items.extend(sub.items)
        self.add("</g>")

    # ---- composed pieces -------------------------------------------------

    def frame(self):
        self.rect(0, 0, WIDTH, HEIGHT, fill=self.background, stroke="none")
        self.rect(3, 3, WIDTH - 6, HEIGHT - 6, stroke=BLUE, width=2, rx=6)

    def title(self, s, sub=None):
        """The page's heading in the top left corner."""
        w = text_width(s, 18) + 24
        self.rect(12, 12, w, 30, fill=BLUE, stroke="none", rx=4)
        self.text(24, 33, s, size=18, color="#FFFFFF", bold=True)
        if sub:
            self.text(12 + w + 10, 32, sub, size=14, color=GREY)

    def label(self, s, x, y, target=None, anchor="start", color=BLUE, size=15, dot=True,
              bold=False):
        """A label at (x, y) (baseline) with a leader line to target."""
        self.text(x, y, s, size=size, color=color, anchor=anchor, bold=bold)
        if target is None:
            return
        w = text_width(s, size)
        if anchor == "start":
            lx = x - 4 if target[0] < x else x + w + 4
        elif anchor == "end":
            lx = x - w - 4 if target[0] < x - w else x + 4
        else:
            lx = x
        ly = y - size * 0.35
        if anchor == "middle":
            ly = y - size - 2 if target[1] < y - size else y + 4
        self.line(lx, ly, target[0], target[1], stroke=color, width=1)
        if dot:
            self.circle(target[0], target[1], 2.2, fill=color)

    def notes(self, x, y, lines, size=14, color=BLUE, gap=None, bullet="·"):
        """A column of short notes."""
        gap = gap or size + 8
        for i, s in enumerate(lines):
            self.text(x, y + i * gap, (bullet + " " if bullet else "") + s, size=size, color=color)

    def panel(self, x, y, w, h, fill=SKY):
        self.rect(x, y, w, h, fill=fill, stroke=BLUE, width=1, rx=5)

    def mole(self, x, y, r=4.0, color="#2B2B2B"):
        self.circle(x, y, r, fill=color)

    def svg(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n' % (WIDTH, HEIGHT, WIDTH, HEIGHT))
        return head + "\n".join(self.items) + "\n</svg>\n"
