"""Pictures of the common sha and their remedies, the New Year's Eve
customs and the six kinds of house."""

import math

from svgkit import BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF, WOOD, GREY, PINK, WATER
import pieces as p

PAGES = {}
ROAD = "#B8B2A4"


def page(name, title):
    def deco(f):
        PAGES[name] = (title, f)
        return f
    return deco


def fix_panel(c, x, y, w, h, head="化解"):
    c.panel(x, y, w, h, fill=WHITE)
    c.seal(x + 10, y + 10, "解", True, 28)
    c.label(x + 46, y + 31, head, 16, RED, bold=True)


def stone(c, x, y, s=1.0):
    """A standing stone tablet (石敢当) on y."""
    c.rect(x - 34 * s, y - 12 * s, 68 * s, 12 * s, fill=GREY, stroke=BLUE, sw=1.5)
    c.path(f"M{x - 26 * s},{y - 12 * s} L{x - 26 * s},{y - 120 * s} Q{x},{y - 136 * s} {x + 26 * s},{y - 120 * s} L{x + 26 * s},{y - 12 * s} Z",
           fill="#C9C4B8", stroke=BLUE, sw=2)
    for i, ch in enumerate("石敢当"):
        c.label(x, y - 92 * s + i * 24, ch, 17, RED, "middle", bold=True, check=False)


def tall(c, x, y, w, h, fill=PALE):
    p.building(c, x, y, w, h, fill, None, max(2, int(w // 26)))


def hedge(c, x, y, w):
    for k in range(int(w // 22)):
        c.circle(x + 11 + k * 22, y - 12, 13, fill=LEAF, stroke=GREEN, sw=1.2)
    c.rect(x, y - 8, w, 8, fill=WOOD, stroke=BLUE, sw=1)


# -- 最常见风水煞气及解救方法 ------------------------------------------------
@page("sha-road", "路冲煞：来路直冲宅门")
def _(c):
    c.rect(20, 50, 380, 236, fill="#E9E4D6", stroke="none")
    p.road_plan(c, [(20, 150), (400, 150)])
    p.road_plan(c, [(210, 286), (210, 167)])
    p.house_plan(c, 170, 60, 80, 64, GOLD, "bottom")
    c.label(210, 98, "本宅", 15, BLUE, "middle")
    for k in range(3):
        c.arrow(210, 270 - k * 40, 210, 240 - k * 40, RED, 3)
    c.arrow(210, 150, 210, 130, RED, 3)
    c.label(226, 236, "直冲", 16, RED, bold=True)
    fix_panel(c, 412, 50, 220, 236)
    stone(c, 470, 262, 1.0)
    c.rect(522, 140, 12, 120, fill=WOOD, stroke=BLUE, sw=1.2)
    c.rect(534, 140, 12, 120, fill=PALE, stroke=BLUE, sw=1.2)
    c.rect(546, 140, 12, 120, fill=WOOD, stroke=BLUE, sw=1.2)
    c.rect(558, 140, 12, 120, fill=PALE, stroke=BLUE, sw=1.2)
    c.label(470, 282, "石敢当", 15, BLUE, "middle")
    c.label(546, 282, "门前屏风", 15, BLUE, "middle")


@page("sha-through", "穿堂煞：前门后窗一线相通")
def _(c):
    p.room(c, 40, 66, 220, 190)
    p.door(c, 130, 256, 40, "bottom", 1)
    c.rect(130, 62, 40, 8, fill=PALE, stroke=BLUE, sw=1.5)
    c.label(150, 90, "阳台门", 15, BLUE, "middle")
    c.arrow(150, 248, 150, 40, RED, 3)
    for yy in (120, 170, 210):
        p.coin_small(c, 176, yy, 9)
    c.label(150, 286, "大门", 15, BLUE, "middle")
    c.label(196, 150, "财气直出", 15, RED)
    fix_panel(c, 300, 50, 332, 236)
    for k in range(9):
        x = 330 + k * 10
        c.line(x, 96, x, 250, RED, 1)
        for j in range(10):
            c.circle(x, 104 + j * 15, 3, fill=GOLD, stroke="none")
    c.rect(322, 90, 96, 8, fill=WOOD, stroke=BLUE, sw=1)
    c.label(370, 276, "珠帘", 15, BLUE, "middle")
    c.rect(470, 130, 110, 110, fill=WOOD, stroke=BLUE, sw=2)
    c.line(470, 170, 580, 170, BLUE, 1)
    c.line(525, 170, 525, 240, BLUE, 1)
    p.bush(c, 525, 130, 0.45)
    c.label(525, 276, "玄关柜", 15, BLUE, "middle")


@page("sha-beam", "横梁压顶：桌椅之上有梁")
def _(c):
    c.panel(20, 50, 300, 236)
    c.line(30, 82, 310, 82, BLUE, 3)
    p.beam_elevation(c, 100, 82, 130, 30)
    c.rect(110, 196, 120, 10, fill=WOOD, stroke=BLUE, sw=2)
    c.line(120, 206, 120, 266, BLUE, 3)
    c.line(220, 206, 220, 266, BLUE, 3)
    c.rect(150, 160, 14, 36, fill=BLUE, stroke="none")
    c.poly([(126, 158), (150, 158), (142, 140), (134, 140)], fill=GOLD, stroke=BLUE, sw=1)
    for k in range(3):
        c.arrow(130 + k * 40, 118, 130 + k * 40, 150, RED, 2)
    c.seal(276, 92, "忌", False)
    c.caption(170, 280, "伏案于梁下，旧说压力重重", 15, BLUE)
    c.panel(332, 50, 300, 236)
    c.line(342, 82, 622, 82, BLUE, 3)
    p.beam_elevation(c, 412, 82, 130, 30)
    c.rect(552, 196, 60, 10, fill=WOOD, stroke=BLUE, sw=2)
    c.line(558, 206, 558, 266, BLUE, 3)
    c.line(606, 206, 606, 266, BLUE, 3)
    c.arrow(470, 230, 540, 230, GREEN, 2.5, "6,4")
    c.label(400, 160, "桌椅移出梁下", 15, RED)
    c.label(400, 184, "或吊顶遮梁", 15, RED)
    c.seal(588, 92, "宜")


@page("sha-sickle", "镰刀煞：弯曲高架如镰当宅")
def _(c):
    c.rect(20, 50, 380, 236, fill="#E9E4D6", stroke="none")
    c.path("M20,100 Q250,110 290,286", stroke=ROAD, sw=40)
    c.path("M20,100 Q250,110 290,286", stroke=BLUE, sw=2, dash="10,8")
    c.path("M20,78 Q270,86 312,286", stroke=BLUE, sw=2)
    p.house_plan(c, 306, 62, 76, 56, GOLD, "left")
    c.label(344, 96, "本宅", 15, BLUE, "middle")
    for k in range(3):
        c.arrow(238 + k * 18, 150 + k * 14, 290 + k * 10, 110 + k * 10, RED, 2.5)
    c.label(80, 200, "本宅在弯道外侧，", 15, RED)
    c.label(80, 222, "如镰刀之刃挥来", 15, RED)
    c.label(40, 150, "弯曲高架", 15, BLUE)
    fix_panel(c, 412, 50, 220, 236)
    p.bagua_mirror(c, 470, 160, 42, "convex")
    c.label(470, 232, "八卦凸镜", 15, BLUE, "middle")
    c.label(470, 254, "朝外悬挂", 15, RED, "middle")
    p.tree(c, 580, 262, 120)
    c.label(580, 282, "植树遮挡", 15, BLUE, "middle")


@page("sha-sky", "天斩煞：两楼夹缝正对宅门")
def _(c):
    c.rect(20, 50, 380, 236, fill=PALE, stroke="none")
    tall(c, 60, 226, 110, 170)
    tall(c, 190, 226, 110, 170)
    c.rect(170, 56, 20, 170, fill=WHITE, stroke="none")
    c.arrow(180, 70, 180, 240, RED, 3)
    c.rect(20, 226, 380, 60, fill="#E9E4D6", stroke="none")
    p.house(c, 140, 280, 80, 34, GOLD)
    c.label(316, 110, "楼间窄缝", 15, RED)
    c.line(190, 120, 312, 110, RED, 1, dash="3,2")
    c.label(316, 132, "如刀劈下", 15, RED)
    fix_panel(c, 412, 50, 220, 236)
    c.rect(440, 120, 12, 130, fill=RED, stroke=BLUE, sw=1.2)
    c.rect(452, 120, 12, 130, fill=GOLD, stroke=BLUE, sw=1.2)
    c.rect(464, 120, 12, 130, fill=RED, stroke=BLUE, sw=1.2)
    c.rect(476, 120, 12, 130, fill=GOLD, stroke=BLUE, sw=1.2)
    c.label(464, 276, "门前屏风", 15, BLUE, "middle")
    p.bush(c, 570, 250, 0.8)
    c.label(570, 276, "盆栽遮挡", 15, BLUE, "middle")


@page("sha-blade", "壁刀煞：邻楼墙角冲射门窗")
def _(c):
    c.rect(20, 50, 380, 236, fill="#E9E4D6", stroke="none")
    c.rect(40, 150, 120, 100, fill=GOLD, stroke=BLUE, sw=2.5)
    c.label(100, 206, "本宅", 15, BLUE, "middle")
    p.window(c, 160, 180, 40, vertical=True)
    c.poly([(260, 200), (330, 130), (390, 190), (320, 260)], fill=PALE, stroke=BLUE, sw=2.5)
    c.label(330, 200, "邻楼", 15, BLUE, "middle")
    c.arrow(258, 200, 170, 200, RED, 3)
    c.label(190, 236, "墙角如刀", 15, RED)
    c.label(30, 80, "邻楼墙角或墙面边缘", 15, BLUE)
    c.label(30, 102, "正对本宅门窗", 15, BLUE)
    fix_panel(c, 412, 50, 220, 236)
    c.rect(450, 90, 140, 130, fill=WATER, stroke=BLUE, sw=2)
    c.path("M440,86 Q470,150 450,226 L440,226 Z", fill=RED, stroke=BLUE, sw=1.5)
    c.path("M600,86 Q570,150 590,226 L600,226 Z", fill=RED, stroke=BLUE, sw=1.5)
    c.rect(436, 220, 168, 10, fill=WOOD, stroke=BLUE, sw=1.5)
    for x in (490, 550):
        p.bush(c, x, 220, 0.42)
    c.label(520, 258, "窗台绿植，常垂窗帘", 15, BLUE, "middle")


@page("sha-arch", "反弓煞：道路弯背向宅")
def _(c):
    c.rect(20, 50, 380, 236, fill="#E9E4D6", stroke="none")
    p.road_curve(c, "M40,286 Q210,90 380,286")
    p.house_plan(c, 170, 60, 80, 56, GOLD, "bottom")
    c.label(210, 94, "本宅", 15, BLUE, "middle")
    c.arrow(210, 180, 210, 128, RED, 3)
    c.label(60, 130, "路如弓背", 15, RED)
    c.label(60, 152, "弓背对宅", 15, RED)
    fix_panel(c, 412, 50, 220, 236)
    p.house(c, 470, 236, 100, 70, GOLD)
    hedge(c, 432, 252, 176)
    c.label(520, 276, "围墙绿篱，挡车声人声", 15, BLUE, "middle")


@page("sha-doors", "对门煞：两门正对")
def _(c):
    c.rect(40, 130, 340, 60, fill=PALE, stroke="none")
    c.line(40, 130, 380, 130, BLUE, 5)
    c.line(40, 190, 380, 190, BLUE, 5)
    c.line(200, 60, 200, 130, BLUE, 4)
    c.line(200, 190, 200, 270, BLUE, 4)
    p.door(c, 165, 130, 40, "bottom", 1, PALE)
    p.door(c, 205, 190, 40, "top", 1, PALE)
    c.label(120, 96, "邻家", 15, BLUE, "middle")
    c.label(120, 236, "本宅", 15, BLUE, "middle")
    c.arrow(185, 150, 185, 176, RED, 2)
    c.arrow(185, 170, 185, 144, RED, 2)
    c.label(60, 164, "走廊", 15, BLUE)
    c.label(260, 164, "门门相对", 15, RED)
    fix_panel(c, 412, 50, 220, 236)
    c.rect(460, 100, 120, 150, fill=WHITE, stroke=BLUE, sw=2)
    c.path("M460,100 L580,100 L580,170 Q520,150 460,170 Z", fill=RED, stroke=BLUE, sw=1.5)
    for x in (480, 500, 520, 540, 560):
        c.line(x, 100, x, 160 - abs(x - 520) * 0.3, GOLD, 1)
    c.label(520, 276, "挂门帘，门前铺地垫", 15, BLUE, "middle")


# -- 除夕家居风水摆设与新年运 -------------------------------------------------
@page("newyear-clean", "腊月扫尘：除旧布新")
def _(c):
    p.broom(c, 120, 260, 1.0, -15)
    c.path("M210,200 L290,200 L280,262 L220,262 Z", fill=WATER, stroke=BLUE, sw=2)
    c.ellipse(250, 200, 40, 8, fill=PALE, stroke=BLUE, sw=1.5)
    c.path("M214,200 Q250,150 286,200", stroke=BLUE, sw=2)
    c.rect(300, 240, 40, 22, fill=WHITE, stroke=BLUE, sw=1.2, rx=4)
    for k in range(5):
        c.circle(60 + k * 10, 250 + (k % 2) * 6, 2.5, fill=GREY, stroke="none")
    c.label(380, 90, "扫尘即扫旧", 17, RED, bold=True)
    c.label(380, 122, "腊月廿三、廿四起，", 15)
    c.label(380, 144, "掸屋顶，擦门窗，", 15)
    c.label(380, 166, "清床底，扫角落；", 15)
    c.label(380, 200, "把一年的尘垢与晦气", 15)
    c.label(380, 222, "一并扫出门外。", 15)


def couplet(c, x, y, text, size=16):
    n = len(text)
    h = n * (size + 3) + 16
    c.rect(x - 14, y, 28, h, fill=RED, stroke="#8E2418", sw=1.5)
    for i, ch in enumerate(text):
        c.label(x, y + 8 + size + i * (size + 3), ch, size, "#222222", "middle", bold=True)
    return h


@page("newyear-couplets", "贴春联，挂门神")
def _(c):
    p.door_front(c, 170, 286, 130, 170)
    couplet(c, 330, 116, "天增岁月人增寿", 16)
    couplet(c, 140, 116, "春满乾坤福满门", 16)
    c.rect(180, 80, 110, 28, fill=RED, stroke="#8E2418", sw=1.5)
    c.label(235, 100, "福满人间", 16, "#222222", "middle", bold=True)
    p.fu_diamond(c, 235, 170, 56, False)
    c.label(390, 130, "上联贴右，下联贴左，", 15)
    c.label(390, 152, "横批居中；", 15)
    c.label(390, 186, "大门之福宜正贴，", 15)
    c.label(390, 208, "端正迎福。", 15)


@page("newyear-fu", "福字倒贴：福到了")
def _(c):
    for i, (name, x) in enumerate((("米缸", 110), ("水缸", 300))):
        c.path(f"M{x - 60},140 Q{x - 74},220 {x - 40},262 L{x + 40},262 Q{x + 74},220 {x + 60},140 Z", fill=WOOD if i == 0 else "#6C7A89", stroke=BLUE, sw=2)
        c.ellipse(x, 140, 60, 12, fill=PAPER if i == 0 else WATER, stroke=BLUE, sw=2)
        p.fu_diamond(c, x, 200, 60, True)
        c.label(x, 288, name, 15, BLUE, "middle")
    c.label(400, 90, "倒福，谐音福到", 17, RED, bold=True)
    c.label(400, 122, "米缸、水缸、柜门之上", 15)
    c.label(400, 144, "可倒贴福字，", 15)
    c.label(400, 166, "取福气常在之意；", 15)
    c.label(400, 200, "大门庄重，福字正贴。", 15)


def narcissus(c, x, y):
    c.ellipse(x, y - 10, 50, 14, fill=PALE, stroke=BLUE, sw=2)
    c.rect(x - 50, y - 14, 100, 14, fill=PALE, stroke="none")
    c.ellipse(x, y - 14, 50, 10, fill=WATER, stroke=BLUE, sw=1.5)
    for dx in (-22, 0, 20):
        c.ellipse(x + dx, y - 20, 12, 10, fill="#F2EBD9", stroke=BLUE, sw=1)
    for ang in (-120, -105, -90, -75, -60):
        a = math.radians(ang)
        c.line(x, y - 24, x + 90 * math.cos(a), y - 24 + 90 * math.sin(a), GREEN, 3)
    for fx, fy in ((-30, -110), (0, -126), (28, -108)):
        for k in range(6):
            a = k * math.pi / 3
            c.circle(x + fx + 7 * math.cos(a), y + fy + 7 * math.sin(a), 5, fill=WHITE, stroke=BLUE, sw=0.6)
        c.circle(x + fx, y + fy, 4, fill=GOLD, stroke="none")


@page("newyear-oranges", "年桔年花：大吉大利，花开富贵")
def _(c):
    top = p.pot(c, 110, 270, 80, 50, RED)
    c.circle(110, top - 56, 58, fill=LEAF, stroke=GREEN, sw=1.5)
    for ox, oy in ((-30, -80), (10, -96), (32, -60), (-10, -50), (-40, -40), (28, -30), (0, -74)):
        p.orange(c, 110 + ox, top + oy, 10)
    c.label(110, 292, "金桔", 15, RED, "middle")
    c.ellipse(270, 250, 56, 12, fill=WHITE, stroke=BLUE, sw=1.5)
    for dx, dy in ((-30, -12), (0, -14), (30, -12), (-15, -34), (15, -34), (0, -54)):
        p.orange(c, 270 + dx, 250 + dy, 14)
    c.label(270, 292, "柑橘", 15, RED, "middle")
    narcissus(c, 420, 262)
    c.label(420, 292, "水仙", 15, RED, "middle")
    c.label(500, 90, "桔与吉同音，", 15)
    c.label(500, 112, "柑与金相近；", 15)
    c.label(500, 146, "年花宜开得正艳，", 15)
    c.label(500, 168, "忌残花枯叶。", 15)


@page("newyear-lights", "守岁：灯火通明，年年有余")
def _(c):
    for x in (70, 560):
        p.lantern(c, x, 50, 0.9)
    c.rect(160, 150, 300, 14, fill=WOOD, stroke=BLUE, sw=2)
    c.line(180, 164, 180, 260, BLUE, 4)
    c.line(440, 164, 440, 260, BLUE, 4)
    c.ellipse(310, 140, 70, 12, fill=WHITE, stroke=BLUE, sw=2)
    p.fish(c, 310, 134, 2.0, RED, 1)
    for x in (210, 410):
        c.ellipse(x, 142, 30, 8, fill=WHITE, stroke=BLUE, sw=1.5)
        for k in range(4):
            c.ellipse(x - 15 + k * 10, 136, 6, 4, fill="#F2EBD9", stroke=BLUE, sw=0.8)
    c.callout(330, 128, 380, 96, "鱼：年年有余", 15, RED)
    c.callout(210, 136, 150, 100, "饺子", 15, BLUE, "end")
    c.label(310, 290, "除夕守岁，屋内灯火彻夜不熄，照亮新年", 15, BLUE, "middle")


@page("newyear-first-day", "正月初一：不扫地，不倒水")
def _(c):
    p.calendar_page(c, 40, 70, 100, 120, "初一", "正月")
    p.broom(c, 240, 250, 0.9, -10)
    c.cross(240, 180, 26, RED, 5)
    c.label(240, 286, "不扫地", 15, BLUE, "middle")
    c.path("M340,200 L440,200 L425,250 L355,250 Z", fill=WATER, stroke=BLUE, sw=2)
    c.ellipse(390, 200, 50, 9, fill=PALE, stroke=BLUE, sw=1.5)
    c.path("M440,206 Q470,220 470,250", stroke=WATER, sw=6)
    c.cross(400, 180, 26, RED, 5)
    c.label(400, 286, "不倒水", 15, BLUE, "middle")
    c.label(500, 90, "旧俗以为", 15)
    c.label(500, 112, "扫地倒水，", 15)
    c.label(500, 134, "恐把财气", 15)
    c.label(500, 156, "送出门外；", 15)
    c.label(500, 190, "垃圾暂存，", 15)
    c.label(500, 212, "初二再清。", 15)


# -- 6种类型的住宅学会驱邪避凶 -----------------------------------------------
def ground(c, y=262):
    c.rect(20, y, 612, 286 - y, fill="#E9E4D6", stroke="none")


@page("house-deadtree", "一、门前有枯树")
def _(c):
    ground(c)
    p.house(c, 70, 262, 130, 90, GOLD)
    p.tree(c, 270, 262, 150, dead=True)
    c.cross(300, 110, 14)
    c.label(220, 286, "枯树当门，生气断绝", 15, BLUE)
    fix_panel(c, 412, 50, 220, 236)
    for x in (470, 570):
        p.bush(c, x, 250, 0.7)
    c.label(520, 276, "移除枯树，换植常绿", 15, BLUE, "middle")


@page("house-hospital", "二、宅近医院、殡仪馆")
def _(c):
    ground(c)
    tall(c, 40, 262, 150, 170)
    c.rect(80, 74, 70, 24, fill=WHITE, stroke=BLUE, sw=1.5)
    c.label(115, 92, "医院", 16, BLUE, "middle")
    p.house(c, 250, 262, 120, 80, GOLD)
    c.arrow(196, 180, 244, 200, GREY, 2, "5,4")
    c.label(200, 286, "阴气较重之地", 15, BLUE)
    fix_panel(c, 412, 50, 220, 236)
    swatch = [("#F3E3B5", "暖黄"), ("#F4CCCC", "浅红"), ("#E8C9A0", "杏色")]
    for i, (col, name) in enumerate(swatch):
        c.rect(436 + i * 64, 100, 52, 36, fill=col, stroke=BLUE, sw=1.5, rx=3)
        c.label(462 + i * 64, 158, name, 15, BLUE, "middle")
    p.gourd(c, 480, 270, 0.55)
    c.label(560, 200, "多用暖色", 15, RED, "middle")
    c.label(560, 222, "门口设屏", 15, RED, "middle")
    c.label(560, 244, "悬挂葫芦", 15, RED, "middle")


@page("house-sharp", "三、宅对尖角")
def _(c):
    ground(c)
    p.house(c, 60, 262, 120, 80, GOLD)
    c.poly([(300, 262), (300, 130), (360, 60), (420, 130), (420, 262)], fill=PALE, stroke=BLUE, sw=2)
    c.poly([(300, 130), (230, 160), (300, 190)], fill=PALE, stroke=BLUE, sw=2)
    c.arrow(228, 160, 186, 172, RED, 3)
    c.label(240, 130, "尖角", 15, RED)
    c.label(300, 286, "屋角、尖顶、招牌边角直指本宅", 15, BLUE)
    fix_panel(c, 440, 50, 192, 210)
    p.bagua_mirror(c, 536, 160, 46, "convex")
    c.label(536, 238, "凸镜朝外", 15, RED, "middle")


@page("house-low", "四、宅处低洼")
def _(c):
    c.path("M20,180 L150,180 Q170,230 200,240 L300,240 Q330,230 350,180 L400,180 L400,286 L20,286 Z", fill="#E9E4D6", stroke=BLUE, sw=2)
    p.house(c, 200, 240, 100, 60, GOLD)
    c.line(20, 180, 150, 180, ROAD, 8)
    c.line(350, 180, 400, 180, ROAD, 8)
    c.path("M120,188 Q160,230 196,236", stroke=WATER, sw=5)
    c.path("M380,188 Q340,230 306,236", stroke=WATER, sw=5)
    c.label(30, 170, "路高宅低", 15, BLUE)
    c.label(310, 170, "雨水倒灌", 15, RED)
    fix_panel(c, 412, 50, 220, 236)
    c.rect(460, 110, 70, 120, fill=RED, stroke=BLUE, sw=2)
    c.rect(450, 230, 90, 16, fill=GREY, stroke=BLUE, sw=2)
    c.circle(575, 120, 16, fill=GOLD, stroke=BLUE, sw=1.5)
    c.circle(575, 120, 28, fill=GOLD, stroke="none", opacity=0.25)
    c.line(575, 136, 575, 240, BLUE, 3)
    c.label(495, 270, "加高门槛", 15, BLUE, "middle")
    c.label(585, 270, "增强照明", 15, BLUE, "middle")


@page("house-narrow", "五、宅形狭长")
def _(c):
    p.room(c, 40, 110, 340, 90)
    p.door(c, 40, 140, 34, "left", 1)
    c.arrow(60, 155, 370, 155, RED, 2.5, "6,4")
    c.label(200, 96, "长宽悬殊，气直难聚", 15, BLUE, "middle")
    fix_panel(c, 400, 50, 232, 236)
    c.rect(420, 110, 190, 90, fill=WHITE, stroke=BLUE, sw=4)
    p.screen_plan(c, 515, 118, 74, vertical=True)
    c.curve_arrow([(430, 130), (500, 130), (490, 170), (540, 186), (600, 176)], RED, 2)
    c.label(515, 236, "中段设隔断或屏风", 15, BLUE, "middle")
    c.label(515, 258, "使气回旋", 15, RED, "middle")


@page("house-missing", "六、宅多缺角")
def _(c):
    pts = [(60, 80), (200, 80), (200, 130), (300, 130), (300, 220), (160, 220), (160, 260), (60, 260)]
    c.poly(pts, fill=WHITE, stroke=BLUE, sw=4)
    c.rect(200, 80, 100, 50, fill="none", stroke=RED, sw=1.5, dash="5,4")
    c.rect(160, 220, 140, 40, fill="none", stroke=RED, sw=1.5, dash="5,4")
    c.label(250, 110, "缺角", 15, RED, "middle")
    c.label(230, 246, "缺角", 15, RED, "middle")
    p.compass_rose(c, 360, 100, 16)
    fix_panel(c, 400, 50, 232, 236)
    c.poly([(430, 110), (500, 110), (500, 140), (560, 140), (560, 220), (430, 220)], fill=WHITE, stroke=BLUE, sw=3)
    c.rect(500, 110, 60, 30, fill=PALE, stroke=RED, sw=1.5, dash="4,3")
    p.mirror(c, 488, 175, 20, 40)
    p.plant_plan(c, 540, 170, 14)
    c.label(515, 250, "缺处以镜面延伸，", 15, BLUE, "middle")
    c.label(515, 272, "或以植物、灯光补足", 15, BLUE, "middle")
