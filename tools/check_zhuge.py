#!/usr/bin/env python3
"""Checks the oracle table data/VelFile/zhuge.tsv.

Each of the 384 rows is keyed "000" to "383".  The title is the slip's
number in Chinese numerals and its verdict, e.g. "第一百零五签 中吉".  The
content is one line: a verse of four lines of seven characters, then its
plain reading:

    诗曰：<7>，<7>。<7>，<7>。　解曰：<reading>

The reading runs 80 to 200 characters.  Verses and readings are all
distinct, and no verse line appears twice in the table; lines 1 and 3 of a
verse do not end on the same character, and no verse uses a modern
onomatopoeia.  The verdicts are
mixed through the table, neither uniformly good nor in blocks.

Usage: tools/check_zhuge.py [--partial] [path/to/zhuge.tsv]
  --partial  accept fewer than 384 rows (while the table is being written)
"""
import re
import sys

ROWS = 384
COLUMNS = "id:text\ttitle:text\tcontent:text:S"
# Onomatopoeia and words of today that have no place in an old verse.
MODERN_WORDS = ["噼啪", "噼里啪啦", "哗啦", "咔嚓", "乒乓"]
# verdict -> share of the table allowed (low, high)
VERDICTS = {
    "上上": (0.10, 0.20),
    "上吉": (0.20, 0.30),
    "中吉": (0.20, 0.30),
    "中平": (0.15, 0.25),
    "下下": (0.10, 0.20),
}
MAX_RUN = 2  # the same verdict at most this many times in a row
READING_MIN, READING_MAX = 80, 200

HAN = r"[\u4e00-\u9fff]"
CONTENT_RE = re.compile(
    rf"^诗曰：({HAN}{{7}})，({HAN}{{7}})。({HAN}{{7}})，({HAN}{{7}})。　解曰：(.+)$")
TITLE_RE = re.compile(r"^第(\S+)签 (\S+)$")
DIGITS = "零一二三四五六七八九"


def chinese_number(n):
    """1..999 as written on an oracle slip: 十一, 二十, 一百零五, 一百一十."""
    hundreds, tens, units = n // 100, n // 10 % 10, n % 10
    text = ""
    if hundreds:
        text += DIGITS[hundreds] + "百"
        if tens:
            text += DIGITS[tens] + "十"
        elif units:
            text += "零"
    elif tens:
        text += ("" if tens == 1 else DIGITS[tens]) + "十"
    if units:
        text += DIGITS[units]
    return text


def unescape(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field):
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\", "#": "#"}.get(field[i + 1], field[i + 1]))
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def check(path, partial):
    errors = []

    def fail(line_no, message):
        errors.append(f"{path}:{line_no}: {message}")

    header = None
    rows = []
    with open(path, encoding="utf-8") as f:
        for line_no, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if header is None:
                header = line
                if header != COLUMNS:
                    fail(line_no, f"header is {header!r}, expected {COLUMNS!r}")
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                fail(line_no, f"{len(fields)} fields, expected 3")
                continue
            rows.append((line_no, [unescape(x) for x in fields]))

    seen_verse, seen_reading, seen_line = {}, {}, {}
    verdicts = []
    for index, (line_no, (key, title, content)) in enumerate(rows):
        if key != f"{index:03d}":
            fail(line_no, f"id {key!r}, expected {index:03d}")
        for name, value in (("title", title), ("content", content)):
            try:
                value.encode("gbk")
            except UnicodeEncodeError as e:
                fail(line_no, f"{name} not representable in GBK: {value[e.start:e.end]!r}")
            if value != value.strip():
                fail(line_no, f"{name} has leading or trailing blanks")
        m = TITLE_RE.match(title)
        if not m or m.group(1) != chinese_number(index + 1):
            fail(line_no, f"title {title!r}, expected 第{chinese_number(index + 1)}签 and a verdict")
        elif m.group(2) not in VERDICTS:
            fail(line_no, f"verdict {m.group(2)!r} is not one of {' '.join(VERDICTS)}")
        else:
            verdicts.append(m.group(2))
        m = CONTENT_RE.match(content)
        if not m:
            fail(line_no, "content is not 诗曰：four lines of seven characters　解曰：reading")
            continue
        verse, reading = m.group(1, 2, 3, 4), m.group(5)
        if not READING_MIN <= len(reading) <= READING_MAX:
            fail(line_no, f"reading has {len(reading)} characters, expected {READING_MIN} to {READING_MAX}")
        if re.search(r"[\x00-\x7f]", reading):
            fail(line_no, "reading holds ASCII characters")
        # The first and third lines of a quatrain never end on one character
        # (the rhyme falls on lines 2 and 4), and a verse keeps to the
        # classical register.
        if verse[0][-1] == verse[2][-1]:
            fail(line_no, f"lines 1 and 3 both end with {verse[0][-1]}")
        for word in MODERN_WORDS:
            if any(word in verse_line for verse_line in verse):
                fail(line_no, f"modern word {word} in the verse")
        for verse_line in verse:
            if verse_line in seen_line:
                fail(line_no, f"verse line {verse_line} already on line {seen_line[verse_line]}")
            seen_line.setdefault(verse_line, line_no)
        if verse in seen_verse:
            fail(line_no, f"verse already on line {seen_verse[verse]}")
        seen_verse.setdefault(verse, line_no)
        if reading in seen_reading:
            fail(line_no, f"reading already on line {seen_reading[reading]}")
        seen_reading.setdefault(reading, line_no)

    if len(rows) > ROWS or (len(rows) < ROWS and not partial):
        errors.append(f"{path}: {len(rows)} rows, expected {ROWS}")
    run = 1
    for i in range(1, len(verdicts)):
        run = run + 1 if verdicts[i] == verdicts[i - 1] else 1
        if run > MAX_RUN:
            errors.append(f"{path}: verdict {verdicts[i]} {run} times in a row ending at row {i:03d}")
    if verdicts and not partial:
        for verdict, (low, high) in VERDICTS.items():
            share = verdicts.count(verdict) / len(verdicts)
            if not low <= share <= high:
                errors.append(f"{path}: {verdict} on {share:.0%} of the rows, expected {low:.0%} to {high:.0%}")
    return rows, verdicts, errors


def main(argv):
    partial = "--partial" in argv
    paths = [a for a in argv if a != "--partial"]
    path = paths[0] if paths else "data/VelFile/zhuge.tsv"
    rows, verdicts, errors = check(path, partial)
    for e in errors:
        print(e, file=sys.stderr)
    counts = " ".join(f"{v} {verdicts.count(v)}" for v in VERDICTS)
    print(f"{path}: {len(rows)} rows; {counts}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
