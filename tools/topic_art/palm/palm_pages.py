"""The pictures of the palm topics, one function per picture."""
import math
import re

from svgkit import BLUE, FAINT, GOLD, GREY, PAPER, RED, SKIN, SKY, Canvas, fmt
from hand import LINES, MOUNTS, Hand, fit, mirrored

PAGES = {}

# Colours of the lines when several are shown together.
LINE_COLOURS = {
    "生命线": RED, "智慧线": BLUE, "感情线": "#B8860B", "事业线": "#2E7D5B",
    "太阳线": "#D35400", "健康线": "#7A4E9E", "婚姻线": "#A0522D",
}
TINTS = ("#F3D27A", "#F2B8A8", "#B9D3EE")   # three phalanges, tip first


def page(name):
    def register(fn):
        PAGES["palm/" + name + ".svg"] = fn
        return fn
    return register


def new(title, sub=None):
    cv = Canvas()
    cv.frame()
    cv.title(title, sub)
    return cv


def std_hand(**kw):
    return Hand(kw.pop("ox", 262), kw.pop("oy", 116), **kw)


def notes_panel(cv, x, y, lines, w=212, heading=None, fill=SKY, size=14):
    gap = size + 9
    h = len(lines) * gap + 14 + (gap if heading else 0)
    cv.panel(x, y, w, h, fill=fill)
    yy = y + 8 + size
    if heading:
        cv.text(x + 10, yy, heading, size=15, color=RED, bold=True)
        yy += gap
    for s in lines:
        cv.text(x + 10, yy, s, size=size, color=BLUE)
        yy += gap
    return y + h


def badge(cv, x, y, s, r=17, fill=RED):
    cv.circle(x, y, r, fill=fill)
    cv.text(x, y + 6, s, size=17, color="#FFFFFF", anchor="middle", bold=True)


def number(cv, x, y, n, fill=RED):
    cv.circle(x, y, 10, fill=fill)
    cv.text(x, y + 5, str(n), size=14, color="#FFFFFF", anchor="middle", bold=True)


def dashed_level(cv, x1, x2, y, color=GREY):
    cv.line(x1, y, x2, y, stroke=color, width=1, dash="4,3")


def on_line(h, name, t):
    """A point a fraction t along one of the drawn lines (its first curve)."""
    d = LINES[name]
    nums = [float(v) for v in re.findall(r"-?[0-9.]+", d)]
    if "C" in d:
        p = [(nums[i], nums[i + 1]) for i in range(0, 8, 2)]
        x = sum(c * ((1 - t) ** (3 - k)) * (t ** k) * p[k][0] for k, c in enumerate((1, 3, 3, 1)))
        y = sum(c * ((1 - t) ** (3 - k)) * (t ** k) * p[k][1] for k, c in enumerate((1, 3, 3, 1)))
    else:
        x = nums[0] + (nums[2] - nums[0]) * t
        y = nums[1] + (nums[3] - nums[1]) * t
    return h.at(x, y)


# ---------------------------------------------------------------- 认识手相图解

@page("lines-overview")
def lines_overview(cv=None):
    cv = new("掌上主线", "三大主线与三条辅线")
    h = std_hand()
    h.draw(cv, lines=())
    for n in ("生命线", "智慧线", "感情线", "事业线", "太阳线", "健康线"):
        h.line(cv, n, LINE_COLOURS[n], 2.8)
    left = sorted([("感情线", 0.1), ("智慧线", 0.85), ("健康线", 0.75), ("太阳线", 0.2)],
                  key=lambda e: on_line(h, e[0], e[1])[1])
    for (n, t), y in zip(left, (96, 146, 196, 246)):
        cv.label(n, 228, y, target=on_line(h, n, t), anchor="end", color=LINE_COLOURS[n], bold=True)
    right = [("事业线", 0.75, 110), ("生命线", 0.55, 180)]
    for n, t, y in right:
        cv.label(n, 486, y, target=on_line(h, n, t), color=LINE_COLOURS[n], bold=True)
    cv.text(486, 250, "三大主线：", size=14, color=GREY)
    cv.text(486, 270, "生命、智慧、感情", size=14, color=GREY)
    cv.text(20, 284, "辅线：事业、太阳、健康", size=14, color=GREY)
    return cv


def line_page(line, sub, notes, marks, hand_lines=("生命线", "智慧线", "感情线")):
    cv = new(line, sub)
    h = std_hand()
    h.draw(cv, lines=[n for n in hand_lines if n != line])
    h.line(cv, line, RED, 3.4)
    notes_panel(cv, 14, 60, notes, w=214)
    for text, x, y, target, anchor in marks(h, cv):
        cv.label(text, x, y, target=target, anchor=anchor, color=RED if text == line else BLUE,
                 bold=text == line)
    return cv


@page("lines-life")
def lines_life():
    return line_page("生命线", "主体力与精神", [
        "起：食指与拇指之间掌边", "绕：金星丘成弧形", "止：手腕附近",
        "深长宽阔：精力充沛", "线短未必寿短"],
        lambda h, cv: [("生命线", 486, 188, on_line(h, "生命线", 0.62), "start"),
                   ("起点", 486, 96, h.at(150, 40), "start"),
                   ("金星丘", 486, 244, h.mount(cv, "金星丘"), "start")])


@page("lines-head")
def lines_head():
    return line_page("智慧线", "主思路与判断", [
        "起：多与生命线同起", "走：横过掌心", "平直：重条理、善计算",
        "下弯向月丘：富想象", "短：决断快"],
        lambda h, cv: [("智慧线", 236, 214, on_line(h, "智慧线", 0.8), "end"),
                   ("月丘", 236, 262, h.at(*MOUNTS["月丘"]), "end"),
                   ("与生命线同起", 486, 96, h.at(150, 42), "start")])


@page("lines-heart")
def lines_heart():
    return line_page("感情线", "主性情与待人", [
        "起：小指下方掌边", "走：横向食指、中指", "末端上扬：感情真挚",
        "平直：含蓄理性", "支纹多：心思细腻"],
        lambda h, cv: [("感情线", 236, 214, on_line(h, "感情线", 0.1), "end"),
                   ("止于食指与中指之间", 486, 70, on_line(h, "感情线", 1.0), "start")])


@page("lines-fate")
def lines_fate():
    return line_page("事业线", "又称命运线、玉柱纹", [
        "起：掌根中部", "止：直冲中指根下", "笔直不断：循序而进",
        "起于月丘：多得提携", "浅淡断续：路径多变"],
        lambda h, cv: [("事业线", 486, 150, on_line(h, "事业线", 0.45), "start"),
                   ("中指", 486, 40, h.tip("中指"), "start"),
                   ("月丘", 236, 262, h.at(*MOUNTS["月丘"]), "end")])


@page("lines-sun")
def lines_sun():
    return line_page("太阳线", "又称成功线", [
        "位：无名指之下", "走：向上直达太阳丘", "清晰端直：易得认可",
        "只在上部：中年渐佳", "无此线：极为常见"],
        lambda h, cv: [("太阳线", 236, 214, on_line(h, "太阳线", 0.3), "end"),
                   ("太阳丘", 486, 70, h.mount(cv, "太阳丘"), "start")],
        hand_lines=("生命线", "智慧线", "感情线", "事业线"))


@page("lines-health")
def lines_health():
    cv = line_page("健康线", "旧说又称肝线", [
        "走：掌根斜向小指", "旧说：以无为佳", "若有：宜细直不乱",
        "掌纹不能诊病", "有不适请就医"],
        lambda h, cv: [("健康线", 236, 214, on_line(h, "健康线", 0.5), "end"),
                   ("斜向小指下方", 486, 70, on_line(h, "健康线", 1.0), "start")])
    return cv


# ---------------------------------------------------------------- 五指长短

FINGER_ROLES = (("拇指", "意志"), ("食指", "权威"), ("中指", "责任"),
                ("无名指", "才艺"), ("小指", "口才"))


@page("fingers-overview")
def fingers_overview():
    cv = new("五指所主", "以中指为准比长短")
    h = std_hand()
    h.draw(cv)
    top = h.tip("中指")[1]
    dashed_level(cv, 250, 470, top)
    pos = {"小指": (236, 130, "end"), "无名指": (236, 64, "end"), "中指": (486, 40, "start"),
           "食指": (486, 86, "start"), "拇指": (486, 150, "start")}
    for n, role in FINGER_ROLES:
        x, y, a = pos[n]
        cv.label("%s·%s" % (n, role), x, y, target=h.finger_axis(n, 0.86), anchor=a)
    notes_panel(cv, 486, 186, ["食指、无名指相近", "小指达无名指上纹", "比例匀称则平和"],
                w=156, size=14)
    return cv


def finger_page(name, sub, notes, extra, lengths=None):
    cv = new(name, sub)
    h = fit(244, 44, 232, 248, lengths=lengths or {})
    h.draw(cv)
    h.highlight_finger(cv, name, GOLD, 0.0, 1.0, 0.45)
    left = name in ("小指", "无名指")
    if left:
        notes_panel(cv, 478, 60, notes, w=164)
    else:
        notes_panel(cv, 14, 60, notes, w=214)
    extra(cv, h)
    return cv


@page("fingers-thumb")
def fingers_thumb():
    def extra(cv, h):
        half = h.finger_axis("食指", 0.2)
        cv.label("食指根节之半", 486, 128, target=half)
        cv.label("拇指", 520, 190, target=h.finger_axis("拇指", 0.6), color=RED, bold=True)
    return finger_page("拇指", "主意志与魄力", [
        "粗壮修长：有主见", "贴掌可及食指根节之半", "短小：随和听人言",
        "后弯柔软：慷慨善变", "僵直：意志坚定"], extra)


def compare(cv, h, longer, shorter, x_from, x_to, label, right=True):
    """Two dashed levels at two fingertips and the gap between them named."""
    y1, y2 = h.tip(longer)[1], h.tip(shorter)[1]
    dashed_level(cv, x_from, x_to, y1, RED)
    dashed_level(cv, x_from, x_to, y2)
    xb = x_to + 4 if right else x_from - 4
    cv.line(xb, y1, xb, y2, stroke=RED, width=2)
    if right:
        cv.text(xb + 8, (y1 + y2) / 2 + 5, label, size=14, color=RED)
    else:
        cv.text(xb - 8, (y1 + y2) / 2 + 5, label, size=14, color=RED, anchor="end")


@page("fingers-index")
def fingers_index():
    def extra(cv, h):
        compare(cv, h, "食指", "无名指", h.tip("无名指")[0] - 18, 470, "食指长于无名指")
        cv.label("食指", 520, 150, target=h.finger_axis("食指", 0.5), color=RED, bold=True)
    return finger_page("食指", "主权之指", [
        "长于无名指：好主导", "与无名指等长：平稳", "短于无名指：谦退",
        "端直：为人正派", "偏向中指：多依人"], extra, lengths={"食指": 1.16})


@page("fingers-middle")
def fingers_middle():
    def extra(cv, h):
        compare(cv, h, "中指", "无名指", h.tip("无名指")[0] - 18, 470, "高出两旁")
        cv.label("中指", 520, 150, target=h.finger_axis("中指", 0.5), color=RED, bold=True)
    return finger_page("中指", "五指之主", [
        "端正修长：认真守矩", "过长：偏于严肃", "相差不大：随和",
        "指节匀称：有分寸"], extra, lengths={"中指": 1.1})


@page("fingers-ring")
def fingers_ring():
    def extra(cv, h):
        compare(cv, h, "无名指", "食指", 250, h.tip("食指")[0] + 18, "无名指长于食指",
                right=False)
        cv.label("无名指", 200, 160, target=h.finger_axis("无名指", 0.5), color=RED, bold=True,
                 anchor="end")
        cv.label("太阳丘", 200, 210, target=h.mount(cv, "太阳丘"), anchor="end")
    return finger_page("无名指", "主审美与才艺", [
        "修长挺直：有艺术气质", "长于食指：敢于尝试", "较短：重实际",
        "下有太阳丘"], extra, lengths={"无名指": 1.12})


@page("fingers-little")
def fingers_little():
    def extra(cv, h):
        mark = h.finger_axis("无名指", 0.70)
        dashed_level(cv, 150, mark[0] + 18, mark[1], RED)
        cv.text(144, mark[1] + 5, "无名指上纹", size=14, color=RED, anchor="end")
        cv.label("小指", 200, 170, target=h.finger_axis("小指", 0.5), color=RED, bold=True,
                 anchor="end")
        cv.label("水星丘", 200, 220, target=h.mount(cv, "水星丘"), anchor="end")
    return finger_page("小指", "主口才与交际", [
        "过无名指上纹：善言", "短：直率少辞令", "指缝宽：独立",
        "端直：心地坦率"], extra)


# ---------------------------------------------------------------- 看手相的注意事项

@page("care-left-right")
def care_left_right():
    cv = new("男左女右", "先天看左，后天看右")
    axis = 326
    left = fit(70, 52, 200, 222)
    left.draw(cv)
    right = fit(70, 52, 200, 222)
    mirrored(cv, axis, lambda c: right.draw(c))
    cv.text(170, 292, "左手 · 男看为主 · 先天", size=15, color=BLUE, anchor="middle", bold=True)
    cv.text(2 * axis - 170, 292, "右手 · 女看为主 · 后天", size=15, color=RED,
            anchor="middle", bold=True)
    cv.text(axis, 120, "两手", size=16, color=GREY, anchor="middle")
    cv.text(axis, 142, "合参", size=16, color=GREY, anchor="middle")
    return cv


def sun(cv, x, y, r=20):
    for k in range(12):
        a = math.radians(k * 30)
        cv.line(x + math.cos(a) * (r + 5), y + math.sin(a) * (r + 5),
                x + math.cos(a) * (r + 13), y + math.sin(a) * (r + 13), stroke=GOLD, width=2.5)
    cv.circle(x, y, r, fill=GOLD)


@page("care-time-light")
def care_time_light():
    cv = new("时辰与光线")
    sun(cv, 72, 110)
    cv.text(72, 170, "上午 · 自然光", size=15, color=BLUE, anchor="middle")
    h = Hand(160, 112, s=0.82)
    h.draw(cv)
    notes_panel(cv, 354, 56, ["上午，心平气和", "光线柔和明亮", "坐定片刻再看",
                              "手掌自然放松"], w=136, heading="宜")
    notes_panel(cv, 502, 56, ["刚吃饱饭", "饮酒之后", "剧烈运动后",
                              "手浸冷热水后"], w=136, heading="忌", fill="#F8E6E0")
    cv.text(496, 240, "掌色失真，细纹难辨", size=15, color=RED, anchor="middle")
    return cv


@page("care-whole-hand")
def care_whole_hand():
    cv = new("综观全掌", "五者合参，勿执一纹")
    h = std_hand(ox=250)
    h.draw(cv, lines=("生命线", "智慧线", "感情线", "事业线"))
    items = [("掌形", h.at(-4, 70)), ("指形", h.finger_axis("无名指", 0.8)),
             ("掌丘", h.at(*MOUNTS["金星丘"])), ("掌纹", on_line(h, "智慧线", 0.55)),
             ("掌色", h.at(60, 118))]
    order = [(1, 236, 230, "end"), (2, 236, 70, "end"), (3, 490, 230, "start"),
             (4, 490, 150, "start"), (5, 236, 150, "end")]
    for (n, x, y, a), (name, target) in zip(order, items):
        cv.label(name, x, y, target=target, anchor=a, color=RED if n == 4 else BLUE, bold=True)
        number(cv, x - 62 if a == "end" else x + 44, y - 5, n)
    cv.text(490, 60, "看法次第", size=15, color=GREY)
    cv.text(490, 82, "先形后纹，末看色", size=14, color=GREY)
    return cv


@page("care-lines-change")
def care_lines_change():
    cv = new("纹随心变", "掌纹随年岁而增")
    young = Hand(92, 140, s=0.62)
    young.draw(cv, lines=())
    for n in ("生命线", "智慧线", "感情线"):
        young.line(cv, n, FAINT, 1.6)
    old = Hand(392, 118, s=0.92)
    old.draw(cv, lines=())
    for n in ("生命线", "智慧线", "感情线", "事业线", "太阳线"):
        old.line(cv, n, RED if n in ("事业线", "太阳线") else BLUE, 2.2)
    for d in ("M30,60 C40,66 50,70 60,72", "M96,90 C100,100 104,108 110,116",
              "M40,126 C50,120 58,116 66,112", "M120,30 C124,40 126,46 128,54"):
        cv.path(old.palm_path(d), stroke=FAINT, width=1.1)
    cv.path("M240,160 L330,160", stroke=GOLD, width=4)
    cv.path("M322,150 L336,160 L322,170 Z", stroke=GOLD, width=2, fill=GOLD)
    cv.text(138, 292, "少时：纹浅而简", size=15, color=BLUE, anchor="middle")
    cv.text(470, 292, "年长：主线加深，细纹渐多", size=15, color=RED, anchor="middle")
    cv.text(285, 145, "年岁经历", size=14, color=GREY, anchor="middle")
    return cv


@page("care-mind")
def care_mind():
    cv = new("平常心看手相")
    h = Hand(70, 120, s=0.88)
    h.draw(cv)
    boxes = [("民俗文化", "可作趣谈，并非科学", GOLD),
             ("涉及健康", "以医生诊断为准", RED),
             ("涉及婚姻", "重品行、相处与沟通", BLUE),
             ("看他人之掌", "不可妄加评判", GREY)]
    for i, (head, body, col) in enumerate(boxes):
        y = 58 + i * 58
        cv.rect(300, y, 336, 48, fill="#FFFFFF", stroke=col, width=2, rx=6)
        cv.rect(300, y, 8, 48, fill=col, stroke="none")
        cv.text(320, y + 30, head, size=17, color=col, bold=True)
        cv.text(440, y + 30, body, size=15, color=BLUE)
    return cv


# ---------------------------------------------------------------- 各指节

PHALANX_NAMES = ("第一节", "第二节", "第三节")
SPANS = ((0.70, 1.0), (0.40, 0.70), (0.0, 0.40))
THUMB_SPANS = ((0.5, 1.0), (0.0, 0.5))


def tint_phalanges(cv, h, name):
    spans = THUMB_SPANS if name == "拇指" else SPANS
    for (a, b), col in zip(spans, TINTS):
        h.highlight_finger(cv, name, col, a, b, 0.85)
    for n in ("小指", "无名指", "中指", "食指", "拇指"):
        for t in ((0.0, 0.5) if n == "拇指" else (0.0, 0.40, 0.70)):
            h.crease(cv, n, t)
    return [(a + b) / 2 for a, b in spans]


@page("joints-overview")
def joints_overview():
    cv = new("指分三节", "从指尖数起")
    big = Hand(-108, 283, s=2.2)
    # one large middle finger, its three joints tinted
    big_d = big.finger_outline("中指", 0.0, 1.0)
    cv.path(big_d, stroke=BLUE, width=4, fill=BLUE)
    cv.path(big_d, stroke="none", fill=SKIN)
    mids = tint_phalanges_only(cv, big, "中指")
    texts = [("第一节·指尖节", "主精神、思想、理想"), ("第二节·中节", "主才干、实务、能力"),
             ("第三节·根节", "主物质、享受、欲望")]
    for (head, body), t, col in zip(texts, mids, TINTS):
        x, y = big.finger_axis("中指", t)
        cv.label(head, 250, y - 4, target=(x + 20, y), bold=True)
        cv.text(250, y + 18, body, size=14, color=GREY)
    h = Hand(478, 136, s=0.72)
    h.draw(cv, lines=())
    for n in ("小指", "无名指", "中指", "食指"):
        for (a, b), col in zip(SPANS, TINTS):
            h.highlight_finger(cv, n, col, a, b, 0.8)
    cv.text(560, 290, "三节匀称最平衡", size=14, color=BLUE, anchor="middle")
    return cv


def tint_phalanges_only(cv, h, name):
    spans = THUMB_SPANS if name == "拇指" else SPANS
    for (a, b), col in zip(spans, TINTS):
        h.highlight_finger(cv, name, col, a, b, 0.9)
    joints = (0.5,) if name == "拇指" else (0.40, 0.70)
    for t in joints:
        h.crease(cv, name, t, color=BLUE, width=1.2)
    return [(a + b) / 2 for a, b in spans]


def joint_page(name, sub, labels):
    cv = new(name + "各节", sub)
    h = std_hand(ox=250 if name not in ("小指", "无名指") else 300)
    h.draw(cv)
    mids = tint_phalanges(cv, h, name)
    on_left = name in ("小指", "无名指")
    x = 282 if on_left else 478
    ys = (76, 146, 216) if len(labels) == 3 else (96, 186)
    for (head, body), t, y in zip(labels, mids, ys):
        target = h.finger_axis(name, t)
        if on_left:
            cv.label(head, x - 36, y, target=target, anchor="end", bold=True)
            cv.text(x - 36, y + 20, body, size=14, color=GREY, anchor="end")
        else:
            cv.label(head, x, y, target=target, bold=True)
            cv.text(x, y + 20, body, size=14, color=GREY)
    return cv


@page("joints-thumb")
def joints_thumb():
    return joint_page("拇指", "两节外露，下连金星丘",
                      [("第一节·意志", "宽厚：说到做到"), ("第二节·理智", "修长：思虑周全")])


@page("joints-index")
def joints_index():
    return joint_page("食指", "主权威与进取", [
        ("第一节", "长：好思人生之道"), ("第二节", "长：有抱负、讲方法"),
        ("第三节", "长：重地位名望")])


@page("joints-middle")
def joints_middle():
    return joint_page("中指", "主责任与稳重", [
        ("第一节", "长：严谨好深思"), ("第二节", "长：长于实务"), ("第三节", "长：节俭守成")])


@page("joints-ring")
def joints_ring():
    return joint_page("无名指", "主才艺与名誉", [
        ("第一节", "长：想象丰富"), ("第二节", "长：学以致用"), ("第三节", "长：重名利体面")])


@page("joints-little")
def joints_little():
    return joint_page("小指", "主口才与交际", [
        ("第一节", "长：能写能说"), ("第二节", "长：善经营谈判"), ("第三节", "长：善察言观色")])


# ---------------------------------------------------------------- 婚姻线

def edge_closeup(cv, x, y, w, h, draw_lines):
    """A close-up of the outer edge of the palm between the little finger
    and the heart line, the edge on the left."""
    cv.panel(x, y, w, h, fill="#FFFFFF")
    cv.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % tuple(fmt(v) for v in (
        x + 24, y + 6, x + 18, y + h * 0.4, x + 18, y + h * 0.7, x + 26, y + h - 6,
        x + w - 6, y + h - 6, x + w - 6, y + 6)), stroke="none", fill=SKIN)
    cv.path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (
        x + 24, y + 6, x + 18, y + h * 0.4, x + 18, y + h * 0.7, x + 26, y + h - 6)),
        stroke=BLUE, width=2.5)
    # the little finger's root crease and the heart line
    cv.path("M%s,%s Q%s,%s %s,%s" % tuple(fmt(v) for v in (
        x + 26, y + 34, x + w * 0.5, y + 22, x + w - 10, y + 30)), stroke=FAINT, width=2)
    cv.text(x + w - 12, y + 22, "小指根", size=14, color=GREY, anchor="end")
    cv.path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (
        x + 20, y + h - 40, x + w * 0.4, y + h - 36, x + w * 0.7, y + h - 44,
        x + w - 10, y + h - 64)), stroke="#B8860B", width=2.2)
    cv.text(x + w - 12, y + h - 18, "感情线", size=14, color="#B8860B", anchor="end")
    draw_lines(cv, x + 20, y, w, h)


def marriage_page(name, sub, notes, draw_lines):
    cv = new(name, sub)
    h = fit(466, 48, 176, 244)
    h.draw(cv, lines=("生命线", "智慧线", "感情线", "事业线"))
    h.line(cv, "婚姻线", RED, 2.4)
    zx, zy = h.at(-10, 8)
    cv.rect(zx, zy, 40 * h.s, 36 * h.s, stroke=GOLD, width=1.5, dash="4,3")
    panel = (246, 56, 210, 232)
    edge_closeup(cv, *panel, draw_lines)
    cv.line(zx, zy, panel[0] + panel[2], panel[1], stroke=GOLD, width=1, dash="4,3")
    cv.line(zx, zy + 36 * h.s, panel[0] + panel[2], panel[1] + panel[3], stroke=GOLD,
            width=1, dash="4,3")
    notes_panel(cv, 14, 60, notes, w=220)
    cv.text(124, 284, "民俗之说，非科学定论", size=14, color=GREY, anchor="middle")
    return cv


def mline(cv, d, x0, y0, width=3.2, color=RED):
    """A path in close-up units (origin at the palm edge, top of the panel)."""
    def shift(m):
        return "%s,%s" % (fmt(x0 + float(m.group(1))), fmt(y0 + float(m.group(2))))
    cv.path(re.sub(r"(-?[0-9.]+),(-?[0-9.]+)", shift, d), stroke=color, width=width)


@page("marriage-position")
def marriage_position():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,110 L120,108", x, y)
        cv.rect(x + 130, y + 48, 46, 128, stroke=GREY, width=1, dash="3,3")
        cv.text(x + 136, y + 70, "晚婚", size=14, color=GREY)
        cv.text(x + 136, y + 168, "早婚", size=14, color=GREY)
        cv.path("M%s,%s L%s,%s" % (fmt(x + 153), fmt(y + 80), fmt(x + 153), fmt(y + 150)),
                stroke=GREY, width=1)
    return marriage_page("婚姻线", "小指根下、感情线之上", [
        "自掌外缘横入掌面", "手掌微握时最清楚", "看条数、深浅、长短",
        "看走向与末端形态", "近感情线：旧说早婚", "近小指根：旧说晚婚"], lines)


@page("marriage-deep")
def marriage_deep():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,112 C40,110 90,110 150,108", x, y, width=4.2)
        mline(cv, "M0,84 L40,84", x, y, width=1.2, color=FAINT)
        cv.text(x + 60, y + 96, "深长清晰", size=14, color=RED)
    return marriage_page("一线深长", "用情专一之相", [
        "一条深长、平直不乱", "旧说：婚后和睦稳定", "伸至无名指下：相伴长久",
        "短而深：真挚而含蓄", "旁有浅纹：往日情缘"], lines)


@page("marriage-rising")
def marriage_rising():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,118 C50,118 100,114 136,86", x, y)
        cv.text(x + 96, y + 78, "末端上扬", size=14, color=RED, anchor="middle")
    return marriage_page("末端上扬", "旧说美满之相", [
        "末端微微上弯", "旧说：婚后幸福和美", "近太阳线：得配偶助力",
        "若末端下垂：宜多关心", "体贴沟通最重要"], lines)


@page("marriage-fork")
def marriage_fork():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,112 C40,112 80,112 110,112", x, y)
        mline(cv, "M110,112 C124,108 136,100 150,94", x, y, width=2.6)
        mline(cv, "M110,112 C124,116 136,124 150,132", x, y, width=2.6)
        cv.text(x + 130, y + 160, "末端分叉", size=14, color=RED, anchor="middle")
    return marriage_page("末端分叉", "又称分叉纹", [
        "叉小而浅：小有争执", "叉口大：旧说聚少离多", "起端分叉：婚前波折",
        "多陪伴，多体谅"], lines)


@page("marriage-island")
def marriage_island():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,96 C20,96 40,96 52,96", x, y)
        cv.ellipse(x + 64, y + 96, 12, 6, fill="none", stroke=RED, width=2.6)
        mline(cv, "M76,96 L110,96", x, y)
        cv.text(x + 64, y + 80, "岛纹", size=14, color=RED, anchor="middle")
        mline(cv, "M0,140 L56,140", x, y)
        mline(cv, "M70,136 L126,136", x, y)
        mline(cv, "M50,146 L78,146", x, y, width=1.4, color=GOLD)
        cv.text(x + 64, y + 166, "断纹·旁有护纹", size=14, color=RED, anchor="middle")
    return marriage_page("岛纹断纹", "旧说婚中波折", [
        "岛纹：一段烦恼困扰", "断纹：感情曾有中断", "旁有护纹：可以弥补",
        "勿据此猜疑伴侣", "坦诚交流最可靠"], lines)


@page("marriage-many")
def marriage_many():
    def lines(cv, x, y, w, h):
        for yy, ln in ((66, 70), (88, 84), (110, 76), (132, 66)):
            mline(cv, "M0,%d L%d,%d" % (yy, ln, yy), x, y, width=2.2)
        cv.text(x + 92, y + 104, "三四条", size=14, color=RED)
    return marriage_page("多条与短浅", "与掌形习惯相关", [
        "三四条相近：情感丰富", "旧说：宜慎择，婚后专一", "极短浅：对婚恋淡泊",
        "多寡深浅与掌肉有关", "只可作为趣谈"], lines)


# ---------------------------------------------------------------- 掌型

SHAPES = {
    "金": dict(tip="square", taper=0.06),
    "木": dict(W=122, H=166, flen=1.1, knotty=True, taper=0.1),
    "水": dict(W=146, H=140, flen=0.84, tip="round", bulge=1.7, taper=0.3),
    "火": dict(W=128, H=152, flen=1.04, tip="pointed", taper=0.32),
    "土": dict(W=164, H=132, flen=0.74, fwid=1.15, tip="square", taper=0.04),
}
SHAPE_NAMES = {"金": "金形手", "木": "木形手", "水": "水形手", "火": "火形手", "土": "土形手"}
ELEMENT_COLOURS = {"金": "#B8860B", "木": "#2E7D5B", "水": BLUE, "火": RED, "土": "#8B5A2B"}


@page("shapes-overview")
def shapes_overview():
    cv = new("五行掌型")
    for i, k in enumerate("金木水火土"):
        x = 14 + i * 125
        h = fit(x, 50, 122, 190, **SHAPES[k])
        h.draw(cv)
        badge(cv, x + 61, 256, k, fill=ELEMENT_COLOURS[k])
        cv.text(x + 61, 293, {"金": "方正", "木": "瘦长", "水": "圆润", "火": "尖秀",
                              "土": "厚实"}[k], size=15, color=BLUE, anchor="middle")
    return cv


def shape_page(k, sub, notes):
    cv = new(SHAPE_NAMES[k], sub)
    h = fit(236, 14, 230, 274, **SHAPES[k])
    h.draw(cv)
    badge(cv, 60, 98, k, r=26, fill=ELEMENT_COLOURS[k])
    cv.text(100, 104, "五行属" + k, size=17, color=ELEMENT_COLOURS[k], bold=True)
    notes_panel(cv, 478, 56, notes, w=162)
    return cv


@page("shapes-metal")
def shapes_metal():
    return shape_page("金", "方正坚实", ["掌：方正，长宽相近", "指：长短适中", "指尖：方",
                                       "掌色：偏白", "性：刚毅守信", "宜：管理、工程"])


@page("shapes-wood")
def shapes_wood():
    return shape_page("木", "瘦长骨显", ["掌：瘦长", "指：修长骨节显", "掌色：青白",
                                       "性：好学清高", "宜：教育、研究"])


@page("shapes-water")
def shapes_water():
    return shape_page("水", "圆润柔软", ["掌：圆润丰满", "指：根粗尖细", "握之如绵",
                                       "性：灵活善应变", "宜：商业、公关"])


@page("shapes-fire")
def shapes_fire():
    return shape_page("火", "尖秀红润", ["掌：上窄下宽", "指：细长而尖", "掌色：红润",
                                       "性：热情敏锐", "宜：艺术、设计"])


@page("shapes-earth")
def shapes_earth():
    return shape_page("土", "厚实粗短", ["掌：厚实宽大", "指：粗短有力", "掌色：偏黄",
                                       "性：朴实守信", "宜：农工、实业"])


# ---------------------------------------------------------------- 手掌各部位

MOUNT_SIZES = {"金星丘": (26, 30), "月丘": (20, 26), "火星平原": (26, 18)}
MOUNT_GUA = {"木星丘": "巽", "土星丘": "离", "太阳丘": "离", "水星丘": "坤",
             "第一火星丘": "震", "第二火星丘": "兑", "月丘": "乾", "金星丘": "艮",
             "火星平原": "明堂", "地丘": "坎"}
RIGHT_MOUNTS = ("木星丘", "土星丘", "第一火星丘", "金星丘")


def mount_at(h, cv, name, color=GOLD, opacity=0.45):
    rx, ry = MOUNT_SIZES.get(name, (19, 14))
    return h.mount(cv, name, color=color, rx=rx, ry=ry, opacity=opacity)


def place_labels(cv, items, x, ys, anchor, color=BLUE, bold=False):
    """Labels in a column, in the order of their targets from top to bottom,
    so that no two leader lines cross."""
    items = sorted(items, key=lambda it: it[1][1])
    for (text, target), y in zip(items, ys):
        cv.label(text, x, y, target=target, anchor=anchor,
                 color=RED if bold else color, bold=bold)


@page("mounts-overview")
def mounts_overview():
    cv = new("掌丘与八卦")
    h = std_hand(ox=250)
    h.draw(cv)
    pts = {n: mount_at(h, cv, n) for n in MOUNT_GUA if n != "地丘"}
    left = [("%s·%s" % (n, MOUNT_GUA[n]), p) for n, p in pts.items() if n not in RIGHT_MOUNTS]
    right = [("%s·%s" % (n, MOUNT_GUA[n]), p) for n, p in pts.items() if n in RIGHT_MOUNTS]
    place_labels(cv, left, 236, (78, 128, 178, 228, 272), "end")
    place_labels(cv, right, 486, (70, 112, 170, 236), "start")
    cv.label("掌根·坎", 486, 284, target=h.at(*MOUNTS["地丘"]))
    return cv


def mount_page(names, sub, notes):
    title = names[0] if len(names) == 1 else "火星丘"
    cv = new(title, sub)
    h = std_hand(ox=250)
    h.draw(cv)
    for n in MOUNT_GUA:
        if n not in names and n != "地丘":
            mount_at(h, cv, n, color=FAINT, opacity=0.18)
    pts = [(n + "·" + MOUNT_GUA[n], mount_at(h, cv, n, color=RED, opacity=0.4)) for n in names]
    right_side = all(p[0] > h.at(75, 0)[0] for _, p in pts)
    for text, p in pts:
        right = p[0] > h.at(75, 0)[0]
        y = p[1] + 5 if right_side or not right else max(p[1] + 5, 60 + len(notes) * 23 + 36)
        cv.label(text, 486 if right else 236, y, target=p,
                 anchor="start" if right else "end", color=RED, bold=True)
    right_side = all(p[0] > h.at(75, 0)[0] for _, p in pts)
    if right_side:
        notes_panel(cv, 14, 60, notes, w=216)
    else:
        notes_panel(cv, 478, 60, notes, w=162)
    return cv


@page("mounts-jupiter")
def mounts_jupiter():
    return mount_page(["木星丘"], "食指根下", ["主志向与领导", "丰满：有抱负", "平坦：谦和",
                                           "过高：易自负", "十字、星纹：得赏识"])


@page("mounts-saturn")
def mounts_saturn():
    return mount_page(["土星丘"], "中指根下", ["主责任与沉稳", "适度饱满：稳重", "平坦：开朗",
                                           "过高：偏内向", "事业线直达：有成"])


@page("mounts-sun")
def mounts_sun():
    return mount_page(["太阳丘"], "无名指根下", ["主名誉与才艺", "丰满：人缘佳", "平坦：重实际",
                                             "过高：好排场", "有太阳线：名声好"])


@page("mounts-mercury")
def mounts_mercury():
    return mount_page(["水星丘"], "小指根下", ["主口才与商才", "丰满：善言理财", "平坦：老实",
                                           "过高杂纹：机巧", "侧有婚姻线"])


@page("mounts-mars")
def mounts_mars():
    return mount_page(["第一火星丘", "第二火星丘"], "勇与忍", [
        "第一：主勇气行动", "第二：主忍耐自制", "皆过高：性急",
        "皆平坦：温和", "勇忍相济为上"])


@page("mounts-plain")
def mounts_plain():
    return mount_page(["火星平原"], "掌心，亦称明堂", [
        "微凹：心宽守财", "过陷：花钱随性", "平满：为人踏实", "纹清成字：吉兆"])


@page("mounts-moon")
def mounts_moon():
    return mount_page(["月丘"], "掌外缘下部", ["主想象与灵感", "丰满：感受细腻", "平坦：重现实",
                                           "过高：多愁善感", "智慧线入此：善创作"])


@page("mounts-venus")
def mounts_venus():
    return mount_page(["金星丘"], "拇指根部，掌上最大", [
        "主活力与热情", "饱满红润：精力旺", "平坦：淡泊", "过高：易冲动",
        "生命线弧宽则丘大"])


# ---------------------------------------------------------------- 嫁给有钱人

def reminder(cv, x=20, y=284, s="民俗旧说，并非科学；择偶重品行"):
    cv.text(x, y, s, size=14, color=GREY)


def feature_page(title, sub, notes, draw, notes_left=False, lines=("生命线", "智慧线", "感情线"),
                 fill=SKIN, hand=None, remind=None):
    cv = new(title, sub)
    h = hand or std_hand(ox=236 if not notes_left else 262)
    h.draw(cv, lines=lines, fill=fill)
    draw(cv, h)
    if notes_left:
        notes_panel(cv, 14, 60, notes, w=214)
    else:
        notes_panel(cv, 474, 60, notes, w=166)
    if remind:
        if notes_left:
            cv.text(20, 284, remind, size=14, color=GREY)
        else:
            cv.text(474, 284, remind, size=14, color=GREY)
    return cv


def custom(cv, h, d, color=RED, width=3.2, dash=None):
    cv.path(h.palm_path(d), stroke=color, width=width * max(h.s, 0.6), dash=dash)


@page("rich-sun-line")
def rich_sun_line():
    def draw(cv, h):
        h.line(cv, "太阳线", RED, 3.4)
        custom(cv, h, "M60,70 C60,54 61,36 62,18", RED, 2)
        mount_at(h, cv, "太阳丘", color=GOLD)
        cv.label("太阳线", 222, 200, target=on_line(h, "太阳线", 0.3), anchor="end", color=RED,
                 bold=True)
        cv.label("并行之纹", 222, 120, target=h.at(60, 50), anchor="end")
    return feature_page("太阳线清晰", "旧说名利俱佳", [
        "端直清晰，上达太阳丘", "并行有序：财源多方", "财富来自能力勤奋",
        "择偶重品行相合"], draw, lines=("生命线", "智慧线", "感情线", "事业线"),
        remind="习俗之说，非科学")


@page("rich-thick-palm")
def rich_thick_palm():
    cv = new("掌厚色润", "旧说掌厚者福厚")
    h = fit(236, 40, 230, 252)
    h.draw(cv, fill="#FBE3D6")
    x, y = h.at(*MOUNTS["火星平原"])
    cv.ellipse(x, y, 34 * h.s, 26 * h.s, fill=GOLD, fill_opacity=0.25, stroke=GOLD, dash="4,3")
    cv.label("掌心微凹如盆", 486, 150, target=(x, y))
    cv.label("掌色红润", 486, 226, target=h.at(126, 126))
    # two sections through the palm, thick and thin
    cv.panel(14, 60, 206, 190, fill="#FFFFFF")
    cv.text(117, 84, "掌的横截面", size=15, color=BLUE, anchor="middle", bold=True)
    cv.path("M34,130 C60,104 174,104 200,130 C174,156 60,156 34,130 Z", stroke=BLUE, width=2,
            fill="#FBE3D6")
    cv.path("M90,112 Q117,124 144,112", stroke=GOLD, width=2)
    cv.text(117, 176, "厚实有弹性：旧说能聚财", size=14, color=RED, anchor="middle")
    cv.path("M34,212 C60,202 174,202 200,212 C174,222 60,222 34,212 Z", stroke=BLUE, width=2,
            fill=SKIN)
    cv.text(117, 242, "薄而硬：旧说主辛劳", size=14, color=GREY, anchor="middle")
    reminder(cv)
    return cv


@page("rich-closed-fingers")
def rich_closed_fingers():
    cv = new("指缝紧密", "对光看指缝")
    closed = fit(40, 50, 250, 214, fwid=1.22, taper=0.05)
    closed.draw(cv)
    apart = fit(352, 50, 250, 214, fwid=0.78, taper=0.2)
    apart.draw(cv)
    for a, b in (("小指", "无名指"), ("无名指", "中指"), ("中指", "食指")):
        p, q = apart.finger_axis(a, 0.35), apart.finger_axis(b, 0.35)
        mx = (p[0] + q[0]) / 2
        cv.line(mx, p[1] - 16, mx, p[1] + 14, stroke=GOLD, width=3)
    cv.text(165, 280, "指缝紧密：旧说守财", size=15, color=RED, anchor="middle", bold=True)
    cv.text(477, 280, "指缝漏光：旧说财来财去", size=15, color=BLUE, anchor="middle", bold=True)
    cv.text(326, 70, "民俗之说", size=14, color=GREY, anchor="middle")
    cv.text(326, 90, "非科学", size=14, color=GREY, anchor="middle")
    return cv


@page("rich-fate-line")
def rich_fate_line():
    def draw(cv, h):
        h.line(cv, "事业线", RED, 3.4)
        custom(cv, h, "M34,128 C50,112 70,100 82,90", RED, 2, dash="5,4")
        mount_at(h, cv, "月丘", color=GOLD)
        cv.label("事业线直上中指", 222, 90, target=on_line(h, "事业线", 0.85), anchor="end",
                 color=RED, bold=True)
        cv.label("起于月丘：得贵人助", 222, 250, target=h.at(34, 128), anchor="end")
    return feature_page("事业线端直", "旧说上进可靠", [
        "端直不断：有恒心", "起于月丘：贵人相助", "起于生命线内：家助",
        "上进与否，相处可见"], draw, remind="习俗之说，非科学")


@page("rich-mercury")
def rich_mercury():
    def draw(cv, h):
        mount_at(h, cv, "水星丘", color=GOLD)
        for x in (14, 20, 26):
            custom(cv, h, "M%d,38 L%d,22" % (x, x + 1), RED, 2.2)
        h.highlight_finger(cv, "小指", GOLD, 0.0, 1.0, 0.35)
        cv.label("财运纹", 222, 110, target=h.at(20, 30), anchor="end", color=RED, bold=True)
        cv.label("水星丘", 222, 170, target=h.at(*MOUNTS["水星丘"]), anchor="end")
    return feature_page("水星丘财运纹", "旧说善经营", [
        "丘满，上有短直竖纹", "配修长小指：善交际", "经营之才靠积累",
        "幸福不只在钱财"], draw, remind="习俗之说，非科学")


# ---------------------------------------------------------------- 危险婚姻对象

@page("danger-heart-messy")
def danger_heart_messy():
    def draw(cv, h):
        h.line(cv, "感情线", RED, 3)
        for t, dy in ((0.15, -9), (0.28, 8), (0.4, -10), (0.52, 9), (0.64, -8), (0.76, 8)):
            x, y = on_line(h, "感情线", t)
            cv.path("M%s,%s l%s,%s" % (fmt(round(x, 1)), fmt(round(y, 1)), 7, dy), stroke=RED,
                    width=1.4)
        cv.label("杂乱多岔", 222, 110, target=on_line(h, "感情线", 0.2), anchor="end", color=RED,
                 bold=True)
    return feature_page("感情线杂乱", "旧说感情多变", [
        "细纹纷披、多岔", "旧说：热烈而不专", "细纹人人多有",
        "看人要看平日言行"], draw, lines=("生命线", "智慧线"), remind="民俗之说，非科学")


@page("danger-venus-high")
def danger_venus_high():
    def draw(cv, h):
        mount_at(h, cv, "金星丘", color=RED, opacity=0.45)
        custom(cv, h, "M-3,46 C20,46 40,50 56,60", RED, 3)
        cv.label("感情线短而下垂", 222, 100, target=h.at(50, 56), anchor="end", color=RED)
        cv.label("金星丘高耸", 222, 250, target=h.at(*MOUNTS["金星丘"]), anchor="end", color=RED,
                 bold=True)
    return feature_page("金星丘过高", "旧说易冲动", [
        "丘高、掌色赤红", "旧说：爱恨分明", "配短垂感情线：急躁",
        "情绪稳否，言行可见"], draw, lines=("生命线", "智慧线"), fill="#FBE0D8",
        remind="民俗之说，非科学")


@page("danger-heart-chain")
def danger_heart_chain():
    def draw(cv, h):
        for i in range(13):
            t = 0.04 + i * 0.072
            x, y = on_line(h, "感情线", t)
            x2, y2 = on_line(h, "感情线", t + 0.02)
            ang = math.degrees(math.atan2(y2 - y, x2 - x))
            cv.ellipse(x, y, 5.5, 2.8, fill="none", stroke=RED, width=1.6,
                       transform="rotate(%s %s %s)" % (fmt(round(ang, 1)), fmt(round(x, 1)),
                                                       fmt(round(y, 1))))
        cv.label("链状感情线", 222, 110, target=on_line(h, "感情线", 0.2), anchor="end",
                 color=RED, bold=True)
    return feature_page("感情线链状", "旧说情绪起伏", [
        "小圈相连如锁链", "或断续时隐时现", "旧说：敏感多变",
        "包容沟通更重要"], draw, lines=("生命线", "智慧线"), remind="民俗之说，非科学")


@page("danger-marriage-many")
def danger_marriage_many():
    def lines(cv, x, y, w, h):
        for yy, ln, sl in ((64, 96, 8), (82, 70, -6), (100, 110, 10), (118, 60, -4), (134, 86, 6)):
            mline(cv, "M0,%d L%d,%d" % (yy, ln, yy + sl), x, y, width=2)
        mline(cv, "M60,56 L70,146", x, y, width=1.6, color=GOLD)
        cv.text(x + 110, y + 150, "多而乱", size=14, color=RED)
    return marriage_page("婚姻线多乱", "旧说情缘复杂", [
        "多条交错、互相穿插", "旧说：感情经历较多", "有纹切断：外来干扰",
        "多寡与掌肉习惯有关", "留意对方是否坦诚"], lines)


@page("danger-marriage-down")
def danger_marriage_down():
    def lines(cv, x, y, w, h):
        mline(cv, "M0,104 C60,104 110,120 140,196", x, y)
        mline(cv, "M70,70 L74,140", x, y, width=1.8, color=GOLD)
        cv.text(x + 126, y + 112, "下垂", size=14, color=RED)
        cv.text(x + 80, y + 66, "竖纹切断", size=14, color=GOLD)
    return marriage_page("婚姻线下垂", "旧说心意不通", [
        "末端下弯，穿过感情线", "竖纹切断：易生阻隔", "本意在提醒珍惜经营",
        "不尊重、不诚信才危险"], lines)


# ---------------------------------------------------------------- 10种手相透析你婚姻

NUMERALS = "一二三四五六七八九十"


def ten_page(n, title, notes, draw, lines=("生命线", "智慧线", "感情线"), fill=SKIN):
    cv = new("第%s种" % NUMERALS[n - 1], title)
    h = std_hand(ox=250)
    h.draw(cv, lines=lines, fill=fill)
    draw(cv, h)
    notes_panel(cv, 478, 60, notes, w=162)
    cv.text(478, 284, "民俗之说，非科学", size=14, color=GREY)
    return cv


def magnify(cv, h, x, y, r, at, kind):
    """A round inset at (x, y) showing the outer edge of the palm near `at`
    (palm units) enlarged, with a marriage line of the given kind."""
    k = 2.4 * h.s

    def p(u, v):
        return "%s,%s" % (fmt(round(x + (u - at[0]) * k, 1)), fmt(round(y + (v - at[1]) * k, 1)))

    cv.circle(x, y, r + 2, fill=BLUE)
    cv.circle(x, y, r, fill=SKIN)
    ex = x + (-1 - at[0]) * k
    dy = math.sqrt(max(r * r - (ex - x) ** 2, 0))
    cv.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(fmt(round(v, 1)) for v in (
        ex, y - dy, r, r, ex, y + dy)), stroke="none", fill=PAPER)
    cv.line(ex, y - dy, ex, y + dy, stroke=BLUE, width=2.5)
    cv.path("M%s C%s %s %s" % (p(-1, 46), p(8, 46), p(18, 46), p(28, 44)), stroke="#B8860B",
            width=2.4)
    if kind == "deep":
        cv.path("M%s L%s" % (p(-1, 30), p(28, 29)), stroke=RED, width=4)
    elif kind == "down":
        cv.path("M%s C%s %s %s" % (p(-1, 28), p(10, 28), p(18, 32), p(24, 44)), stroke=RED,
                width=3)
    elif kind == "island":
        cv.path("M%s L%s M%s L%s" % (p(-1, 30), p(8, 30), p(20, 30), p(28, 30)), stroke=RED,
                width=3)
        cv.ellipse(x + (14 - at[0]) * k, y + (30 - at[1]) * k, 6 * k, 3 * k, fill="none",
                   stroke=RED, width=2.4)
    tx, ty = h.at(*at)
    cv.line(x + r, y, tx - 9 * h.s, ty, stroke=GOLD, width=1, dash="4,3")
    cv.circle(tx, ty, 9 * h.s, fill="none", stroke=GOLD, width=1.5)


def marriage_on_hand(kind):
    def draw(cv, h):
        d = {"deep": "M-4,30 L30,29", "down": "M-4,28 C10,28 20,34 26,46",
             "island": "M-4,30 L30,30"}[kind]
        custom(cv, h, d, RED, 2.4)
        magnify(cv, h, 140, 180, 68, (12, 34), kind)
        cv.text(140, 284, {"deep": "一条深长", "down": "末端下垂", "island": "中有岛纹"}[kind],
                size=15, color=RED, anchor="middle", bold=True)
    return draw


@page("ten-01")
def ten_01():
    def draw(cv, h):
        custom(cv, h, "M-3,46 C40,46 100,50 132,8", RED, 3.4)
        cv.label("长而弯，达食指根", 236, 90, target=h.at(40, 46), anchor="end", color=RED)
    return ten_page(1, "感情线长而弯", ["重感情、顾家", "婚后懂得体贴", "宜适度表达"], draw,
                    lines=("生命线", "智慧线"))


@page("ten-02")
def ten_02():
    def draw(cv, h):
        custom(cv, h, "M-3,44 L118,40", RED, 3.4)
        cv.label("平直如横线", 236, 90, target=h.at(30, 43), anchor="end", color=RED)
    return ten_page(2, "感情线平直", ["理性冷静", "少甜言蜜语", "行动可靠"], draw,
                    lines=("生命线", "智慧线"))


@page("ten-03")
def ten_03():
    return ten_page(3, "婚姻线深长", ["旧说：婚姻稳定", "用情专一", "两旁干净更佳"],
                    marriage_on_hand("deep"))


@page("ten-04")
def ten_04():
    return ten_page(4, "婚姻线下垂", ["旧说：感情渐淡", "宜多陪伴问候", "勿疑神疑鬼"],
                    marriage_on_hand("down"))


@page("ten-05")
def ten_05():
    return ten_page(5, "婚姻线有岛纹", ["旧说：一段烦恼", "岛后清晰：和好", "坦诚沟通"],
                    marriage_on_hand("island"))


@page("ten-06")
def ten_06():
    def draw(cv, h):
        mount_at(h, cv, "金星丘", color=RED, opacity=0.35)
        cv.label("金星丘饱满", 236, 250, target=h.at(*MOUNTS["金星丘"]), anchor="end",
                 color=RED, bold=True)
    return ten_page(6, "金星丘饱满", ["热情开朗", "重视家庭", "遇事多商量"], draw)


@page("ten-07")
def ten_07():
    def draw(cv, h):
        h.line(cv, "感情线", RED, 3.2)
        x, y = on_line(h, "感情线", 0.9)
        for dx, dy in ((6, -20), (16, -10), (-4, -22)):
            cv.path("M%s,%s l%s,%s" % (fmt(round(x, 1)), fmt(round(y, 1)), dx, dy), stroke=RED,
                    width=2)
        cv.label("末端分叉上扬", 236, 90, target=(x, y), anchor="end", color=RED)
    return ten_page(7, "感情线末端分叉", ["善解人意", "处事圆融", "互相扶持"], draw,
                    lines=("生命线", "智慧线"))


@page("ten-08")
def ten_08():
    def draw(cv, h):
        h.line(cv, "感情线", RED, 3)
        custom(cv, h, "M4,32 C40,30 74,30 96,8", RED, 2.4)
        cv.label("双感情线", 236, 90, target=h.at(30, 32), anchor="end", color=RED, bold=True)
    return ten_page(8, "双感情线", ["感情丰富专注", "付出较多", "宜留些空间"], draw,
                    lines=("生命线", "智慧线"))


@page("ten-09")
def ten_09():
    def draw(cv, h):
        custom(cv, h, "M-4,30 C14,30 34,28 50,20", RED, 2.6)
        h.line(cv, "太阳线", "#D35400", 2.8)
        cv.label("婚姻线上扬", 236, 90, target=h.at(14, 30), anchor="end", color=RED)
        cv.label("太阳线", 236, 200, target=on_line(h, "太阳线", 0.4), anchor="end",
                 color="#D35400")
    return ten_page(9, "婚姻线连太阳线", ["旧说：婚后得福", "夫妻同心", "不必攀比"], draw)


@page("ten-10")
def ten_10():
    def draw(cv, h):
        cv.label("掌色红润", 236, 200, target=h.at(70, 100), anchor="end", color=RED, bold=True)
        cv.text(128, 240, "平静时观察", size=14, color=GREY, anchor="middle")
    return ten_page(10, "掌色红润", ["心态平和", "家庭和乐", "冰凉异色请就医"], draw,
                    fill="#F9D5C8")


# ---------------------------------------------------------------- 命运奥秘之一：生命线

def variant_page(title, sub, notes, life=None, head=None, extra=None, others=("感情线",),
                 remind="民俗之说，非科学"):
    cv = new(title, sub)
    h = std_hand(ox=250)
    h.draw(cv, lines=[n for n in others])
    if life is not None:
        for d in life:
            custom(cv, h, d, RED, 3.2)
    else:
        h.line(cv, "生命线", FAINT, 1.6)
    if head is not None:
        for d in head:
            custom(cv, h, d, RED, 3.2)
    else:
        h.line(cv, "智慧线", FAINT, 1.6)
    if extra:
        extra(cv, h)
    notes_panel(cv, 478, 60, notes, w=162)
    cv.text(478, 284, remind, size=14, color=GREY)
    return cv


@page("fate1-long")
def fate1_long():
    return variant_page("生命线深长", "弧度宽阔", ["精力充沛", "做事有耐力", "弧宽：热情活泼",
                                            "健康请问医生"],
                        life=["M150,40 C94,58 80,128 104,166"],
                        extra=lambda cv, h: cv.label("深长宽弧", 236, 200, target=h.at(90, 100),
                                                     anchor="end", color=RED, bold=True))


@page("fate1-short")
def fate1_short():
    def extra(cv, h):
        custom(cv, h, "M132,66 C116,84 112,110 120,138", GOLD, 2.4)
        cv.label("副生命线", 236, 230, target=h.at(116, 110), anchor="end", color="#B8860B",
                 bold=True)
        cv.label("线短未必寿短", 236, 150, target=h.at(104, 90), anchor="end", color=RED)
    return variant_page("生命线短", "内有副线相护", ["副线又称姐妹线", "旧说：逢凶化吉",
                                                 "长短与寿命无关", "健康请问医生"],
                        life=["M150,40 C114,54 104,74 104,96"], extra=extra)


@page("fate1-start-high")
def fate1_start_high():
    return variant_page("起点偏高", "近食指根", ["进取心强", "志向远大", "宜张弛有度"],
                        life=["M146,20 C104,40 96,118 116,150"],
                        extra=lambda cv, h: cv.label("起点近食指", 236, 90, target=h.at(146, 20),
                                                     anchor="end", color=RED, bold=True))


@page("fate1-start-low")
def fate1_start_low():
    return variant_page("起点偏低", "近拇指根", ["性情平和", "重视家庭", "宜添闯荡之勇"],
                        life=["M152,62 C114,72 100,120 116,150"],
                        extra=lambda cv, h: cv.label("起点近拇指", 236, 90, target=h.at(152, 62),
                                                     anchor="end", color=RED, bold=True))


@page("fate1-fork")
def fate1_fork():
    def extra(cv, h):
        cv.label("一支向月丘", 236, 240, target=h.at(60, 138), anchor="end", color=RED)
        mount_at(h, cv, "月丘", color=GOLD, opacity=0.3)
    return variant_page("生命线末端分叉", "旧说晚年多变", ["或主远行他乡", "或主兴趣广泛",
                                                    "分叉清晰为佳"],
                        life=["M150,40 C106,56 96,100 104,122",
                              "M104,122 C106,134 110,142 116,152",
                              "M104,122 C92,132 74,136 58,140"], extra=extra)


@page("fate1-break")
def fate1_break():
    def extra(cv, h):
        x, y = h.at(104, 76)
        cv.ellipse(x, y, 4 * h.s, 8 * h.s, fill="none", stroke=RED, width=2.4,
                   transform="rotate(20 %s %s)" % (fmt(round(x, 1)), fmt(round(y, 1))))
        cv.label("岛纹", 236, 110, target=(x - 4, y), anchor="end", color=RED, bold=True)
        cv.label("断处重叠相接", 236, 210, target=h.at(102, 112), anchor="end", color=RED,
                 bold=True)
    return variant_page("断续与岛纹", "旧说诸事宜缓", ["断处重叠：渡过难关", "掌纹不能诊病",
                                                 "不适请及时就医"],
                        life=["M150,40 C122,48 110,60 106,70", "M102,84 C98,96 98,108 100,118",
                              "M106,104 C104,122 108,138 116,150"], extra=extra)


# ---------------------------------------------------------------- 命运奥秘之二：智慧线

@page("fate2-straight")
def fate2_straight():
    return variant_page("智慧线平直", "横过掌心", ["理性、善分析", "讲求实效", "长而直：专注执着"],
                        head=["M150,43 C110,50 50,58 0,64"],
                        extra=lambda cv, h: cv.label("平直", 236, 150, target=h.at(40, 59),
                                                     anchor="end", color=RED, bold=True))


@page("fate2-sloping")
def fate2_sloping():
    def extra(cv, h):
        mount_at(h, cv, "月丘", color=GOLD, opacity=0.3)
        cv.label("下垂入月丘", 236, 240, target=h.at(30, 118), anchor="end", color=RED, bold=True)
    return variant_page("智慧线下垂", "伸入月丘", ["想象丰富", "富创造力", "过深：宜踏实"],
                        head=["M150,43 C110,54 60,82 28,122"], extra=extra)


@page("fate2-joined")
def fate2_joined():
    def extra(cv, h):
        cv.label("同起一段后分开", 486, 250, target=h.at(136, 48), color=RED, bold=True)
    return variant_page("与生命线相连", "最常见的起点", ["处事谨慎", "思虑周全", "宜培养果断"],
                        life=["M150,42 C106,56 96,118 116,150"],
                        head=["M150,42 C132,48 120,52 110,56 C80,66 50,80 6,104"], extra=extra,
                        remind="民俗之说，非科学")


@page("fate2-apart")
def fate2_apart():
    def extra(cv, h):
        cv.label("起点分开，留有空隙", 236, 90, target=h.at(148, 28), anchor="end", color=RED,
                 bold=True)
    return variant_page("与生命线分开", "中留空隙", ["独立果断", "敢想敢做", "宜三思而行"],
                        head=["M149,28 C112,42 62,70 6,100"],
                        life=["M151,50 C108,62 98,118 116,150"], extra=extra)


@page("fate2-fork")
def fate2_fork():
    def extra(cv, h):
        cv.label("作家纹", 236, 150, target=h.at(36, 88), anchor="end", color=RED, bold=True)
    return variant_page("智慧线末端分叉", "又称文人叉", ["理性与想象兼具", "多才多艺",
                                                  "才艺靠勤学"],
                        head=["M150,43 C112,54 76,68 40,86", "M40,86 C26,90 12,92 2,94",
                              "M40,86 C30,96 24,106 18,118"], extra=extra)


@page("fate2-double")
def fate2_double():
    def extra(cv, h):
        cv.label("双智慧线", 236, 150, target=h.at(40, 76), anchor="end", color=RED, bold=True)
    return variant_page("双智慧线", "较为少见", ["思路宽广", "兼顾两事", "说法不一"],
                        head=["M150,43 C112,54 62,72 6,104", "M146,30 C112,40 60,52 4,64"],
                        extra=extra)
