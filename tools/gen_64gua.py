#!/usr/bin/env python3
"""Writes data/Tgcode/64gua.tsv, the sixty-four hexagrams of the coin cast.

ID is the King Wen place less one (0 = 乾 … 63 = 未济).  GuaCode holds the
six lines from the bottom up, "0" a yang line and "1" a yin line, so the
lower trigram is characters 1-3 and the upper 4-6; the code is built here
from the two trigrams, never typed.  GuaTite is "第一卦 乾为天" … "第六十四卦
火水未济".  GuaValue is the judgment and the image as the classic gives them,
then our own reading in paragraphs (a line break between paragraphs).

The judgments and images come from the classic's text in tools/zhouyi.tsv
(number, name, trigrams lower-upper, judgment, image; "#" starts a comment
line).  Every hexagram is checked three ways before anything is written: the
trigrams of the text, the trigram images of the full name, and the name
itself.

Usage: tools/gen_64gua.py [data/Tgcode]
"""
import csv
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources

from gua_readings import READINGS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Trigram -> (its lines from the bottom, "0" yang / "1" yin; its image).
TRIGRAMS = {
    "乾": ("000", "天"),
    "兑": ("001", "泽"),
    "离": ("010", "火"),
    "震": ("011", "雷"),
    "巽": ("100", "风"),
    "坎": ("101", "水"),
    "艮": ("110", "山"),
    "坤": ("111", "地"),
}

# Full names in King Wen order: upper image, lower image, name; a doubled
# trigram is "X为Y".
FULL_NAMES = """
乾为天 坤为地 水雷屯 山水蒙 水天需 天水讼 地水师 水地比
风天小畜 天泽履 地天泰 天地否 天火同人 火天大有 地山谦 雷地豫
泽雷随 山风蛊 地泽临 风地观 火雷噬嗑 山火贲 山地剥 地雷复
天雷无妄 山天大畜 山雷颐 泽风大过 坎为水 离为火 泽山咸 雷风恒
天山遁 雷天大壮 火地晋 地火明夷 风火家人 火泽睽 水山蹇 雷水解
山泽损 风雷益 泽天夬 天风姤 泽地萃 地风升 泽水困 水风井
泽火革 火风鼎 震为雷 艮为山 风山渐 雷泽归妹 雷火丰 火山旅
巽为风 兑为泽 风水涣 水泽节 风泽中孚 雷山小过 水火既济 火水未济
""".split()

# Where the popular name writes a character other than the classic's.
NAME_ALIASES = {"遯": "遁"}

IMAGE_OF = {image: trigram for trigram, (_, image) in TRIGRAMS.items()}
DIGITS = "零一二三四五六七八九"


def chinese_number(n):
    """1 -> 一, 10 -> 十, 14 -> 十四, 40 -> 四十, 64 -> 六十四."""
    tens, units = divmod(n, 10)
    text = ("" if tens <= 1 else DIGITS[tens]) + ("十" if tens else "")
    return text + (DIGITS[units] if units else "")


def split_full_name(full):
    """Upper trigram, lower trigram and name of a full hexagram name."""
    if full[1] == "为":
        trigram = IMAGE_OF[full[2]]
        return trigram, trigram, full[0]
    return IMAGE_OF[full[0]], IMAGE_OF[full[1]], full[2:]


def code_of(lower, upper):
    return TRIGRAMS[lower][0] + TRIGRAMS[upper][0]


def trigrams_of_code(code):
    by_lines = {lines: trigram for trigram, (lines, _) in TRIGRAMS.items()}
    return by_lines[code[:3]], by_lines[code[3:]]


def field(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def read_classic():
    """The 64 rows of tools/zhouyi.tsv below its comments and header."""
    with open(os.path.join(HERE, "zhouyi.tsv"), encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return [r for r in csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE)][1:]


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data", "Tgcode")
    classic = read_classic()
    assert len(classic) == 64 and len(FULL_NAMES) == 64
    rows, codes = [], set()
    for i, (number, name, lower_upper, judgment, image) in enumerate(classic):
        assert int(number) == i + 1
        full = FULL_NAMES[i]
        upper, lower, short = split_full_name(full)
        # The text's trigrams agree with the full name.
        assert lower_upper == lower + "下" + upper + "上", (number, full, lower_upper)
        assert NAME_ALIASES.get(name, name) == short, (number, name, full)
        code = code_of(lower, upper)
        # Read back from the code, the lines draw the hexagram the title names.
        assert trigrams_of_code(code) == (lower, upper), (number, code)
        codes.add(code)
        if i + 1 not in READINGS:
            continue
        paragraphs = ["卦辞：" + judgment, "象曰：" + image]
        reading = READINGS[i + 1]
        assert len(reading) == 5 and 200 <= sum(map(len, reading)) <= 500, (number, sum(map(len, reading)))
        for label, text in zip(("总断", "事业", "财运", "婚恋", "健康"), reading):
            paragraphs.append("【" + label + "】" + text)
        title = "第" + chinese_number(i + 1) + "卦 " + full
        value = "\n".join(paragraphs)
        value.encode("gbk")
        title.encode("gbk")
        rows.append(f"{i}\t{code}\t{field(title)}\t{field(value)}")
    assert len(codes) == 64
    with open(os.path.join(out_dir, "64gua.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Written by tools/gen_64gua.py; regenerate, do not edit.\n")
        f.write("ID:int\tGuaCode:text\tGuaTite:text\tGuaValue:text\n")
        for row in rows:
            f.write(row + "\n")


if __name__ == "__main__":
    main()
