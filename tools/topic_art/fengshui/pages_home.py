"""Pictures of the topics on the home at large: good fortune, the wealth
gods, altering a house, colours, the living room."""

import math

from svgkit import BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF, WOOD, GREY, PINK, WATER
import pieces as p

PAGES = {}


def page(name, title):
    def deco(f):
        PAGES[name] = (title, f)
        return f
    return deco


def two_panels(c):
    c.panel(20, 50, 300, 236)
    c.panel(332, 50, 300, 236)


def text_block(c, x, y, head, lines, color=BLUE):
    c.label(x, y, head, 17, RED, bold=True)
    yy = y + 32
    for ln in lines:
        if ln == "":
            yy += 12
            continue
        c.label(x, yy, ln, 15, color)
        yy += 22


# -- 家居风水开运方法 --------------------------------------------------------
@page("luck-door", "大门：一宅之口")
def _(c):
    c.rect(40, 270, 300, 6, fill=GREY, stroke="none")
    c.rect(60, 90, 260, 180, fill=WHITE, stroke=BLUE, sw=2)
    p.door_front(c, 140, 270, 100, 150)
    for lx in (112, 268):
        c.rect(lx - 8, 120, 16, 26, fill=GOLD, stroke=BLUE, sw=1.5, rx=3)
        c.circle(lx, 133, 24, fill=GOLD, stroke="none", opacity=0.2)
    c.rect(150, 272, 80, 4, fill=RED, stroke="none")
    c.callout(112, 120, 90, 70, "门灯明亮", 15, RED, "end")
    c.callout(190, 274, 250, 284, "门前洁净无杂物", 15, BLUE)
    text_block(c, 380, 90, "门明则宅旺", ["大门为纳气之口，", "宜明亮、整洁、开合顺畅；", "", "门前不堆鞋柜杂物，", "门轴不响，门锁常修。"])


@page("luck-hallway", "玄关：使气回旋")
def _(c):
    two_panels(c)
    p.room(c, 50, 66, 240, 176)
    p.door(c, 150, 242, 40, "bottom", 1)
    p.window(c, 150, 66, 40)
    c.arrow(170, 236, 170, 76, RED, 2.5)
    c.cross(200, 150, 10)
    c.caption(170, 274, "门窗一线，气直来直去", 15, BLUE)
    c.seal(270, 60, "忌")
    p.room(c, 362, 66, 240, 176)
    p.door(c, 462, 242, 40, "bottom", 1)
    p.window(c, 462, 66, 40)
    p.screen_plan(c, 446, 196, 72)
    c.curve_arrow([(482, 236), (530, 214), (540, 160), (482, 120), (482, 80)], RED, 2.5)
    c.callout(470, 196, 420, 176, "玄关屏风", 15, RED, "end")
    c.caption(482, 274, "设玄关，气流回旋而入", 15, RED)
    c.seal(582, 60, "宜")


@page("luck-layout", "前动后静，主次分明")
def _(c):
    p.room(c, 60, 60, 300, 200)
    c.line(60, 150, 360, 150, BLUE, 4)
    c.line(210, 60, 210, 150, BLUE, 4)
    c.rect(62, 62, 146, 86, fill=PALE, stroke="none")
    c.rect(212, 62, 146, 86, fill=PALE, stroke="none")
    c.rect(62, 152, 296, 106, fill="#FBEFD5", stroke="none")
    p.bed(c, 110, 104, 50, 62, rot=-90)
    c.rect(240, 76, 70, 26, fill=WOOD, stroke=BLUE, sw=1.5)
    c.circle(275, 116, 9, fill=PALE, stroke=BLUE, sw=1.5)
    p.sofa(c, 210, 230, 120)
    p.door(c, 300, 260, 36, "bottom", -1)
    c.label(170, 86, "卧室", 15, BLUE)
    c.label(320, 86, "书房", 15, BLUE)
    c.label(76, 184, "客厅", 15, BLUE)
    c.label(378, 110, "后：静", 17, BLUE, bold=True)
    c.label(378, 216, "前：动", 17, RED, bold=True)
    c.label(378, 240, "近大门", 15, RED)
    c.label(470, 110, "卧室、书房在后，", 15)
    c.label(470, 132, "安静养神；", 15)
    c.label(470, 216, "客厅、餐厅在前，", 15)
    c.label(470, 238, "迎客纳气。", 15)


@page("luck-light", "采光通风，阳气充足")
def _(c):
    c.rect(90, 70, 180, 170, fill=WATER, stroke=BLUE, sw=3)
    c.line(180, 70, 180, 240, BLUE, 3)
    c.line(90, 155, 270, 155, BLUE, 3)
    c.circle(240, 104, 20, fill=GOLD, stroke="none")
    for k in range(8):
        a = k * math.pi / 4
        c.line(240 + 26 * math.cos(a), 104 + 26 * math.sin(a), 240 + 34 * math.cos(a), 104 + 34 * math.sin(a), GOLD, 2)
    c.path("M70,60 Q84,150 70,250 L54,250 L54,60 Z", fill=RED, stroke=BLUE, sw=1.5)
    c.path("M290,60 Q276,150 290,250 L306,250 L306,60 Z", fill=RED, stroke=BLUE, sw=1.5)
    c.rect(50, 52, 260, 8, fill=WOOD, stroke=BLUE, sw=1)
    for k in range(3):
        c.curve_arrow([(140, 120 + k * 34), (200, 100 + k * 34), (340, 130 + k * 30)], LEAF, 2)
    c.label(346, 134, "清风入室", 15, GREEN)
    text_block(c, 420, 90, "宅宜明不宜暗", ["白昼拉开窗帘，", "阳光入户；", "", "每日开窗通风，", "浊气自去，清气自来。"])


@page("luck-tidy", "破旧即修，枯残即清")
def _(c):
    items = [("停走之钟", "clock"), ("枯萎之花", "flower"), ("破损之碗", "bowl")]
    for i, (name, kind) in enumerate(items):
        x = 90 + i * 170
        if kind == "clock":
            p.clock(c, x, 130, 40, stopped=True)
        elif kind == "flower":
            p.vase_flowers(c, x, 180, False, PINK, 60)
        else:
            c.path(f"M{x - 50},110 Q{x},190 {x + 50},110 Z", fill=PALE, stroke=BLUE, sw=2)
            c.poly([(x + 10, 110), (x + 2, 130), (x + 14, 140), (x + 6, 162)], closed=False, stroke=BLUE, sw=1.5)
            c.poly([(x + 22, 106), (x + 50, 110), (x + 38, 126)], fill=PALE, stroke=BLUE, sw=1.5)
        c.cross(x + 48, 80, 10)
        c.caption(x, 212, name, 15, BLUE)
    c.label(60, 258, "宅中之物，坏了即修，败了即清：家中气场方能生生不息", 15, RED)


# -- 财神摆放指南 ------------------------------------------------------------
def plan_inset(c, x, y, facing_in=True):
    """A small plan: the door at the bottom, an arrow for the figure's gaze."""
    p.room(c, x, y, 130, 100, sw=3)
    p.door(c, x + 50, y + 100, 30, "bottom", 1)
    c.circle(x + 65, y + 40, 9, fill=GOLD, stroke=BLUE, sw=1.5)
    if facing_in:
        c.arrow(x + 65, y + 34, x + 65, y + 10, RED, 2)
    else:
        c.arrow(x + 65, y + 50, x + 65, y + 88, RED, 2)
    c.label(x + 65, y + 124, "大门", 15, BLUE, "middle")


@page("caishen-civil", "文财神：面向屋内")
def _(c):
    p.base_stand(c, 150, 280, 160)
    p.figure(c, 150, 268, 1.2, RED, "civil", "ingot")
    c.label(250, 90, "比干", 16, RED, bold=True)
    c.label(250, 114, "范蠡", 16, RED, bold=True)
    c.label(250, 150, "手捧元宝", 15)
    c.label(250, 172, "或持如意", 15)
    plan_inset(c, 380, 80, True)
    c.label(530, 110, "面朝宅内", 15, RED)
    c.label(530, 132, "招财入屋", 15, RED)


@page("caishen-martial", "武财神：面向大门")
def _(c):
    p.base_stand(c, 140, 280, 160)
    p.figure(c, 140, 268, 0.95, GREEN, "martial", "blade")
    c.label(250, 90, "关公", 16, RED, bold=True)
    c.label(250, 114, "赵公明", 16, RED, bold=True)
    c.label(250, 150, "持刀执鞭", 15)
    c.label(250, 172, "镇宅护财", 15)
    plan_inset(c, 380, 80, False)
    c.label(530, 110, "面朝大门", 15, RED)
    c.label(530, 132, "挡煞于外", 15, RED)


@page("caishen-place", "财神之位：高而有靠")
def _(c):
    c.rect(40, 60, 14, 216, fill=GREY, stroke=BLUE, sw=1.5)
    c.label(70, 80, "实墙", 15, BLUE)
    c.rect(54, 180, 170, 96, fill=WOOD, stroke=BLUE, sw=2)
    c.line(54, 212, 224, 212, BLUE, 1)
    c.line(139, 212, 139, 276, BLUE, 1)
    p.figure(c, 120, 180, 0.55, RED, "civil", "ingot")
    c.line(40, 100, 420, 100, GOLD, 1.5, dash="6,4")
    c.label(240, 94, "不低于成人视线", 15, GOLD)
    # a visitor
    x = 380
    c.circle(x, 100, 14, fill="#F3D9B8", stroke=BLUE, sw=1.5)
    c.path(f"M{x - 22},276 L{x - 18},130 Q{x},116 {x + 18},130 L{x + 22},276 Z", fill=PALE, stroke=BLUE, sw=1.5)
    text_block(c, 440, 90, "财神安位", ["背靠实墙，", "坐于客厅财位；", "", "高处供奉，", "平视而敬。"])


@page("caishen-avoid", "财神三忌")
def _(c):
    for i, (name, kind) in enumerate((("不对厕所", "toilet"), ("不对卧室门", "bed"), ("不置杂乱角落", "mess"))):
        x = 22 + i * 206
        c.panel(x, 52, 196, 232)
        cx = x + 98
        c.circle(cx - 50, 190, 14, fill=GOLD, stroke=BLUE, sw=1.5)
        c.label(cx - 50, 226, "财神", 15, BLUE, "middle")
        if kind == "toilet":
            p.toilet(c, cx + 50, 110)
            c.arrow(cx - 40, 178, cx + 40, 124, RED, 2, "5,4")
        elif kind == "bed":
            p.bed(c, cx + 50, 110, 46, 58)
            c.arrow(cx - 40, 178, cx + 30, 130, RED, 2, "5,4")
        else:
            c.rect(cx + 10, 90, 40, 30, fill=WOOD, stroke=BLUE, sw=1.5)
            c.rect(cx + 40, 110, 34, 40, fill=GREY, stroke=BLUE, sw=1.5)
            c.rect(cx + 14, 122, 30, 26, fill="#C9A36A", stroke=BLUE, sw=1.5)
        c.cross(x + 170, 76, 9)
        c.caption(cx, 266, name, 15, RED)


@page("caishen-offering", "供奉：洁净恭敬")
def _(c):
    c.rect(120, 200, 300, 16, fill=WOOD, stroke=BLUE, sw=2)
    c.rect(136, 216, 268, 60, fill="#B58657", stroke=BLUE, sw=1.5)
    p.figure(c, 270, 196, 0.62, RED, "civil", "ingot")
    p.incense_burner(c, 200, 196, 0.7)
    p.fruit_plate(c, 340, 196)
    for cx in (160, 380):
        c.rect(cx - 8, 180, 16, 16, fill=WHITE, stroke=BLUE, sw=1.2)
    c.callout(200, 170, 90, 130, "香炉", 15, RED, "end")
    c.callout(340, 168, 460, 120, "鲜果", 15, RED)
    c.callout(380, 184, 460, 160, "清水", 15, RED)
    c.label(460, 220, "案头常拭，", 15)
    c.label(460, 242, "香灰常清。", 15)


# -- 随意改房对风水影响 ------------------------------------------------------
@page("remodel-wall", "承重之墙，不可拆除")
def _(c):
    p.room(c, 50, 70, 260, 180)
    c.rect(170, 72, 16, 176, fill=GREY, stroke=BLUE, sw=1.5)
    for k in range(10):
        c.line(170, 80 + k * 17, 186, 72 + k * 17, BLUE, 1)
    c.poly([(178, 130), (190, 146), (176, 160), (192, 176)], closed=False, stroke=RED, sw=2)
    c.callout(186, 100, 230, 100, "承重墙", 15, RED)
    c.cross(178, 210, 14)
    c.label(60, 278, "拆墙伤结构，旧说根基动摇", 15, BLUE)
    text_block(c, 350, 90, "改房先问结构", ["承重墙、梁柱乃房屋之骨，", "一拆则全宅受力改变；", "", "宁可改软装，", "不可动主体。"])


@page("remodel-kitchen", "厨房不宜改作卧室")
def _(c):
    two_panels(c)
    p.room(c, 60, 70, 220, 160)
    p.stove(c, 170, 96)
    c.rect(70, 80, 30, 140, fill=WHITE, stroke=BLUE, sw=1.2)
    c.rect(240, 160, 30, 60, fill=WHITE, stroke=BLUE, sw=1.2)
    c.label(170, 170, "厨房", 16, BLUE, "middle")
    c.caption(170, 262, "灶为养命之源", 15, RED)
    c.arrow(300, 150, 352, 150, BLUE, 3)
    p.room(c, 372, 70, 220, 160)
    p.bed(c, 482, 140, 70, 92)
    c.rect(472, 74, 40, 10, fill=RED, stroke="none", opacity=0.5)
    c.callout(472, 80, 438, 110, "原灶位", 15, RED, "end")
    c.cross(560, 200, 12)
    c.caption(482, 262, "卧于灶位，火气扰眠", 15, BLUE)


@page("remodel-toilet", "卫浴不宜移到宅中")
def _(c):
    x0, y0, s = 60, 62, 66
    for r in range(3):
        for k in range(3):
            fill = WHITE if (r, k) != (1, 1) else "#FBEFD5"
            c.rect(x0 + k * s, y0 + r * s, s, s, fill=fill, stroke=BLUE, sw=1.2)
    c.rect(x0, y0, 3 * s, 3 * s, fill="none", stroke=BLUE, sw=4)
    p.toilet(c, x0 + 1.5 * s, y0 + 1.5 * s)
    c.cross(x0 + 1.5 * s + 22, y0 + 1.5 * s - 20, 9)
    c.label(x0 + 1.5 * s, y0 + 3 * s + 26, "宅之中宫", 15, RED, "middle")
    text_block(c, 320, 90, "中宫为一宅之心", ["宅中宜明亮、宽敞、洁净；", "把卫浴移到宅中，", "秽水居心，排水又须穿越全宅，", "旧说主家运不宁。", "", "卫浴宜靠外墙，", "便于采光与通风。"])


@page("remodel-balcony", "阳台并入客厅宜慎")
def _(c):
    p.room(c, 60, 100, 260, 150)
    c.rect(60, 60, 260, 40, fill=PALE, stroke=BLUE, sw=2)
    c.line(60, 100, 320, 100, PAPER, 5)
    c.line(60, 100, 320, 100, RED, 2, dash="8,6")
    p.sofa(c, 190, 200, 120)
    c.label(80, 88, "阳台", 15, BLUE)
    c.callout(260, 100, 340, 80, "拆去隔墙", 15, RED)
    c.label(80, 236, "客厅", 15, BLUE)
    text_block(c, 360, 120, "纳气之口不宜外露", ["阳台为一宅纳气之所，", "并入客厅则门窗直面外界，", "气易散而难聚；", "宜留门帘或矮柜为界。"])


@page("remodel-date", "动工择日，通盘规划")
def _(c):
    p.calendar_page(c, 60, 70, 100, 120, "动土", "黄历")
    c.label(110, 220, "择吉日动工", 15, RED, "middle")
    c.rect(220, 70, 190, 140, fill=PALE, stroke=BLUE, sw=2)
    for k in range(1, 7):
        c.line(220 + k * 27, 70, 220 + k * 27, 210, "#C8D6E6", 1)
    for k in range(1, 5):
        c.line(220, 70 + k * 28, 410, 70 + k * 28, "#C8D6E6", 1)
    c.rect(240, 90, 150, 100, fill="none", stroke=BLUE, sw=3)
    c.line(320, 90, 320, 190, BLUE, 2)
    c.line(240, 140, 320, 140, BLUE, 2)
    c.label(315, 234, "先画图，后动手", 15, BLUE, "middle")
    text_block(c, 450, 90, "改房三思", ["看结构，", "看动线，", "看吉日；", "", "一次想定，", "不可反复拆改。"])


# -- 装修颜色与风水吉凶 ------------------------------------------------------
ELEMENTS = [("木", "#5E9A4C", "绿、青"), ("火", "#C0392B", "红、紫"), ("土", "#D9B36A", "黄、棕"),
            ("金", "#E8E6E0", "白、金"), ("水", "#1D4E89", "黑、蓝")]


@page("colour-elements", "五色配五行")
def _(c):
    cx, cy, r = 190, 168, 96
    pos = []
    for k, (el, col, names) in enumerate(ELEMENTS):
        a = math.radians(-90 + 72 * k)
        pos.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for k in range(5):
        (x1, y1), (x2, y2) = pos[k], pos[(k + 1) % 5]
        d = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / d, (y2 - y1) / d
        c.arrow(x1 + ux * 34, y1 + uy * 34, x2 - ux * 34, y2 - uy * 34, GOLD, 2)
    for k, (el, col, names) in enumerate(ELEMENTS):
        x, y = pos[k]
        c.circle(x, y, 28, fill=col, stroke=BLUE, sw=2)
        c.label(x, y + 7, el, 18, BLUE if el in ("金", "土") else WHITE, "middle", bold=True)
    c.label(cx, cy + 6, "相生", 15, GOLD, "middle")
    c.label(380, 76, "五行", 15, BLUE)
    c.label(450, 76, "五色", 15, BLUE)
    for k, (el, col, names) in enumerate(ELEMENTS):
        y = 108 + k * 36
        c.rect(380, y - 18, 40, 24, fill=col, stroke=BLUE, sw=1.5, rx=3)
        c.label(400, y, el, 15, BLUE if el in ("金", "土") else WHITE, "middle")
        c.label(450, y, names, 15, BLUE)


def room_elev(c, x, y, w, h, wall):
    c.rect(x, y, w, h, fill=wall, stroke=BLUE, sw=2)
    c.rect(x, y + h - 14, w, 14, fill=WOOD, stroke=BLUE, sw=1.5)


def swatch_column(c, x, y, items, head, good=True):
    c.seal(x, y - 26, "宜" if good else "忌", size=28)
    for i, (col, name) in enumerate(items):
        yy = y + 12 + i * 44
        c.rect(x, yy, 44, 30, fill=col, stroke=BLUE, sw=1.5, rx=3)
        c.label(x + 54, yy + 21, name, 15, BLUE)


@page("colour-living", "客厅：浅暖之色聚人气")
def _(c):
    room_elev(c, 30, 60, 300, 216, "#F6E7C8")
    c.rect(190, 90, 90, 60, fill=WHITE, stroke=BLUE, sw=1.5)
    p.painting(c, 196, 96, 78, 48, "landscape")
    c.path("M60,262 L60,200 Q60,186 74,186 L246,186 Q260,186 260,200 L260,262 Z", fill="#E8C9A0", stroke=BLUE, sw=2)
    c.rect(50, 212, 22, 50, fill="#D9B080", stroke=BLUE, sw=1.5, rx=4)
    c.rect(248, 212, 22, 50, fill="#D9B080", stroke=BLUE, sw=1.5, rx=4)
    c.rect(72, 214, 176, 30, fill="#D9B080", stroke=BLUE, sw=1.5, rx=4)
    swatch_column(c, 370, 96, [("#F6E7C8", "米黄"), ("#FBF6EA", "乳白"), ("#D9B080", "浅咖")], "")
    swatch_column(c, 510, 96, [("#1F1F1F", "满墙黑"), ("#7A1C14", "满墙深红"), ("#3C3C46", "深灰")], "", False)


@page("colour-bedroom", "卧室：柔和之色利安眠")
def _(c):
    room_elev(c, 30, 60, 300, 216, "#EEDFEF")
    c.rect(90, 150, 180, 70, fill=WOOD, stroke=BLUE, sw=2, rx=6)
    c.rect(80, 206, 200, 40, fill="#F4CCCC", stroke=BLUE, sw=2, rx=4)
    c.rect(104, 186, 70, 22, fill=WHITE, stroke=BLUE, sw=1.5, rx=8)
    c.rect(186, 186, 70, 22, fill=WHITE, stroke=BLUE, sw=1.5, rx=8)
    c.line(90, 246, 90, 262, BLUE, 3)
    c.line(270, 246, 270, 262, BLUE, 3)
    swatch_column(c, 370, 96, [("#EEDFEF", "淡紫"), ("#F4CCCC", "浅粉"), ("#F3E3B5", "杏黄")], "")
    swatch_column(c, 510, 96, [("#C0392B", "满墙大红"), ("#222222", "纯黑"), ("#F2F2F2", "惨白")], "", False)


@page("colour-study", "书房：淡绿浅蓝利静心")
def _(c):
    room_elev(c, 30, 60, 300, 216, "#DDEBD5")
    c.rect(60, 80, 100, 150, fill=WOOD, stroke=BLUE, sw=2)
    for k in range(1, 4):
        c.line(60, 80 + k * 37, 160, 80 + k * 37, BLUE, 1.5)
        for j in range(6):
            c.rect(66 + j * 14, 80 + k * 37 - 28, 10, 26, fill=(RED, PALE, GOLD, "#5E9A4C", WATER, WHITE)[(j + k) % 6], stroke=BLUE, sw=0.8)
    c.rect(180, 180, 130, 10, fill=WOOD, stroke=BLUE, sw=2)
    c.line(190, 190, 190, 262, BLUE, 3)
    c.line(300, 190, 300, 262, BLUE, 3)
    p.lamp_stand(c, 280, 180, 40)
    c.rect(206, 168, 50, 12, fill=WHITE, stroke=BLUE, sw=1.2)
    swatch_column(c, 370, 96, [("#DDEBD5", "淡绿"), ("#D5E4F2", "浅蓝"), ("#FBF6EA", "米白")], "")
    swatch_column(c, 510, 96, [("#C0392B", "大红"), ("#E8892B", "橙色"), ("#7D5BA6", "浓紫")], "", False)


@page("colour-kitchen", "厨房：属火，忌再加火")
def _(c):
    room_elev(c, 30, 60, 300, 216, "#F7F4EC")
    c.rect(50, 170, 260, 92, fill=WHITE, stroke=BLUE, sw=2)
    c.rect(50, 160, 260, 12, fill="#D8D3C8", stroke=BLUE, sw=1.5)
    for x in (110, 170):
        c.ellipse(x, 160, 18, 4, fill=GREY, stroke=BLUE, sw=1)
        c.path(f"M{x - 8},156 q4,-18 8,-26 q4,10 8,26 Z", fill=RED, stroke=RED, sw=1)
    c.rect(230, 140, 60, 22, fill=WATER, stroke=BLUE, sw=1.5)
    c.line(260, 120, 260, 140, GREY, 3)
    for k in range(3):
        c.rect(70 + k * 80, 190, 60, 60, fill="none", stroke=BLUE, sw=1)
    swatch_column(c, 370, 96, [("#FBF6EA", "米白"), ("#DCDCDC", "浅灰"), ("#D5E4F2", "浅蓝")], "")
    swatch_column(c, 510, 96, [("#C0392B", "大红"), ("#E8892B", "橙红"), ("#7D5BA6", "深紫")], "", False)


@page("colour-bath", "卫浴：洁白明亮")
def _(c):
    room_elev(c, 30, 60, 300, 216, "#F4F8FB")
    for k in range(1, 10):
        c.line(30 + k * 30, 60, 30 + k * 30, 262, "#D5E0EA", 1)
    for k in range(1, 7):
        c.line(30, 60 + k * 30, 330, 60 + k * 30, "#D5E0EA", 1)
    c.poly([(62, 200), (128, 200), (112, 262), (78, 262)], fill=WHITE, stroke=BLUE, sw=2)
    c.ellipse(95, 196, 38, 8, fill=WHITE, stroke=BLUE, sw=2)
    c.rect(80, 150, 30, 40, fill=WHITE, stroke=BLUE, sw=2)
    p.mirror(c, 240, 110, 70, 60)
    c.rect(200, 180, 90, 20, fill=WHITE, stroke=BLUE, sw=2)
    c.rect(220, 200, 50, 62, fill=WHITE, stroke=BLUE, sw=2)
    swatch_column(c, 370, 96, [("#FFFFFF", "纯白"), ("#D5E4F2", "浅蓝"), ("#E2EDE0", "浅绿")], "")
    swatch_column(c, 510, 96, [("#222222", "黑色"), ("#C0392B", "大红"), ("#D9B36A", "土黄")], "", False)


@page("colour-three", "全宅主色不过三")
def _(c):
    parts = [(0.6, "#F6E7C8", "主色　六成", "墙面、地面"), (0.3, "#D9B080", "辅色　三成", "家具、窗帘"), (0.1, "#C0392B", "点缀　一成", "靠垫、摆件")]
    x = 60
    for frac, col, name, use in parts:
        w = 420 * frac
        c.rect(x, 90, w, 60, fill=col, stroke=BLUE, sw=2)
        x += w
    c.label(60 + 126, 176, "主色　六成", 15, BLUE, "middle")
    c.label(60 + 126, 198, "墙面、地面", 15, GREY, "middle")
    c.label(60 + 252 + 63, 176, "辅色　三成", 15, BLUE, "middle")
    c.label(60 + 252 + 63, 198, "家具、窗帘", 15, GREY, "middle")
    c.label(458, 176, "点缀", 15, RED, "middle")
    c.label(458, 198, "一成", 15, RED, "middle")
    c.label(60, 250, "色多则气乱：一宅之内，主调统一，冷暖相宜", 16, RED)
    c.label(500, 112, "六　三　一", 17, BLUE, bold=True)


# -- 客厅招财布局 ------------------------------------------------------------
def living_plan(c, x, y, w=260, h=190, star=True):
    p.room(c, x, y, w, h)
    p.door(c, x + 20, y + h, 40, "bottom", 1)
    if star:
        c.line(x + 40, y + h - 20, x + w - 26, y + 26, GOLD, 2, dash="6,5")
        sx, sy = x + w - 24, y + 24
        pts = []
        for k in range(10):
            rr = 16 if k % 2 == 0 else 7
            a = math.radians(-90 + 36 * k)
            pts.append((sx + rr * math.cos(a), sy + rr * math.sin(a)))
        c.poly(pts, fill=GOLD, stroke=RED, sw=1.5)


@page("living-wealth-spot", "客厅财位：入门斜对角")
def _(c):
    living_plan(c, 60, 70)
    p.sofa(c, 190, 110, 120)
    p.table(c, 190, 170, 60, 30)
    p.tv(c, 190, 250, 70)
    c.callout(300, 94, 340, 120, "财位", 16, RED)
    c.label(70, 286, "大门", 15, BLUE)
    text_block(c, 400, 90, "明财位", ["自大门斜望，", "对角之处即明财位；", "", "门开在左，财位在右上，", "门开在右，财位在左上。"])


@page("living-stable", "财位宜稳、宜亮、宜坐卧")
def _(c):
    c.rect(30, 70, 240, 200, fill=WHITE, stroke=BLUE, sw=2)
    c.line(30, 70, 270, 70, BLUE, 8)
    c.line(270, 70, 270, 270, BLUE, 8)
    c.circle(220, 120, 40, fill=GOLD, stroke="none", opacity=0.3)
    p.sofa(c, 180, 160, 110, rot=90)
    p.bush(c, 230, 124, 0.5)
    c.label(150, 292, "财位一角", 15, GOLD, "middle")
    quads = [("宜稳", "两面实墙，不作过道", 300, 100), ("宜亮", "光线充足，不可阴暗", 300, 190),
             ("宜坐卧", "可放沙发，常有人气", 470, 100), ("宜生旺", "常绿植物，生机盎然", 470, 190)]
    for head, desc, x, y in quads:
        c.label(x, y, head, 17, RED, bold=True)
        c.label(x, y + 26, desc, 15, BLUE)


def money_tree(c, x, y):
    top = p.pot(c, x, y, 46, 36, WOOD)
    c.path(f"M{x - 4},{top} Q{x - 8},{top - 40} {x},{top - 80}", stroke=WOOD, sw=4)
    c.path(f"M{x + 4},{top} Q{x + 10},{top - 40} {x + 2},{top - 80}", stroke=WOOD, sw=4)
    for ang in (-160, -130, -100, -70, -40, -10):
        cx = x + 40 * math.cos(math.radians(ang)) * 0.1
        for k in range(5):
            a = math.radians(ang + (k - 2) * 14)
            p.leaf(c, x, top - 84, 44, math.degrees(a), 0.25)


def zz_plant(c, x, y):
    top = p.pot(c, x, y, 46, 36, WHITE)
    for ang in (-130, -105, -80, -55):
        a = math.radians(ang)
        ex, ey = x + 100 * math.cos(a), top + 100 * math.sin(a)
        c.line(x, top, ex, ey, GREEN, 2.5)
        for k in range(1, 6):
            t = 0.3 + k * 0.13
            bx, by = x + (ex - x) * t, top + (ey - top) * t
            for s in (-1, 1):
                p.leaf(c, bx, by, 16, ang + s * 50, 0.4, "#3E7A34")


def cactus(c, x, y):
    top = p.pot(c, x, y, 44, 34, RED)
    c.rect(x - 12, top - 80, 24, 80, fill=LEAF, stroke=GREEN, sw=1.5, rx=12)
    c.path(f"M{x - 12},{top - 40} L{x - 28},{top - 40} L{x - 28},{top - 62}", stroke=LEAF, sw=10)
    c.path(f"M{x + 12},{top - 30} L{x + 28},{top - 30} L{x + 28},{top - 56}", stroke=LEAF, sw=10)
    for k in range(8):
        yy = top - 10 - k * 9
        c.line(x - 12, yy, x - 18, yy - 3, GREEN, 1)
        c.line(x + 12, yy, x + 18, yy - 3, GREEN, 1)


@page("living-plants", "财位植物：常绿阔叶")
def _(c):
    money_tree(c, 100, 250)
    c.caption(100, 282, "发财树", 15, RED)
    zz_plant(c, 260, 250)
    c.caption(260, 282, "金钱树", 15, RED)
    c.seal(330, 60, "宜")
    cactus(c, 470, 250)
    c.caption(470, 282, "仙人掌", 15, BLUE)
    c.seal(560, 60, "忌")
    c.cross(520, 150, 12)


@page("living-sofa", "沙发背后有靠")
def _(c):
    two_panels(c)
    p.room(c, 60, 70, 220, 170)
    p.sofa(c, 170, 98, 120)
    c.rect(110, 66, 120, 8, fill=RED, stroke="none", opacity=0.6)
    p.table(c, 170, 150, 60, 28)
    p.door(c, 80, 240, 36, "bottom", 1)
    c.caption(170, 270, "背靠实墙，坐得安稳", 15, RED)
    c.seal(270, 60, "宜")
    p.room(c, 372, 70, 220, 170)
    p.sofa(c, 482, 190, 120, rot=180)
    p.door(c, 462, 240, 40, "bottom", 1)
    p.table(c, 482, 130, 60, 28)
    c.arrow(482, 236, 482, 218, RED, 2)
    c.caption(482, 270, "背对大门，旧说无靠", 15, BLUE)
    c.seal(582, 60, "忌")


@page("living-avoid", "财位四忌")
def _(c):
    names = (("忌作过道", "walk"), ("忌堆杂物", "mess"), ("忌压重物", "heavy"), ("忌放电器", "tv"))
    for i, (name, kind) in enumerate(names):
        x = 22 + i * 154
        c.panel(x, 52, 146, 232)
        cx = x + 73
        c.rect(x + 16, 80, 114, 120, fill=WHITE, stroke=BLUE, sw=1.2)
        c.line(x + 16, 80, x + 130, 80, BLUE, 5)
        c.line(x + 130, 80, x + 130, 200, BLUE, 5)
        if kind == "walk":
            for k in range(3):
                c.ellipse(cx - 30 + k * 26, 170 - k * 30, 7, 11, fill=GREY, stroke="none")
        elif kind == "mess":
            c.rect(cx - 10, 96, 40, 30, fill=WOOD, stroke=BLUE, sw=1.2)
            c.rect(cx + 4, 130, 34, 40, fill=GREY, stroke=BLUE, sw=1.2)
            c.rect(cx - 34, 140, 34, 30, fill="#C9A36A", stroke=BLUE, sw=1.2)
        elif kind == "heavy":
            c.rect(cx - 10, 88, 50, 100, fill=WOOD, stroke=BLUE, sw=2)
            c.line(cx + 15, 88, cx + 15, 188, BLUE, 1)
            for k in range(3):
                c.arrow(cx - 30, 96 + k * 30, cx - 30, 120 + k * 30, RED, 1.5, head=6)
        else:
            c.rect(cx - 10, 100, 50, 34, fill="#333333", stroke=BLUE, sw=1.5)
            c.rect(cx - 4, 150, 38, 30, fill=WHITE, stroke=BLUE, sw=1.5)
            c.circle(cx + 15, 165, 8, fill="none", stroke=BLUE, sw=1.2)
        c.cross(x + 120, 232, 9)
        c.caption(cx - 8, 270, name, 15, BLUE)
