"""Furniture, rooms and objects drawn from simple shapes.  Each piece takes
the canvas and a position; sizes are in canvas pixels."""

import math

from svgkit import (BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF, WOOD,
                    GREY, PINK, WATER)


# -- rooms in plan --------------------------------------------------------
def room(c, x, y, w, h, fill=WHITE, sw=5):
    c.rect(x, y, w, h, fill=fill, stroke=BLUE, sw=sw)


def door(c, x, y, width=36, side="bottom", swing=1, fill=WHITE):
    """A door in plan: opening in the wall at (x, y) running along the wall,
    leaf and swing arc into the room.  side is the wall the door sits in."""
    rot = {"bottom": 0, "left": 90, "top": 180, "right": 270}[side]
    c.group(f"translate({x},{y}) rotate({rot})")
    c.line(0, 0, width, 0, fill, 7)
    if swing > 0:
        c.line(0, 0, 0, -width, BLUE, 2)
        c.path(f"M0,{-width} A{width},{width} 0 0,1 {width},0", stroke=BLUE, sw=1, dash="4,3")
    else:
        c.line(width, 0, width, -width, BLUE, 2)
        c.path(f"M{width},{-width} A{width},{width} 0 0,0 0,0", stroke=BLUE, sw=1, dash="4,3")
    c.end()


def window(c, x, y, length=50, vertical=False):
    if vertical:
        c.rect(x - 4, y, 8, length, fill=PALE, stroke=BLUE, sw=1.5)
        c.line(x, y, x, y + length, BLUE, 1)
    else:
        c.rect(x, y - 4, length, 8, fill=PALE, stroke=BLUE, sw=1.5)
        c.line(x, y, x + length, y, BLUE, 1)


def bed(c, x, y, w=70, h=90, rot=0, quilt=PALE, pillows=2):
    """A double bed in plan, headboard at the top before rotation."""
    c.group(f"translate({x},{y}) rotate({rot})")
    c.rect(-w / 2, -h / 2, w, h, fill=WHITE, stroke=BLUE, sw=2, rx=3)
    c.rect(-w / 2, -h / 2, w, 7, fill=WOOD, stroke=BLUE, sw=1.5)
    pw = (w - 12) / max(pillows, 1) - 4
    for i in range(pillows):
        px = -w / 2 + 6 + i * (pw + 4) + 2
        c.rect(px, -h / 2 + 11, pw, 13, fill=WHITE, stroke=BLUE, sw=1.2, rx=4)
    c.rect(-w / 2 + 2, -h / 2 + 30, w - 4, h - 32, fill=quilt, stroke=BLUE, sw=1.2, rx=2)
    c.line(-w / 2 + 2, -h / 2 + 40, w / 2 - 2, -h / 2 + 40, BLUE, 1)
    c.end()


def nightstand(c, x, y, lamp=True):
    c.rect(x - 9, y - 9, 18, 18, fill=WOOD, stroke=BLUE, sw=1.2)
    if lamp:
        c.circle(x, y, 6, fill=GOLD, stroke=BLUE, sw=1)


def sofa(c, x, y, w=110, rot=0, fill=PALE):
    """A three-seat sofa in plan, back at the top before rotation."""
    c.group(f"translate({x},{y}) rotate({rot})")
    c.rect(-w / 2, -20, w, 40, fill=fill, stroke=BLUE, sw=2, rx=5)
    c.rect(-w / 2, -20, w, 11, fill=BLUE, stroke=BLUE, sw=1, rx=4, opacity=0.8)
    c.rect(-w / 2, -20, 10, 40, fill=BLUE, stroke=BLUE, sw=1, rx=4, opacity=0.8)
    c.rect(w / 2 - 10, -20, 10, 40, fill=BLUE, stroke=BLUE, sw=1, rx=4, opacity=0.8)
    seat = (w - 20) / 3
    for i in range(1, 3):
        c.line(-w / 2 + 10 + i * seat, -9, -w / 2 + 10 + i * seat, 20, BLUE, 1)
    c.end()


def table(c, x, y, w=50, h=30, fill=WOOD):
    c.rect(x - w / 2, y - h / 2, w, h, fill=fill, stroke=BLUE, sw=1.5, rx=3)


def wardrobe(c, x, y, w=80, h=24, fill=WOOD):
    c.rect(x, y, w, h, fill=fill, stroke=BLUE, sw=1.5)
    c.line(x + w / 2, y, x + w / 2, y + h, BLUE, 1)


def tv(c, x, y, w=60, vertical=False):
    if vertical:
        c.rect(x - 4, y - w / 2, 8, w, fill="#333333", stroke=BLUE, sw=1)
    else:
        c.rect(x - w / 2, y - 4, w, 8, fill="#333333", stroke=BLUE, sw=1)


def toilet(c, x, y, rot=0):
    c.group(f"translate({x},{y}) rotate({rot})")
    c.rect(-11, -16, 22, 9, fill=WHITE, stroke=BLUE, sw=1.2, rx=2)
    c.ellipse(0, 4, 10, 13, fill=WHITE, stroke=BLUE, sw=1.2)
    c.end()


def stove(c, x, y, w=56, h=30):
    c.rect(x - w / 2, y - h / 2, w, h, fill=WHITE, stroke=BLUE, sw=1.5)
    for dx in (-w / 4, w / 4):
        c.circle(x + dx, y, 8, fill="none", stroke=RED, sw=1.5)
        c.circle(x + dx, y, 3, fill=RED, stroke="none")


def plant_plan(c, x, y, r=11, fill=LEAF):
    c.circle(x, y, r, fill=fill, stroke=GREEN, sw=1.5)
    for k in range(6):
        a = k * math.pi / 3
        c.line(x, y, x + r * math.cos(a), y + r * math.sin(a), GREEN, 1)


def screen_plan(c, x, y, length=60, vertical=False):
    """A folding screen in plan: a zigzag of panels."""
    n = 4
    pts = []
    for i in range(n + 1):
        t = i * length / n
        off = 5 if i % 2 else -5
        pts.append((x + off, y + t) if vertical else (x + t, y + off))
    c.poly(pts, closed=False, stroke=WOOD, sw=4)


def compass_rose(c, x, y, r=16, south_up=False):
    c.circle(x, y, r, fill=WHITE, stroke=BLUE, sw=1.2)
    c.poly([(x, y - r + 2), (x - 5, y), (x, y - 4), (x + 5, y)], fill=RED, stroke=RED, sw=1)
    c.label(x, y - r - 4, "南" if south_up else "北", 14, BLUE, "middle")


# -- elevation pieces ------------------------------------------------------
def bed_side(c, x, y, w=170, quilt=PALE, head_left=True):
    """A bed seen from the side; (x, y) is the floor under its left end."""
    c.rect(x, y - 42, w, 20, fill=WHITE, stroke=BLUE, sw=2, rx=3)
    c.rect(x + 4, y - 50, w - 8, 10, fill=quilt, stroke=BLUE, sw=1.2, rx=4)
    hb = x if head_left else x + w - 10
    c.rect(hb, y - 86, 10, 86, fill=WOOD, stroke=BLUE, sw=1.5, rx=2)
    px = x + 14 if head_left else x + w - 54
    c.rect(px, y - 60, 40, 12, fill=WHITE, stroke=BLUE, sw=1.2, rx=5)
    fb = x + w - 8 if head_left else x
    c.rect(fb, y - 50, 8, 50, fill=WOOD, stroke=BLUE, sw=1.5)
    c.line(x + 10, y - 22, x + 10, y, BLUE, 3)
    c.line(x + w - 12, y - 22, x + w - 12, y, BLUE, 3)


def mirror(c, x, y, w=60, h=90, oval=False, stand=False):
    if oval:
        c.ellipse(x, y, w / 2 + 5, h / 2 + 5, fill=WOOD, stroke=BLUE, sw=1.5)
        c.ellipse(x, y, w / 2, h / 2, fill=PALE, stroke=BLUE, sw=1.5)
    else:
        c.rect(x - w / 2 - 5, y - h / 2 - 5, w + 10, h + 10, fill=WOOD, stroke=BLUE, sw=1.5, rx=3)
        c.rect(x - w / 2, y - h / 2, w, h, fill=PALE, stroke=BLUE, sw=1.5)
    c.line(x - w / 4, y - h / 6, x - w / 12, y - h / 3, WHITE, 3, cap="round")
    c.line(x - w / 4 + 8, y - h / 12, x, y - h / 3 + 6, WHITE, 3, cap="round")
    if stand:
        c.line(x, y + h / 2 + 5, x, y + h / 2 + 25, BLUE, 3)
        c.line(x - 20, y + h / 2 + 25, x + 20, y + h / 2 + 25, BLUE, 3)


def pot(c, x, y, w=44, h=36, fill=RED):
    """A flower pot standing on y, centred on x; returns the top y."""
    c.poly([(x - w / 2, y - h), (x + w / 2, y - h), (x + w * 0.35, y), (x - w * 0.35, y)], fill=fill, stroke=BLUE, sw=1.5)
    c.rect(x - w / 2 - 3, y - h - 6, w + 6, 8, fill=fill, stroke=BLUE, sw=1.5)
    return y - h - 6


def leaf(c, x, y, length, angle, width=0.35, fill=LEAF):
    """A pointed leaf from (x, y) at the angle (degrees, 0 = right, -90 = up)."""
    a = math.radians(angle)
    tx, ty = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * width, math.cos(a) * length * width
    mx, my = (x + tx) / 2, (y + ty) / 2
    c.path(f"M{x:.1f},{y:.1f} Q{mx + nx:.1f},{my + ny:.1f} {tx:.1f},{ty:.1f} Q{mx - nx:.1f},{my - ny:.1f} {x:.1f},{y:.1f} Z",
           fill=fill, stroke=GREEN, sw=1.2)
    c.line(x, y, tx, ty, GREEN, 0.8)


def bush(c, x, y, size=1.0, fill=LEAF):
    """A broad-leaved pot plant (money tree style) standing on y."""
    top = pot(c, x, y, 44 * size, 34 * size, WOOD)
    c.line(x, top, x, top - 50 * size, WOOD, 3)
    for ang, ln, dy in ((-150, 40, 0), (-30, 40, 0), (-120, 42, 18), (-60, 42, 18), (-95, 36, 38), (-170, 30, 30), (-10, 30, 30)):
        leaf(c, x, top - dy * size - 10 * size, ln * size, ang, 0.4, fill)


def vase(c, x, y, h=80, fill=PALE):
    """A vase standing on y; returns the mouth (x, y)."""
    c.path(f"M{x - 12},{y - h} Q{x - 8},{y - h * 0.75} {x - 22},{y - h * 0.45} Q{x - 30},{y - 6} {x - 14},{y} "
           f"L{x + 14},{y} Q{x + 30},{y - 6} {x + 22},{y - h * 0.45} Q{x + 8},{y - h * 0.75} {x + 12},{y - h} Z",
           fill=fill, stroke=BLUE, sw=1.8)
    c.path(f"M{x - 18},{y - h * 0.35} Q{x},{y - h * 0.28} {x + 18},{y - h * 0.35}", stroke=GOLD, sw=2)
    return x, y - h


def flower(c, x, y, r=9, petal=PINK, centre=GOLD, n=5):
    for k in range(n):
        a = k * 2 * math.pi / n - math.pi / 2
        c.circle(x + r * 0.75 * math.cos(a), y + r * 0.75 * math.sin(a), r * 0.6, fill=petal, stroke=RED, sw=0.8)
    c.circle(x, y, r * 0.35, fill=centre, stroke="none")


def vase_flowers(c, x, y, fresh=True, petal=PINK, h=80):
    mx, my = vase(c, x, y, h)
    heads = [(-40, -70), (-10, -95), (25, -80), (45, -55), (-50, -40)]
    for dx, dy in heads:
        hx, hy = mx + dx, my + dy
        if fresh:
            c.path(f"M{mx},{my + 4} Q{mx + dx * 0.2},{my + dy * 0.5} {hx},{hy}", stroke=GREEN, sw=2)
            leaf(c, mx + dx * 0.4, my + dy * 0.45, 18, -90 + dx, 0.35)
            flower(c, hx, hy, 11, petal)
        else:
            ex, ey = mx + dx * 0.7, my + dy * 0.35 + 12
            c.path(f"M{mx},{my + 4} Q{mx + dx * 0.4},{my + dy * 0.45} {ex},{ey}", stroke=WOOD, sw=2)
            c.circle(ex, ey + 4, 5, fill="#A08868", stroke=WOOD, sw=1)
    if not fresh:
        for k, (dx, dy) in enumerate(((-30, 58), (12, 62), (40, 60))):
            c.ellipse(mx + dx, y + 4 - 2 * k % 3, 6, 3, fill="#A08868", stroke=WOOD, sw=1)


def lamp_stand(c, x, y, h=60):
    c.line(x, y, x, y - h, BLUE, 2)
    c.poly([(x - 16, y - h), (x + 16, y - h), (x + 10, y - h - 22), (x - 10, y - h - 22)], fill=GOLD, stroke=BLUE, sw=1.5)
    c.line(x - 12, y, x + 12, y, BLUE, 3)


def door_front(c, x, y, w=90, h=150, fill=RED, knobs=True):
    """A double door seen from the front; (x, y) is the left foot."""
    c.rect(x - 8, y - h - 8, w + 16, h + 8, fill=WOOD, stroke=BLUE, sw=2)
    c.rect(x, y - h, w, h, fill=fill, stroke=BLUE, sw=2)
    c.line(x + w / 2, y - h, x + w / 2, y, BLUE, 1.5)
    for dx in (0, w / 2):
        c.rect(x + dx + 8, y - h + 12, w / 2 - 16, h / 2 - 20, fill="none", stroke=GOLD, sw=1.5)
        c.rect(x + dx + 8, y - h / 2 + 8, w / 2 - 16, h / 2 - 20, fill="none", stroke=GOLD, sw=1.5)
    if knobs:
        c.circle(x + w / 2 - 7, y - h / 2, 4, fill=GOLD, stroke=BLUE, sw=1)
        c.circle(x + w / 2 + 7, y - h / 2, 4, fill=GOLD, stroke=BLUE, sw=1)


def building(c, x, y, w, h, fill=PALE, roof=None, cols=3, rows=None):
    """A block seen from the front; (x, y) is the left foot."""
    c.rect(x, y - h, w, h, fill=fill, stroke=BLUE, sw=1.8)
    if roof:
        c.poly([(x - 8, y - h), (x + w / 2, y - h - 30), (x + w + 8, y - h)], fill=roof, stroke=BLUE, sw=1.8)
    rows = rows or max(1, int((h - 20) // 34))
    ww = w / cols
    for r in range(rows):
        for k in range(cols):
            wx, wy = x + k * ww + ww * 0.28, y - h + 12 + r * 34
            if wy + 18 < y - 4:
                c.rect(wx, wy, ww * 0.44, 18, fill=WHITE, stroke=BLUE, sw=1)


def house(c, x, y, w=100, h=70, roof=GOLD, door_c=RED):
    """Our house, front view; (x, y) is the left foot."""
    c.rect(x, y - h, w, h, fill=WHITE, stroke=BLUE, sw=2)
    c.poly([(x - 10, y - h), (x + w / 2, y - h - 38), (x + w + 10, y - h)], fill=roof, stroke=BLUE, sw=2)
    c.rect(x + w / 2 - 12, y - 36, 24, 36, fill=door_c, stroke=BLUE, sw=1.5)
    c.rect(x + 10, y - h + 14, 18, 16, fill=PALE, stroke=BLUE, sw=1)
    c.rect(x + w - 28, y - h + 14, 18, 16, fill=PALE, stroke=BLUE, sw=1)


def tree(c, x, y, h=90, dead=False):
    c.poly([(x - 6, y), (x + 6, y), (x + 3, y - h * 0.55), (x - 3, y - h * 0.55)], fill=WOOD, stroke=BLUE, sw=1.2)
    if dead:
        for (ax, ay, bx, by) in ((0, 0.5, -28, 0.85), (0, 0.55, 26, 0.95), (-14, 0.67, -20, 1.0), (12, 0.72, 34, 0.78), (0, 0.55, 4, 1.05)):
            c.line(x + ax, y - h * ay, x + bx, y - h * by, WOOD, 3, cap="round")
    else:
        for dx, dy, r in ((0, 0.8, 26), (-20, 0.62, 20), (20, 0.62, 20)):
            c.circle(x + dx, y - h * dy, r, fill=LEAF, stroke=GREEN, sw=1.5)


def road_plan(c, pts, width=34):
    d = "M" + " L".join(f"{x},{y}" for x, y in pts)
    c.path(d, stroke="#B8B2A4", sw=width, cap="butt")
    c.path(d, stroke=WHITE, sw=2, dash="10,8", cap="butt")


def road_curve(c, d, width=34):
    c.path(d, stroke="#B8B2A4", sw=width, cap="butt")
    c.path(d, stroke=WHITE, sw=2, dash="10,8", cap="butt")


def house_plan(c, x, y, w=70, h=60, fill=GOLD, door_side="bottom", label=None):
    c.rect(x, y, w, h, fill=fill, stroke=BLUE, sw=2.5, opacity=None)
    c.rect(x + 6, y + 6, w - 12, h - 12, fill="none", stroke=WHITE, sw=1)
    dw = 16
    if door_side == "bottom":
        c.rect(x + w / 2 - dw / 2, y + h - 3, dw, 6, fill=RED, stroke=BLUE, sw=1)
    elif door_side == "top":
        c.rect(x + w / 2 - dw / 2, y - 3, dw, 6, fill=RED, stroke=BLUE, sw=1)
    elif door_side == "left":
        c.rect(x - 3, y + h / 2 - dw / 2, 6, dw, fill=RED, stroke=BLUE, sw=1)
    else:
        c.rect(x + w - 3, y + h / 2 - dw / 2, 6, dw, fill=RED, stroke=BLUE, sw=1)


# -- objects -----------------------------------------------------------
def coin(c, x, y, r=40, chars="开元通宝", fill=GOLD, size=15):
    c.circle(x, y, r, fill=fill, stroke=BLUE, sw=2)
    c.circle(x, y, r - 5, fill="none", stroke="#9C7A12", sw=1.5)
    s = r * 0.36
    c.rect(x - s / 2, y - s / 2, s, s, fill=PAPER, stroke=BLUE, sw=1.5)
    if chars and size:
        off = r * 0.62
        # read top, bottom, right, left
        for ch, (dx, dy) in zip(chars, ((0, -off), (0, off), (off, 0), (-off, 0))):
            c.label(x + dx, y + dy + size * 0.36, ch, size, BLUE, "middle", check=False)


def coin_small(c, x, y, r=10):
    c.circle(x, y, r, fill=GOLD, stroke=BLUE, sw=1.2)
    s = r * 0.5
    c.rect(x - s / 2, y - s / 2, s, s, fill=PAPER, stroke=BLUE, sw=1)


def gourd(c, x, y, s=1.0, fill=GOLD, string=True):
    """A calabash standing with its foot at (x, y)."""
    c.circle(x, y - 42 * s, 42 * s, fill=fill, stroke=BLUE, sw=2)
    c.circle(x, y - 104 * s, 27 * s, fill=fill, stroke=BLUE, sw=2)
    c.rect(x - 13 * s, y - 84 * s, 26 * s, 10 * s, fill=RED, stroke=RED, sw=1)
    c.path(f"M{x - 12 * s},{y - 45 * s} Q{x - 20 * s},{y - 20 * s} {x - 6 * s},{y - 8 * s}", stroke=WHITE, sw=3 * s, opacity=0.7)
    c.rect(x - 3 * s, y - 142 * s, 6 * s, 14 * s, fill=WOOD, stroke=BLUE, sw=1)
    leaf(c, x + 2 * s, y - 136 * s, 26 * s, -20, 0.4)
    if string:
        c.path(f"M{x + 13 * s},{y - 79 * s} Q{x + 30 * s},{y - 60 * s} {x + 22 * s},{y - 20 * s}", stroke=RED, sw=2)
        c.poly([(x + 22 * s, y - 22 * s), (x + 16 * s, y + 4 * s), (x + 28 * s, y + 4 * s)], fill=RED, stroke=RED, sw=1)


def pagoda(c, x, y, tiers=9, base_w=90, h=210, fill=GOLD):
    """A tiered tower (文昌塔) standing on y."""
    c.rect(x - base_w / 2 - 6, y - 12, base_w + 12, 12, fill=WOOD, stroke=BLUE, sw=1.5)
    th = (h - 40) / tiers
    yy = y - 12
    for i in range(tiers):
        w = base_w * (1 - 0.065 * i)
        c.rect(x - w * 0.38, yy - th + 4, w * 0.76, th - 4, fill=fill, stroke=BLUE, sw=1.2)
        c.rect(x - 3, yy - th + 7, 6, th - 9, fill=BLUE, stroke="none", sw=0)
        c.path(f"M{x - w / 2},{yy - th + 6} Q{x},{yy - th - 2} {x + w / 2},{yy - th + 6} L{x + w / 2 - 4},{yy - th + 1} "
               f"Q{x},{yy - th - 8} {x - w / 2 + 4},{yy - th + 1} Z", fill=RED, stroke=BLUE, sw=1)
        yy -= th
    c.line(x, yy, x, yy - 26, BLUE, 2.5)
    for k in range(3):
        c.circle(x, yy - 6 - k * 7, 4 - k * 0.8, fill=GOLD, stroke=BLUE, sw=1)


def base_stand(c, x, y, w=150):
    c.path(f"M{x - w / 2},{y - 12} L{x + w / 2},{y - 12} L{x + w / 2 - 8},{y} L{x - w / 2 + 8},{y} Z", fill=WOOD, stroke=BLUE, sw=1.5)


def ingot(c, x, y, s=1.0):
    """A gold ingot (元宝)."""
    c.path(f"M{x - 24 * s},{y - 16 * s} Q{x - 20 * s},{y} {x},{y} Q{x + 20 * s},{y} {x + 24 * s},{y - 16 * s} "
           f"Q{x + 12 * s},{y - 8 * s} {x + 8 * s},{y - 10 * s} Q{x},{y - 28 * s} {x - 8 * s},{y - 10 * s} "
           f"Q{x - 12 * s},{y - 8 * s} {x - 24 * s},{y - 16 * s} Z", fill=GOLD, stroke=BLUE, sw=1.5)


def beast(c, x, y, s=1.0, fill=GOLD, horn="single", wings=True, mane=RED, facing=1):
    """A crouching auspicious beast on y, head towards `facing` (1 = right)."""
    c.group(f"translate({x},{y}) scale({facing * s},{s})")
    # tail
    c.path("M-78,-60 Q-112,-92 -92,-116 Q-76,-128 -70,-108 Q-88,-104 -80,-90", stroke=mane, sw=6, fill="none")
    # body
    c.path("M-80,-40 Q-90,-88 -40,-92 Q10,-96 36,-78 L46,-40 Z", fill=fill, stroke=BLUE, sw=2)
    # legs
    for lx in (-70, -40, 12, 34):
        c.path(f"M{lx},-44 L{lx - 4},-4 L{lx + 14},-4 L{lx + 12},-44 Z", fill=fill, stroke=BLUE, sw=1.8)
        c.line(lx - 4, -4, lx + 16, -4, BLUE, 3)
    c.path("M-80,-40 L46,-40", stroke=BLUE, sw=1)
    if wings:
        c.path("M-30,-86 Q-20,-126 6,-118 Q-4,-106 4,-100 Q-12,-100 -12,-88", fill=mane, stroke=BLUE, sw=1.5)
    # head
    c.path("M28,-82 Q30,-128 66,-128 Q96,-126 100,-100 L104,-84 Q86,-84 80,-74 Q62,-66 40,-72 Z", fill=fill, stroke=BLUE, sw=2)
    c.path("M104,-84 Q98,-64 80,-60 Q86,-72 80,-74", fill=RED, stroke=BLUE, sw=1.5)
    for tx in (86, 94):
        c.poly([(tx, -84), (tx + 3, -78), (tx + 6, -84)], fill=WHITE, stroke=BLUE, sw=0.8)
    c.circle(74, -106, 6, fill=WHITE, stroke=BLUE, sw=1.5)
    c.circle(76, -106, 3, fill=BLUE, stroke="none")
    c.path("M60,-118 Q70,-124 84,-116", stroke=BLUE, sw=2)
    if horn == "single":
        c.path("M56,-126 Q50,-156 70,-166 Q62,-148 66,-128 Z", fill=GOLD, stroke=BLUE, sw=1.5)
    else:
        c.path("M50,-124 L40,-156 L48,-150 L46,-166 L58,-146 L58,-128", fill=WOOD, stroke=BLUE, sw=1.5)
        c.path("M64,-126 L62,-158 L70,-150 L74,-166 L76,-144 L72,-126", fill=WOOD, stroke=BLUE, sw=1.5)
    # mane curls
    for mx, my in ((34, -112), (30, -96), (40, -126)):
        c.path(f"M{mx},{my} q-14,-2 -12,10 q2,6 8,2", stroke=mane, sw=4)
    c.end()


def elephant(c, x, y, s=1.0, trunk_down=True):
    c.group(f"translate({x},{y}) scale({s})")
    c.ellipse(0, -70, 80, 48, fill="#C9CCD1", stroke=BLUE, sw=2)
    for lx in (-62, -30, 24, 50):
        c.rect(lx, -40, 22, 40, fill="#C9CCD1", stroke=BLUE, sw=1.8, rx=3)
    c.circle(78, -92, 34, fill="#C9CCD1", stroke=BLUE, sw=2)
    c.path("M56,-118 Q28,-110 34,-78 Q44,-60 62,-72 Z", fill="#B4B8BF", stroke=BLUE, sw=1.5)
    c.circle(88, -100, 3.5, fill=BLUE, stroke="none")
    if trunk_down:
        c.path("M104,-84 Q122,-50 112,-14 L120,-10 L122,-18 Q132,-50 110,-96", fill="#C9CCD1", stroke=BLUE, sw=2)
    else:
        c.path("M104,-86 Q132,-96 130,-140 L140,-142 Q144,-100 110,-74", fill="#C9CCD1", stroke=BLUE, sw=2)
    c.path("M98,-74 Q110,-64 120,-68", stroke=WHITE, sw=4)
    c.path("M-80,-76 Q-94,-64 -90,-48", stroke=BLUE, sw=2)
    c.rect(-46, -112, 80, 30, fill=RED, stroke=BLUE, sw=1.5, rx=4)
    c.path("M-46,-82 L-40,-72 L-34,-82 L-28,-72 L-22,-82 L-16,-72 L-10,-82 L-4,-72 L2,-82 L8,-72 L14,-82 L20,-72 L26,-82 L34,-72", stroke=GOLD, sw=1.5)
    c.end()


def turtle(c, x, y, s=1.0, dragon=True):
    c.group(f"translate({x},{y}) scale({s})")
    for lx in (-60, 40):
        c.ellipse(lx, -10, 18, 10, fill=GREEN, stroke=BLUE, sw=1.5)
    c.path("M-90,-18 Q-84,-96 0,-100 Q84,-96 90,-18 Z", fill="#5E8C52", stroke=BLUE, sw=2)
    for hx, hy in ((0, -70), (-40, -56), (40, -56), (-64, -32), (64, -32), (0, -36), (-24, -30), (24, -30)):
        c.poly([(hx - 12, hy), (hx - 6, hy - 10), (hx + 6, hy - 10), (hx + 12, hy), (hx + 6, hy + 10), (hx - 6, hy + 10)], fill=GOLD, stroke=BLUE, sw=1)
    c.rect(-92, -22, 184, 8, fill=WOOD, stroke=BLUE, sw=1.2, rx=3)
    if dragon:
        c.path("M84,-30 Q100,-72 128,-78 Q152,-78 156,-58 L148,-48 Q136,-40 120,-44 Q108,-30 96,-18 Z", fill=GOLD, stroke=BLUE, sw=2)
        c.path("M126,-78 L118,-106 L128,-96 L132,-108 L136,-78", fill=WOOD, stroke=BLUE, sw=1.2)
        c.circle(138, -64, 4, fill=BLUE, stroke="none")
        c.path("M154,-52 Q176,-48 180,-30", stroke=RED, sw=2)
        c.path("M150,-48 Q164,-34 158,-20", stroke=RED, sw=2)
        c.path("M104,-48 Q92,-64 96,-80", stroke=RED, sw=4)
    else:
        c.ellipse(110, -34, 22, 14, fill=GREEN, stroke=BLUE, sw=1.5)
    c.end()


def cat(c, x, y, s=1.0):
    """A beckoning cat, front view, feet on y."""
    c.group(f"translate({x},{y}) scale({s})")
    c.ellipse(0, -52, 50, 54, fill=WHITE, stroke=BLUE, sw=2)
    c.circle(0, -136, 46, fill=WHITE, stroke=BLUE, sw=2)
    for sx in (-1, 1):
        c.poly([(sx * 40, -158), (sx * 34, -190), (sx * 14, -174)], fill=WHITE, stroke=BLUE, sw=2)
        c.poly([(sx * 34, -164), (sx * 31, -182), (sx * 20, -172)], fill=PINK, stroke="none")
        c.path(f"M{sx * 12},-140 q{sx * 8},-8 {sx * 16},0", stroke=BLUE, sw=2.5)
        for k in (-1, 0, 1):
            c.line(sx * 22, -122 + k * 6, sx * 52, -126 + k * 10, BLUE, 1)
    c.poly([(-5, -128), (5, -128), (0, -122)], fill=RED, stroke="none")
    c.path("M-8,-116 Q0,-110 8,-116", stroke=BLUE, sw=1.5)
    c.path("M-44,-92 Q0,-78 44,-92", stroke=RED, sw=6)
    c.circle(0, -82, 8, fill=GOLD, stroke=BLUE, sw=1.5)
    # raised paw
    c.path("M38,-70 Q70,-110 60,-150 Q54,-170 70,-172 Q88,-170 82,-148 Q84,-104 50,-54 Z", fill=WHITE, stroke=BLUE, sw=2)
    c.path("M-38,-60 Q-30,-30 -10,-30", stroke=BLUE, sw=2)
    c.circle(-12, -36, 12, fill=WHITE, stroke=BLUE, sw=1.5)
    # coin held
    coin(c, -30, -42, 22, None, GOLD, 0)
    c.end()


def ruyi(c, x, y, s=1.0, fill=GOLD):
    """A ruyi sceptre lying left to right, head on the right."""
    c.group(f"translate({x},{y}) scale({s})")
    c.path("M-140,10 Q-80,-30 -10,4 Q60,36 110,-6", stroke=BLUE, sw=16)
    c.path("M-140,10 Q-80,-30 -10,4 Q60,36 110,-6", stroke=fill, sw=11)
    c.path("M96,-8 Q90,-44 120,-52 Q132,-68 150,-56 Q176,-54 168,-30 Q178,-10 154,-2 Q140,14 120,2 Q100,6 96,-8 Z", fill=fill, stroke=BLUE, sw=2)
    c.path("M118,-30 Q130,-44 146,-32 Q150,-20 136,-18", stroke=RED, sw=2.5)
    c.circle(-10, 4, 10, fill=RED, stroke=BLUE, sw=1.5)
    c.path("M-142,10 Q-154,30 -148,60", stroke=RED, sw=2.5)
    c.poly([(-148, 58), (-156, 86), (-140, 86)], fill=RED, stroke=RED, sw=1)
    c.end()


def jade_disc(c, x, y, r=60, fill="#8DBB8A"):
    c.circle(x, y, r, fill=fill, stroke=BLUE, sw=2)
    c.circle(x, y, r * 0.35, fill=PAPER, stroke=BLUE, sw=2)
    for k in range(12):
        a = k * math.pi / 6
        for rr in (0.55, 0.8):
            c.circle(x + r * rr * math.cos(a + rr), y + r * rr * math.sin(a + rr), 3.5, fill="none", stroke="#4E7D4B", sw=1.2)
    c.path(f"M{x},{y - r * 0.35} L{x},{y - r - 40}", stroke=RED, sw=3)


def salt_lamp(c, x, y, s=1.0):
    c.group(f"translate({x},{y}) scale({s})")
    for r, o in ((92, 0.12), (76, 0.18), (62, 0.25)):
        c.circle(0, -80, r, fill=GOLD, stroke="none", opacity=o)
    c.path("M-48,-14 Q-62,-70 -34,-120 Q-10,-150 14,-136 Q48,-128 52,-80 Q58,-40 46,-14 Z", fill="#F0A070", stroke=BLUE, sw=2)
    c.path("M-26,-100 L-6,-70 L-20,-40 M10,-120 L20,-84 L4,-50 M34,-96 L30,-60", stroke="#D9774A", sw=1.5)
    c.rect(-58, -16, 116, 16, fill=WOOD, stroke=BLUE, sw=1.5, rx=3)
    c.end()


def geode(c, x, y, s=1.0):
    c.group(f"translate({x},{y}) scale({s})")
    c.path("M-70,0 Q-86,-90 -40,-150 Q0,-186 40,-150 Q86,-90 70,0 Z", fill="#8C8070", stroke=BLUE, sw=2)
    c.path("M-54,-6 Q-66,-84 -30,-134 Q0,-160 30,-134 Q66,-84 54,-6 Z", fill="#7D5BA6", stroke=BLUE, sw=1.5)
    import random
    rnd = random.Random(7)
    for _ in range(40):
        px, py = rnd.uniform(-44, 44), rnd.uniform(-130, -12)
        if (px / 50) ** 2 + ((py + 70) / 70) ** 2 > 1:
            continue
        sz = rnd.uniform(5, 11)
        c.poly([(px, py - sz), (px + sz * 0.5, py + sz * 0.4), (px - sz * 0.5, py + sz * 0.4)], fill="#B79AD6", stroke="#5A3F80", sw=0.8)
    c.rect(-80, -4, 160, 10, fill=WOOD, stroke=BLUE, sw=1.5, rx=2)
    c.end()


def fish(c, x, y, s=1.0, fill=RED, facing=1):
    c.group(f"translate({x},{y}) scale({facing * s},{s})")
    c.path("M-22,0 Q-6,-14 16,-6 Q24,0 16,6 Q-6,14 -22,0 Z", fill=fill, stroke=BLUE, sw=1)
    c.poly([(-20, 0), (-34, -10), (-30, 0), (-34, 10)], fill=fill, stroke=BLUE, sw=1)
    c.circle(12, -2, 1.8, fill=BLUE, stroke="none")
    c.end()


def fish_tank(c, x, y, w=220, h=130):
    """A tank standing on y, centred on x."""
    c.rect(x - w / 2 - 8, y - 14, w + 16, 14, fill=WOOD, stroke=BLUE, sw=1.5)
    c.rect(x - w / 2, y - 14 - h, w, h, fill=WATER, stroke=BLUE, sw=2)
    c.rect(x - w / 2, y - 14 - h, w, 16, fill=PALE, stroke="none")
    c.line(x - w / 2, y - h + 2, x + w / 2, y - h + 2, BLUE, 1)
    c.path(f"M{x - w / 2},{y - 30} Q{x - w / 4},{y - 40} {x},{y - 30} Q{x + w / 4},{y - 22} {x + w / 2},{y - 32} L{x + w / 2},{y - 14} L{x - w / 2},{y - 14} Z", fill="#D8C8A0", stroke="none")
    for k, dx in enumerate((-80, -60, 70)):
        c.path(f"M{x + dx},{y - 20} Q{x + dx - 10},{y - 50} {x + dx + 2},{y - 80}", stroke=GREEN, sw=3)
    for fx, fy, col, f in ((-30, -90, RED, 1), (30, -60, GOLD, -1), (50, -110, RED, -1), (-60, -50, GOLD, 1)):
        fish(c, x + fx, y + fy, 1.1, col, f)
    for k in range(4):
        c.circle(x + 80, y - 50 - k * 18, 3 + k, fill="none", stroke=WHITE, sw=1.2)


def bamboo(c, x, y, n=5, h=170, vase_fill=PALE):
    c.rect(x - 40, y - 60, 80, 60, fill=vase_fill, stroke=BLUE, sw=2, rx=4)
    c.rect(x - 40, y - 48, 80, 10, fill=WATER, stroke="none", opacity=0.8)
    for i in range(n):
        sx = x - 28 + i * 56 / max(n - 1, 1)
        top = y - h + (i % 2) * 26
        c.line(sx, y - 8, sx, top, GREEN, 7, cap="round")
        k = y - 30
        while k > top + 10:
            c.line(sx - 5, k, sx + 5, k, "#2F5A22", 2)
            k -= 26
        leaf(c, sx, top + 6, 34, -60 - 25 * (i % 3), 0.28)
        leaf(c, sx, top + 18, 30, -130 + 12 * (i % 2), 0.28)


def evergreen(c, x, y, s=1.0):
    top = pot(c, x, y, 60 * s, 40 * s, WHITE)
    for ang, ln in ((-160, 70), (-135, 80), (-110, 86), (-90, 90), (-70, 86), (-45, 80), (-20, 70)):
        leaf(c, x + (ang + 90) * 0.1 * s, top, ln * s, ang, 0.28, "#5E9A4C")
        a = math.radians(ang)
        c.path(f"M{x:.1f},{top:.1f} L{x + 0.7 * ln * s * math.cos(a):.1f},{top + 0.7 * ln * s * math.sin(a):.1f}", stroke="#E8E2B0", sw=1.5)
    for bx, by in ((-8, -12), (0, -18), (8, -12), (-4, -6), (5, -4)):
        c.circle(x + bx * s, top + by * s - 8, 4.5 * s, fill=RED, stroke=BLUE, sw=0.8)


def knot(c, x, y, s=1.0):
    """A Chinese knot hanging from (x, y)."""
    c.group(f"translate({x},{y}) scale({s})")
    c.line(0, 0, 0, 26, RED, 3)
    c.circle(0, 32, 6, fill=RED, stroke=BLUE, sw=1)
    for sx in (-1, 1):
        for ly in (70, 114):
            c.circle(sx * 42, ly, 9, fill="none", stroke=RED, sw=4)
    c.poly([(0, 44), (48, 92), (0, 140), (-48, 92)], fill=RED, stroke="#8E2418", sw=2)
    for k in range(1, 4):
        t = k / 4
        c.line(48 * t, 44 + 48 * t, -48 + 48 * t, 92 + 48 * t, "#8E2418", 1.5)
        c.line(-48 * t, 44 + 48 * t, 48 - 48 * t, 92 + 48 * t, "#8E2418", 1.5)
    c.rect(-8, 140, 16, 14, fill=GOLD, stroke=BLUE, sw=1)
    for k in range(-3, 4):
        c.line(k * 3, 154, k * 4.5, 206, RED, 2)
    c.end()


def chime(c, x, y, s=1.0):
    c.group(f"translate({x},{y}) scale({s})")
    c.line(0, 0, 0, 26, BLUE, 2)
    c.ellipse(0, 32, 48, 9, fill=GOLD, stroke=BLUE, sw=1.5)
    lens = (80, 96, 110, 96, 80)
    for i, ln in enumerate(lens):
        tx = -36 + i * 18
        c.line(tx, 36, tx, 54, BLUE, 1)
        c.rect(tx - 4, 54, 8, ln, fill=PALE, stroke=BLUE, sw=1.5, rx=3)
    c.line(0, 36, 0, 120, BLUE, 1)
    c.circle(0, 122, 8, fill=GOLD, stroke=BLUE, sw=1)
    c.line(0, 130, 0, 170, BLUE, 1)
    c.poly([(-10, 170), (10, 170), (0, 196)], fill=RED, stroke=BLUE, sw=1)
    c.end()


TRIGRAMS = [  # south at the top, early-heaven order, lines from the inside out
    [1, 1, 1], [0, 1, 1], [0, 1, 0], [0, 0, 1], [0, 0, 0], [1, 0, 0], [1, 0, 1], [1, 1, 0]]


def bagua_mirror(c, x, y, r=80, mirror_kind="convex"):
    pts = [(x + r * math.cos(math.radians(22.5 + 45 * k)), y + r * math.sin(math.radians(22.5 + 45 * k))) for k in range(8)]
    c.poly(pts, fill=RED, stroke=BLUE, sw=2)
    pts2 = [(x + (r - 8) * math.cos(math.radians(22.5 + 45 * k)), y + (r - 8) * math.sin(math.radians(22.5 + 45 * k))) for k in range(8)]
    c.poly(pts2, fill="none", stroke=GOLD, sw=1.5)
    for k, tri in enumerate(TRIGRAMS):
        c.group(f"rotate({45 * k},{x},{y})")
        for i, solid in enumerate(tri):
            ly = y - r * 0.42 - i * 7
            half = r * 0.22
            if solid:
                c.line(x - half, ly, x + half, ly, GOLD, 3.5)
            else:
                c.line(x - half, ly, x - 4, ly, GOLD, 3.5)
                c.line(x + 4, ly, x + half, ly, GOLD, 3.5)
        c.end()
    c.circle(x, y, r * 0.32, fill=PALE, stroke=GOLD, sw=3)
    if mirror_kind == "convex":
        c.circle(x - r * 0.1, y - r * 0.1, r * 0.1, fill=WHITE, stroke="none", opacity=0.9)
    elif mirror_kind == "concave":
        c.circle(x, y, r * 0.2, fill="none", stroke=BLUE, sw=1)


def lantern(c, x, y, s=1.0, char=None):
    """A red lantern hanging from (x, y)."""
    c.group(f"translate({x},{y}) scale({s})")
    c.line(0, 0, 0, 16, BLUE, 1.5)
    c.rect(-16, 16, 32, 8, fill=GOLD, stroke=BLUE, sw=1)
    c.ellipse(0, 54, 34, 30, fill=RED, stroke="#8E2418", sw=1.5)
    for dx in (-20, 0, 20):
        c.path(f"M{dx * 0.6},{24} Q{dx * 1.6},{54} {dx * 0.6},{84}", stroke="#8E2418", sw=1)
    c.rect(-16, 82, 32, 8, fill=GOLD, stroke=BLUE, sw=1)
    for k in range(-2, 3):
        c.line(k * 3, 90, k * 4, 118, GOLD, 2)
    c.end()
    if char:
        c.label(x, y + 60 * s, char, 16, GOLD, "middle", bold=True)


def fu_diamond(c, x, y, size=70, upside_down=False):
    h = size / 2
    c.poly([(x, y - h), (x + h, y), (x, y + h), (x - h, y)], fill=RED, stroke="#8E2418", sw=2)
    c.poly([(x, y - h + 6), (x + h - 6, y), (x, y + h - 6), (x - h + 6, y)], fill="none", stroke=GOLD, sw=1)
    if upside_down:
        c.add(f'<text x="{x}" y="{y + 6}" font-family="AR PL UMing CN, SimSun, serif" font-size="18" fill="{GOLD}" text-anchor="middle" font-weight="bold" transform="rotate(180,{x},{y})">福</text>')
    else:
        c.label(x, y + 6, "福", 18, GOLD, "middle", bold=True, check=False)


def orange(c, x, y, r=16):
    c.circle(x, y, r, fill="#E8892B", stroke=BLUE, sw=1.2)
    c.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#F5B86A", stroke="none")
    leaf(c, x, y - r + 2, r * 1.1, -40, 0.4)


def broom(c, x, y, s=1.0, angle=-20):
    c.group(f"translate({x},{y}) rotate({angle}) scale({s})")
    c.line(0, -150, 0, -40, WOOD, 5, cap="round")
    c.path("M-6,-44 L6,-44 L26,10 L-26,10 Z", fill=GOLD, stroke=BLUE, sw=1.5)
    for k in range(-4, 5):
        c.line(k * 1.5, -40, k * 6, 8, "#9C7A12", 1)
    c.end()


def clock(c, x, y, r=30, stopped=False):
    c.circle(x, y, r, fill=WHITE, stroke=BLUE, sw=2.5)
    for k in range(12):
        a = k * math.pi / 6
        c.line(x + (r - 6) * math.cos(a), y + (r - 6) * math.sin(a), x + (r - 2) * math.cos(a), y + (r - 2) * math.sin(a), BLUE, 1.5)
    c.line(x, y, x, y - r * 0.6, BLUE, 2.5)
    c.line(x, y, x + r * 0.45, y + r * 0.2, BLUE, 2.5)
    if stopped:
        c.line(x - r * 0.8, y + r * 0.8, x + r * 0.8, y - r * 0.8, GREY, 1.5, dash="3,2")


def calendar_page(c, x, y, w=80, h=96, day="吉", top="黄历"):
    c.rect(x, y, w, h, fill=WHITE, stroke=BLUE, sw=2, rx=3)
    c.rect(x, y, w, 24, fill=RED, stroke=BLUE, sw=2, rx=3)
    c.label(x + w / 2, y + 18, top, 15, WHITE, "middle", check=False)
    c.label(x + w / 2, y + 64, day, 18, RED, "middle", bold=True, check=False)
    for dx in (16, w - 16):
        c.circle(x + dx, y, 4, fill=WHITE, stroke=BLUE, sw=1.5)


def figure(c, x, y, s=1.0, robe=RED, hat="civil", holding=None, face=1):
    """A standing deity figure (robe, sleeves, hat), feet on y."""
    c.group(f"translate({x},{y}) scale({s})")
    c.path("M-46,0 L-34,-120 Q0,-134 34,-120 L46,0 Z", fill=robe, stroke=BLUE, sw=2)
    c.path("M-34,-118 Q-62,-80 -44,-54 L-16,-62 Z", fill=robe, stroke=BLUE, sw=1.5)
    c.path("M34,-118 Q62,-80 44,-54 L16,-62 Z", fill=robe, stroke=BLUE, sw=1.5)
    c.rect(-30, -70, 60, 8, fill=GOLD, stroke=BLUE, sw=1)
    c.path("M-10,-128 L0,-112 L10,-128", stroke=GOLD, sw=2)
    c.circle(0, -146, 20, fill="#F3D9B8", stroke=BLUE, sw=1.5)
    c.circle(-7, -148, 2, fill=BLUE, stroke="none")
    c.circle(7, -148, 2, fill=BLUE, stroke="none")
    if hat == "civil":
        c.rect(-22, -176, 44, 16, fill=BLUE, stroke=BLUE, sw=1, rx=3)
        c.line(-44, -166, -22, -166, BLUE, 4)
        c.line(22, -166, 44, -166, BLUE, 4)
        c.path("M-10,-136 Q0,-128 10,-136", stroke=BLUE, sw=1.2)
    else:
        c.path("M-22,-160 Q-20,-184 0,-186 Q20,-184 22,-160 Z", fill=GREEN, stroke=BLUE, sw=1.5)
        c.circle(0, -174, 5, fill=RED, stroke=BLUE, sw=1)
        c.path("M-16,-138 Q-14,-112 0,-104 Q14,-112 16,-138 Q8,-128 0,-130 Q-8,-128 -16,-138 Z", fill="#222222", stroke=BLUE, sw=1)
    if holding == "ingot":
        ingot(c, 0, -56, 1.0)
    elif holding == "ruyi":
        c.path("M-30,-60 Q0,-80 26,-100", stroke=GOLD, sw=6)
        c.circle(28, -104, 9, fill=GOLD, stroke=BLUE, sw=1.5)
    elif holding == "blade":
        c.line(52 * face, 0, 52 * face, -190, WOOD, 4)
        c.path(f"M{52 * face},-190 Q{80 * face},-200 {84 * face},-236 Q{60 * face},-220 {52 * face},-214 Z", fill="#C9CCD1", stroke=BLUE, sw=1.5)
    elif holding == "whip":
        c.line(48 * face, -60, 70 * face, -200, BLUE, 5)
        for k in range(6):
            c.line(48 * face + k * 3.7 * face - 4, -80 - k * 22, 48 * face + k * 3.7 * face + 4, -80 - k * 22, GOLD, 2)
    c.end()


def incense_burner(c, x, y, s=1.0):
    c.group(f"translate({x},{y}) scale({s})")
    c.path("M-36,-40 Q-40,-6 -20,0 L20,0 Q40,-6 36,-40 Z", fill=GOLD, stroke=BLUE, sw=1.8)
    c.rect(-40, -46, 80, 8, fill=GOLD, stroke=BLUE, sw=1.5, rx=2)
    for dx in (-28, 28):
        c.path(f"M{dx},-46 Q{dx * 1.1},-60 {dx * 0.7},-60", stroke=BLUE, sw=2)
    for dx in (-10, 0, 10):
        c.line(dx, -46, dx * 1.4, -96, WOOD, 2)
        c.circle(dx * 1.4, -97, 2, fill=RED, stroke="none")
        c.path(f"M{dx * 1.4},-100 q-6,-10 0,-20 q6,-10 0,-20", stroke=GREY, sw=1, opacity=0.8)
    c.end()


def fruit_plate(c, x, y):
    c.ellipse(x, y, 40, 8, fill=WHITE, stroke=BLUE, sw=1.5)
    for dx, dy in ((-18, -12), (0, -14), (18, -12), (-9, -28), (9, -28)):
        c.circle(x + dx, y + dy, 10, fill="#E8892B", stroke=BLUE, sw=1)


def coin_string(c, x, y, n=5, vertical=False, r=14, gap=32):
    """Coins on a red cord from (x, y)."""
    if vertical:
        c.line(x, y - 20, x, y + gap * (n - 1) + 20, RED, 2.5)
        for i in range(n):
            coin_small(c, x, y + i * gap, r)
        c.poly([(x, y + gap * (n - 1) + 18), (x - 8, y + gap * (n - 1) + 44), (x + 8, y + gap * (n - 1) + 44)], fill=RED, stroke=RED, sw=1)
    else:
        c.line(x - 20, y, x + gap * (n - 1) + 20, y, RED, 2.5)
        for i in range(n):
            coin_small(c, x + i * gap, y, r)


def painting(c, x, y, w=120, h=80, kind="landscape"):
    c.rect(x - 6, y - 6, w + 12, h + 12, fill=WOOD, stroke=BLUE, sw=1.5)
    c.rect(x, y, w, h, fill=WHITE, stroke=BLUE, sw=1)
    if kind == "landscape":
        c.poly([(x, y + h * 0.75), (x + w * 0.25, y + h * 0.25), (x + w * 0.45, y + h * 0.6), (x + w * 0.65, y + h * 0.15), (x + w, y + h * 0.7), (x + w, y + h), (x, y + h)], fill="#9FB8A0", stroke=BLUE, sw=1)
        c.path(f"M{x},{y + h * 0.88} Q{x + w * 0.5},{y + h * 0.7} {x + w},{y + h * 0.9}", stroke=WATER, sw=5)
    elif kind == "ducks":
        for dx in (0.35, 0.62):
            c.ellipse(x + w * dx, y + h * 0.62, 14, 8, fill=GOLD, stroke=BLUE, sw=1)
            c.circle(x + w * dx + 10, y + h * 0.5, 6, fill=RED, stroke=BLUE, sw=1)
        c.path(f"M{x + 4},{y + h * 0.78} Q{x + w * 0.5},{y + h * 0.68} {x + w - 4},{y + h * 0.78}", stroke=WATER, sw=3)
    elif kind == "lotus":
        c.line(x + w / 2, y + h - 4, x + w / 2, y + h * 0.5, GREEN, 2)
        for dx in (-14, 14):
            flower(c, x + w / 2 + dx, y + h * 0.4, 10, PINK, GOLD, 6)
    elif kind == "tiger":
        c.ellipse(x + w / 2, y + h * 0.6, w * 0.3, h * 0.2, fill="#E8A23A", stroke=BLUE, sw=1)
        for k in range(5):
            c.line(x + w * 0.28 + k * 12, y + h * 0.46, x + w * 0.3 + k * 12, y + h * 0.72, BLUE, 2)
        c.circle(x + w * 0.8, y + h * 0.5, 10, fill="#E8A23A", stroke=BLUE, sw=1)
    elif kind == "goose":
        c.path(f"M{x + w * 0.3},{y + h * 0.3} q14,-4 22,12 q8,-16 22,-12", stroke=BLUE, sw=2.5)
        c.circle(x + w * 0.78, y + h * 0.28, 8, fill=PALE, stroke=BLUE, sw=1)
        c.line(x + 4, y + h * 0.85, x + w - 4, y + h * 0.85, GREY, 1)
    elif kind == "deadwood":
        tree(c, x + w / 2, y + h - 4, h * 0.9, dead=True)
    elif kind == "peony":
        for dx, dy in ((-20, 0), (18, -6), (0, 14)):
            flower(c, x + w / 2 + dx, y + h / 2 + dy, 14, RED, GOLD, 7)


def swatch(c, x, y, w, h, fill, name=None, size=15, text_color=BLUE):
    c.rect(x, y, w, h, fill=fill, stroke=BLUE, sw=1.5, rx=4)
    if name:
        c.label(x + w / 2, y + h + size + 4, name, size, text_color, "middle")


def beam_elevation(c, x, y, w, h=26):
    c.rect(x, y, w, h, fill=WOOD, stroke=BLUE, sw=2)
    c.line(x, y + h, x + w, y + h, "#6E4A28", 2)


def child(c, x, y, s=1.0):
    c.group(f"translate({x},{y}) scale({s})")
    c.path("M-14,0 L-10,-30 L10,-30 L14,0 Z", fill=RED, stroke=BLUE, sw=1.2)
    c.circle(0, -40, 11, fill="#F3D9B8", stroke=BLUE, sw=1.2)
    c.circle(-6, -50, 4, fill="#222222", stroke="none")
    c.circle(6, -50, 4, fill="#222222", stroke="none")
    c.end()
