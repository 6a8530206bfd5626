#!/usr/bin/env python3
"""Writes the seven spirit-star rule files of data/shensha (UTF-8; the build
turns them into GBK).

Each line: a two-character star name, one blank, then entries key:value
separated by ",".  A line holds at most 21 entries and a value at most five
characters; the program matches a stem, branch or pillar by a substring test
inside the key and the value.  data/shensha/README.md explains every line.

Usage: tools/gen_shensha.py [data/shensha]
"""
import os
import sys

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
MAX_ENTRIES = 21
MAX_VALUE_CHARS = 5

# The four triple-harmony frames, keyed by their three branches.
FRAMES = ["申子辰", "寅午戌", "巳酉丑", "亥卯未"]
# The four seasons' branch groups (for the lonely stars).
SEASONS = ["亥子丑", "寅卯辰", "巳午未", "申酉戌"]


def b(i):
    return BRANCHES[i % 12]


def pillars():
    return [STEMS[i % 10] + BRANCHES[i % 12] for i in range(60)]


def hour_pillar(day_stem, hour_branch):
    """Stem of the hour: 甲己 days start their 子 hour at 甲子, 乙庚 at 丙子 …"""
    s = STEMS.index(day_stem)
    h = BRANCHES.index(hour_branch)
    return STEMS[(s % 5 * 2 + h) % 10] + hour_branch


def day_pillars_of_stem(stem):
    return "".join(p for p in pillars() if p[0] == stem)


def line(label, entries):
    assert len(label) == 2, label
    assert 0 < len(entries) <= MAX_ENTRIES, (label, len(entries))
    for k, v in entries:
        assert len(v) <= MAX_VALUE_CHARS, (label, k, v)
        assert ":" not in k and "," not in k and "," not in v
    return label + " " + ",".join(f"{k}:{v}" for k, v in entries)


def by_stem(table):
    """table: ten targets from 甲 to 癸 -> entries, one per stem."""
    return [(s, t) for s, t in zip(STEMS, table)]


def by_branch(fn):
    return [(x, fn(i)) for i, x in enumerate(BRANCHES)]


# ---------------------------------------------------------------- stems
# Stars found from a stem (the year stem in niangan.txt, the day stem in
# rigan.txt) on the branch of every pillar.
STEM_STARS = [
    ("天乙", [("甲戊庚", "丑未"), ("乙己", "子申"), ("丙丁", "亥酉"),
              ("壬癸", "卯巳"), ("辛", "寅午")]),
    ("太极", [("甲乙", "子午"), ("丙丁", "卯酉"), ("戊己", "辰戌丑未"),
              ("庚辛", "寅亥"), ("壬癸", "巳申")]),
    ("文昌", by_stem("巳午申酉申酉亥子寅卯")),
    ("国印", by_stem("戌亥丑寅丑寅辰巳未申")),
    ("天厨", by_stem("巳午子巳午申寅午酉亥")),
    ("福星", [("甲丙", "寅子"), ("乙癸", "丑卯"), ("丁", "亥"), ("戊", "申"),
              ("己", "未"), ("庚", "午"), ("辛", "巳"), ("壬", "辰")]),
    ("学堂", by_stem("亥午寅酉寅酉巳子申卯")),
    ("词馆", by_stem("寅卯巳午巳午申酉亥戌")),
    ("禄神", by_stem("寅卯巳午巳午申酉亥子")),
    ("金舆", by_stem("辰巳未申未申戌亥丑寅")),
    ("羊刃", by_stem("卯辰午未午未酉戌子丑")),
    ("飞刃", by_stem("酉戌子丑子丑卯辰午未")),
    ("红艳", by_stem("午申寅未辰辰戌酉子申")),
    ("流霞", by_stem("酉戌未申巳午辰卯亥寅")),
]


# ---------------------------------------------------------- year branch
def frame_star(targets):
    """targets: the branch each frame (申子辰, 寅午戌, 巳酉丑, 亥卯未) finds."""
    return list(zip(FRAMES, targets))


# 元辰: the branch next to the opposite one, on the side of the luck's
# direction — after it for charts counting forward (yang men, yin women),
# before it for charts counting backward.
YUANCHEN_FORWARD = by_branch(lambda i: b(i + 7))
YUANCHEN_BACKWARD = by_branch(lambda i: b(i + 5))

YEAR_BRANCH_STARS = [
    ("驿马", frame_star("寅申亥巳")),
    ("华盖", frame_star("辰戌丑未")),
    ("元辰", YUANCHEN_FORWARD),   # line 3: only for charts counting forward
    ("元辰", YUANCHEN_BACKWARD),  # line 4: only for charts counting backward
    ("咸池", frame_star("酉卯午子")),
    ("将星", frame_star("子午酉卯")),
    ("劫煞", frame_star("巳亥寅申")),
    ("亡神", frame_star("亥巳申寅")),
    ("灾煞", frame_star("午子卯酉")),
    ("红鸾", by_branch(lambda i: b(3 - i))),
    ("天喜", by_branch(lambda i: b(9 - i))),
    ("孤辰", list(zip(SEASONS, "寅巳申亥"))),
    ("寡宿", list(zip(SEASONS, "戌丑辰未"))),
    ("六厄", frame_star("卯酉子午")),  # the branch after the frame's 驿马
]

# The seven frame stars also read from the day branch (rizhi.txt, seven
# lines).
DAY_BRANCH_STARS = [
    ("驿马", frame_star("寅申亥巳")),
    ("华盖", frame_star("辰戌丑未")),
    ("咸池", frame_star("酉卯午子")),
    ("将星", frame_star("子午酉卯")),
    ("劫煞", frame_star("巳亥寅申")),
    ("亡神", frame_star("亥巳申寅")),
    ("灾煞", frame_star("午子卯酉")),
]


# --------------------------------------------------------- month branch
# Month branches in order from the first month (寅) with the heavenly and
# monthly virtues; a virtue may be a stem or a branch.
TIANDE = dict(zip("寅卯辰巳午未申酉戌亥子丑", "丁申壬辛亥甲癸寅丙乙巳庚"))
# The partner of each virtue: stems by the five combinations, branches by
# the six combinations.
STEM_PARTNER = dict(zip("甲乙丙丁戊己庚辛壬癸", "己庚辛壬癸甲乙丙丁戊"))
BRANCH_PARTNER = dict(zip("子丑寅卯辰巳午未申酉戌亥", "丑子亥戌酉申未午巳辰卯寅"))


def partner(x):
    return STEM_PARTNER.get(x) or BRANCH_PARTNER[x]


MONTH_STARS = [
    ("天德", [(m, t) for m, t in TIANDE.items()]),
    ("月德", [("寅午戌", "丙"), ("申子辰", "壬"), ("亥卯未", "甲"), ("巳酉丑", "庚")]),
    ("天合", [(m, partner(t)) for m, t in TIANDE.items()]),
    ("月合", [("寅午戌", "辛"), ("申子辰", "丁"), ("亥卯未", "己"), ("巳酉丑", "乙")]),
    ("月空", [("寅午戌", "壬"), ("申子辰", "丙"), ("亥卯未", "庚"), ("巳酉丑", "甲")]),
    ("天医", by_branch(lambda i: b(i - 1))),
]


# ----------------------------------------------------------- day pillar
# Lines 1-5: the day pillar itself is the star; the empty value puts it on
# every line of the chart.
DAY_PILLAR_SELF = [
    ("魁罡", "庚辰 庚戌 壬辰 戊戌"),
    ("阴差", "丙子 丁丑 戊寅 辛卯 壬辰 癸巳 丙午 丁未 戊申 辛酉 壬戌 癸亥"),
    ("十恶", "甲辰 乙巳 丙申 丁亥 戊戌 己丑 庚辰 辛巳 壬申 癸亥"),
    ("孤鸾", "乙巳 丁巳 辛亥 戊申 甲寅 壬子 丙午 戊午"),
    ("日德", "甲寅 丙辰 戊辰 庚辰 壬戌"),
]
# Line 6 on: the key is the day branch and the value the day pillars of the
# star, so the star stands on the day line (and on any pillar equal to it).
DAY_PILLAR_STANDING = [
    ("六秀", "丙午 丁未 戊子 戊午 己丑 己未"),
    ("十灵", "甲辰 乙亥 丙辰 丁酉 戊午 庚戌 庚寅 辛亥 壬寅 癸未"),
    ("八专", "甲寅 乙卯 丁未 戊戌 己未 庚申 辛酉 癸丑"),
    ("九丑", "丁酉 戊子 戊午 己卯 己酉 辛卯 辛酉 壬子 壬午"),
]


def standing_entries(pillar_list):
    groups = {}
    for p in pillar_list.split():
        groups.setdefault(p[1], []).append(p)
    entries = []
    for br in BRANCHES:
        ps = groups.get(br, [])
        # A value holds at most two pillars.
        for i in range(0, len(ps), 2):
            entries.append((br, "".join(ps[i:i + 2])))
    return entries


# ------------------------------------------------------- day and hour
def day_hour(day_stem, hour_branch):
    return (day_pillars_of_stem(day_stem), hour_pillar(day_stem, hour_branch))


DAY_HOUR_STARS = [
    # 金神: an hour of 乙丑, 己巳 or 癸酉, whatever the day.
    ("金神", [("", "乙丑"), ("", "己巳"), ("", "癸酉")]),
    # 归禄: the hour stands on the day stem's salary branch.
    ("归禄", [day_hour(s, br) for s, br in zip(STEMS, "寅卯巳午巳午申酉亥子")]),
    # 拱禄: day and hour of the same stem enclose the salary branch.
    ("拱禄", [("丁巳", "丁未"), ("己未", "己巳"), ("戊辰", "戊午"),
              ("癸亥", "癸丑"), ("癸丑", "癸亥")]),
    ("趋乾", [day_hour("甲", "亥")]),   # 六甲趋乾: 甲 day, 亥 hour
    ("鼠贵", [day_hour("乙", "子")]),   # 六乙鼠贵: 乙 day, 子 hour
    ("朝阳", [day_hour("辛", "子")]),   # 六阴朝阳: 辛 day, 子 hour
    ("趋艮", [day_hour("壬", "寅")]),   # 六壬趋艮: 壬 day, 寅 hour
    ("刑合", [day_hour("癸", "寅")]),   # 刑合: 癸 day, 甲寅 hour
    ("遥巳", [("甲子", "甲子")]),       # 子遥巳: 甲子 day, 甲子 hour
]


def files():
    return {
        "niangan.txt": [line(n, e) for n, e in STEM_STARS],
        "nianzhi.txt": [line(n, e) for n, e in YEAR_BRANCH_STARS],
        "yuezhi.txt": [line(n, e) for n, e in MONTH_STARS],
        "rigan.txt": [line(n, e) for n, e in STEM_STARS],
        "rizhi.txt": [line(n, e) for n, e in DAY_BRANCH_STARS],
        "rizhu.txt": [line(n, [(p, "") for p in ps.split()]) for n, ps in DAY_PILLAR_SELF]
                     + [line(n, standing_entries(ps)) for n, ps in DAY_PILLAR_STANDING],
        "rizhus.txt": [line(n, e) for n, e in DAY_HOUR_STARS],
    }


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "shensha")
    assert len(YEAR_BRANCH_STARS) <= 14 and len(DAY_BRANCH_STARS) <= 7
    for name, lines in files().items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
