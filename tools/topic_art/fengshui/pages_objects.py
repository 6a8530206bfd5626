"""Pictures of the hanging charms and of the fifteen treasures."""

import math

from svgkit import BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF, WOOD, GREY, PINK, WATER
import pieces as p

PAGES = {}


def page(name, title):
    def deco(f):
        PAGES[name] = (title, f)
        return f
    return deco


def notes(c, x, y, head, lines):
    c.label(x, y, head, 17, RED, bold=True)
    yy = y + 34
    for ln in lines:
        if ln == "":
            yy += 12
            continue
        c.label(x, yy, ln, 15, BLUE)
        yy += 23


# -- 家居装饰吉祥物的悬挂方法 -------------------------------------------------
@page("hang-gourd", "葫芦：床头悬挂，收煞纳福")
def _(c):
    c.line(40, 60, 330, 60, BLUE, 3)
    p.bed_side(c, 60, 276, 220)
    c.line(80, 60, 80, 120, RED, 2)
    p.gourd(c, 80, 186, 0.45, GOLD, string=False)
    c.callout(80, 90, 130, 90, "红绳系之", 15, RED)
    c.callout(98, 160, 150, 150, "床头一侧", 15, BLUE)
    notes(c, 380, 90, "挂法", ["挂于床头一侧或病人房中，", "以红绳系之，", "高度以不碰头为宜；", "", "铜葫芦、天然葫芦皆可，", "不宜用塑料制品。"])


@page("hang-knot", "中国结：团圆吉祥")
def _(c):
    c.rect(40, 60, 300, 216, fill=WHITE, stroke=BLUE, sw=2)
    p.door_front(c, 150, 276, 100, 160, RED)
    p.knot(c, 90, 66, 0.8)
    p.knot(c, 300, 66, 0.8)
    c.label(90, 250, "门侧", 15, BLUE, "middle")
    c.label(300, 250, "门侧", 15, BLUE, "middle")
    notes(c, 380, 90, "挂法", ["宜挂于客厅、大门两侧，", "成对悬挂更为吉利；", "", "红色为上，穗子宜垂直，", "褪色破损即换新。"])


@page("hang-chime", "风铃：宜窗前阳台，忌卧室")
def _(c):
    c.panel(20, 50, 300, 236)
    c.rect(60, 90, 180, 170, fill=WATER, stroke=BLUE, sw=3)
    c.line(150, 90, 150, 260, BLUE, 2)
    c.rect(40, 80, 220, 10, fill=WOOD, stroke=BLUE, sw=1.5)
    p.chime(c, 270, 90, 0.8)
    for k in range(3):
        c.path(f"M{60 + k * 12},{140 + k * 30} q20,-10 40,0 t40,0", stroke=WHITE, sw=2)
    c.seal(30, 60, "宜")
    c.caption(170, 278, "窗前阳台，风来铃响", 15, RED)
    c.panel(332, 50, 300, 236)
    p.bed(c, 430, 170, 80, 100, rot=0)
    p.chime(c, 540, 60, 0.7)
    c.cross(540, 150, 16)
    c.seal(590, 60, "忌", False)
    c.caption(482, 278, "卧室床头，铃声扰眠", 15, BLUE)


@page("hang-bagua", "八卦镜：只宜朝外对煞")
def _(c):
    kinds = (("convex", "凸镜", "散煞"), ("concave", "凹镜", "收煞"), ("flat", "平镜", "挡煞"))
    for i, (kind, name, use) in enumerate(kinds):
        x = 80 + i * 120
        p.bagua_mirror(c, x, 140, 48, kind)
        c.label(x, 218, name, 16, RED, "middle", bold=True)
        c.label(x, 242, use, 15, BLUE, "middle")
    notes(c, 420, 90, "挂法", ["挂于门楣、窗外，", "镜面朝外，正对煞气；", "", "切勿挂于屋内，", "切勿对邻家门户。"])


@page("hang-coins", "五帝钱：挂于门上或门槛")
def _(c):
    names = ("顺治", "康熙", "雍正", "乾隆", "嘉庆")
    c.line(40, 140, 612, 140, RED, 3)
    for i, name in enumerate(names):
        x = 90 + i * 118
        p.coin(c, x, 140, 44, name + "通宝", GOLD, 15)
        c.label(x, 210, name, 15, BLUE, "middle")
    c.label(326, 250, "清代五位皇帝的铜钱，以红绳串起，挂于大门内侧上方或埋于门槛之下", 15, BLUE, "middle")


@page("hang-painting", "挂画：山水之水宜向内流")
def _(c):
    c.rect(30, 60, 380, 216, fill="#F6E7C8", stroke=BLUE, sw=2)
    p.painting(c, 110, 80, 220, 100, "landscape")
    c.arrow(300, 174, 160, 174, RED, 2.5)
    c.label(220, 204, "水向屋内流", 15, RED, "middle")
    c.path("M80,276 L80,226 Q80,214 94,214 L346,214 Q360,214 360,226 L360,276 Z", fill="#E8C9A0", stroke=BLUE, sw=2)
    notes(c, 440, 90, "挂法", ["画框底边高于沙发", "约一尺为宜；", "", "水流向内主进财，", "向外则财去。"])


# -- 居家好风水的15件宝贝 ----------------------------------------------------
@page("treasure-pixiu", "一、貔貅：只进不出")
def _(c):
    p.base_stand(c, 170, 272, 230)
    p.beast(c, 150, 260, 1.0, GOLD, "single", True)
    p.ingot(c, 280, 256, 0.7)
    notes(c, 360, 90, "招财辟邪", ["传说以财为食，有口无肛，", "只进不出，故能守财；", "", "头朝门外或窗外，", "吸纳四方之财。"])


@page("treasure-qilin", "二、麒麟：仁兽送子")
def _(c):
    p.base_stand(c, 170, 272, 230)
    p.beast(c, 150, 260, 1.0, "#7FA65A", "double", False, GOLD)
    p.child(c, 138, 170, 1.1)
    notes(c, 360, 90, "麒麟送子", ["麒麟为仁兽，性情温和，", "民间以为能送来贵子；", "", "宜成对摆放，", "头朝门外，镇宅化煞。"])


@page("treasure-gourd", "三、葫芦：福禄收煞")
def _(c):
    p.gourd(c, 110, 276, 1.0, GOLD)
    p.gourd(c, 230, 276, 0.72, "#C9A36A")
    notes(c, 360, 90, "葫芦谐音福禄", ["口小肚大，纳气而不泄，", "旧说能收煞纳福；", "", "宜置于床头、客厅，", "天然葫芦、铜葫芦皆宜。"])


@page("treasure-wenchang", "四、文昌塔：助学业")
def _(c):
    p.pagoda(c, 160, 280, 9, 110, 230)
    notes(c, 360, 90, "文昌之塔", ["塔高九层，节节上进，", "寓意学业步步登高；", "", "宜置于书桌左上角", "或家中文昌位。"])


@page("treasure-coins", "五、铜钱：天圆地方")
def _(c):
    c.path("M60,120 Q170,100 280,120", stroke=RED, sw=3)
    for i, x in enumerate((80, 170, 260)):
        c.line(x, 116, x, 150, RED, 2)
        p.coin(c, x, 190, 40, "开元通宝", GOLD, 15)
    c.poly([(170, 236), (160, 276), (180, 276)], fill=RED, stroke=RED, sw=1)
    c.line(170, 230, 170, 240, RED, 2)
    notes(c, 360, 90, "外圆内方", ["外圆象天，内方象地，", "古钱经万人之手，阳气足；", "", "三枚系红绳置于钱包", "或挂于门后，增添财气。"])


@page("treasure-crystal", "六、水晶洞：聚气纳财")
def _(c):
    p.geode(c, 170, 270, 1.1)
    notes(c, 360, 90, "紫晶为上", ["洞口宽而内深，", "形如聚宝之盆；", "", "洞口宜朝向屋内，", "置于客厅财位。"])


@page("treasure-elephant", "七、大象：吸水旺财")
def _(c):
    c.ellipse(290, 262, 40, 10, fill=WATER, stroke=BLUE, sw=1.5)
    c.rect(250, 262, 80, 14, fill=WATER, stroke=BLUE, sw=1.5)
    p.elephant(c, 150, 276, 1.1, trunk_down=True)
    notes(c, 360, 90, "象与祥同音", ["象鼻垂下可吸水，", "水为财，故主纳财；", "", "鼻朝窗外或水源，", "成对摆放寓意吉祥。"])


@page("treasure-turtle", "八、龙龟：镇宅靠山")
def _(c):
    p.base_stand(c, 160, 272, 240)
    p.turtle(c, 140, 260, 1.0, dragon=True)
    notes(c, 360, 90, "龙头龟身", ["龟主长寿稳重，龙主威势，", "合为镇宅之物；", "", "宜置于座位之后", "作靠山，头朝屋内。"])


@page("treasure-fishtank", "九、鱼缸：以水养财")
def _(c):
    p.fish_tank(c, 170, 276, 240, 150)
    notes(c, 360, 90, "水为财源", ["鱼游水动，生生不息；", "", "宜置于客厅财位或门侧，", "忌置于卧室、灶旁；", "水要常换，死鱼即捞。"])


@page("treasure-bamboo", "十、富贵竹：节节高升")
def _(c):
    p.bamboo(c, 170, 276, 6, 200)
    notes(c, 360, 90, "节节高升", ["竹有节而常青，", "寓意步步高升；", "", "水养为宜，支数取吉，", "叶黄即剪，常换清水。"])


@page("treasure-evergreen", "十一、万年青：长寿安康")
def _(c):
    p.evergreen(c, 170, 276, 1.3)
    notes(c, 360, 90, "四季常青", ["叶片宽厚，经冬不凋，", "寓意家业长青；", "", "宜置于客厅、玄关，", "喜阴凉，忌暴晒。"])


@page("treasure-cat", "十二、招财猫：招客招财")
def _(c):
    p.cat(c, 170, 276, 1.1)
    notes(c, 360, 90, "举手招福", ["举左手招客，举右手招财，", "双手齐举者两者兼得；", "", "宜置于店铺收银台", "或客厅面向大门。"])


@page("treasure-ruyi", "十三、如意：称心如意")
def _(c):
    p.ruyi(c, 170, 170, 0.95, GOLD)
    notes(c, 360, 90, "吉祥之器", ["头似灵芝祥云，柄微曲，", "古为搔背之具，后成吉物；", "", "宜置于客厅、书房案头，", "寓意事事顺心。"])


@page("treasure-jade", "十四、玉石：温润护身")
def _(c):
    p.jade_disc(c, 170, 180, 70)
    c.label(170, 286, "玉璧", 15, BLUE, "middle")
    notes(c, 360, 90, "君子比德于玉", ["温润而泽，", "古人佩玉以修身；", "", "宜随身佩戴，", "或置于案头，常加摩挲。"])


@page("treasure-saltlamp", "十五、盐灯：暖光柔和")
def _(c):
    p.salt_lamp(c, 170, 276, 1.2)
    notes(c, 360, 90, "暖光一盏", ["灯光橙红温和，", "旧说能调和阴阳；", "", "宜置于客厅、书房一角，", "防潮防水，注意用电。"])
