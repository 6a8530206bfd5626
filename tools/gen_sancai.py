#!/usr/bin/env python3
"""Writes the three-talent tables of VelFile and the grid readings of the
name-change dialog:

- sancai: every key of three element names (heaven, person, earth grid, e.g.
  木火土), its grade djc (1 best to 7) and its reading;
- sancai2009: the same keys with the longer paragraph of the name report;
- namefx: a reading of every grid number from 1 to MAX_GRID, taken from the
  texts of the eighty-one numbers in 81.tsv.

The grade follows the person grid, the centre of the name.  Each of its two
neighbours (heaven above, earth below) stands to it in one of five relations,
weighed from the person's side:

    the neighbour generates the person   +2   (receives help)
    the person generates the neighbour   +1   (gives, in order)
    both of one element                  +1   (same breath)
    the person controls the neighbour    -1   (spends its force)
    the neighbour controls the person    -2   (is held down)

The two weights are added:  4 or 3 -> grade 1,  2 -> 2,  1 -> 3,  0 -> 4,
-1 -> 5,  -2 or -3 -> 6,  -4 -> 7.  Every heaven element thus starts five
keys of grade 1, so the name-change dialog finds patterns for any surname.

Grid numbers above 81 are read as the number less 80 (as often as needed),
the eighty-one numbers going round again from 2.

Usage: tools/gen_sancai.py [data/VelFile]
"""
import os
import sys

ELEMENTS = "木火土金水"
MAX_GRID = 200  # four characters of 48 strokes reach 192


def generates(a, b):
    return ELEMENTS.index(b) == (ELEMENTS.index(a) + 1) % 5


def controls(a, b):
    return ELEMENTS.index(b) == (ELEMENTS.index(a) + 2) % 5


# Relation of a neighbour n to the person p, seen from the person.
HELPED, GIVES, SAME, CONTROLS, HELD = "helped", "gives", "same", "controls", "held"
WEIGHT = {HELPED: 2, GIVES: 1, SAME: 1, CONTROLS: -1, HELD: -2}


def relation(n, p):
    if n == p:
        return SAME
    if generates(n, p):
        return HELPED
    if generates(p, n):
        return GIVES
    if controls(p, n):
        return CONTROLS
    return HELD


def grade(h, p, e):
    total = WEIGHT[relation(h, p)] + WEIGHT[relation(e, p)]
    return {4: 1, 3: 1, 2: 2, 1: 3, 0: 4, -1: 5, -2: 6, -3: 6, -4: 7}[total]


# The picture of an upper element over a lower one; {U} and {L} are the
# names of the upper and lower grid.
PICTURE = {
    "木木": "两木并立，{U}与{L}枝叶相连而成林",
    "火火": "两火相映，{U}与{L}光焰相接",
    "土土": "两土相叠，{U}与{L}积厚成山",
    "金金": "两金相并，{U}与{L}坚锐相当",
    "水水": "两水相汇，{U}与{L}源远流长",
    "木火": "木生火，{U}之木如薪入灶，{L}之火得之愈明",
    "火土": "火生土，{U}之火化为灰壤，{L}之土得之愈实",
    "土金": "土生金，{U}之土蕴藏矿脉，{L}之金得之成器",
    "金水": "金生水，{U}之金凝结清露，{L}之水得之愈清",
    "水木": "水生木，{U}之水润泽根须，{L}之木得之愈茂",
    "火木": "木生火，{L}之木向上添薪，{U}之火借之炎上",
    "土火": "火生土，{L}之火由下温养，{U}之土借之坚实",
    "金土": "土生金，{L}之土托举其上，{U}之金借之显光",
    "水金": "金生水，{L}之金发其源头，{U}之水借之长流",
    "木水": "水生木，{L}之水上行灌溉，{U}之木借之繁盛",
    "木土": "木克土，{U}之木如树根穿透{L}之土",
    "土水": "土克水，{U}之土如堤坝横截{L}之水",
    "水火": "水克火，{U}之水如骤雨浇熄{L}之火",
    "火金": "火克金，{U}之火如熔炉锻炼{L}之金",
    "金木": "金克木，{U}之金如斧斤砍伐{L}之木",
    "土木": "木克土，{L}之木盘根错节，反侵{U}之土",
    "水土": "土克水，{L}之土筑起堤防，反阻{U}之水",
    "火水": "水克火，{L}之水翻涌而上，反浇{U}之火",
    "金火": "火克金，{L}之火炎炎上升，反熔{U}之金",
    "木金": "金克木，{L}之金锋芒向上，反伤{U}之木",
}

# What the relation means for the success (heaven over person) and for the
# base (person over earth).
SUCCESS = {
    SAME: "天人同气，上下一心，志向坚定而能自立，成功运平稳有成，唯须防固执己见。",
    HELPED: "人格承天格之生，上有助力，长辈上司多肯提携，成功运顺畅，志向易于伸展。",
    GIVES: "人格之气向上奉养天格，肯为尊长与事业尽心，虽略显劳顿，成功运仍能稳步向上。",
    HELD: "人格受天格压制，上有阻抑，志向难伸，成功运多受牵绊，易生郁闷不平之气。",
    CONTROLS: "人格反克天格，心高气盛，不甘居人之下，与上司长辈易生龃龉，成功运起伏难定。",
}
BASE = {
    SAME: "人地同气，根基与主运相合，境遇安定，基础运平稳。",
    HELPED: "人格得地格之生，根基厚实，家人部属常相扶助，基础运安稳，身心康泰。",
    GIVES: "人格滋养地格，肯为家人部属操劳，基础运尚属安稳，只是心力耗费稍多。",
    HELD: "人格受地格所克，根基动摇，易为下属或家事所累，基础运多险，身体亦须留意。",
    CONTROLS: "人格压制地格，待家人部属失之严苛，基础运不稳，居处与职守易有变动。",
}
VERDICT = {
    1: "上下皆与人格相生相扶而无一处受克，成功与基础两运俱顺，为大吉之配置。",
    2: "上下或同气或相生，无一处相克，配置吉利，顺势进取可有所成。",
    3: "人格一方得生扶，另一方却为人格所克，吉中带损，属中吉之配置。",
    4: "一方相生或同气，另一方却有相克，吉凶参半，属平常之配置，成败多在人为。",
    5: "人格一方受克，另一方虽不相克，却也无生人格之力可以相救，凶多吉少，宜谨慎守成。",
    6: "天人、人地两处皆有相克，人格内外交战，配置欠佳，属凶，须多加防范。",
    7: "人格上受天格之克、下受地格之克，腹背受敌，为大凶之配置。",
}


def sancai_reading(h, p, e):
    g = grade(h, p, e)
    upper = PICTURE[h + p].format(U="天格", L="人格")
    lower = PICTURE[p + e].format(U="人格", L="地格")
    return (f"天格属{h}，人格属{p}，地格属{e}。"
            f"{upper}，{SUCCESS[relation(h, p)]}"
            f"{lower}，{BASE[relation(e, p)]}"
            f"{VERDICT[g]}")


# The longer paragraph of the name report: temper of the person element, the
# pull of success and base, health, and a closing word by grade.
TEMPER = {
    "木": "人格属木，性情仁厚，向上进取，富于同情而看重名誉，做事有条理，只是有时过于执着。",
    "火": "人格属火，性情热烈，反应敏捷，好表现而富感染力，行动果决，只是急躁易怒。",
    "土": "人格属土，性情敦厚，言行稳重，守信而能包容，做事踏实，只是变通稍欠。",
    "金": "人格属金，性情刚毅，果断重义，是非分明，意志坚强，只是言辞过于锋利。",
    "水": "人格属水，性情灵活，善于思考与应变，交游广阔，智巧过人，只是心意易变。",
}
PULL_SUCCESS = {
    SAME: "天格与人格同属{h}，同类相扶，做事有恒，成功运平顺而渐有积累。",
    HELPED: "天格之{h}生人格之{p}，上方助力充足，所谋之事易得支持，成功运通达，名望日增。",
    GIVES: "人格之{p}生天格之{h}，付出多而回报稍缓，须以耐心换取成就，成功运循序而进。",
    HELD: "天格之{h}克人格之{p}，上方压力沉重，常有怀才不遇之叹，成功运受阻，宜借他人之力迂回前行。",
    CONTROLS: "人格之{p}克天格之{h}，好与上争，锋芒外露，成功运时起时落，宜收敛傲气。",
}
PULL_BASE = {
    SAME: "地格亦属{e}，与人格同气，家中安宁，脚下根基稳固，心境平和。",
    HELPED: "地格之{e}生人格之{p}，家室和睦，晚辈部属得力，基础坚实，可安心向外发展。",
    GIVES: "人格之{p}生地格之{e}，为家庭晚辈倾注心力，基础尚安，唯须留意自身劳累。",
    HELD: "地格之{e}克人格之{p}，家事与部属多生拖累，脚下不稳，居所与职业易有变动。",
    CONTROLS: "人格之{p}克地格之{e}，对下过于严厉，家中易生摩擦，基础欠牢，须以宽和维系。",
}
ORGAN = {"木": "肝胆与筋骨", "火": "心脏与血脉", "土": "脾胃与肠道", "金": "肺与呼吸道", "水": "肾与泌尿"}
CLOSING = {
    1: "三才上下贯通，生气流转不息，一生多顺境，宜把握时机，成就大业。",
    2: "三才平和顺遂，虽少奇遇而少大灾，稳中求进，可享安乐。",
    3: "三才吉中有瑕，成就可期，但须防因一时强硬而失人心。",
    4: "三才吉凶参半，时运起落不定，勤勉与审慎可使之趋于吉。",
    5: "三才略有不足，处处须多用心，宜以后天修养补其缺憾。",
    6: "三才失调，易逢波折与疾厄，宜稳守本分，不行险事。",
    7: "三才相克严重，身心易受困扰，更须修身养性，广结善缘以求转机。",
}


def sancai2009_paragraph(h, p, e):
    g = grade(h, p, e)
    held = HELD in (relation(h, p), relation(e, p))
    if held:
        health = f"人格受克，身体宜留意{ORGAN[p]}方面的病患，作息有度。"
    elif CONTROLS in (relation(h, p), relation(e, p)):
        health = f"人格克出而耗力，平日宜防劳累过度，{ORGAN[p]}需多加调养。"
    else:
        health = f"人格不受克制，身体大致康健，{ORGAN[p]}气机通畅。"
    return (TEMPER[p] + PULL_SUCCESS[relation(h, p)].format(h=h, p=p)
            + PULL_BASE[relation(e, p)].format(p=p, e=e) + health + CLOSING[g])


def base_number(n):
    while n > 81:
        n -= 80
    return n


def read_81(path):
    texts = {}
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if header is None:
                header = [c.split(":")[0] for c in line.split("\t")]
                continue
            row = dict(zip(header, line.split("\t")))
            texts[int(row["num"])] = row
    missing = [n for n in range(1, 82) if n not in texts]
    if missing:
        sys.exit(f"81.tsv lacks the numbers {missing}")
    return texts


def namefx_reading(n, texts):
    r = base_number(n)
    row = texts[r]
    body = f"{row['yy']}此数{row['jx']}。{row['content']}"
    if r == n:
        return body
    return f"{n}数已逾八十一，数理周而复始，按{r}数论断：{body}"


def keys():
    return [h + p + e for h in ELEMENTS for p in ELEMENTS for e in ELEMENTS]


def write(path, header, comment, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# {comment}\n# Generated by tools/gen_sancai.py; edit the generator, not this file.\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            for field in r:
                field.encode("gbk")
                if "\t" in field or "\n" in field:
                    sys.exit(f"field with a TAB or line break: {field!r}")
            f.write("\t".join(r) + "\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "VelFile")
    write(os.path.join(out, "sancai.tsv"), ["title:text", "djc:int", "content:text:S"],
          "Grade (1 best to 7) and reading of each three-talent key",
          [[k, str(grade(*k)), sancai_reading(*k)] for k in keys()])
    write(os.path.join(out, "sancai2009.tsv"), ["title:text", "yy:text"],
          "Three-talent paragraph of the name report",
          [[k, sancai2009_paragraph(*k)] for k in keys()])
    texts = read_81(os.path.join(out, "81.tsv"))
    write(os.path.join(out, "namefx.tsv"), ["num:text", "content:text:S"],
          f"Reading of each grid number 1 to {MAX_GRID} (above 81: less 80 until at most 81)",
          [[str(n), namefx_reading(n, texts)] for n in range(1, MAX_GRID + 1)])


if __name__ == "__main__":
    main()
