"""The common plan of a topic page, for every family: the drawing on the
left, the name of the page with its key points on the right, and under
them either the row of kinds the topic runs through (the page's own
framed in red) or a short reminder.  Labels around a drawing are placed in
columns so that they never overlap."""
from svg import BLUE, DEEP, GOLD, GREY, RED, W, Canvas

PANEL_X = 362


def page(name, family="face"):
    c = Canvas(family + "/" + name)
    c.ground()
    return c


def panel(c, heading, subtitle, points, y=50):
    c.heading(PANEL_X, y, heading, subtitle)
    c.points_list(PANEL_X + 6, y + 62, points)


def gallery(c, kinds, current, icon, top=206, caption_size=11.5):
    """The row of kinds under the panel, `kinds` a list of (key, caption):
    `icon(c, x, y, key, colour, unit)` draws one centred on (x, y) in a box
    about 3.5 units high; the current kind is framed in red."""
    n = len(kinds)
    span = W - 20 - PANEL_X
    step = span / n
    for i, (kind, caption) in enumerate(kinds):
        x = PANEL_X + step * i + step / 2
        box_w = min(step - 4, 46)
        unit = min(box_w / 2.3, 16)
        colour = RED if kind == current else GREY
        c.rect(x - box_w / 2, top, box_w, 58, stroke=colour, width=1.6 if kind == current else 0.8,
               fill="#fffdf6", r=3)
        icon(c, x, top + 29, kind, RED if kind == current else BLUE, unit)
        c.text(x, top + 76, caption, caption_size, RED if kind == current else DEEP, "middle")


def place_labels(c, f, marks, left_x=92, right_x=278, gap=21, size=12.5):
    """Names points of a drawing in a column on each side of it.  `marks`
    holds (x, y, text) in the units of the frame `f`; a point left of the
    frame's middle is named on the left, unless a fourth item 'l' or 'r'
    says otherwise.  Labels keep `gap` pixels apart and inside the picture."""
    sides = {"l": [], "r": []}
    for m in marks:
        x, y, text = m[:3]
        side = m[3] if len(m) > 3 else ("l" if x < 0 else "r")
        sides[side].append((f.p(x, y), text))
    for side, items in sides.items():
        items.sort(key=lambda it: it[0][1])
        ys = []
        for (px, py), _ in items:
            y = max(py + 4, (ys[-1] + gap) if ys else 24)
            ys.append(y)
        overflow = ys[-1] - 284 if ys else 0
        if overflow > 0:
            ys = [y - overflow for y in ys]
            for i in range(len(ys) - 2, -1, -1):
                ys[i] = min(ys[i], ys[i + 1] - gap)
        for ((px, py), text), y in zip(items, ys):
            lx = left_x if side == "l" else right_x
            c.label((px, py), (lx, y), text, size, anchor="end" if side == "l" else "start")


def reminder(c, text="面相之说属民俗，仅供参考"):
    w = 262
    c.rect(PANEL_X, 226, w, 52, stroke=GOLD, width=1.0, fill="#fffaf0", r=4)
    c.text(PANEL_X + w / 2, 248, "相由心生", 14, RED, "middle")
    c.text(PANEL_X + w / 2, 269, text, 12, DEEP, "middle")


