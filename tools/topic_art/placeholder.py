"""Provisional drawings for the families whose own pictures are still to
come: the family's diagram beside the topic's title, one per topic, so that
no two topics look alike meanwhile."""
from svg import BLUE, DEEP, GOLD, PALE_GOLD, RED, SKIN, Canvas, polar, smooth


def compass(c, cx, cy, r):
    c.circle(cx, cy, r, stroke=BLUE, width=2, fill=PALE_GOLD)
    for k in (0.84, 0.62, 0.36):
        c.circle(cx, cy, r * k, stroke=BLUE, width=0.9)
    for i in range(24):
        a, b = polar(cx, cy, r * 0.84, i * 15 + 7.5), polar(cx, cy, r, i * 15 + 7.5)
        c.line(*a, *b, stroke=BLUE, width=0.8)
    for i, name in enumerate(["南", "西南", "西", "西北", "北", "东北", "东", "东南"]):
        x, y = polar(cx, cy, r * 0.73, i * 45)
        c.text(x, y + 5, name, 12, DEEP, "middle")
    for i in range(8):
        x, y = polar(cx, cy, r * 0.49, i * 45)
        c.circle(x, y, 3, stroke="none", fill=GOLD)
    c.circle(cx, cy, r * 0.2, stroke=BLUE, width=1.2, fill="#ffffff")
    c.polygon([polar(cx, cy, r * 0.19, 0), polar(cx, cy, r * 0.04, 90), polar(cx, cy, r * 0.04, 270)],
              stroke="none", fill=RED)


def face_with_moles(c, cx, cy, h):
    rx, ry = h * 0.3, h * 0.4
    for side in (-1, 1):
        c.ellipse(cx + side * rx, cy + ry * 0.02, rx * 0.14, ry * 0.21, stroke=BLUE, width=1.4, fill=SKIN)
    c.ellipse(cx, cy, rx, ry, stroke=BLUE, width=1.6, fill=SKIN)
    for side in (-1, 1):
        c.path(smooth([(cx + side * rx * 0.14, cy - ry * 0.12), (cx + side * rx * 0.42, cy - ry * 0.22),
                       (cx + side * rx * 0.72, cy - ry * 0.14)]), stroke=BLUE, width=3)
        c.ellipse(cx + side * rx * 0.42, cy, rx * 0.22, ry * 0.05, stroke=BLUE, width=1.2)
        c.circle(cx + side * rx * 0.42, cy, rx * 0.05, stroke="none", fill=BLUE)
    c.path(smooth([(cx - rx * 0.04, cy + ry * 0.02), (cx - rx * 0.1, cy + ry * 0.3), (cx, cy + ry * 0.36),
                   (cx + rx * 0.1, cy + ry * 0.3)]), stroke=BLUE, width=1.3)
    c.path(smooth([(cx - rx * 0.3, cy + ry * 0.53), (cx, cy + ry * 0.6), (cx + rx * 0.3, cy + ry * 0.53)]),
           stroke=RED, width=1.6)
    for x, y in [(0, -0.55), (-0.5, -0.16), (0.7, 0.02), (-0.22, 0.28), (0, 0.45), (-0.36, 0.6), (0.5, 0.3),
                 (0, 0.82)]:
        c.circle(cx + x * rx, cy + y * ry, 3.2, stroke="none", fill="#3c2418")


def palm(c, cx, cy, h):
    u = h / 10.0
    left, top = cx - 2.2 * u, cy - 0.6 * u
    lengths = [3.0, 3.5, 3.3, 2.5]
    for i, L in enumerate(lengths):
        x = left + 0.1 * u + i * 1.08 * u
        c.rect(x, top - L * u + 0.6 * u, 0.98 * u, L * u, stroke=BLUE, width=1.4, fill=SKIN, r=0.45 * u)
    tx, ty = left + 0.5 * u, top + 3.3 * u
    c.group(f"translate({tx:.1f},{ty:.1f}) rotate(-42)",
            lambda g: g.rect(-0.5 * u, -2.6 * u, 1.0 * u, 2.8 * u, stroke=BLUE, width=1.4, fill=SKIN, r=0.45 * u))
    c.rect(left, top, 4.4 * u, 4.6 * u, stroke=BLUE, width=1.6, fill=SKIN, r=1.4 * u)
    c.path(smooth([(left + 1.1 * u, top + 1.0 * u), (left + 0.75 * u, top + 2.4 * u), (left + 1.8 * u, top + 4.5 * u)]),
           stroke=RED, width=2)
    c.path(smooth([(left + 1.1 * u, top + 1.0 * u), (left + 2.5 * u, top + 1.5 * u), (left + 4.0 * u, top + 2.3 * u)]),
           stroke=RED, width=2)
    c.path(smooth([(left + 4.35 * u, top + 0.7 * u), (left + 2.8 * u, top + 0.5 * u), (left + 1.6 * u, top - 0.1 * u)]),
           stroke=RED, width=2)
    c.path(smooth([(cx + 0.1 * u, top + 4.5 * u), (cx, top + 2.6 * u), (cx + 0.1 * u, top + 0.2 * u)]),
           stroke=BLUE, width=1.6, dash="5,4")


def sheet(name, title, draw):
    c = Canvas(name)
    c.ground()
    draw(c)
    # The title in a column box on the right.
    c.rect(430, 40, 190, 220, stroke=RED, width=1.5, fill="#fffcf4", r=6)
    size = 19 if len(title) <= 9 else 16
    per_line = 9 if size == 19 else 10
    lines = [title[i:i + per_line] for i in range(0, len(title), per_line)]
    for i, line in enumerate(lines):
        c.text(525, 120 + i * (size + 10) - (len(lines) - 1) * (size + 10) / 2, line, size, RED, "middle", bold=True)
    c.line(470, 200, 580, 200, stroke=GOLD, width=1.2)
    return c


DIAGRAMS = {
    "fengshui": lambda c: compass(c, 215, 150, 125),
    "mole": lambda c: face_with_moles(c, 215, 150, 290),
    "palm": lambda c: palm(c, 230, 140, 270),
}


def pictures_for(family, titles):
    return {f"placeholder-{i:02d}.svg": sheet(f"{family}/placeholder-{i:02d}.svg", t, DIAGRAMS[family])
            for i, t in enumerate(titles, 1)}
