#!/usr/bin/env python3
"""Writes the three-talent tables of VelFile and the grid readings of the
name-change dialog:

- sancai: every key of three element names (heaven, person, earth grid, e.g.
  木火土), its grade djc (1 best to 7) and its reading;
- sancai2009: the same keys with the longer paragraph of the name report;
- namefx: a reading of every grid number from 1 to MAX_GRID, taken from the
  texts of the eighty-one numbers in 81.tsv.

The grades are not computed: tools/sancai_table.tsv holds the three-talent
configuration table of the five-grid method as the naming books print it,
each key with its verdict and the books' short remark, and beside them our
own explanation.  The verdicts follow the books' reading of the person grid
against its two neighbours: heaven over person rules success, person over
earth the foundation; generating (either way) or sharing an element is
good, controlling (either way) is bad, and the foundation weighs the more,
since an earth that controls the person brings sudden changes.  Metal,
fire and water standing twice side by side are too hard or too strong and
lose a step, and three times (金金金, 火火火, 水水水) are rated 凶.

The verdict is stored as the grade djc:

    大吉 -> 1    吉 -> 2    中吉 -> 3    半吉 -> 4    凶 -> 6    大凶 -> 7

中吉 is a good configuration with one flaw (success held down, foundation
fed from below), 半吉 one where good and bad weigh alike; 5 stays unused,
the table knowing no verdict between 半吉 and 凶.  Grades 1 to 7 give the
three-talent scores 20, 18, 16, 15, 14, 13 and 12 of the name report, and
the name-change dialog proposes stroke patterns from the keys of grade 1
that start with the element of the heaven grid, so every element must
start some 大吉 key: the generator stops if one does not.

The reading of a key is "【verdict】天格属X，人格属Y，地格属Z：" followed by
the remark, "。" and the explanation.

Grid numbers above 81 are read as the number less 80 (as often as needed),
the eighty-one numbers going round again from 2.

Usage: tools/gen_sancai.py [data/VelFile]
"""
import os
import sys

ELEMENTS = "木火土金水"
MAX_GRID = 200  # four characters of 48 strokes reach 192
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "sancai_table.tsv")
PARAGRAPHS = os.path.join(HERE, "sancai_paragraphs.tsv")

GRADE = {"大吉": 1, "吉": 2, "中吉": 3, "半吉": 4, "凶": 6, "大凶": 7}
READING_LENGTH = (125, 175)  # characters of a sancai reading
PARAGRAPH_LENGTH = (140, 180)  # characters of a sancai2009 paragraph


def keys():
    return [h + p + e for h in ELEMENTS for p in ELEMENTS for e in ELEMENTS]


def read_rows(path, columns):
    """Rows of a TAB-separated source after its comments and header, as
    dicts keyed by the header's names, which must be `columns`."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if header != columns:
                    sys.exit(f"{path}:{number}: header {header}, expected {columns}")
                continue
            if len(fields) != len(columns) or not all(fields):
                sys.exit(f"{path}:{number}: {len(columns)} non-empty fields expected")
            rows.append((number, dict(zip(columns, fields))))
    return rows


def read_table():
    table = {}
    for number, row in read_rows(TABLE, ["key", "verdict", "remark", "explanation"]):
        where = f"{TABLE}:{number}"
        key = row["key"]
        if key not in keys():
            sys.exit(f"{where}: {key!r} is no key of three element names")
        if key in table:
            sys.exit(f"{where}: {key} a second time")
        if row["verdict"] not in GRADE:
            sys.exit(f"{where}: verdict {row['verdict']!r} is none of {' '.join(GRADE)}")
        table[key] = row
    missing = [k for k in keys() if k not in table]
    if missing:
        sys.exit(f"{TABLE}: no row for {' '.join(missing)}")
    for h in ELEMENTS:
        if not any(k[0] == h and r["verdict"] == "大吉" for k, r in table.items()):
            sys.exit(f"{TABLE}: no 大吉 key starts with {h}; the name-change dialog would find nothing")
    return table


def sancai_reading(key, row):
    h, p, e = key
    text = f"【{row['verdict']}】天格属{h}，人格属{p}，地格属{e}：{row['remark']}。{row['explanation']}"
    if not READING_LENGTH[0] <= len(text) <= READING_LENGTH[1]:
        sys.exit(f"{TABLE}: the reading of {key} has {len(text)} characters, "
                 f"not {READING_LENGTH[0]} to {READING_LENGTH[1]}")
    return text


# Paragraphs not yet written in tools/sancai_paragraphs.tsv are put
# together from the relations of the person grid to its neighbours.
def generates(a, b):
    return ELEMENTS.index(b) == (ELEMENTS.index(a) + 1) % 5


def controls(a, b):
    return ELEMENTS.index(b) == (ELEMENTS.index(a) + 2) % 5


HELPED, GIVES, SAME, CONTROLS, HELD = "helped", "gives", "same", "controls", "held"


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


def composed_paragraph(key, g):
    h, p, e = key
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


def read_paragraphs():
    if not os.path.exists(PARAGRAPHS):
        return {}
    paragraphs = {}
    for number, row in read_rows(PARAGRAPHS, ["key", "paragraph"]):
        if row["key"] not in keys() or row["key"] in paragraphs:
            sys.exit(f"{PARAGRAPHS}:{number}: {row['key']!r} is no key or comes twice")
        if not PARAGRAPH_LENGTH[0] <= len(row["paragraph"]) <= PARAGRAPH_LENGTH[1]:
            sys.exit(f"{PARAGRAPHS}:{number}: {len(row['paragraph'])} characters, "
                     f"not {PARAGRAPH_LENGTH[0]} to {PARAGRAPH_LENGTH[1]}")
        paragraphs[row["key"]] = row["paragraph"]
    return paragraphs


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
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data", "VelFile")
    table = read_table()
    paragraphs = read_paragraphs()
    write(os.path.join(out, "sancai.tsv"), ["title:text", "djc:int", "content:text:S"],
          "Grade (1 best to 7) and reading of each three-talent key",
          [[k, str(GRADE[table[k]["verdict"]]), sancai_reading(k, table[k])] for k in keys()])
    write(os.path.join(out, "sancai2009.tsv"), ["title:text", "yy:text"],
          "Three-talent paragraph of the name report",
          [[k, paragraphs.get(k) or composed_paragraph(k, GRADE[table[k]["verdict"]])] for k in keys()])
    texts = read_81(os.path.join(out, "81.tsv"))
    write(os.path.join(out, "namefx.tsv"), ["num:text", "content:text:S"],
          f"Reading of each grid number 1 to {MAX_GRID} (above 81: less 80 until at most 81)",
          [[str(n), namefx_reading(n, texts)] for n in range(1, MAX_GRID + 1)])


if __name__ == "__main__":
    main()
