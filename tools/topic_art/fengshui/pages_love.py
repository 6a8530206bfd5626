"""Pictures of the topics under 风水与爱情."""

import math

from svgkit import BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF, WOOD, GREY, PINK, WATER
import pieces as p

PAGES = {}


def page(name, title):
    def deco(f):
        PAGES[name] = (title, f)
        return f
    return deco


def bed_front(c, x, y, w=200, quilt=PALE, pillows=2, lamps=2):
    """A double bed seen from its foot; (x, y) is the floor at its centre."""
    c.rect(x - w / 2, y - 150, w, 110, fill=WOOD, stroke=BLUE, sw=2, rx=8)
    c.rect(x - w / 2 + 12, y - 138, w - 24, 86, fill="#B58657", stroke=BLUE, sw=1, rx=6)
    c.rect(x - w / 2 - 6, y - 62, w + 12, 40, fill=WHITE, stroke=BLUE, sw=2, rx=4)
    c.rect(x - w / 2 - 6, y - 50, w + 12, 28, fill=quilt, stroke=BLUE, sw=1.2, rx=4)
    pw = (w - 40) / max(pillows, 1)
    for i in range(pillows):
        px = x - w / 2 + 16 + i * (pw + 8)
        c.rect(px, y - 86, pw - 8, 26, fill=WHITE, stroke=BLUE, sw=1.5, rx=10)
    c.line(x - w / 2, y - 22, x - w / 2, y, BLUE, 4)
    c.line(x + w / 2, y - 22, x + w / 2, y, BLUE, 4)
    if lamps:
        for sx in ((-1, 1) if lamps == 2 else (-1,)):
            nx = x + sx * (w / 2 + 42)
            c.rect(nx - 26, y - 62, 52, 62, fill=WOOD, stroke=BLUE, sw=1.5)
            c.line(nx - 26, y - 32, nx + 26, y - 32, BLUE, 1)
            c.circle(nx, y - 47, 3, fill=GOLD, stroke="none")
            c.line(nx, y - 62, nx, y - 94, BLUE, 2)
            c.poly([(nx - 18, y - 94), (nx + 18, y - 94), (nx + 11, y - 120), (nx - 11, y - 120)], fill=GOLD, stroke=BLUE, sw=1.5)
            c.circle(nx, y - 100, 26, fill=GOLD, stroke="none", opacity=0.15)


# -- 卧室风水与爱情 ----------------------------------------------------------
@page("bedroom-shape", "卧室房形：方正为上")
def _(c):
    c.panel(20, 50, 296, 236)
    c.panel(336, 50, 296, 236)
    p.room(c, 60, 70, 150, 150)
    p.bed(c, 135, 125, 70, 90)
    p.nightstand(c, 88, 92)
    p.nightstand(c, 182, 92)
    p.door(c, 150, 220, 36, "bottom", -1)
    p.window(c, 210, 120, 50, vertical=True)
    c.seal(240, 70, "宜")
    c.caption(168, 252, "房形方正　四角俱全", 16)
    c.caption(168, 274, "气聚而稳，情意安定", 15, RED)
    # missing corner
    c.poly([(376, 70), (466, 70), (466, 130), (526, 130), (526, 220), (376, 220)], fill=WHITE, stroke=BLUE, sw=5)
    c.rect(466, 70, 60, 60, fill="none", stroke=RED, sw=1.5, dash="5,4")
    c.cross(496, 100, 12)
    p.bed(c, 420, 155, 66, 86)
    p.door(c, 470, 220, 36, "bottom", -1)
    c.seal(560, 70, "忌")
    c.callout(526, 110, 548, 130, "缺角", 16, RED)
    c.caption(476, 252, "房形缺角　不成方圆", 16)
    c.caption(476, 274, "旧说主情缘多波折", 15, RED)


@page("bedroom-colours", "卧室色调：宜柔和温暖")
def _(c):
    good = [("#F3E3B5", "米黄"), ("#F4CCCC", "浅粉"), ("#D9CCE8", "淡紫"), ("#FBF6EA", "象牙白")]
    bad = [("#222222", "大面积黑"), ("#555555", "深灰"), ("#1D2F5A", "深蓝")]
    c.seal(24, 62, "宜")
    for i, (col, name) in enumerate(good):
        p.swatch(c, 70 + i * 76, 58, 62, 50, col, name)
    c.seal(24, 166, "忌")
    for i, (col, name) in enumerate(bad):
        p.swatch(c, 70 + i * 96, 162, 82, 50, col, name)
    c.label(70, 268, "冷色过重，两情易淡；暖色柔光，情意自浓", 15, RED)
    bed_front(c, 520, 250, 150, "#F4CCCC", 2, 0)
    c.caption(520, 80, "被褥取暖色", 16)


@page("bedroom-devices", "卧室宜静：电器与水景")
def _(c):
    c.panel(20, 50, 330, 236)
    p.room(c, 60, 66, 250, 180)
    p.bed(c, 130, 140, 70, 92, rot=-90)
    p.tv(c, 300, 140, 60, vertical=True)
    c.arrow(290, 140, 180, 140, RED, 2, "5,4")
    c.cross(260, 116, 10)
    c.callout(300, 112, 280, 84, "电视正对床", 15, RED, "end")
    c.rect(150, 214, 70, 24, fill=WATER, stroke=BLUE, sw=1.5)
    p.fish(c, 175, 226, 0.6, RED, 1)
    p.fish(c, 200, 228, 0.6, GOLD, -1)
    c.cross(185, 226, 10)
    c.callout(220, 226, 238, 226, "鱼缸水景", 15, RED)
    p.door(c, 80, 246, 34, "bottom", 1)
    c.seal(316, 58, "忌")
    c.label(380, 80, "卧室宜静不宜闹", 17, BLUE, bold=True)
    c.label(380, 112, "电器多则气场躁动，", 15)
    c.label(380, 134, "心神难以安宁；", 15)
    c.label(380, 164, "水主动，水气入房，", 15)
    c.label(380, 186, "旧说主情绪起伏。", 15)
    c.seal(380, 210, "宜")
    c.label(420, 232, "电视移出，或设柜门遮挡", 15, RED)
    c.label(420, 256, "鱼缸改置客厅", 15, RED)


@page("bedroom-pairs", "成双之物：床头灯与枕头")
def _(c):
    bed_front(c, 250, 270, 220, "#F4CCCC", 2, 2)
    c.callout(98, 140, 40, 70, "床头灯成对", 16, RED)
    c.callout(205, 198, 205, 70, "枕头成双", 16, RED, "middle")
    c.line(250, 100, 250, 280, GOLD, 1, dash="6,4")
    c.label(258, 110, "左右对称", 15, GOLD)
    c.label(430, 80, "双宿双飞", 18, RED, bold=True)
    c.label(430, 112, "两侧各一灯一柜，", 15)
    c.label(430, 134, "寓意夫妻地位相当，", 15)
    c.label(430, 156, "不致一方过强。", 15)
    c.label(430, 190, "单只摆设、孤灯一盏，", 15)
    c.label(430, 212, "旧俗以为不宜。", 15)
# -- 催旺桃花的布局 ----------------------------------------------------------
DIRS = ["北", "东北", "东", "东南", "南", "西南", "西", "西北"]


def peach_compass(c, cx, cy, r, hot):
    """An eight-sided direction chart, north up, with one direction lit."""
    for k, name in enumerate(DIRS):
        a0 = math.radians(-90 - 22.5 + 45 * k)
        a1 = math.radians(-90 + 22.5 + 45 * k)
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        lit = name == hot
        c.poly(pts, fill=PINK if lit else WHITE, stroke=BLUE, sw=1.5)
        am = math.radians(-90 + 45 * k)
        lr = r + 16
        c.label(cx + lr * math.cos(am), cy + lr * math.sin(am) + 6, name, 15, RED if lit else BLUE, "middle", bold=lit)
    c.circle(cx, cy, r * 0.28, fill=GOLD, stroke=BLUE, sw=1.5)
    c.label(cx, cy + 6, "宅中", 15, BLUE, "middle")
    k = DIRS.index(hot)
    am = math.radians(-90 + 45 * k)
    p.flower(c, cx + r * 0.66 * math.cos(am), cy + r * 0.66 * math.sin(am), 13, PINK)


def peach_page(c, hot, branch, signs, animals):
    peach_compass(c, 170, 170, 100, hot)
    c.label(340, 82, f"生肖属{signs}者", 17, BLUE, bold=True)
    c.label(340, 108, f"（{animals}）", 15)
    c.label(340, 146, f"桃花位在正{hot[-1]}，", 17, RED, bold=True)
    c.label(340, 172, f"即地支{branch}方", 15)
    p.vase_flowers(c, 560, 270, True, PINK, 70)


@page("peach-west", "桃花位：申子辰在西")
def _(c):
    peach_page(c, "西", "酉", "猴、鼠、龙", "申子辰")


@page("peach-east", "桃花位：寅午戌在东")
def _(c):
    peach_page(c, "东", "卯", "虎、马、狗", "寅午戌")


@page("peach-south", "桃花位：巳酉丑在南")
def _(c):
    peach_page(c, "南", "午", "蛇、鸡、牛", "巳酉丑")


@page("peach-north", "桃花位：亥卯未在北")
def _(c):
    peach_page(c, "北", "子", "猪、兔、羊", "亥卯未")


@page("peach-vase", "插花催缘：花开则缘来")
def _(c):
    c.panel(20, 50, 300, 236)
    c.panel(332, 50, 300, 236)
    p.vase_flowers(c, 150, 250, True, PINK, 80)
    c.seal(270, 62, "宜")
    c.caption(170, 276, "鲜花常开，清水常换", 15, RED)
    p.vase_flowers(c, 470, 250, False, PINK, 80)
    c.seal(590, 62, "忌")
    c.caption(482, 276, "枯花残叶，旧说招烂桃花", 15, BLUE)


# -- 床位摆放与婚姻 ----------------------------------------------------------
def two_panels(c):
    c.panel(20, 50, 300, 236)
    c.panel(332, 50, 300, 236)


@page("bed-wall", "床头靠实墙，忌临窗")
def _(c):
    two_panels(c)
    p.room(c, 60, 70, 180, 160)
    p.bed(c, 150, 122, 70, 92)
    c.rect(100, 64, 100, 10, fill=RED, stroke="none", opacity=0.6)
    p.window(c, 240, 150, 50, vertical=True)
    p.door(c, 196, 230, 36, "bottom", -1)
    c.caption(150, 262, "床头靠实墙，背后有靠", 15, RED)
    c.seal(270, 62, "宜")
    p.room(c, 372, 70, 180, 160)
    p.window(c, 432, 70, 60)
    p.bed(c, 462, 122, 70, 92)
    p.door(c, 508, 230, 36, "bottom", -1)
    for k in range(3):
        c.path(f"M{446 + k * 16},52 q-6,8 0,14 q6,8 0,14", stroke=GREY, sw=1.5)
    c.caption(462, 262, "床头临窗，气流不稳", 15, BLUE)
    c.seal(582, 62, "忌")


@page("bed-door", "床不对门")
def _(c):
    two_panels(c)
    p.room(c, 60, 70, 180, 160)
    p.bed(c, 150, 122, 70, 92)
    p.door(c, 132, 230, 36, "bottom", -1)
    c.arrow(150, 222, 150, 176, RED, 2.5, "5,4")
    c.cross(96, 204, 10)
    c.label(70, 256, "床尾正对房门，主不安", 15, BLUE)
    c.seal(270, 62, "忌")
    p.room(c, 372, 70, 180, 160)
    p.bed(c, 420, 122, 70, 92)
    p.door(c, 508, 230, 36, "bottom", -1)
    c.arrow(526, 222, 526, 120, GREEN, 2, "5,4")
    c.label(382, 256, "门开于床侧，不见床尾", 15, RED)
    c.seal(582, 62, "宜")


@page("bed-beam", "横梁压床与化解")
def _(c):
    c.panel(20, 50, 300, 236)
    c.panel(332, 50, 300, 236)
    c.line(30, 80, 310, 80, BLUE, 3)
    p.beam_elevation(c, 80, 80, 190, 30)
    p.bed_side(c, 90, 262, 170)
    for k in range(3):
        c.arrow(120 + k * 50, 116, 120 + k * 50, 178, RED, 2)
    c.label(86, 140, "压", 15, RED)
    c.caption(170, 282, "横梁当床，旧说主压力重重", 15, BLUE)
    c.seal(276, 92, "忌")
    c.line(342, 80, 622, 80, BLUE, 3)
    p.beam_elevation(c, 392, 80, 190, 30)
    c.rect(342, 80, 280, 40, fill=PALE, stroke=BLUE, sw=2)
    for k in range(5):
        c.circle(372 + k * 56, 112, 3, fill=GOLD, stroke="none")
    p.bed_side(c, 402, 262, 170)
    c.callout(600, 118, 590, 150, "吊顶平整遮梁", 15, RED, "end")
    c.caption(482, 282, "吊顶遮梁，或移床避开", 15, RED)
    c.seal(350, 128, "宜")


@page("bed-under", "床下宜空，洁净通气")
def _(c):
    two_panels(c)
    p.bed_side(c, 70, 250, 190)
    for k in range(4):
        c.arrow(100 + k * 40, 236, 130 + k * 40, 236, LEAF, 1.5)
    c.caption(170, 278, "床下空旷，气流通畅", 15, RED)
    c.seal(270, 62, "宜")
    p.bed_side(c, 382, 250, 190)
    c.rect(400, 214, 50, 36, fill=WOOD, stroke=BLUE, sw=1.5)
    c.rect(456, 222, 40, 28, fill=GREY, stroke=BLUE, sw=1.5)
    c.rect(500, 208, 46, 42, fill="#C9A36A", stroke=BLUE, sw=1.5)
    c.line(500, 228, 546, 228, BLUE, 1)
    c.caption(482, 278, "杂物堆积，气滞不行", 15, BLUE)
    c.seal(582, 62, "忌")


@page("bed-bathroom", "床头不靠卫浴之墙")
def _(c):
    p.room(c, 60, 60, 220, 190)
    c.line(60, 130, 280, 130, BLUE, 5)
    c.rect(62, 62, 216, 66, fill=PALE, stroke="none")
    c.label(150, 100, "卫浴", 16, BLUE)
    p.toilet(c, 220, 90)
    p.bed(c, 170, 184, 70, 92)
    p.door(c, 100, 130, 30, "bottom", 1)
    c.rect(60, 126, 220, 8, fill=RED, stroke="none", opacity=0.5)
    c.cross(250, 170, 10)
    c.label(80, 274, "床头贴卫浴之墙，水气湿秽", 15, BLUE)
    c.seal(298, 60, "忌")
    c.label(360, 90, "宜床头换向，", 17, RED, bold=True)
    c.label(360, 116, "或墙内加柜隔开；", 15)
    c.label(360, 150, "卫浴之门常关，", 15)
    c.label(360, 172, "保持干爽洁净。", 15)
    c.label(360, 212, "卧室宜静宜燥，", 15)
    c.label(360, 234, "不宜潮湿阴暗。", 15)


# -- 镜子与夫妻感情 ----------------------------------------------------------
@page("mirror-bed", "镜不对床")
def _(c):
    two_panels(c)
    p.room(c, 60, 70, 200, 160)
    p.bed(c, 120, 150, 70, 92, rot=-90)
    c.rect(252, 116, 8, 68, fill=PALE, stroke=BLUE, sw=2)
    c.arrow(248, 150, 170, 150, RED, 2, "5,4")
    c.callout(256, 118, 236, 96, "镜正对床", 15, RED, "end")
    c.cross(206, 128, 9)
    c.seal(270, 62, "忌")
    c.caption(170, 266, "夜半惊醒见影，易受惊扰", 15, BLUE)
    p.room(c, 372, 70, 200, 160)
    p.bed(c, 432, 150, 70, 92, rot=-90)
    c.rect(520, 226, 40, 8, fill=PALE, stroke=BLUE, sw=2)
    c.arrow(540, 222, 540, 150, GREEN, 2, "5,4")
    c.callout(530, 226, 520, 206, "镜不照床", 15, RED, "end")
    c.seal(582, 62, "宜")
    c.caption(482, 266, "镜置床侧或衣柜内侧", 15, RED)


@page("mirror-door", "镜不对门")
def _(c):
    p.room(c, 60, 60, 240, 180)
    p.door(c, 60, 130, 40, "left", 1)
    c.rect(292, 126, 8, 48, fill=PALE, stroke=BLUE, sw=2)
    c.arrow(80, 150, 286, 150, RED, 2)
    c.arrow(286, 160, 80, 160, BLUE, 2, "5,4")
    c.label(120, 142, "气入", 15, RED)
    c.label(200, 184, "镜反射而出", 15, BLUE)
    p.bed(c, 180, 96, 80, 58, rot=0)
    c.seal(310, 60, "忌")
    c.label(80, 272, "入门见镜：气来即返，难以停聚", 15, BLUE)
    c.label(370, 90, "房门一开便照见镜，", 15)
    c.label(370, 112, "进门之气被镜反送出去，", 15)
    c.label(370, 134, "家中气场难以安定。", 15)
    c.label(370, 178, "化解：", 17, RED, bold=True)
    c.label(370, 204, "镜移至门侧墙面，", 15)
    c.label(370, 226, "或以布帘遮挡。", 15)


@page("mirror-dresser", "梳妆镜：用时揭开，不用遮盖")
def _(c):
    # dressing table
    c.rect(80, 190, 170, 18, fill=WOOD, stroke=BLUE, sw=2)
    c.rect(90, 208, 50, 60, fill=WOOD, stroke=BLUE, sw=1.5)
    c.rect(190, 208, 50, 60, fill=WOOD, stroke=BLUE, sw=1.5)
    p.mirror(c, 165, 130, 90, 100, oval=True)
    c.path("M112,72 Q165,62 218,72 L226,186 Q165,178 104,186 Z", fill=RED, stroke=BLUE, sw=1.5, opacity=0.55)
    c.callout(220, 110, 270, 96, "遮镜之布", 15, RED)
    c.callout(205, 196, 270, 196, "梳妆台", 15)
    # wardrobe with inner mirror
    c.rect(370, 60, 160, 210, fill=WOOD, stroke=BLUE, sw=2)
    c.line(450, 60, 450, 270, BLUE, 1.5)
    c.poly([(450, 60), (510, 80), (510, 250), (450, 270)], fill=PALE, stroke=BLUE, sw=2)
    c.line(470, 110, 490, 96, WHITE, 3)
    c.line(470, 140, 496, 120, WHITE, 3)
    c.callout(500, 170, 550, 170, "柜门内镜", 15, RED)
    c.label(300, 286, "镜不常露，既合旧俗，又护心神", 15, BLUE, "middle")


@page("mirror-care", "镜宜完整明净")
def _(c):
    two_panels(c)
    p.mirror(c, 170, 150, 110, 150)
    c.seal(270, 62, "宜")
    c.caption(170, 266, "镜面光洁，常加擦拭", 15, RED)
    p.mirror(c, 482, 150, 110, 150)
    for pts in ([(482, 150), (450, 90)], [(482, 150), (530, 110)], [(482, 150), (500, 222)], [(482, 150), (440, 200)], [(482, 150), (536, 168)]):
        c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], BLUE, 1.5)
    c.seal(582, 62, "忌")
    c.caption(482, 266, "裂镜宜撤换，不可再照", 15, BLUE)


# -- 旺姻缘的植物 ----------------------------------------------------------
def anthurium(c, x, y):
    top = p.pot(c, x, y, 70, 50, WHITE)
    for ang, ln in ((-140, 60), (-110, 76), (-70, 74), (-40, 58)):
        p.leaf(c, x, top, ln, ang, 0.3, "#4E8A3E")
    for sx, hy, rot in ((-46, -120, -20), (40, -140, 18), (0, -176, 0)):
        hx = x + sx
        c.path(f"M{x},{top} Q{x + sx * 0.4},{top + hy * 0.5} {hx},{top + hy + 30}", stroke=GREEN, sw=2.5)
        c.group(f"translate({hx},{top + hy + 10}) rotate({rot})")
        c.path("M0,26 Q-40,6 -30,-16 Q-20,-30 0,-16 Q20,-30 30,-16 Q40,6 0,26 Z", fill=RED, stroke="#8E2418", sw=1.5)
        c.line(0, 6, 6, -24, GOLD, 5, cap="round")
        c.end()


@page("plant-anthurium", "红掌：鸿运当头")
def _(c):
    anthurium(c, 170, 280)
    c.label(340, 90, "花苞似掌，色红如火", 17, RED, bold=True)
    c.label(340, 124, "民间呼为鸿运当头，", 15)
    c.label(340, 146, "红色属火，主热情与人缘。", 15)
    c.label(340, 184, "宜置于客厅或桃花位，", 15)
    c.label(340, 206, "喜明亮散光，忌烈日直晒。", 15)


def rose(c, x, y, col=PINK):
    for r, o in ((14, 0), (9, 0), (5, 0)):
        c.circle(x, y, r, fill=col, stroke=RED, sw=1)
    c.path(f"M{x - 9},{y} Q{x},{y - 10} {x + 9},{y}", stroke=RED, sw=1)


def lily(c, x, y):
    for ang in range(-90, 270, 60):
        p.leaf(c, x, y, 24, ang, 0.32, WHITE)
    c.circle(x, y, 3, fill=GOLD, stroke="none")


@page("plant-rose-lily", "粉玫瑰与百合")
def _(c):
    mx, my = p.vase(c, 150, 285, 90)
    for dx, dy, kind in ((-60, -80, "r"), (-20, -110, "l"), (30, -95, "r"), (70, -60, "l"), (-80, -35, "l"), (55, -125, "r")):
        c.path(f"M{mx},{my + 4} Q{mx + dx * 0.3},{my + dy * 0.5} {mx + dx},{my + dy}", stroke=GREEN, sw=2)
        (rose if kind == "r" else lily)(c, mx + dx, my + dy)
    c.callout(mx + 70, my - 125, 250, 70, "粉玫瑰", 15, RED)
    c.callout(mx + 90, my - 60, 250, 150, "百合", 15, BLUE)
    c.label(340, 90, "粉色温润，百年好合", 17, RED, bold=True)
    c.label(340, 124, "粉玫瑰寓柔情，", 15)
    c.label(340, 146, "百合取百年好合之意。", 15)
    c.label(340, 184, "瓶插宜成双成束，", 15)
    c.label(340, 206, "勿插单枝，勿留残花。", 15)


@page("plant-peach", "桃花枝：人缘之花")
def _(c):
    mx, my = p.vase(c, 170, 285, 90, PALE)
    my += 30
    c.path(f"M{mx},{my + 4} Q{mx - 30},{my - 60} {mx - 90},{my - 120}", stroke=WOOD, sw=4)
    c.path(f"M{mx},{my + 4} Q{mx + 20},{my - 80} {mx + 70},{my - 140}", stroke=WOOD, sw=4)
    c.path(f"M{mx - 30},{my - 50} Q{mx - 10},{my - 100} {mx + 10},{my - 150}", stroke=WOOD, sw=3)
    for fx, fy in ((-90, -120), (-70, -100), (-50, -80), (-30, -60), (70, -140), (50, -115), (30, -85), (10, -150), (0, -125), (-15, -100)):
        p.flower(c, mx + fx, my + fy, 9, PINK, RED)
    c.label(340, 90, "桃之夭夭，灼灼其华", 17, RED, bold=True)
    c.label(340, 124, "桃花自古喻姻缘，", 15)
    c.label(340, 146, "春日折枝插瓶，置于桃花位。", 15)
    c.label(340, 184, "亦可以桃花画、桃木饰", 15)
    c.label(340, 206, "代之，四季可用。", 15)


@page("plant-bedroom", "卧室植物宜少，带刺者远床")
def _(c):
    p.room(c, 40, 60, 260, 200)
    p.bed(c, 110, 150, 70, 92, rot=-90)
    for cx, cy in ((196, 130),):
        c.circle(cx, cy, 12, fill=LEAF, stroke=GREEN, sw=1.5)
        for k in range(8):
            a = k * math.pi / 4
            c.line(cx + 12 * math.cos(a), cy + 12 * math.sin(a), cx + 18 * math.cos(a), cy + 18 * math.sin(a), GREEN, 1.5)
        c.cross(cx, cy, 16)
    c.callout(196, 116, 230, 86, "仙人掌", 15, RED)
    p.plant_plan(c, 270, 236, 12)
    c.callout(270, 224, 250, 280, "小盆绿植一两盆", 15, GREEN, "end")
    p.door(c, 40, 90, 36, "left", 1)
    c.label(340, 90, "卧室之中，植物宜少", 17, RED, bold=True)
    c.label(340, 124, "夜间植物呼出浊气，", 15)
    c.label(340, 146, "多则气场偏阴；", 15)
    c.label(340, 180, "仙人掌、带刺玫瑰不宜近床，", 15)
    c.label(340, 202, "旧说主感情多生摩擦。", 15)
    c.label(340, 236, "此为民俗之说，非科学定论。", 15, GREY)


# -- 婚房布置宜忌 ----------------------------------------------------------
@page("wedding-red", "婚房：喜庆明亮")
def _(c):
    bed_front(c, 210, 280, 230, RED, 2, 2)
    c.label(210, 158, "囍", 18, GOLD, "middle", bold=True)
    c.rect(186, 70, 48, 48, fill=RED, stroke=GOLD, sw=2, rx=4)
    c.label(210, 101, "囍", 18, GOLD, "middle", bold=True)
    p.lantern(c, 60, 50, 0.7)
    p.lantern(c, 360, 50, 0.7)
    c.label(420, 90, "红红火火", 18, RED, bold=True)
    c.label(420, 122, "床单被褥取红色、粉色，", 15)
    c.label(420, 144, "窗贴双喜，门挂红灯。", 15)
    c.label(420, 180, "光线宜明亮柔和，", 15)
    c.label(420, 202, "忌阴暗冷清。", 15)


@page("wedding-bed", "安床：择吉日，撒喜果")
def _(c):
    p.calendar_page(c, 40, 70, 90, 110, "吉", "安床")
    c.label(85, 210, "择吉日安床", 15, RED, "middle")
    bed_front(c, 330, 280, 200, RED, 2, 0)
    fruits = [("红枣", RED), ("花生", "#C9A36A"), ("桂圆", WOOD), ("莲子", WHITE)]
    for i, (name, col) in enumerate(fruits):
        x = 254 + i * 52
        for k in range(3):
            c.circle(x - 8 + k * 8, 228 - (k % 2) * 5, 5, fill=col, stroke=BLUE, sw=0.8)
    for i, (name, col) in enumerate(fruits):
        lx, ly = 500 + (i % 2) * 74, 82 + (i // 2) * 26
        c.circle(lx - 10, ly - 5, 6, fill=col, stroke=BLUE, sw=0.8)
        c.label(lx, ly, name, 15, BLUE)
    c.label(490, 150, "谐音：早生贵子", 16, RED, bold=True)
    p.child(c, 456, 280, 1.3)
    c.label(490, 186, "请童子翻床，", 15)
    c.label(490, 208, "取添丁之兆。", 15)


@page("wedding-pictures", "婚房挂画宜忌")
def _(c):
    c.seal(30, 56, "宜")
    for i, (kind, name) in enumerate((("ducks", "鸳鸯戏水"), ("lotus", "并蒂莲开"), ("peony", "花开富贵"))):
        x = 80 + i * 180
        p.painting(c, x, 66, 120, 70, kind)
        c.label(x + 60, 166, name, 15, RED, "middle")
    c.seal(30, 186, "忌")
    for i, (kind, name) in enumerate((("tiger", "猛兽"), ("goose", "孤雁"), ("deadwood", "枯木"))):
        x = 80 + i * 180
        p.painting(c, x, 196, 120, 60, kind)
        c.cross(x + 130, 226, 10)
        c.label(x + 60, 286, name, 15, BLUE, "middle")


@page("wedding-pairs", "饰物成双成对")
def _(c):
    two_panels(c)
    for dx in (0, 70):
        x = 120 + dx
        c.ellipse(x, 180, 36, 22, fill=GOLD, stroke=BLUE, sw=1.5)
        c.circle(x + 26, 148, 15, fill=RED if dx == 0 else GOLD, stroke=BLUE, sw=1.5)
        c.poly([(x + 40, 148), (x + 52, 152), (x + 40, 156)], fill=RED, stroke=BLUE, sw=1)
        c.circle(x + 30, 144, 2.5, fill=BLUE, stroke="none")
    c.path("M70,214 Q170,196 270,214", stroke=WATER, sw=5)
    c.seal(270, 62, "宜")
    c.caption(170, 262, "鸳鸯一对，形影相随", 15, RED)
    x = 480
    c.ellipse(x, 180, 36, 22, fill=GOLD, stroke=BLUE, sw=1.5)
    c.circle(x + 26, 148, 15, fill=GOLD, stroke=BLUE, sw=1.5)
    c.poly([(x + 40, 148), (x + 52, 152), (x + 40, 156)], fill=RED, stroke=BLUE, sw=1)
    c.circle(x + 30, 144, 2.5, fill=BLUE, stroke="none")
    c.seal(582, 62, "忌")
    c.caption(482, 262, "单只摆设，形单影只", 15, BLUE)
