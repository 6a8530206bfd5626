"""The pictures of the mole topics, one function per picture."""
from svgkit import BLUE, GOLD, GREY, RED, SKY, Canvas, fmt
from figure import Face, Figure, foot
from hand import fit, mirrored

PAGES = {}


def page(name):
    def register(fn):
        PAGES["mole/" + name + ".svg"] = fn
        return fn
    return register


def new(title, sub=None):
    cv = Canvas()
    cv.frame()
    cv.title(title, sub)
    return cv


def mole(cv, p, r=4.5, ring=True, bad=False):
    """A mole at p: a good one black with a glint, a bad one dull and ragged."""
    x, y = p
    if ring:
        cv.circle(x, y, r + 5, fill="none", stroke=RED, width=1.6)
    if bad:
        cv.path("M%s,%s l3,-2 l3,2 l-1,4 l-4,2 l-3,-2 Z" % (fmt(round(x - 3, 1)),
                                                          fmt(round(y - 1, 1))),
                stroke="none", fill="#8A8A80")
    else:
        cv.circle(x, y, r, fill="#1E1E1E")
        cv.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#FFFFFF")


def column(cv, items, x, anchor, top=62, bottom=290):
    """Labels (text, note, target) in a column at x, in the order of their
    targets from top to bottom, each near its target's height, with a leader
    line to it."""
    items = sorted(items, key=lambda it: it[2][1])
    gap = 42 if any(it[1] for it in items) else 26
    ys = []
    for _, _, t in items:
        y = max(t[1] + 5, top + 14, (ys[-1] + gap) if ys else 0)
        ys.append(y)
    over = (ys[-1] + (18 if items[-1][1] else 0)) - bottom if ys else 0
    if over > 0:
        ys = [y - over for y in ys]
    for (text, note, t), y in zip(items, ys):
        cv.label(text, x, y, target=t, anchor=anchor, color=RED, bold=True, dot=False)
        if note:
            cv.text(x, y + 19, note, size=14, color=GREY, anchor=anchor)


def split(face_x, items):
    left = [it for it in items if it[2][0] < face_x]
    right = [it for it in items if it[2][0] >= face_x]
    return left, right


def face_page(title, sub, spots, female=False, zones=(), x=326, s=0.98, bangs=False,
              legend=None, ring=True):
    """A face with moles at the named spots: (label, note, spot, on the
    viewer's left[, a bad mole]).  A spot on the middle line is labelled on
    the side its flag names."""
    cv = new(title, sub)
    f = Face(x, 154, s, female=female, bangs=bangs)
    f.draw(cv)
    for z in zones:
        zone(cv, f, z)
    left, right = [], []
    for label, note, name, on_left, *bad in spots:
        p = f.spot(name, on_left)
        mole(cv, p, ring=ring, bad=bool(bad and bad[0]))
        side = on_left if abs(p[0] - x) < 1 else p[0] < x
        (left if side else right).append((label, note, p))
    column(cv, left, x - 126 * s, "end")
    column(cv, right, x + 126 * s, "start")
    if legend:
        legend_box(cv, *legend)
    return cv


ZONES = {
    "额": [(0, -54, 58, 24)], "眉": [(-38, -28, 28, 10), (38, -28, 28, 10)],
    "眼": [(-40, -4, 32, 15), (40, -4, 32, 15)], "鼻": [(0, 14, 20, 32)],
    "颧颊": [(-50, 36, 20, 28), (50, 36, 20, 28)], "口": [(0, 62, 36, 22)],
    "下巴": [(0, 94, 40, 14)], "耳": [(-86, 10, 13, 30), (86, 10, 13, 30)],
}


def zone(cv, f, name):
    for x, y, rx, ry in ZONES[name]:
        cx, cy = f.at(x, y)
        cv.ellipse(cx, cy, rx * f.s, ry * f.s, fill=GOLD, fill_opacity=0.28, stroke=GOLD,
                   width=1.2, dash="4,3")


def legend_box(cv, x, y, lines, w=150, heading=None):
    gap = 23
    h = len(lines) * gap + 14 + (gap if heading else 0)
    cv.panel(x, y, w, h, fill=SKY)
    yy = y + 22
    if heading:
        cv.text(x + 10, yy, heading, size=15, color=RED, bold=True)
        yy += gap
    for s in lines:
        cv.text(x + 10, yy, s, size=14, color=BLUE)
        yy += gap


# ---------------------------------------------------------------- 额头凶痣化解方法

FOREHEAD = ("天中", "天庭", "司空", "中正", "印堂")


@page("forehead-overview")
def forehead_overview():
    cv = new("额上诸位", "天庭一带")
    f = Face(300, 154, 0.98)
    f.draw(cv)
    zone(cv, f, "额")
    items = [(n, None, f.spot(n)) for n in FOREHEAD]
    for _, _, p in items:
        cv.circle(p[0], p[1], 2.6, fill=RED)
    column(cv, items, 168, "end", top=60)
    right = [("日角", None, f.spot("日角")), ("驿马", None, f.spot("驿马"))]
    for _, _, p in right:
        cv.circle(p[0], p[1], 2.6, fill=RED)
    column(cv, right, 424, "start", top=56)
    legend_box(cv, 486, 150, ["黑如漆、红如朱", "圆润有光：善痣", "灰暗不正：恶痣"],
               w=156, heading="善恶之分")
    mole(cv, (600, 167), ring=False)
    return cv


@page("forehead-tianzhong")
def forehead_tianzhong():
    return face_page("天中天庭", "发际正中与其下", [
        ("天中", "主少年运", "天中", False), ("天庭", "主长辈缘", "天庭", True)],
        zones=("额",), ring=False,
        legend=(470, 190, ["暗痣：少年波折", "善痣：早受提拔", "发内：影响较轻"], 170))


@page("forehead-sikong")
def forehead_sikong():
    return face_page("司空中正", "官禄宫正位", [
        ("司空", "主事业", "司空", True), ("中正", "主名声官运", "中正", False)],
        zones=("额",), ring=False,
        legend=(470, 190, ["暗痣：事业多阻", "善痣：贵人提携", "光明勤勉以化之"], 170))


@page("forehead-yintang")
def forehead_yintang():
    return face_page("印堂", "两眉之间，命宫", [("印堂", "暗：思虑多；润：得赏识", "印堂", False)],
                     legend=(16, 190, ["宜开阔明亮", "常展眉，少忧愁"], 170))


@page("forehead-rijiao")
def forehead_rijiao():
    return face_page("日角月角", "旧说左日右月", [
        ("日角", "旧说主父", "日角", False), ("月角", "旧说主母", "月角", False)],
        legend=(470, 190, ["以孝道为本", "常回家探望"], 160))


@page("forehead-yima")
def forehead_yima():
    return face_page("边城驿马", "额侧近鬓", [
        ("驿马", "主出行迁移", "驿马", False), ("边城", "主外出谋事", "边城", False)],
        legend=(470, 190, ["润：出行顺利", "暗：奔波劳碌"], 150))


@page("forehead-remedy")
def forehead_remedy():
    cv = new("化解之道", "旧时之法与今日之理")
    f = Face(150, 162, 0.9, female=True, bangs=True)
    f.draw(cv)
    boxes = [("修心", "相由心生，善念勤勉", GOLD), ("留发", "刘海遮额，取遮掩之意", BLUE),
             ("光洁常笑", "天庭明亮，常带笑容", "#2E7D5B"),
             ("痣有变化", "请去医院皮肤科，勿自行点痣", RED)]
    for i, (head, body, col) in enumerate(boxes):
        y = 58 + i * 58
        cv.rect(290, y, 348, 48, fill="#FFFFFF", stroke=col, width=2, rx=6)
        cv.rect(290, y, 8, 48, fill=col, stroke="none")
        cv.text(310, y + 30, head, size=17, color=col, bold=True)
        cv.text(396, y + 30, body, size=15, color=BLUE)
    return cv


# ---------------------------------------------------------------- 痣相与旺妻好男人

def small_hand_with_mole(cv, box, right=False, spot=(80, 84)):
    h = fit(*box)
    if right:
        axis = box[0] + box[2] / 2
        mirrored(cv, axis, lambda c: h.draw(c))
        x, y = h.at(*spot)
        p = (2 * axis - x, y)
    else:
        h.draw(cv)
        p = h.at(*spot)
    mole(cv, p)
    return p


@page("good-husband-overview")
def good_husband_overview():
    cv = new("旺妻之痣", "男子")
    f = Face(250, 154, 0.96)
    f.draw(cv)
    items = [("眉中", None, f.spot("眉中")), ("耳垂", None, f.spot("耳垂")),
             ("下巴", None, f.spot("地阁"))]
    for _, _, p in items:
        mole(cv, p)
    column(cv, [items[0], items[1]], 384, "start", top=90)
    column(cv, [items[2]], 120, "end", top=230)
    p = small_hand_with_mole(cv, (450, 56, 180, 200))
    cv.text(540, 284, "手心", size=15, color=RED, anchor="middle", bold=True)
    legend_box(cv, 16, 60, ["色正有光", "形圆不杂"], w=130)
    return cv


@page("good-husband-ear")
def good_husband_ear():
    return face_page("耳垂痣", "男子", [("耳垂痣", "重情义、孝父母", "耳垂", False)],
                     zones=("耳",), legend=(16, 200, ["耳垂厚实尤佳", "旧说白头偕老"], 150))


@page("good-husband-brow")
def good_husband_brow():
    return face_page("草里藏珠", "男子眉中痣", [
        ("眉头", "重兄弟情义", "眉头", True), ("眉中", "能得贤妻相助", "眉中", False),
        ("眉尾", "重夫妻感情", "眉尾", True)], zones=("眉",))


@page("good-husband-palm")
def good_husband_palm():
    cv = new("掌中握珠", "男子手心痣")
    h = fit(230, 40, 240, 252)
    h.draw(cv)
    c = h.at(80, 84)
    e = h.at(4, 96)
    mole(cv, c)
    mole(cv, e, r=3.6)
    cv.label("掌心正中：最为吉利", 486, 150, target=c, color=RED, bold=True, dot=False)
    cv.label("掌边：慷慨助人", 214, 200, target=e, anchor="end", color=RED, bold=True, dot=False)
    legend_box(cv, 16, 60, ["旧说有财可握", "善于理家"], w=150)
    return cv


@page("good-husband-chin")
def good_husband_chin():
    return face_page("地阁痣", "男子下巴", [
        ("下巴正中", "重家庭，有恒产", "地阁", False), ("下巴一侧", "离乡发展", "下巴侧", True)],
        zones=("下巴",))


# ---------------------------------------------------------------- 痣相与旺夫老婆相

@page("good-wife-overview")
def good_wife_overview():
    cv = new("旺夫之痣", "女子")
    f = Face(250, 154, 0.96, female=True)
    f.draw(cv)
    items = [("眉中", None, f.spot("眉中")), ("耳垂", None, f.spot("耳垂")),
             ("下巴", None, f.spot("地阁"))]
    for _, _, p in items:
        mole(cv, p)
    column(cv, [items[0], items[1]], 384, "start", top=90)
    column(cv, [items[2]], 120, "end", top=230)
    small_hand_with_mole(cv, (450, 56, 180, 200), right=True)
    cv.text(540, 284, "手心", size=15, color=RED, anchor="middle", bold=True)
    legend_box(cv, 16, 60, ["色泽明润", "形状圆正"], w=130)
    return cv


@page("good-wife-brow")
def good_wife_brow():
    return face_page("眉中藏珠", "女子", [
        ("眉中", "聪慧有主见", "眉中", True), ("眉尾", "夫妻和睦", "眉尾", False)],
        female=True, zones=("眉",))


@page("good-wife-ear")
def good_wife_ear():
    return face_page("耳垂痣", "女子", [("耳垂痣", "孝顺持家", "耳垂", True)], female=True,
                     zones=("耳",), legend=(470, 200, ["耳垂丰厚", "旧说福气深厚"], 150))


@page("good-wife-chin")
def good_wife_chin():
    return face_page("下巴痣", "女子地阁", [
        ("下巴正中", "重家庭，愿付出", "地阁", False),
        ("色暗不正", "旧说主操劳", "下巴侧", True, True)],
        female=True, zones=("下巴",))


@page("good-wife-palm")
def good_wife_palm():
    cv = new("手心痣", "女子左右手")
    pl = small_hand_with_mole(cv, (40, 50, 240, 210))
    pr = small_hand_with_mole(cv, (372, 50, 240, 210), right=True)
    cv.text(160, 284, "左手心：旧说能自立", size=15, color=RED, anchor="middle", bold=True)
    cv.text(492, 284, "右手心：旧说得疼爱", size=15, color=RED, anchor="middle", bold=True)
    cv.text(326, 80, "心灵手巧", size=14, color=GREY, anchor="middle")
    cv.text(326, 100, "勤俭持家", size=14, color=GREY, anchor="middle")
    return cv


# ---------------------------------------------------------------- 痣相与财富运

@page("wealth-overview")
def wealth_overview():
    cv = new("财痣所在")
    f = Face(240, 160, 0.9)
    f.draw(cv)
    tip, wing, lobe = f.spot("准头"), f.spot("鼻翼"), f.spot("耳垂")
    for p in (tip, wing, lobe):
        mole(cv, p, ring=False)
    # Each leader line on a path of its own: 准头 to the left at its height,
    # 耳垂 to the right at its height, 鼻翼 down to the right, passing under
    # the ear lobe.
    cv.label("准头", 110, tip[1] + 5, target=tip, anchor="end", color=RED, bold=True, dot=False)
    cv.label("耳垂", 360, lobe[1] + 5, target=lobe, anchor="start", color=RED, bold=True, dot=False)
    cv.label("鼻翼", 360, wing[1] + 50, target=wing, anchor="start", color=RED, bold=True, dot=False)
    g = Figure(560, 156, 0.84)
    g.draw(cv)
    spots = [("手心", g.at(-62, 30)), ("肚脐", g.at(4, -6)), ("脚底", g.at(-27, 152))]
    for _, p in spots:
        mole(cv, p, r=3.5)
    column(cv, [(n, None, p) for n, p in spots], 470, "end", top=100)
    cv.text(16, 284, "黑亮红润为善，显痣不如藏痣", size=14, color=GREY)
    return cv


@page("wealth-nose-tip")
def wealth_nose_tip():
    return face_page("准头痣", "鼻头，财帛宫", [("准头", "财运亨通，花费亦多", "准头", False)],
                     zones=("鼻",), legend=(16, 200, ["色暗：防破财", "量入为出"], 150))


@page("wealth-nose-wing")
def wealth_nose_wing():
    return face_page("鼻翼痣", "兰台廷尉，财库门户", [
        ("兰台", "财库有漏", "鼻翼", True), ("廷尉", "宜多储蓄", "鼻翼", False)],
        zones=("鼻",))


@page("wealth-ear")
def wealth_ear():
    return face_page("耳上财痣", "垂珠有福", [
        ("耳垂", "财源稳定", "耳垂", False), ("耳轮", "旧说聪明", "耳轮", True),
        ("耳内", "长寿财运", "耳内", False)], zones=("耳",))


@page("wealth-palm")
def wealth_palm():
    cv = new("握财痣", "掌中宝")
    h = fit(230, 40, 240, 252)
    h.draw(cv)
    c = h.at(80, 84)
    cv.circle(c[0], c[1], 22, fill=GOLD, opacity=0.3)
    mole(cv, c)
    cv.label("掌心正中最吉", 486, 150, target=c, color=RED, bold=True, dot=False)
    legend_box(cv, 16, 60, ["左手：得财于家", "右手：得财于外", "黑亮形圆尤佳"], w=170)
    return cv


@page("wealth-navel")
def wealth_navel():
    cv = new("肚脐与脚底", "藏痣为贵")
    g = Figure(240, 156, 0.84)
    g.draw(cv)
    up = g.at(0, -12)
    down = g.at(0, 12)
    mole(cv, up, r=3.6)
    mole(cv, down, r=3.6)
    column(cv, [("脐上：得财", None, up), ("脐下：守财", None, down)], 150, "end", top=100)
    foot(cv, 480, 176, 1.3)
    sp = (480 - 2, 176 + 10)
    mole(cv, sp)
    cv.label("足底藏珠", 380, 236, target=sp, anchor="end", color=RED, bold=True, dot=False)
    cv.text(380, 258, "旧说有领导之才", size=14, color=GREY, anchor="end")
    return cv


# ---------------------------------------------------------------- 痣相与有福女

@page("lucky-woman-overview")
def lucky_woman_overview():
    cv = new("有福之痣", "女子")
    f = Face(230, 160, 0.92, female=True)
    f.draw(cv)
    items = [("眉尾", None, f.spot("眉尾", True)), ("嘴角", None, f.spot("嘴角", True)),
             ("耳内", None, f.spot("耳内"))]
    for _, _, p in items:
        mole(cv, p)
    column(cv, items[:2], 100, "end", top=110)
    column(cv, [items[2]], 360, "start", top=150)
    g = Figure(560, 156, 0.84, back=True, female=True)
    g.draw(cv)
    spots = [("颈后", g.at(0, -93)), ("背部", g.at(-16, -50))]
    for _, p in spots:
        mole(cv, p, r=3.5)
    column(cv, [(n, None, p) for n, p in spots], 466, "end", top=90)
    cv.text(600, 284, "背面", size=14, color=GREY)
    return cv


@page("lucky-woman-brow-tail")
def lucky_woman_brow_tail():
    return face_page("眉尾痣", "女子", [("眉尾", "多才多艺，人缘好", "眉尾", False)],
                     female=True, zones=("眉",),
                     legend=(16, 200, ["近夫妻宫", "旧说夫妻恩爱"], 150))


@page("lucky-woman-mouth")
def lucky_woman_mouth():
    return face_page("食禄痣", "女子嘴角", [
        ("嘴角上方", "得人宠爱", "嘴角", False), ("嘴角下方", "善于持家", "嘴角", True)],
        female=True, zones=("口",))


@page("lucky-woman-neck")
def lucky_woman_neck():
    cv = new("颈后痣", "藏痣福痣")
    back = Figure(210, 156, 0.84, back=True, female=True)
    back.draw(cv)
    p = back.at(0, -93)
    mole(cv, p)
    cv.label("颈后", 110, 90, target=p, anchor="end", color=RED, bold=True, dot=False)
    cv.text(110, 110, "贵人相助", size=14, color=GREY, anchor="end")
    cv.text(250, 284, "背面", size=14, color=GREY)
    front = Figure(440, 156, 0.84, female=True)
    front.draw(cv)
    q = front.at(0, -88)
    mole(cv, q, r=3.6)
    cv.label("颈前", 530, 90, target=q, color=RED, bold=True, dot=False)
    cv.text(530, 110, "口才人缘", size=14, color=GREY)
    cv.text(480, 284, "正面", size=14, color=GREY)
    return cv


@page("lucky-woman-ear-back")
def lucky_woman_ear_back():
    cv = new("耳内与背部", "显痣不如藏痣")
    f = Face(210, 162, 0.9, female=True)
    f.draw(cv)
    zone(cv, f, "耳")
    p = f.spot("耳内", True)
    mole(cv, p)
    column(cv, [("耳内", "长寿聪慧", p)], 76, "end", top=120)
    g = Figure(480, 156, 0.84, back=True, female=True)
    g.draw(cv)
    q = g.at(14, -50)
    mole(cv, q)
    column(cv, [("背部", "背负财宝", q)], 560, "start", top=90)
    cv.text(520, 284, "背面", size=14, color=GREY)
    return cv


# ---------------------------------------------------------------- 男女面痣图

# The ten zones of the overview, each numbered at one place of the face.
FACE_MAP = [("额", (0, -50)), ("眉", (38, -30)), ("眼尾", (68, -6)), ("眼下", (34, 10)),
            ("鼻", (0, 16)), ("颧", (56, 34)), ("人中", (0, 49)), ("唇边", (32, 68)),
            ("下巴", (0, 94)), ("耳", (88, 34))]


def numbered(cv, p, n):
    cv.circle(p[0], p[1], 9 if n < 10 else 11, fill=RED)
    cv.text(p[0], p[1] + 5, str(n), size=14, color="#FFFFFF", anchor="middle", bold=True)


@page("face-overview")
def face_overview():
    cv = new("男女面痣图")
    for cx, female, name in ((150, False, "男"), (502, True, "女")):
        f = Face(cx, 160, 0.84, female=female)
        f.draw(cv)
        for i, (_, (x, y)) in enumerate(FACE_MAP):
            numbered(cv, f.at(x if female else -x, y), i + 1)
        cv.text(cx, 293, name, size=16, color=BLUE, anchor="middle", bold=True)
    means = ["事业", "兄弟财", "婚姻", "子女", "财帛", "权势", "晚运", "口福", "田宅", "福寿"]
    for i, ((zone_name, _), m) in enumerate(zip(FACE_MAP, means)):
        y = 66 + i * 23
        numbered(cv, (280, y - 5), i + 1)
        cv.text(296, y, "%s·%s" % (zone_name, m), size=14, color=BLUE)
    return cv


@page("face-forehead")
def face_forehead():
    return face_page("额部", "主少年与事业", [
        ("额中", "早年得志", "中正", False), ("额角", "出行远游", "驿马", True),
        ("额侧", "父母之缘", "日角", False)], zones=("额",))


@page("face-brows")
def face_brows():
    return face_page("眉部", "草里藏珠", [
        ("眉头", "兄弟手足", "眉头", True), ("眉中", "聪明有财", "眉中", False),
        ("眉尾", "夫妻才艺", "眉尾", True), ("眉上", "长辈疼爱", "眉上", False)],
        zones=("眉",), female=True)


@page("face-eyes")
def face_eyes():
    return face_page("眼部", "夫妻宫与子女宫", [
        ("奸门", "夫妻宫", "奸门", False), ("泪堂", "子女宫", "泪堂", True),
        ("上眼皮", "艺术才华", "上眼皮", False)], zones=("眼",))


@page("face-nose")
def face_nose():
    return face_page("鼻部", "财帛宫", [
        ("山根", "中年起伏", "山根", True), ("年上寿上", "宜注意保养", "寿上", False),
        ("准头", "财运亨通", "准头", True), ("鼻翼", "财库有漏", "鼻翼", False)],
        zones=("鼻",), ring=False)


@page("face-cheeks")
def face_cheeks():
    return face_page("颧颊", "权势与人缘", [
        ("颧骨", "有魄力，能服众", "颧骨", True), ("面颊", "人缘佳", "面颊", False)],
        zones=("颧颊",), female=True)


@page("face-mouth")
def face_mouth():
    return face_page("人中与口唇", "子女与口福", [
        ("人中", "子女缘", "人中", True), ("唇上", "食禄", "唇上", False),
        ("承浆", "好饮食交友", "承浆", True), ("嘴角", "人缘口才", "嘴角", False)],
        zones=("口",), ring=False)


@page("face-chin")
def face_chin():
    return face_page("下巴", "地阁", [
        ("地阁", "晚年安稳", "地阁", False), ("下巴侧", "离乡置业", "下巴侧", True)],
        zones=("下巴",), female=True)


@page("face-ears")
def face_ears():
    return face_page("耳部", "福寿与聪慧", [
        ("耳垂", "有福孝顺", "耳垂", True), ("耳轮", "聪明好学", "耳轮", False),
        ("耳内", "长寿贵人", "耳内", False), ("耳前", "出外得财", "耳前", True)],
        zones=("耳",))
