#!/usr/bin/env python3
"""Writes the three-talent tables of VelFile and the grid readings of the
name-change dialog:

- sancai: every key of three element names (heaven, person, earth grid, e.g.
  木火土), its grade djc (1 best to 7) and its reading;
- sancai2009: the same keys with the longer paragraph of the name report,
  written for each key in tools/sancai_paragraphs.tsv;
- namefx: a reading of every grid number from 1 to MAX_GRID, taken from the
  texts of the eighty-one numbers in 81.tsv.

The grades are not computed: tools/sancai_table.tsv holds the three-talent
configuration table of the five-grid method, each key with its grade as the
naming books' published table prints it, a short remark in the books'
wording, and beside them our own explanation, written to agree with the
grade.  The published table leaves out 金金火; the source grades it like
its nearest neighbours 土金火 and 水金火 (凶多吉少), where a heaven grid in
harmony with the metal person grid stands over the same fire earth grid,
and its reading says so.

The grade is stored as djc:

    大吉 -> 1    吉 -> 2    吉多凶少 -> 3    吉凶参半 -> 4
    凶多吉少 -> 5    凶 -> 6    大凶 -> 7

Grades 1 to 7 give the three-talent scores 20, 18, 16, 15, 14, 13 and 12 of
the name report, and the name-change dialog proposes stroke patterns from
the keys of grade 1 that start with the element of the heaven grid, so
every element must start some 大吉 key: the generator stops if one does not.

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

GRADE = {"大吉": 1, "吉": 2, "吉多凶少": 3, "吉凶参半": 4, "凶多吉少": 5, "凶": 6, "大凶": 7}
# Words of a fortunate configuration, which a text of a bad grade (凶多吉少,
# 凶, 大凶) must not use, so that a grade changed in the table cannot leave
# its old praise behind.
FORTUNATE = ("大吉", "上佳", "名利双收", "名利可期", "福禄双全", "福寿俱全", "多顺少逆", "可获大成",
             "大有发展", "家道兴旺", "晚景丰足", "晚景安乐")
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


def check_agrees(where, key, verdict, text):
    """A text names no grade but its own, and a bad grade no good fortune."""
    for word in GRADE:
        if len(word) == 4 and word in text and word != verdict:
            sys.exit(f"{where}: the text of {key} ({verdict}) speaks of {word}")
    if GRADE[verdict] >= GRADE["凶多吉少"]:
        for word in FORTUNATE:
            if word in text:
                sys.exit(f"{where}: the text of {key} ({verdict}) promises {word}")


def sancai_reading(key, row):
    h, p, e = key
    text = f"【{row['verdict']}】天格属{h}，人格属{p}，地格属{e}：{row['remark']}。{row['explanation']}"
    if not READING_LENGTH[0] <= len(text) <= READING_LENGTH[1]:
        sys.exit(f"{TABLE}: the reading of {key} has {len(text)} characters, "
                 f"not {READING_LENGTH[0]} to {READING_LENGTH[1]}")
    check_agrees(TABLE, key, row["verdict"], text[text.index("：") + 1:])
    return text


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
    paragraphs = {}
    for number, row in read_rows(PARAGRAPHS, ["key", "paragraph"]):
        if row["key"] not in keys() or row["key"] in paragraphs:
            sys.exit(f"{PARAGRAPHS}:{number}: {row['key']!r} is no key or comes twice")
        if not PARAGRAPH_LENGTH[0] <= len(row["paragraph"]) <= PARAGRAPH_LENGTH[1]:
            sys.exit(f"{PARAGRAPHS}:{number}: {len(row['paragraph'])} characters, "
                     f"not {PARAGRAPH_LENGTH[0]} to {PARAGRAPH_LENGTH[1]}")
        paragraphs[row["key"]] = row["paragraph"]
    missing = [k for k in keys() if k not in paragraphs]
    if missing:
        sys.exit(f"{PARAGRAPHS}: no paragraph for {' '.join(missing)}")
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
    for k in keys():
        check_agrees(PARAGRAPHS, k, table[k]["verdict"], paragraphs[k])
    write(os.path.join(out, "sancai.tsv"), ["title:text", "djc:int", "content:text:S"],
          "Grade (1 best to 7) and reading of each three-talent key",
          [[k, str(GRADE[table[k]["verdict"]]), sancai_reading(k, table[k])] for k in keys()])
    write(os.path.join(out, "sancai2009.tsv"), ["title:text", "yy:text"],
          "Three-talent paragraph of the name report",
          [[k, paragraphs[k]] for k in keys()])
    texts = read_81(os.path.join(out, "81.tsv"))
    write(os.path.join(out, "namefx.tsv"), ["num:text", "content:text:S"],
          f"Reading of each grid number 1 to {MAX_GRID} (above 81: less 80 until at most 81)",
          [[str(n), namefx_reading(n, texts)] for n in range(1, MAX_GRID + 1)])


if __name__ == "__main__":
    main()
