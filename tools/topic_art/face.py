"""Pictures of the 面相 topics: one drawing per page.

Every page has the same plan: the drawing on the left, the name of the part
with its key points on the right, and under them, for the topics that run
through a row of kinds (face shapes, brows, eyes ...), the whole row in
small with the page's kind framed in red.
"""
from facekit import (Frame, HAIR_FILL, brow, brows, ears_front, eye, eyes, face, hairline, mouth, nose,
                     outline_path, profile, width_at)
from layout import PANEL_X, gallery, page, panel, place_labels, reminder
from svg import BLUE, DEEP, GOLD, PALE_RED, RED, SKIN, smooth

# ---------------------------------------------------------------------------
# 面型分析: the ten shapes of the face, each after the character it resembles.
SHAPE_PAGES = [
    ("guo", "国", "国字面", "方正端庄，长短合度", ["额角方正，天庭开阔", "两颧平满，腮骨有力", "地阁方厚，上下匀称"],
     [(-1.15, "额宽而方"), (0.0, "颧骨平满"), (0.8, "腮骨方正"), (1.5, "地阁厚实")]),
    ("tian", "田", "田字面", "方而短阔，骨肉丰实", ["面宽与面长相近", "四角饱满，肉厚不露骨", "额、颧、腮一般宽阔"],
     [(-1.1, "额宽"), (0.0, "面阔"), (0.7, "腮满"), (1.36, "颏短而平")]),
    ("you", "由", "由字面", "上窄下宽，形如由字", ["额头偏窄，发际较低", "两腮宽大，下停丰厚", "地阁饱满，晚景见福"],
     [(-1.15, "额窄"), (0.0, "颧平"), (0.8, "腮宽"), (1.5, "地阁丰厚")]),
    ("jia", "甲", "甲字面", "上宽下窄，形如甲字", ["天庭宽阔，额角丰隆", "颧下渐收，两腮瘦削", "下巴尖小，地阁较薄"],
     [(-1.15, "额阔"), (0.0, "颧下渐收"), (0.8, "腮削"), (1.5, "颏尖")]),
    ("shen", "申", "申字面", "两头尖窄，中间宽阔", ["额头窄而发际尖", "两颧高起，面中最宽", "下巴尖削，腮骨内收"],
     [(-1.15, "额窄"), (0.0, "颧骨高宽"), (0.8, "腮收"), (1.5, "颏尖")]),
    ("mu", "目", "目字面", "面形狭长，上下同宽", ["面长而窄，如竖目字", "额、颧、腮宽度相近", "五官多集中于面中"],
     [(-1.2, "额窄长"), (0.0, "颧不宽"), (0.8, "腮直"), (1.6, "颏长")]),
    ("yong", "用", "用字面", "面长下阔，额角偏削", ["一侧额角偏削不齐", "颧腮宽大，面形偏长", "下停宽厚，地阁有力"],
     [(-1.15, "额角偏削"), (0.0, "颧宽"), (0.8, "腮阔"), (1.6, "地阁长")]),
    ("feng", "风", "风字面", "额窄腮张，形如风字", ["额头偏窄，两太阳穴内收", "腮骨向外张开，宽过颧骨", "下巴方阔而厚"],
     [(-1.15, "额窄"), (0.0, "颧平"), (0.8, "腮骨外张"), (1.5, "颏阔")]),
    ("wang", "王", "王字面", "骨骼峥嵘，三处横出", ["额角、颧骨、腮骨皆突", "三处之间肉少而凹", "骨多肉少，棱角分明"],
     [(-1.15, "额角突"), (-0.3, "颧骨横出"), (0.8, "腮骨突"), (1.5, "颏方")]),
    ("yuan", "圆", "圆字面", "面圆如月，肉多骨藏", ["面形圆润，骨不外露", "两颊丰满，下巴圆厚", "发际圆阔，气色明润"],
     [(-1.1, "额圆"), (0.0, "颊丰"), (0.7, "腮圆"), (1.44, "颏圆厚")]),
]


def shape_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y + 1, unit)
    c.path(outline_path(f, kind), stroke=colour, width=1.2, fill=SKIN)


def shape_page(key, char, heading, subtitle, points, marks):
    c = page(f"shape-{key}.svg")
    cx, cy = 180, 150
    f = Frame(cx, cy, 62)
    face(c, f, shape=char, red=("outline",), ears=True)
    # The character the shape is named after, faint behind the features.
    c.text(cx, cy + 78, char, 210, GOLD, "middle", check=False, opacity=0.2)
    for y, label in marks:
        w = width_at(char, y) if y < 1.4 else 0.0
        at = f.p(w, y) if y < 1.4 else f.p(0, y)
        c.label(at, (cx + 104, at[1] + (4 if y < 1.4 else 8)), label, 12.5)
    panel(c, heading, subtitle, points)
    gallery(c, [(s[1], s[1]) for s in SHAPE_PAGES], char, shape_icon, caption_size=12)
    return c


# ---------------------------------------------------------------------------
# 额形分析: the forehead, from the front (the hairline) and in profile.
FOREHEAD_PAGES = [
    ("fang", "方额", "额角方正，发际平直", ["发际线平直，两角方整", "额面宽阔平满", "主见分明，做事有章法"],
     "fang", "plain", "发际平直", "额角方整"),
    ("yuan", "圆额", "发际圆弧，额面丰润", ["发际呈圆弧，转角柔和", "额面圆满，少棱少角", "性情温和，人缘宽厚"],
     "yuan", "plain", "发际圆弧", "额面圆满"),
    ("kuan", "宽广额", "天庭高广，光洁饱满", ["发际高，额面宽", "光润无纹，无伤无陷", "旧说少年得志，长辈提携"],
     "kuan", "kuan", "发际高远", "天庭宽广"),
    ("zhai", "窄额", "发际低压，额面狭小", ["发际低，额头高度不足", "两角内收，额面偏窄", "早年多靠自身奋斗"],
     "zhai", "plain", "发际偏低", "额角内收"),
    ("jian", "美人尖", "发际中央下垂一尖", ["发际中央有尖角下探", "两侧发际向上弯起", "旧说聪慧多情，重感情"],
     "jian", "plain", "发际下尖", "两侧上弯"),
    ("tu", "凸额", "额头前凸，侧看隆起", ["侧面看额头明显前隆", "眉骨以上饱满突出", "思虑多，悟性强"],
     "yuan", "tu", "额面前隆", "眉骨上丰"),
    ("xie", "斜额", "额面后倾，侧看斜削", ["侧面看额头向后斜去", "发际较远，额面不直", "行动快，性子急"],
     "fang", "xie", "额向后斜", "额面斜削"),
]


def forehead_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y + 10, unit * 1.1)
    style = [p for p in FOREHEAD_PAGES if p[0] == kind][0][4]
    c.path(outline_path(f, "oval"), stroke=colour, width=1.0, fill=SKIN)
    hairline(c, f, style, colour=colour, fill=HAIR_FILL, width=1.0)


def forehead_page(key, heading, subtitle, points, hair, side, front_label, side_label):
    c = page(f"forehead-{key}.svg")
    f = Frame(108, 166, 52)
    face(c, f, shape="oval", brow_style="yizi", sex=None, neck=False)
    # The forehead: between the hairline and the brows.
    c.path(smooth(f.ps([(-0.78, -1.0), (-0.6, -0.62), (0.0, -0.58), (0.6, -0.62), (0.78, -1.0), (0.5, -1.3),
                        (0.0, -1.38), (-0.5, -1.3)]), closed=True), stroke="none", fill=PALE_RED, opacity=0.9)
    hairline(c, f, hair, colour=RED, fill=HAIR_FILL, width=2.2)
    brows(c, f, "yizi", BLUE)
    p = Frame(276, 160, 50)
    profile(c, p, forehead=side, red_part="forehead")
    top_y = {"fang": -1.5, "yuan": -1.6, "kuan": -1.77, "zhai": -1.26, "jian": -1.32}[hair]
    c.label(f.p(0.0, top_y), (62, 30), front_label, 12.5, anchor="middle")
    c.label(f.p(0.8, -0.98), (156, 30), side_label, 12.5, anchor="middle")
    c.label(p.p(-0.88, -1.0), (236, 30), "侧看额面", 12.5, anchor="middle")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1]) for p_ in FOREHEAD_PAGES], key, forehead_icon, caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 眉形分析: the brows close up, over the eyes.
BROW_PAGES = [
    ("yizi", "一字眉", "平直如一，浓淡匀称", ["眉形平直，首尾一般粗细", "眉长过目，眉毛顺伏", "为人正直，做事果断"],
     "plain"),
    ("liuye", "柳叶眉", "弯长如柳叶，中丰两细", ["眉头眉尾细，眉腰略丰", "弧度柔和，清秀有致", "性情温婉，重情重义"],
     "xing"),
    ("jian", "剑眉", "眉尾斜上，锋利如剑", ["眉头粗，眉尾尖而上扬", "眉形挺直，骨气清朗", "有魄力，敢作敢当"],
     "long"),
    ("xinyue", "新月眉", "弯如新月，细而有弧", ["眉形弯曲如初月", "眉毛细顺，离眼稍高", "心思细腻，待人和善"],
     "xing"),
    ("bazi", "八字眉", "眉头高，眉尾低垂", ["眉头近而高，眉尾散而下", "两眉如八字分开", "性情随和，略少决断"],
     "xiachui"),
    ("wocan", "卧蚕眉", "浓而弯曲，如蚕卧伏", ["眉毛浓密，弯曲起伏", "眉头圆，眉腰丰厚", "重义气，有担当"],
     "feng"),
    ("saozhou", "扫帚眉", "头清尾散，如帚扫开", ["眉头整齐，眉尾散乱", "尾部毛向四面散开", "旧说宜慎理财，兄弟缘薄"],
     "plain"),
    ("duancu", "短促眉", "眉短不及眼尾", ["眉长不过目尾", "眉毛短而浓", "性急而直率，宜修耐心"],
     "plain"),
]


def brow_icon(c, x, y, kind, colour, unit):
    f = Frame(x - 0.33 * unit * 2.6, y + 2, unit * 2.6)
    brow(c, f, kind, colour, head=(0.0, 0.0))


def brow_page(key, heading, subtitle, points, eye_style):
    from facekit import BROWS, EYES
    c = page(f"brow-{key}.svg")
    c.ellipse(186, 152, 168, 116, stroke=GOLD, width=1.0, fill="#fffaf0")
    f = Frame(186, 212, 178)
    head = (0.12, -0.5)
    brows(c, f, key, RED, head)
    eyes(c, f, eye_style, BLUE, corner=(0.16, -0.18))
    # Where the eye ends: a good brow reaches past this line.
    ex = 0.16 + EYES[eye_style][0]
    for g in (f, f.mirror()):
        c.line(*g.p(ex, -0.12), *g.p(ex, -0.66), stroke=GOLD, width=1.1, dash="4,3")
        c.path(smooth(g.ps([(0.05, -0.1), (0.07, 0.08), (0.1, 0.2)])), stroke=BLUE, width=1.0, opacity=0.5)
    spine = [(head[0] + x, head[1] + y) for x, y in BROWS[key][0]]
    c.label(f.p(*spine[0]), (214, 48), "眉头", 12.5, anchor="middle")
    c.label(f.p(*spine[2]), (272, 48), "眉腰", 12.5, anchor="middle")
    c.label(f.p(*spine[-1]), (330, 48), "眉尾", 12.5, anchor="middle")
    c.label(f.mirror().p(ex, -0.14), (64, 250), "目尾线", 12.5, anchor="middle", dot=GOLD)
    c.label(f.p(0.16 + EYES[eye_style][0] * 0.5, -0.13), (292, 252), "眼", 12.5, anchor="middle")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1][:-1] if p_[0] != "jian" else "剑") for p_ in BROW_PAGES], key, brow_icon,
            caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 下颚分析: the chin and jaw, from the front and in profile.
CHIN_PAGES = [
    ("fang", "方颚", "地阁方阔，棱角分明", ["下巴宽而方，两腮有力", "侧看下巴前端平直", "意志坚定，能守家业"]),
    ("yuan", "圆颚", "地阁圆厚，肉多骨藏", ["下巴圆润丰满", "线条柔和，不露棱角", "性情宽厚，晚景安乐"]),
    ("jian", "尖颚", "下巴尖削，地阁偏薄", ["下巴尖小，两腮内收", "面下部显得瘦削", "心思灵巧，宜早作积蓄"]),
    ("shuang", "双下巴", "颏下丰肉，重颐如叠", ["下巴之下另有一层肉", "面下部丰满厚实", "旧说福厚，食禄丰足"]),
    ("qiao", "前翘颚", "下巴前伸，侧看上翘", ["侧看下巴向前突出", "地阁前端有力", "个性倔强，有恒心"]),
    ("suo", "后缩颚", "下巴内缩，侧看后退", ["侧看下巴退于唇后", "地阁短而收", "为人随和，宜多立主见"]),
    ("wo", "下巴窝", "地阁中央有浅沟", ["下巴正中有一小沟或窝", "地阁圆满而有分界", "重感情，人缘好"]),
]


def chin_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y - 14, unit * 1.15)
    pts_ = [p for p in __import__("facekit").chin_outline_points(kind) if p[1] >= 0.3]
    pts_.sort(key=lambda p: p[0])
    c.path(smooth(f.ps(pts_)), stroke=colour, width=1.3)
    if kind == "shuang":
        c.path(smooth(f.ps([(-0.4, 1.5), (-0.2, 1.68), (0.2, 1.68), (0.4, 1.5)])), stroke=colour, width=1.1)
    if kind == "wo":
        c.line(*f.p(0, 1.3), *f.p(0, 1.46), stroke=colour, width=1.1)
    mouth(c, f, "plain", colour, width=0.8)


def chin_page(key, heading, subtitle, points):
    from facekit import chin_face
    c = page(f"chin-{key}.svg")
    f = Frame(112, 138, 52)
    chin_face(c, f, key)
    side = {"fang": "fang", "yuan": "yuan", "jian": "jian", "shuang": "shuang", "qiao": "qiao", "suo": "suo",
            "wo": "yuan"}[key]
    p = Frame(276, 140, 50)
    profile(c, p, chin=side, red_part="chin")
    c.label(f.p(0.0, 1.52 if key != "shuang" else 1.68), (112, 262), "地阁", 12.5, anchor="middle")
    c.label(f.p(-0.6, 1.28), (36, 226), "腮骨", 12.5, anchor="middle")
    c.label(p.p(-0.9, 1.35), (230, 266), "侧看下巴", 12.5, anchor="middle")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1]) for p_ in CHIN_PAGES], key, chin_icon, caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 耳形分析: the ear from the side, and where it sits beside the brows.
EAR_PAGES = [
    ("jin", "金耳", "耳高于眉，轮廓分明", ["耳位高过眉线", "轮廓清楚，耳质坚挺", "色白于面，垂珠适中"], 0.16, 0.0),
    ("mu", "木耳", "轮飞廓反，耳薄而长", ["耳廓外翻，超出耳轮", "耳身瘦薄，垂珠小", "旧说少年多劳，宜勤俭"], 0.0, 0.06),
    ("shui", "水耳", "厚圆丰润，垂珠朝口", ["耳厚而圆，紧贴头侧", "垂珠丰大，略朝口角", "旧说福厚，人缘广"], 0.06, -0.04),
    ("huo", "火耳", "耳尖上耸，轮廓外张", ["耳上端尖而高", "耳轮薄而有棱", "性急有干劲，宜修涵养"], 0.16, 0.04),
    ("tu", "土耳", "厚大坚实，垂珠丰满", ["耳大而厚，色泽红润", "耳垂丰厚如珠", "旧说敦厚守信，福寿绵长"], 0.04, 0.0),
    ("tienao", "贴脑耳", "耳贴头侧，正面难见", ["从正面看几乎不见耳", "耳背紧贴头骨", "旧说做事稳重，能聚人望"], 0.04, -0.16),
    ("zhaofeng", "招风耳", "耳廓外张，正面显露", ["从正面看耳向外张开", "耳廓宽，耳背离头远", "个性独立，主见强"], 0.02, 0.24),
]
EAR_SIDE_STYLE = {"jin": "jin", "mu": "mu", "shui": "shui", "huo": "huo", "tu": "tu", "tienao": "plain",
                  "zhaofeng": "fan"}


def ear_icon(c, x, y, kind, colour, unit):
    from facekit import ear_side
    if kind in ("tienao", "zhaofeng"):
        f = Frame(x, y + 2, unit * 0.85)
        out = 0.24 if kind == "zhaofeng" else -0.16
        ears_front(c, f, "oval", colour, out=out, width=1.0)
        c.path(outline_path(f, "oval"), stroke=colour, width=1.0, fill=SKIN)
    else:
        f = Frame(x - 0.28 * unit * 2.4, y, unit * 2.4)
        ear_side(c, f, EAR_SIDE_STYLE[kind], colour, width=1.0)


def ear_page(key, heading, subtitle, points, high, out):
    from facekit import EARS, ear_side
    c = page(f"ear-{key}.svg")
    if key in ("tienao", "zhaofeng"):
        f = Frame(180, 150, 58)
        face(c, f, shape="oval", red=("ears",), ear_out=out, ear_high=high, neck=True)
        w = width_at("oval", 0.0) + 0.16 + out
        c.label(f.mirror().p(w, 0.05), (56, 206), "耳廓", 12.5, anchor="middle")
        c.label(f.p(w, 0.1), (306, 206), "耳背离头" if key == "zhaofeng" else "耳贴头侧", 12.5, anchor="middle")
        y = f.p(0, -0.5)[1]
        c.line(24, y, 336, y, stroke=GOLD, width=1.0, dash="5,4")
        c.text(24, y - 6, "眉线", 12, DEEP)
        c.text(300, 262, "正面看耳", 12.5, DEEP, "middle")
    else:
        style = EAR_SIDE_STYLE[key]
        # The ear against the brow line and the line of the nose tip: a high
        # ear rises above the first, a long lobe reaches the second.
        u = 176
        f = Frame(150, 146, u)
        brow_y = f.p(0, -0.5 + high)[1]
        tip_y = f.p(0, 0.5 + high * 0.3)[1]
        for y, name in ((brow_y, "眉线"), (tip_y, "鼻准线")):
            c.line(40, y, 330, y, stroke=GOLD, width=1.0, dash="5,4")
            c.text(40, y - 6, name, 12, DEEP)
        ear_side(c, f, style, RED, width=2.0)
        wd, top = EARS[style][0], EARS[style][1]
        top_pt = (0.24, -0.72) if key == "huo" else (0.2, -0.52 - top)
        c.label(f.p(*top_pt), (252, 34), "天轮", 12.5, anchor="start")
        c.label(f.p(wd - 0.02, -0.05), (270, 128), "人轮", 12.5, anchor="start")
        lobe = EARS[style][2]
        c.label(f.p(0.08 + lobe * 0.6, 0.5 + lobe * 0.4), (252, 258), "地轮·垂珠", 12.5, anchor="start")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1]) for p_ in EAR_PAGES], key, ear_icon, caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 鼻形分析: the nose from the front, named by its parts, and in profile.
NOSE_PAGES = [
    ("xuandan", "悬胆鼻", "如悬猪胆，准圆翼收", ["山根不陷，鼻梁直下", "准头圆大，两翼紧收", "旧说财源稳厚，中年发达"]),
    ("shizi", "狮子鼻", "山根低，准头大翼宽", ["山根稍低，鼻梁不高", "准头丰大，鼻翼宽阔", "有魄力，敢作敢为"]),
    ("yinggou", "鹰钩鼻", "梁高节起，准头下勾", ["鼻梁高而有骨", "准头尖而下勾", "精明果断，算计周详"]),
    ("suantou", "蒜头鼻", "准头圆大，形如蒜头", ["鼻梁平常，准头特大", "鼻翼较小而贴", "为人实在，重情义"]),
    ("jietong", "截筒鼻", "鼻梁直如截竹", ["鼻梁端直而宽", "准头齐整，如竹截断", "旧说做事稳健，能聚财"]),
    ("jianfeng", "剑锋鼻", "梁薄准尖，锋利如剑", ["鼻梁细而薄", "准头尖而少肉", "心思敏锐，宜多积蓄"]),
    ("qijie", "鼻梁起节", "年寿之间骨节隆起", ["鼻梁中段有骨节突起", "侧看不成一线", "个性刚强，中年多变动"]),
    ("chaotian", "朝天鼻", "准头上翘，鼻孔外露", ["准头向上翻起", "正面可见鼻孔", "为人大方，宜学理财"]),
]


def nose_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y - 12, unit * 2.6)
    nose(c, f, kind, colour, width=0.9)


def nose_page(key, heading, subtitle, points):
    c = page(f"nose-{key}.svg")
    f = Frame(120, 128, 230)
    # Inner corners of the eyes and the cheeks, faint, to place the nose.
    for g in (f, f.mirror()):
        c.path(smooth(g.ps([(0.16, -0.28), (0.26, -0.31), (0.34, -0.28)])), stroke=BLUE, width=1.2, opacity=0.45)
        c.path(smooth(g.ps([(0.3, 0.2), (0.36, 0.45), (0.3, 0.62)])), stroke=BLUE, width=1.0, opacity=0.3)
    nose(c, f, key, RED, width=2.2)
    tip_y = __import__("facekit").NOSES[key][5]
    c.label(f.p(0.0, -0.3), (40, 60), "山根", 12.5, anchor="middle")
    c.label(f.p(0.0, 0.0), (40, 122), "年寿", 12.5, anchor="middle")
    c.label(f.p(0.0, tip_y + 0.06), (40, 196), "准头", 12.5, anchor="middle")
    wx = __import__("facekit").NOSES[key][2]
    c.label(f.p(-wx, tip_y + 0.05), (52, 262), "兰台", 12.5, anchor="middle")
    c.label(f.p(wx, tip_y + 0.05), (188, 262), "廷尉", 12.5, anchor="middle")
    p = Frame(292, 150, 46)
    profile(c, p, nose_style=key, red_part="nose")
    c.text(292, 270, "侧看鼻形", 12.5, DEEP, "middle")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1][:2] if p_[0] != "qijie" else "起节") for p_ in NOSE_PAGES], key, nose_icon,
            caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 眼形分析: one eye close up, and the pair under their brows.
EYE_PAGES = [
    ("long", "龙眼", "眼大而长，黑白分明", ["眼形修长，双睑清楚", "黑睛大而有神", "旧说主贵，胸怀宽广"], "jian"),
    ("feng", "凤眼", "眼长尾翘，神光内藏", ["眼形细长，眼尾上扬", "双睑长而过眼尾", "聪慧有才，气度不凡"], "liuye"),
    ("taohua", "桃花眼", "眼如桃瓣，水光含情", ["眼形弯长，眼尾微翘", "眼中水润，似笑非笑", "人缘好，感情丰富"], "xinyue"),
    ("xing", "杏眼", "形如杏核，圆中带长", ["眼形圆而稍长", "上下睑弧度匀称", "性情开朗，待人真诚"], "liuye"),
    ("sanjiao", "三角眼", "上睑中折，形成三角", ["上睑在眼中部折下", "眼形呈三角之势", "心思缜密，意志坚强"], "yizi"),
    ("xichang", "细长眼", "眼裂狭长，目光内敛", ["眼形细而长", "睁眼时黑睛半露", "沉稳冷静，思虑周到"], "yizi"),
    ("yuan", "圆眼", "眼圆而大，睁目如环", ["眼形近圆，上下睑弧大", "黑睛明亮外露", "热情坦率，反应快"], "xinyue"),
    ("xiachui", "下垂眼", "眼尾低垂，神态温和", ["眼尾低于眼头", "上睑略垂，目光柔和", "性情温厚，善于体谅"], "bazi"),
]


def eye_icon(c, x, y, kind, colour, unit):
    f = Frame(x - 0.18 * unit * 5.0 - 0.16 * unit * 5.0, y + 1, unit * 5.0)
    eye(c, f, kind, colour, corner=(0.16, 0.0), width=0.9)


def eye_page(key, heading, subtitle, points, brow_style):
    from facekit import EYES
    c = page(f"eye-{key}.svg")
    L = EYES[key][0]
    f = Frame(186 - (0.16 + L / 2) * 400, 118, 400)
    c.ellipse(186, 118, 170, 80, stroke=GOLD, width=1.0, fill="#fffaf0")
    eye(c, f, key, RED, corner=(0.16, 0.0), width=2.0)
    up, tilt = EYES[key][1], EYES[key][3]
    c.label(f.p(0.16, 0.0), (48, 76), "眼头", 12.5, anchor="middle")
    c.label(f.p(0.16 + L, tilt), (326, 76), "眼尾", 12.5, anchor="middle")
    c.label(f.p(0.16 + L * 0.5, -up * 0.98 + tilt * 0.5), (186, 36), "上睑", 12.5, anchor="middle")
    c.label(f.p(0.16 + L * 0.62, EYES[key][2] * 0.9 + tilt * 0.55), (276, 176), "下睑", 12.5, anchor="middle")
    c.label(f.p(0.16 + L * 0.5 - EYES[key][5] * 0.9, -up * 0.25), (96, 176), "黑睛", 12.5, anchor="middle")
    pair = Frame(186, 262, 120)
    brows(c, pair, brow_style, BLUE, head=(0.12, -0.42))
    eyes(c, pair, key, RED, corner=(0.14, -0.12), width=1.2)
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1] if len(p_[1]) == 2 else p_[1][:2]) for p_ in EYE_PAGES], key, eye_icon,
            caption_size=11)
    return c


# ---------------------------------------------------------------------------
# 嘴唇分析: the lips close up.
LIP_PAGES = [
    ("sizi", "四字口", "口方而阔，形如四字", ["口形宽方，唇厚匀称", "口角齐整，不偏不斜", "言而有信，衣食丰足"]),
    ("yangyue", "仰月口", "口角上弯，如仰月", ["两口角向上弯起", "唇色红润，笑意常在", "乐观开朗，人缘亨通"]),
    ("fuchuan", "覆船口", "口角下垂，如覆舟", ["两口角向下垂落", "闭口时似有愁容", "多思多虑，宜宽心怀"]),
    ("yingtao", "樱桃口", "口小唇丰，红润如樱", ["口形小巧，唇丰而圆", "唇色鲜润", "温柔细腻，重情重义"]),
    ("chuihuo", "吹火口", "唇尖前突，如吹火状", ["双唇向前聚拢突出", "闭口时唇不紧合", "旧说言语直快，宜慎言"]),
    ("hou", "厚唇", "上下唇皆厚实", ["唇肉丰厚，线条圆润", "上下唇厚薄相当", "待人真诚，重感情"]),
    ("bo", "薄唇", "上下唇皆薄", ["唇肉单薄，唇线清晰", "闭口时成一线", "能言善辩，思维敏捷"]),
]


def lips_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y - 0.86 * unit * 2.5, unit * 2.5)
    mouth(c, f, kind, colour, width=0.9)


def lips_page(key, heading, subtitle, points):
    from facekit import MOUTHS
    c = page(f"lips-{key}.svg")
    f = Frame(186, 150 - 0.86 * 330, 330)
    hw, up, low, corner = MOUTHS[key][:4]
    # The base of the nose, the groove over the lip, and the chin's curve.
    c.path(smooth(f.ps([(-0.12, 0.49), (0.0, 0.52), (0.12, 0.49)])), stroke=BLUE, width=1.2, opacity=0.5)
    for sx in (1, -1):
        c.path(smooth(f.ps([(sx * 0.045, 0.55), (sx * 0.05, 0.65), (sx * 0.06, 0.86 - up + 0.01)])), stroke=BLUE,
               width=1.0, opacity=0.45)
    c.path(smooth(f.ps([(-0.2, 1.22), (0.0, 1.26), (0.2, 1.22)])), stroke=BLUE, width=1.0, opacity=0.35)
    mouth(c, f, key, RED, width=2.0)
    c.label(f.p(0.0, 0.62), (186, 34), "人中", 12.5, anchor="middle")
    c.label(f.p(hw * 0.45 if key != "chuihuo" else hw * 0.4, 0.86 - up * 0.9), (300, 66), "上唇", 12.5,
            anchor="middle")
    c.label(f.p(-hw * 0.4, 0.86 + low * 0.95), (96, 246), "下唇", 12.5, anchor="middle")
    c.label(f.p(hw, 0.86 + corner), (318, 206), "口角", 12.5, anchor="middle")
    panel(c, heading, subtitle, points)
    gallery(c, [(p_[0], p_[1][:2]) for p_ in LIP_PAGES], key, lips_icon,
            caption_size=11)
    return c


# ---------------------------------------------------------------------------
# Portraits: a whole face with the features a page speaks of drawn in red
# and named at the side.
def forehead_glow(c, f, colour=PALE_RED):
    c.path(smooth(f.ps([(-0.7, -0.98), (-0.5, -0.64), (0.0, -0.6), (0.5, -0.64), (0.7, -0.98), (0.45, -1.34),
                        (0.0, -1.42), (-0.45, -1.34)]), closed=True), stroke=RED, width=1.0, fill=colour,
           opacity=0.85, dash="4,3")


def spots(c, f, points, r=0.13, fill=PALE_RED):
    for x, y in points:
        c.ellipse(*f.p(x, y), r * f.u, r * 0.8 * f.u, stroke=RED, width=1.0, fill=fill, opacity=0.85, dash="3,2")


def portrait_page(name, heading, subtitle, points, sex, look, marks, extra=None, note=None):
    c = page(name)
    f = Frame(185, 150, 56)
    face(c, f, sex=sex, **look)
    if extra:
        extra(c, f)
    place_labels(c, f, marks)
    panel(c, heading, subtitle, points)
    reminder(c, note or "面相之说属民俗，仅供参考")
    return c


def vertical_line(x0, y0, y1, colour=RED):
    return lambda c, f: c.line(*f.p(x0, y0), *f.p(x0, y1), stroke=colour, width=2.0)


def wrinkle_across(y, half, colour=RED):
    return lambda c, f: c.path(smooth(f.ps([(-half, y + 0.01), (0, y - 0.01), (half, y + 0.01)])), stroke=colour,
                               width=1.8)


def wocan(c, f):
    for g in (f, f.mirror()):
        c.path(smooth(g.ps([(0.18, -0.14), (0.34, -0.07), (0.5, -0.14)])), stroke=RED, width=1.6)


def both(*fns):
    def draw(c, f):
        for fn in fns:
            fn(c, f)
    return draw


PORTRAITS = [
    # 不得不爱的女人
    ("love-adore-eyes.svg", "眉目含笑", "眉清目秀，笑意自生", ["眉形弯长而清秀", "眼神温柔，眼尾含笑", "心地善良，懂得体贴"], "f",
     dict(brow_style="liuye", eye_style="taohua", mouth_style="smile", red=("brows", "eyes"), eye_kw={"smile": True}),
     [(-0.4, -0.56, "眉清而弯"), (0.42, -0.2, "眼含笑意"), (-0.4, -0.08, "眼尾柔和")], None),
    ("love-adore-nose.svg", "鼻头圆润", "准头丰圆，颧骨不露", ["准头圆润有肉", "鼻翼饱满不外露", "颧骨平和，不高不尖"], "f",
     dict(brow_style="liuye", eye_style="xing", nose_style="xuandan", red=("nose",)),
     [(0.12, 0.46, "准头圆润"), (-0.16, 0.42, "鼻翼不露"), (0.62, 0.12, "颧骨平和")],
     lambda c, f: spots(c, f, [(0.6, 0.12), (-0.6, 0.12)], 0.14)),
    ("love-adore-lips.svg", "唇厚色润", "唇红齿白，口角微扬", ["唇厚而色泽红润", "口角微微上扬", "重感情，肯付出"], "f",
     dict(brow_style="liuye", eye_style="xing", mouth_style="hou", red=("mouth",)),
     [(0.2, 0.8, "唇红而厚"), (-0.29, 0.86, "口角微扬")], None),
    ("love-adore-face.svg", "面圆耳厚", "面如满月，耳垂丰厚", ["面形圆润饱满", "耳垂厚实，色泽红润", "地阁圆满，持家有方"], "f",
     dict(shape="圆", brow_style="xinyue", eye_style="xing", red=("outline", "ears")),
     [(1.02, 0.0, "面如满月"), (-1.2, 0.3, "耳垂丰厚"), (0.0, 1.44, "地阁圆满", "r")], None),
    # 不如不娶的女人
    ("love-shun-cheeks.svg", "颧骨高露", "颧高而尖，面露棱角", ["颧骨高耸，从正面即见", "颧下两颊削陷", "个性好强，相处宜多包容"], "f",
     dict(shape="申", brow_style="jian", eye_style="plain", red=("outline",)),
     [(0.98, -0.1, "颧骨高耸"), (-0.7, 0.7, "两颊削陷")],
     lambda c, f: spots(c, f, [(0.7, 0.0), (-0.7, 0.0)], 0.14)),
    ("love-shun-eyes.svg", "眼神凌厉", "眼露三白，目光逼人", ["黑睛偏小，三面露白", "眉尾上挑，目光锐利", "性子急，言语直"], "f",
     dict(brow_style="jian", eye_style="sanbai", red=("eyes", "brows")),
     [(0.4, -0.2, "眼露三白"), (-0.62, -0.62, "眉尾上挑")], None),
    ("love-shun-lips.svg", "唇薄紧闭", "唇薄如线，口角下垂", ["唇薄而紧抿", "口角微向下垂", "言语犀利，宜多沟通"], "f",
     dict(brow_style="liuye", eye_style="plain", mouth_style="bo", red=("mouth",)),
     [(0.2, 0.86, "唇薄如线"), (-0.29, 0.88, "口角下垂")], None),
    ("love-shun-brows.svg", "眉逆而近", "眉毛逆生，两眉相近", ["眉头毛向上逆生", "两眉之间距离狭窄", "多思多虑，心胸宜放宽"], "f",
     dict(brow_style="ni", eye_style="plain", red=("brows",)),
     [(0.2, -0.62, "眉毛逆生"), (-0.1, -0.5, "两眉相近")], None),
    # 敬而远之型男人
    ("love-wary-eyes.svg", "眼神游移", "目光闪烁，不敢正视", ["眼珠常转，目光不定", "与人说话少正视对方", "心思难测，相处宜多观察"], "m",
     dict(shape="oval", brow_style="duancu", eye_style="sanjiao", red=("eyes",)),
     [(0.42, -0.22, "目光不定"), (-0.42, -0.12, "上睑中折")], None),
    ("love-wary-nose.svg", "鼻歪准尖", "鼻梁不正，准头尖削", ["鼻梁歪斜不正", "准头尖而少肉", "用财计较，宜多了解"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain", nose_style="jianfeng", red=("nose",), crooked_nose=True),
     [(0.06, 0.0, "鼻梁歪斜"), (-0.04, 0.44, "准头尖削")], None),
    ("love-wary-mouth.svg", "嘴角常撇", "口角一高一低", ["嘴角常向一边撇下", "闭口时口形不正", "多怨言，少担当"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain", mouth_style="pie", red=("mouth",), crooked_mouth=True),
     [(0.26, 0.9, "口角下撇"), (-0.26, 0.96, "口形不正")], None),
    ("love-wary-brows.svg", "眉乱压眼", "眉毛杂乱，眉眼相迫", ["眉毛散乱，长短不齐", "眉低而压眼", "性急多疑，交往宜守分寸"], "m",
     dict(shape="oval", brow_style="luan", eye_style="plain", red=("brows",)),
     [(0.36, -0.56, "眉毛杂乱"), (-0.36, -0.36, "眉低压眼")], None),
    # 托付终身型男人
    ("love-trust-forehead.svg", "天庭饱满", "额宽而亮，无纹无陷", ["额头宽阔饱满", "光洁明润，无乱纹伤痕", "为人正直，有责任心"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", hair="kuan"),
     [(0.4, -1.1, "天庭饱满"), (-0.4, -0.9, "额无乱纹")], forehead_glow),
    ("love-trust-eyes.svg", "眉清目秀", "眉长过目，目光清正", ["眉毛清秀，长过眼尾", "黑白分明，目光端正", "心地光明，言行一致"], "m",
     dict(shape="square", brow_style="jian", eye_style="long", red=("brows", "eyes")),
     [(0.55, -0.62, "眉长过目"), (-0.34, -0.2, "目光清正")], None),
    ("love-trust-nose.svg", "鼻直准圆", "鼻梁端直，准头有肉", ["山根不陷，鼻梁端直", "准头丰圆，鼻翼有力", "做事踏实，能担家计"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", nose_style="xuandan", red=("nose",)),
     [(0.05, 0.05, "鼻梁端直"), (-0.1, 0.48, "准头有肉")], None),
    ("love-trust-chin.svg", "地阁方圆", "下巴方圆，耳垂厚实", ["地阁方圆而有肉", "耳垂厚实，色泽明润", "重情守诺，可共患难"], "m",
     dict(shape="国", brow_style="yizi", eye_style="long", red=("outline", "ears")),
     [(0.0, 1.5, "地阁方圆", "r"), (-1.18, 0.3, "耳垂厚实")], None),
    # 不如别跟的老板
    ("work-boss-eyes.svg", "眼白多而冷", "三白露出，目光冰冷", ["黑睛小，眼白多", "目光冷峻少温情", "待人苛刻，宜多留心"], "m",
     dict(shape="oval", brow_style="jian", eye_style="sanbai", red=("eyes",)),
     [(0.42, -0.2, "眼露三白"), (-0.42, -0.14, "目光冷峻")], None),
    ("work-boss-brows.svg", "眉短而乱", "眉不过目，毛乱不顺", ["眉短不过眼尾", "眉毛杂乱，眉头紧锁", "朝令夕改，难以追随"], "m",
     dict(shape="oval", brow_style="duancu", eye_style="plain", red=("brows",)),
     [(0.4, -0.58, "眉短不过目"), (-0.14, -0.5, "眉头紧锁")], vertical_line(0.0, -0.56, -0.4, BLUE)),
    ("work-boss-nose.svg", "鼻低颧高", "颧骨高耸，鼻梁低平", ["颧骨高而外露", "鼻梁低，准头小", "权欲重而担当少"], "m",
     dict(shape="申", brow_style="yizi", eye_style="plain", nose_style="shizi", red=("nose",)),
     [(0.92, -0.1, "颧骨高耸"), (-0.08, -0.1, "鼻梁低平")], lambda c, f: spots(c, f, [(0.72, 0.0), (-0.72, 0.0)], 0.14)),
    ("work-boss-mouth.svg", "口小唇薄", "口形窄小，口角下垂", ["口小而唇薄", "口角下垂，少见笑容", "心胸不宽，赏罚难公"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain", mouth_style="fuchuan", red=("mouth",)),
     [(0.3, 0.94, "口角下垂"), (-0.2, 0.86, "口小唇薄")], None),
    # 不能错过的人才
    ("work-talent-forehead.svg", "额宽而亮", "天庭开阔，思路清明", ["额头宽广明亮", "发际整齐，额无乱纹", "思维敏捷，学习快"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", hair="kuan"),
     [(0.42, -1.1, "额宽明亮"), (-0.42, -0.9, "发际整齐")], forehead_glow),
    ("work-talent-brows.svg", "眉长过目", "眉毛顺伏，长过眼尾", ["眉长过目，眉毛顺伏", "眉头舒展不紧锁", "重情守信，与人和睦"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", red=("brows",)),
     [(0.6, -0.54, "眉长过目"), (-0.2, -0.5, "眉头舒展")], None),
    ("work-talent-eyes.svg", "眼神专注", "黑白分明，神光内敛", ["黑白分明，眼神稳定", "看人看事专注", "做事专心，有始有终"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", red=("eyes",)),
     [(0.44, -0.2, "黑白分明"), (-0.44, -0.14, "神光内敛")], None),
    ("work-talent-nosemouth.svg", "鼻直口方", "鼻梁端正，口形方阔", ["鼻梁端直，准头齐整", "口方唇厚，口角平正", "办事可靠，言出必行"], "m",
     dict(shape="square", brow_style="yizi", eye_style="long", nose_style="jietong", mouth_style="sizi",
          red=("nose", "mouth")),
     [(0.06, 0.0, "鼻梁端直"), (-0.32, 0.86, "口方唇厚")], None),
    # 最不听话的员工
    ("work-rebel-ears.svg", "耳廓外翻", "轮飞廓反，耳向外张", ["耳廓外翻，超出耳轮", "耳向外张，正面显露", "个性独立，不喜约束"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain", red=("ears",), ear_out=0.2),
     [(1.14, -0.1, "耳廓外翻"), (-1.14, 0.2, "耳向外张")], None),
    ("work-rebel-brows.svg", "眉尾上扬", "眉尾斜上，锋芒外露", ["眉尾上扬，锋利如剑", "眉骨略高", "有主见，敢于直言"], "m",
     dict(shape="oval", brow_style="jian", eye_style="plain", red=("brows",)),
     [(0.68, -0.66, "眉尾上扬"), (-0.3, -0.6, "眉骨略高")], None),
    ("work-rebel-chin.svg", "下巴前翘", "地阁前伸，颏尖有力", ["下巴向前伸出", "地阁棱角分明", "意志坚定，不轻易服从"], "m",
     dict(shape="国", brow_style="yizi", eye_style="plain", red=("outline",)),
     [(0.0, 1.5, "下巴前翘", "r"), (-0.88, 1.1, "地阁有棱")], None),
    ("work-rebel-eyes.svg", "眼神不定", "眼珠灵动，心思多变", ["眼珠转动多", "眼大而圆，反应快", "点子多，宜给予方向"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="yuan", red=("eyes",)),
     [(0.42, -0.2, "眼珠灵动"), (-0.42, -0.1, "眼圆而大")], None),
    # 面相小人图
    ("xiaoren-brows.svg", "眉乱眉逆", "眉毛散乱，逆生交错", ["眉毛散乱，长短不齐", "眉头逆生，眉骨突出", "易招口舌，宜谨言"], "m",
     dict(shape="oval", brow_style="luan", eye_style="plain", red=("brows",)),
     [(0.4, -0.58, "眉毛散乱"), (-0.2, -0.56, "眉头逆生")], None),
    ("xiaoren-yintang.svg", "印堂悬针", "两眉之间一道竖纹", ["印堂有竖纹直下", "纹深而长，如针悬挂", "心事重，宜放宽心"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain"),
     [(0.02, -0.62, "悬针纹", "r"), (-0.02, -0.48, "印堂", "l")], vertical_line(0.0, -0.66, -0.36)),
    ("xiaoren-shangen.svg", "山根横纹", "两眼之间横纹截断", ["山根有横纹", "横纹截断鼻梁之气", "易受他人牵连"], "m",
     dict(shape="oval", brow_style="yizi", eye_style="plain"),
     [(0.1, -0.24, "山根横纹"), (-0.08, -0.3, "山根")], wrinkle_across(-0.24, 0.1)),
    ("xiaoren-nupu.svg", "奴仆宫陷", "地阁两侧塌陷无肉", ["下巴两侧塌陷", "地阁偏薄，腮肉不足", "下属难以得力"], "m",
     dict(shape="甲", brow_style="yizi", eye_style="plain"),
     [(0.4, 1.1, "奴仆宫"), (-0.4, 1.1, "腮肉不足")], lambda c, f: spots(c, f, [(0.36, 1.06), (-0.36, 1.06)], 0.13)),
    ("xiaoren-smile.svg", "笑口常开", "面带笑容，小人自远", ["印堂开阔，眉头舒展", "嘴角上扬，面带笑容", "与人为善，贵人自近"], "m",
     dict(shape="oval", brow_style="liuye", eye_style="taohua", mouth_style="smile", red=("mouth",),
          eye_kw={"smile": True}),
     [(0.28, 0.84, "嘴角上扬"), (-0.02, -0.48, "印堂开阔")], None),
    # 旺夫运最强的女人面相图
    ("wangfu-forehead.svg", "额头饱满", "天庭光洁，聪慧明理", ["额头饱满光洁", "发际整齐，无伤无陷", "能为丈夫出谋划策"], "f",
     dict(brow_style="liuye", eye_style="xing", hair="yuan"),
     [(0.42, -1.1, "额头饱满"), (-0.42, -0.9, "光洁无纹")], forehead_glow),
    ("wangfu-brows.svg", "眉清而顺", "眉形柔顺，眉眼相宽", ["眉毛清秀柔顺", "眉与眼之间宽阔", "性情温和，顾全大局"], "f",
     dict(brow_style="liuye", eye_style="xing", red=("brows",)),
     [(0.42, -0.62, "眉清而顺"), (-0.38, -0.34, "眉眼相宽")], None),
    ("wangfu-nose.svg", "鼻直有肉", "鼻梁挺直，准头丰隆", ["鼻梁挺直不歪", "准头有肉，鼻翼饱满", "善于理财，持家有方"], "f",
     dict(brow_style="liuye", eye_style="xing", nose_style="xuandan", red=("nose",)),
     [(0.05, 0.0, "鼻梁挺直"), (-0.12, 0.48, "准头有肉")], None),
    ("wangfu-cheeks.svg", "颧骨平和", "颧骨有肉，不高不露", ["颧骨平满，有肉包裹", "两颊红润有光", "能辅助丈夫，不争强"], "f",
     dict(brow_style="liuye", eye_style="xing"),
     [(0.62, 0.1, "颧骨平和"), (-0.62, 0.1, "两颊红润")], lambda c, f: spots(c, f, [(0.58, 0.12), (-0.58, 0.12)], 0.15)),
    ("wangfu-chin.svg", "下巴圆润", "地阁丰满，晚景安和", ["下巴圆润有肉", "地阁略向前朝", "晚运佳，家庭和美"], "f",
     dict(shape="由", brow_style="liuye", eye_style="xing", red=("outline",)),
     [(0.0, 1.5, "下巴圆润", "r"), (-0.86, 1.0, "地阁丰满")], None),
    # 最得宠的女人面相特点
    ("favour-eyes.svg", "眼含笑意", "眼尾微弯，似笑非笑", ["眼形弯长，眼尾微翘", "眼中有光，笑意盈盈", "温柔可人，善解人意"], "f",
     dict(brow_style="xinyue", eye_style="taohua", red=("eyes",), eye_kw={"smile": True}),
     [(0.42, -0.2, "眼尾含笑"), (-0.42, -0.14, "眼中有光")], None),
    ("favour-wocan.svg", "卧蚕饱满", "眼下一道丰肉如蚕", ["下眼睑下有饱满卧蚕", "笑时卧蚕更显", "人缘好，异性缘佳"], "f",
     dict(brow_style="liuye", eye_style="xing"),
     [(0.34, -0.07, "卧蚕"), (-0.34, -0.07, "笑时更显")], wocan),
    ("favour-lips.svg", "唇润微扬", "唇形饱满，嘴角上扬", ["唇形饱满，色泽红润", "嘴角微扬，常带笑意", "乐观开朗，家庭和睦"], "f",
     dict(brow_style="liuye", eye_style="xing", mouth_style="yangyue", red=("mouth",)),
     [(0.3, 0.8, "嘴角微扬"), (-0.1, 0.94, "唇形饱满")], None),
    ("favour-face.svg", "面如满月", "面圆肤润，福气深厚", ["面形圆润如满月", "肤色白润有光泽", "福气深厚，得人疼爱"], "f",
     dict(shape="圆", brow_style="xinyue", eye_style="xing", red=("outline",)),
     [(1.02, 0.0, "面如满月"), (-0.6, 0.2, "肤色白润")], lambda c, f: spots(c, f, [(0.56, 0.2), (-0.56, 0.2)], 0.13)),
]


# ---------------------------------------------------------------------------
# The twelve palaces.
PALACE_KEYS = [
    ("ming", "命宫"), ("caibo", "财帛宫"), ("xiongdi", "兄弟宫"), ("tianzhai", "田宅宫"), ("nannv", "男女宫"),
    ("nupu", "奴仆宫"), ("qiqie", "妻妾宫"), ("jie", "疾厄宫"), ("qianyi", "迁移宫"), ("guanlu", "官禄宫"),
    ("fude", "福德宫"), ("xiangmao", "相貌宫"),
]
# The classical names beside today's.
PALACE_ALIAS = {"男女宫": "子女宫", "妻妾宫": "夫妻宫"}

PALACE_TEXT = {
    "命宫": ("两眉之间，山根之上", ["又称印堂，一身之主", "宜平满光润，宽容二指", "忌纹破、低陷、眉交"]),
    "财帛宫": ("鼻，准头与两翼", ["准头为财星，兰台廷尉为库", "宜丰隆有肉，色泽明黄", "忌尖削、露孔、歪斜"]),
    "兄弟宫": ("两眉", ["眉为罗计，主手足与交游", "宜眉长过目，清秀顺伏", "忌短促、散乱、眉中断"]),
    "田宅宫": ("眉与眼之间", ["上睑之处，主家宅田产", "宜宽阔平满，眼神清明", "忌狭窄、赤脉、凹陷"]),
    "男女宫": ("两眼之下，泪堂卧蚕", ["主子女缘分与精力", "宜平满光润，卧蚕明显", "忌深陷、乱纹、色暗"]),
    "奴仆宫": ("地阁两旁，口角之下", ["主下属、晚辈与人助", "宜丰满圆厚，左右相称", "忌尖削、塌陷、纹破"]),
    "妻妾宫": ("眼尾，鱼尾奸门", ["主婚姻与夫妻相处", "宜平满光润，无纹无痣", "忌深陷、乱纹、斜纹"]),
    "疾厄宫": ("山根，两眼之间", ["主体质与病痛之兆", "宜高起连额，光润无纹", "忌低陷、横纹、青暗"]),
    "迁移宫": ("眉角之上，天仓边地", ["主出行、迁居与外缘", "宜丰满明润，骨起不陷", "忌低陷、乱发侵入"]),
    "官禄宫": ("额正中，中正之位", ["主事业、功名与官运", "宜光明莹净，骨隆起", "忌凹陷、纹破、疤痕"]),
    "福德宫": ("天仓，眉尾之上", ["主福分、财源与心境", "宜丰满明润，与地阁相朝", "忌削陷、色暗"]),
    "相貌宫": ("总观全面，三停五岳", ["三停匀称，五岳相朝", "气色明润，神清气和", "先观骨格，次看气色"]),
}
PALACE_POINTS = dict(__import__("facekit").PALACES)
PALACE_POINTS.update({"男女宫": PALACE_POINTS["子女宫"], "妻妾宫": PALACE_POINTS["夫妻宫"]})


def palace_icon(c, x, y, kind, colour, unit):
    f = Frame(x, y, unit * 0.62)
    c.path(outline_path(f, "oval"), stroke=colour, width=0.8, fill=SKIN)
    name = dict(PALACE_KEYS)[kind]
    if name == "相貌宫":
        c.path(outline_path(f, "oval"), stroke=colour, width=1.6)
        return
    px, py = PALACE_POINTS[name]
    c.circle(*f.p(px, py), 2.4, stroke="none", fill=colour if colour == RED else BLUE)
    if px:
        c.circle(*f.mirror().p(px, py), 2.4, stroke="none", fill=colour if colour == RED else BLUE)


def palace_face(c, f, names, shade=True):
    from facekit import palace_region
    face(c, f, shape="oval", brow_style="liuye", eye_style="plain", neck=True)
    if shade:
        for name in names:
            key = PALACE_ALIAS.get(name, name)
            if key in PALACE_POINTS and name != "相貌宫":
                palace_region(c, f, key)


def palace_page(key, name):
    c = page(f"palace-{key}.svg")
    f = Frame(185, 148, 58)
    where, points = PALACE_TEXT[name]
    palace_face(c, f, [name])
    if name == "相貌宫":
        c.path(outline_path(f, "oval"), stroke=RED, width=2.6)
        # The three courts.
        for y in (-0.5, 0.5):
            c.line(*f.p(-1.2, y), *f.p(1.2, y), stroke=GOLD, width=1.0, dash="5,4")
        marks = [(0.95, -1.0, "上停", "r"), (0.95, 0.0, "中停", "r"), (0.85, 1.0, "下停", "r")]
    else:
        px, py = PALACE_POINTS[name]
        label = name + ("（" + PALACE_ALIAS[name] + "）" if name in PALACE_ALIAS else "")
        marks = [(px, py, label, "r")]
        if px:
            marks.append((-px, py, name, "l"))
    place_labels(c, f, marks, left_x=86, right_x=266)
    c.heading(PANEL_X, 46, name, where)
    c.points_list(PANEL_X + 6, 106, points)
    gallery(c, [(k, n[0]) for k, n in PALACE_KEYS], key, palace_icon, top=196, caption_size=11)
    return c


ZONES = [
    ("palaces-all.svg", "十二宫总图", "十二宫各居其位", None),
    ("palaces-upper.svg", "额上四宫", "上停：天庭至眉", ["官禄宫", "迁移宫", "父母宫", "福德宫"]),
    ("palaces-eyes.svg", "眉眼五宫", "中停：眉目之间", ["命宫", "兄弟宫", "田宅宫", "夫妻宫", "子女宫"]),
    ("palaces-nose.svg", "鼻上二宫", "中停：山根至准头", ["疾厄宫", "财帛宫"]),
    ("palaces-lower.svg", "地阁一宫", "下停：人中至地阁", ["奴仆宫"]),
]


def zone_page(name, heading, subtitle, names):
    c = page(name)
    all_names = list(__import__("facekit").PALACES)
    f = Frame(185, 158 if names is None else 150, 64 if names is None else 60)
    palace_face(c, f, names or [], shade=bool(names))
    if names is None:
        # Every palace named once, the paired ones on one side.
        sides = {"命宫": "r", "官禄宫": "r", "疾厄宫": "l", "财帛宫": "l", "父母宫": "l", "福德宫": "r",
                 "迁移宫": "l", "兄弟宫": "r", "田宅宫": "l", "夫妻宫": "r", "子女宫": "l", "奴仆宫": "r"}
        marks = []
        for n in all_names:
            x, y = PALACE_POINTS[n]
            side = sides[n]
            if x and side == "l":
                x = -x
            marks.append((x, y, n, side))
            c.circle(*f.p(x, y), 3.2, stroke="none", fill=RED)
        place_labels(c, f, marks, left_x=76, right_x=292, gap=23)
        c.heading(PANEL_X, 46, heading, subtitle)
        lines = ["上停：官禄 迁移 父母 福德", "中停：命宫 兄弟 田宅 夫妻", "中停：子女 疾厄 财帛", "下停：奴仆"]
        c.points_list(PANEL_X + 6, 106, lines, gap=24)
        reminder(c, "十二宫合参，方见全貌")
        return c
    marks = []
    for n in names:
        x, y = PALACE_POINTS[n]
        marks.append((x, y, n, "r" if x >= 0 else "l"))
        if x:
            marks.append((-x, y, n, "l"))
    place_labels(c, f, marks, left_x=80, right_x=288)
    c.heading(PANEL_X, 46, heading, subtitle)
    lines = [n + "：" + ZONE_WHERE[n] for n in names]
    if names == ["奴仆宫"]:
        lines += ["地阁：下巴正中，主晚运", "三停匀称，一生平顺"]
    elif names == ["疾厄宫", "财帛宫"]:
        lines += ["鼻为一面之表，主中年"]
    c.points_list(PANEL_X + 6, 106, lines, gap=22)
    reminder(c, "十二宫合参，方见全貌")
    return c


ZONE_WHERE = {"官禄宫": "额之正中", "迁移宫": "眉角之上，近发际", "父母宫": "日月二角", "福德宫": "眉尾上方天仓",
              "命宫": "两眉之间印堂", "兄弟宫": "两眉", "田宅宫": "眉与眼之间", "夫妻宫": "眼尾奸门",
              "子女宫": "眼下泪堂", "疾厄宫": "山根", "财帛宫": "准头与两翼", "奴仆宫": "地阁两旁"}


def pictures():
    out = {}
    for row in SHAPE_PAGES:
        c = shape_page(*row)
        out[c.name.split("/")[1]] = c
    for row in FOREHEAD_PAGES:
        c = forehead_page(*row)
        out[c.name.split("/")[1]] = c
    for row in BROW_PAGES:
        c = brow_page(*row)
        out[c.name.split("/")[1]] = c
    for row in CHIN_PAGES:
        c = chin_page(*row)
        out[c.name.split("/")[1]] = c
    for row in EAR_PAGES:
        c = ear_page(*row)
        out[c.name.split("/")[1]] = c
    for row in NOSE_PAGES:
        c = nose_page(*row)
        out[c.name.split("/")[1]] = c
    for row in EYE_PAGES:
        c = eye_page(*row)
        out[c.name.split("/")[1]] = c
    for row in LIP_PAGES:
        c = lips_page(*row)
        out[c.name.split("/")[1]] = c
    for row in PORTRAITS:
        c = portrait_page(*row)
        out[row[0]] = c
    for key, name in PALACE_KEYS:
        c = palace_page(key, name)
        out[f"palace-{key}.svg"] = c
    for row in ZONES:
        c = zone_page(*row)
        out[row[0]] = c
    return out
