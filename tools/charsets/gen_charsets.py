#!/usr/bin/env python3
"""Writes the character tables of GBK text and of the name readings from the
Unicode Han database and OpenCC's simplified-to-traditional character table,
as far as GBK needs them (the slice kept in inputs/ beside this script):

  data/VelFile/bihua.tsv      stroke counts of every GBK ideograph, as name
                              numerology counts them
  platform/pinyin_table.h     toneless pinyin and written strokes of every
  platform/pinyin_table.cpp   GBK character with a Mandarin reading, and the
                              special GBK rows

Every output is generated: never edit one by hand, change this script (or
names_charsets.txt beside it) and run it again:

  tools/charsets/gen_charsets.py [--out REPO]

The slice in inputs/ holds the rows of those two sources that the tables
read, with the versions they came from, so the tables change only when we
change them.  To take a newer release (Debian packages unicode-data and
opencc), write the slice again from the installed files and then the tables:

  tools/charsets/gen_charsets.py --slice [--unihan DIR] [--opencc FILE]

Stroke counts follow the traditional rule of name numerology:

- a character is counted in its traditional form, the first candidate of
  OpenCC's STCharacters table, except the characters listed under [own] in
  names_charsets.txt, which names write in their own form (于 is not 於,
  余 not 餘, 沈 not 瀋, ...);
- the count is the strokes of the radical in its full Kangxi form (氵 as 水 4,
  扌 as 手 4, 忄 as 心 4, 犭 as 犬 4, 礻 as 示 5, 王 as 玉 5, 衤 as 衣 6,
  艹 as 艸 6, 月 as 肉 6 where it is 肉, 辶 as 辵 7, 阝 as 阜 8 on the left
  and 邑 7 on the right, 罒 as 网 6) plus the residual strokes.  Radical and
  residual are the Kangxi dictionary's placement of the traditional form
  (kRSKangXi), or its kRSUnicode value where Unihan records no kRSKangXi;
  the two differ for about a hundred GBK characters, and the dictionary's
  one is the count of the tradition (萬 filed under 艸 with 9 strokes makes
  15; kRSUnicode's 禸 with 8 would make 13).  The full form of radical n has
  the strokes of its place in the Kangxi order (radicals 1-6 one stroke,
  7-29 two, ...: 廴 3, 瓦 5, 鬼 10, where kTotalStrokes has the modern 2, 4,
  9).  A character that is a radical itself counts as that radical; where
  the residual is zero or less otherwise, the count is the character's own
  kTotalStrokes (王 4, not 玉 5);
- the numerals 一 to 十 count by their value (四 4, 九 9, 十 10).

Table bihua holds, for every stroke count in ascending order, first one row
with the characters good for given names, then one row with all the other
characters of that count; a count without good characters has only the
second row, and no row is ever empty.  A statement "where num = '%s'"
therefore returns the good characters first, or the others when the count
has no good ones; "where hanzi like '%c%'" finds every character in exactly
one row.  The column mingzi is 1 on a row of good characters and 0 on the
others, so that the name-change dialog proposes only stroke counts that
have characters good for names.  The characters good for names are the
GB2312 level-1 characters (the 3,755 most common ones) whose Unihan
definition carries none of the meanings listed under [avoid-meanings] (or
that are listed under [keep], where an English word misleads) and that are
not listed under [avoid], and the less common characters listed under
[names-extra]; see names_charsets.txt.

The pinyin table gives every double-byte GBK character (lead byte 0x81 to
0xFE, trail byte 0x40 to 0xFE) the index of its reading in a list of
toneless syllables (ü written v), 0 for none.  The reading is the first
kMandarin value of the character (a compatibility ideograph takes that of
its unified form).  Beside it stand the strokes of each ideograph as it is
written (the first kTotalStrokes value, the count of the form in use on the
mainland: 门 3, not 門 8), 0 for a character that is no ideograph; the sort
order of Chinese text takes them after the reading.  The rows 0xA2, 0xA3
and 0xA6 (numbers in various forms, full-width ASCII, Greek letters)
convert to letters and digits instead; their conversions are written beside
the table.
"""
import argparse
import bz2
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.path.join(HERE, "inputs")
UNIHAN_SLICE = os.path.join(INPUTS, "unihan_gbk.txt")
RADICALS_SLICE = os.path.join(INPUTS, "cjk_radicals.txt")
OPENCC_SLICE = os.path.join(INPUTS, "opencc_st_gbk.txt")
UNIHAN_STEMS = ["IRGSources", "Readings", "RadicalStrokeCounts"]
UNIHAN_FIELDS = ["kRSUnicode", "kRSKangXi", "kTotalStrokes", "kMandarin", "kDefinition"]
REPO = os.path.dirname(os.path.dirname(HERE))

NUMERALS = {"一": 1, "二": 2, "三": 3, "四": 4, "五": 5,
            "六": 6, "七": 7, "八": 8, "九": 9, "十": 10}


# ---------------------------------------------------------------- sources

def read_unihan_rows(f, out):
    """Adds the rows of an open Unihan file to out ({field: {char: value}})
    for the fields it has keys for; returns the file's Unicode version."""
    version = None
    for line in f:
        if line.startswith("# Unicode version:"):
            version = line.split(":", 1)[1].strip()
        if not line.startswith("U+"):
            continue
        cp, field, value = line.rstrip("\n").split("\t", 2)
        if field in out:
            out[field][chr(int(cp[2:], 16))] = value
    return version


def read_unihan(unihan_dir):
    """{field: {char: value}} of UNIHAN_FIELDS from an installed Unihan, and
    its Unicode version.  Unihan_RadicalStrokeCounts may be missing (newer
    releases dropped it)."""
    out = {f: {} for f in UNIHAN_FIELDS}
    version = None
    for stem in UNIHAN_STEMS:
        path = os.path.join(unihan_dir, "Unihan_%s.txt" % stem)
        opener = open
        if not os.path.exists(path):
            path += ".bz2"
            opener = bz2.open
        if stem == "RadicalStrokeCounts" and not os.path.exists(path):
            continue
        with opener(path, "rt", encoding="utf-8") as f:
            version = read_unihan_rows(f, out) or version
    return out, version


def read_radicals(path):
    """{Kangxi radical number: its unified ideograph}, plain numbers only."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            num, _radical, ideograph = [p.strip() for p in line.split(";")]
            if num.isdigit():
                out[int(num)] = chr(int(ideograph, 16))
    return out


def read_opencc(path):
    """{simplified: its traditional candidates, blank-separated}."""
    if path.endswith(".ocd2"):
        with tempfile.TemporaryDirectory() as tmp:
            text = os.path.join(tmp, "st.txt")
            subprocess.run(["opencc_dict", "-i", path, "-o", text,
                            "-f", "ocd2", "-t", "text"], check=True)
            return read_opencc(text)
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 2 and len(parts[0]) == 1 and parts[1]:
                out[parts[0]] = parts[1]
    return out


def package_version(package):
    """The installed Debian package's version, or "unknown"."""
    try:
        run = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
        return run.stdout.decode() or "unknown"
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def write_slice(unihan_dir, opencc_path):
    """Writes inputs/: the Unihan rows, Kangxi radicals and OpenCC entries of
    every character the tables can look up (each GBK character, its NFC
    form, its first traditional candidate and that one's NFC form); the
    definitions only of the GB2312 level-1 characters, the only ones whose
    meaning is weighed."""
    unihan, version = read_unihan(unihan_dir)
    opencc = read_opencc(opencc_path)
    decoder = GbkDecoder()
    gbk = set()
    level1 = set()
    for lead, trail in gbk_codes():
        c = decoder.decode(bytes([lead, trail]))
        if c is not None:
            gbk.update((c, unicodedata.normalize("NFC", c)))
            if 0xB0 <= lead <= 0xD7 and 0xA1 <= trail <= 0xFE:
                level1.add(c)
    wanted = set(gbk)
    for c in gbk:
        if c in opencc:
            t = opencc[c].split(" ")[0]
            wanted.update((t, unicodedata.normalize("NFC", t)))
    os.makedirs(INPUTS, exist_ok=True)
    with open(UNIHAN_SLICE, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The rows of the Unicode Han database read by gen_charsets.py, the\n"
                "# fields %s\n# of the characters GBK text can look up.\n"
                "# Written by gen_charsets.py --slice; do not edit.\n"
                "# Unicode version: %s (Debian unicode-data %s)\n"
                "# (c) Unicode, Inc.; terms of use: https://www.unicode.org/terms_of_use.html\n"
                % (" ".join(UNIHAN_FIELDS), version, package_version("unicode-data")))
        rows = [(ord(c), field, value) for field in UNIHAN_FIELDS
                for c, value in unihan[field].items()
                if c in (level1 if field == "kDefinition" else wanted)]
        for cp, field, value in sorted(rows):
            f.write("U+%04X\t%s\t%s\n" % (cp, field, value))
    with open(os.path.join(unihan_dir, "CJKRadicals.txt"), encoding="utf-8") as src, \
            open(RADICALS_SLICE, "w", encoding="utf-8", newline="\n") as f:
        lines = src.read().splitlines()
        f.write("# CJKRadicals.txt of the Unicode Character Database, the numbered Kangxi\n"
                "# radicals.  Written by gen_charsets.py --slice; do not edit.\n")
        f.write("".join("# %s\n" % l.lstrip("# ") for l in lines[:2]))
        for line in lines:
            body = line.split("#", 1)[0].strip()
            if body and body.split(";")[0].strip().isdigit():
                f.write(body + "\n")
    with open(OPENCC_SLICE, "w", encoding="utf-8", newline="\n") as f:
        f.write("# OpenCC's STCharacters table (simplified, then its traditional\n"
                "# candidates) for the GBK characters.  Written by gen_charsets.py\n"
                "# --slice; do not edit.  From %s, Debian libopencc-data %s;\n"
                "# Apache License 2.0.\n" % (os.path.basename(opencc_path), package_version("libopencc-data")))
        for c in sorted(gbk):
            if c in opencc:
                f.write("%s\t%s\n" % (c, opencc[c]))


def read_lists(path):
    """The sections of names_charsets.txt: {name: [entries]}."""
    out = {}
    section = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            m = re.fullmatch(r"\[([a-z-]+)\]", line)
            if m:
                section = m.group(1)
                out.setdefault(section, [])
                continue
            if section is None:
                raise SystemExit("%s: entry outside a section: %s" % (path, line))
            for word in line.split():
                # A run of ideographs lists one character each.
                if all(ord(ch) > 0x2E7F for ch in word):
                    out[section].extend(word)
                else:
                    out[section].append(word)
    return out


class GbkDecoder:
    """GBK -> text through the C library's iconv: the converter the program
    itself uses, so every character written here converts back to the very
    same two bytes."""

    def __init__(self):
        libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self._iconv_open = libc.iconv_open
        self._iconv_open.restype = ctypes.c_void_p
        self._iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self._iconv = libc.iconv
        self._iconv.restype = ctypes.c_size_t
        self._iconv.argtypes = [ctypes.c_void_p,
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
        self._cd = self._iconv_open(b"UTF-8", b"GBK")
        if self._cd in (None, ctypes.c_void_p(-1).value):
            raise SystemExit("iconv cannot convert GBK")

    def decode(self, two_bytes):
        """The character of two GBK bytes, or None when they form none."""
        self._iconv(self._cd, None, None, None, None)
        src = ctypes.create_string_buffer(two_bytes, len(two_bytes))
        dst = ctypes.create_string_buffer(16)
        src_p = ctypes.c_char_p(ctypes.addressof(src))
        dst_p = ctypes.c_char_p(ctypes.addressof(dst))
        src_left = ctypes.c_size_t(len(two_bytes))
        dst_left = ctypes.c_size_t(16)
        r = self._iconv(self._cd, ctypes.byref(src_p), ctypes.byref(src_left),
                        ctypes.byref(dst_p), ctypes.byref(dst_left))
        if r == ctypes.c_size_t(-1).value or src_left.value:
            return None
        text = dst.raw[:16 - dst_left.value].decode("utf-8")
        return text if len(text) == 1 else None


def gbk_codes():
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail != 0x7F:
                yield lead, trail


# ---------------------------------------------------------------- strokes

RS_RE = re.compile(r"(\d+)('*)\.(-?\d+)")

# The 214 Kangxi radicals are numbered in order of their strokes: radical 1
# to 6 have one stroke, 7 to 29 two, and so on.  (first radical, strokes)
KANGXI_GROUPS = [(1, 1), (7, 2), (30, 3), (61, 4), (95, 5), (118, 6),
                 (147, 7), (167, 8), (176, 9), (187, 10), (195, 11),
                 (201, 12), (205, 13), (209, 14), (211, 15), (212, 16),
                 (214, 17)]


def kangxi_radical_strokes(number):
    return max(strokes for first, strokes in KANGXI_GROUPS if number >= first)


class StrokeCounter:
    def __init__(self, unihan, radicals, traditional, own):
        self.rs_kangxi = unihan.get("kRSKangXi", {})
        self.rs = unihan["kRSUnicode"]
        self.total = unihan["kTotalStrokes"]
        self.traditional = traditional
        self.own = set(own)
        # The radical's own ideograph counts as the radical in full.
        self.radical_of = {ideograph: num for num, ideograph in radicals.items()}

    def _total(self, c):
        # The last value is the one of the traditional form where they differ.
        return int(self.total[c].split()[-1])

    def written_strokes(self, c):
        """The strokes of c as written, the first kTotalStrokes value (the
        mainland form where the forms differ); 0 for no ideograph."""
        k = self._key(c)
        if k is None:
            k = next((x for x in (c, unicodedata.normalize("NFC", c)) if x in self.total), None)
        return int(self.total[k].split()[0]) if k is not None else 0

    def has_data(self, c):
        return self._key(c) is not None

    def _key(self, c):
        """The character whose Unihan values stand for c."""
        for k in (c, unicodedata.normalize("NFC", c)):
            if k in self.rs and k in self.total:
                return k
        return None

    def traditional_form(self, c):
        if c in self.own:
            return c
        t = self.traditional.get(c, c)
        return t if self._key(t) is not None else c

    def radical_and_residual(self, t):
        # The Kangxi dictionary's own placement where Unihan records it (it
        # files 萬 under 艸 with 9 strokes, where kRSUnicode has 禸 and 8),
        # else the Unicode one.
        value = self.rs_kangxi.get(t) or self.rs[t]
        m = RS_RE.fullmatch(value.split()[0])
        return int(m.group(1)), int(m.group(3))

    def count(self, c):
        if c in NUMERALS:
            return NUMERALS[c]
        t = self._key(self.traditional_form(c))
        if t in self.radical_of:
            return kangxi_radical_strokes(self.radical_of[t])
        radical, residual = self.radical_and_residual(t)
        if residual <= 0:
            return self._total(t)
        return kangxi_radical_strokes(radical) + residual


# ---------------------------------------------------------------- pinyin

def toneless(reading):
    """A kMandarin value without its tone, ü written v."""
    s = unicodedata.normalize("NFD", reading.lower())
    s = s.replace("u\u0308", "v")
    s = "".join(ch for ch in s if not unicodedata.combining(ch))
    if not re.fullmatch(r"[a-z]+", s):
        raise SystemExit("unexpected reading %r" % reading)
    return s


# Conversions of the special rows: (lead, first trail, texts in trail order).
def special_rows():
    rows = {}
    # 0xA2: small roman numerals, numbers with a full stop and in parentheses,
    # circled numbers, Chinese numerals in parentheses, capital roman numerals.
    a2 = {}
    for i in range(10):
        a2[0xA1 + i] = str(i + 1)
    for i in range(20):
        a2[0xB1 + i] = str(i + 1)
        a2[0xC5 + i] = str(i + 1)
    for i in range(10):
        a2[0xD9 + i] = str(i + 1)
        a2[0xE5 + i] = str(i + 1)
    for i in range(12):
        a2[0xF1 + i] = str(i + 1)
    rows[0xA2] = a2
    # 0xA6: Greek capitals and small letters, transliterated.
    greek = ["A", "B", "G", "D", "E", "Z", "E", "TH", "I", "K", "L", "M",
             "N", "X", "O", "P", "R", "S", "T", "U", "PH", "KH", "PS", "O"]
    a6 = {}
    for i, t in enumerate(greek):
        a6[0xA1 + i] = t
        a6[0xC1 + i] = t
    rows[0xA6] = a6
    return rows


# ---------------------------------------------------------------- writers

HEADER_NOTE = "generated by tools/charsets/gen_charsets.py, do not edit"


def write_bihua(path, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Stroke counts of every GBK ideograph, %s.\n" % HEADER_NOTE)
        f.write("# For each count: first the characters good for given names (when it has any), then the rest;\n")
        f.write("# mingzi is 1 on a row of characters good for given names, 0 on the rest.\n")
        f.write("num:text\thanzi:text\tmingzi:int\n")
        for num, hanzi, good in rows:
            f.write("%d\t%s\t%d\n" % (num, hanzi, 1 if good else 0))


def c_string(b):
    return '"' + "".join(chr(x) if 0x20 <= x < 0x7F and chr(x) not in '"\\?' else "\\x%02X" % x
                         for x in b) + '"'


def write_code_array(f, c_type, name, values):
    """A C array of one value per double-byte code, 0 where `values` has
    none, a comment line opening each lead byte."""
    f.write("const %s %s[(0xFF - 0x81) * kTrails] = {\n" % (c_type, name))
    for lead in range(0x81, 0xFF):
        vals = [values.get((lead, t), 0) for t in range(0x40, 0xFF)]
        f.write("    // %02X\n" % lead)
        for i in range(0, len(vals), 16):
            f.write("    " + ",".join(str(v) for v in vals[i:i + 16]) + ",\n")
    f.write("};\n\n")


def write_pinyin(h_path, cpp_path, syllables, index, strokes, special):
    with open(h_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("""// Pinyin and written strokes of GBK characters, and the letters of the
// special GBK rows.
// Generated by tools/charsets/gen_charsets.py, do not edit.
#pragma once

#include <cstdint>

namespace gbk {

// Toneless syllables, u with umlaut written "v" ("lv", "nv"), in alphabetical
// order.  PinyinSyllables[0] is the empty text and stands for "no reading".
inline constexpr int kPinyinSyllableCount = %d;
extern const char* const PinyinSyllables[kPinyinSyllableCount + 1];

// Index into PinyinSyllables of the reading of the double-byte character
// lead, trail (lead 0x81..0xFE, trail 0x40..0xFE); 0 when it has none or the
// bytes form no character.
std::uint16_t PinyinIndex(unsigned char lead, unsigned char trail);

// The toneless syllable of the character, or nullptr when it has none.
const char* PinyinOf(unsigned char lead, unsigned char trail);

// Number of double-byte characters that have a reading.
inline constexpr int kCharactersWithReading = %d;

// Strokes of the double-byte character as it is written (the simplified
// form where there is one: 门 3), 0 when it is no ideograph or the bytes form
// no character.  Not the count of name numerology, which counts the
// traditional form (table bihua).
std::uint8_t WrittenStrokes(unsigned char lead, unsigned char trail);

// Letters and digits of the characters of rows 0xA2 (numbers: roman
// numerals, numbers with a full stop, in parentheses, circled, Chinese
// numerals in parentheses) and 0xA6 (Greek letters, transliterated in upper
// case): the text of the character, or nullptr for a character of the row
// that converts to nothing of its own.  Other rows also give nullptr.
const char* SpecialRowText(unsigned char lead, unsigned char trail);

}  // namespace gbk
""" % (len(syllables), sum(1 for v in index.values() if v)))

    with open(cpp_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Pinyin and written strokes of GBK characters, and the letters of the\n")
        f.write("// special GBK rows.\n")
        f.write("// Generated by tools/charsets/gen_charsets.py, do not edit.\n")
        f.write('#include "platform/pinyin_table.h"\n\n')
        f.write("namespace gbk {\n\n")
        f.write("const char* const PinyinSyllables[kPinyinSyllableCount + 1] = {\n    \"\",")
        col = 5
        for s in syllables:
            item = ' "%s",' % s
            if col + len(item) > 78:
                f.write("\n   ")
                col = 3
            f.write(item)
            col += len(item)
        f.write("\n};\n\n")
        f.write("namespace {\n\n")
        f.write("// One entry per code: (lead - 0x81) * 191 + (trail - 0x40).\n")
        f.write("constexpr int kTrails = 0xFF - 0x40;\n")
        write_code_array(f, "std::uint16_t", "kIndex", index)
        f.write("// Written strokes, in the same order.\n")
        write_code_array(f, "std::uint8_t", "kStrokes", strokes)
        for lead, texts in sorted(special.items()):
            f.write("// Row %02X, trail bytes 0xA1..0xFE.\n" % lead)
            f.write("const char* const kRow%02X[0xFF - 0xA1] = {\n" % lead)
            vals = [('"%s"' % texts[t]) if t in texts else "nullptr" for t in range(0xA1, 0xFF)]
            for i in range(0, len(vals), 8):
                f.write("    " + ", ".join(vals[i:i + 8]) + ",\n")
            f.write("};\n\n")
        f.write("}  // namespace\n\n")
        f.write("""std::uint16_t PinyinIndex(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead == 0xFF || trail < 0x40 || trail == 0xFF) return 0;
  return kIndex[(lead - 0x81) * kTrails + (trail - 0x40)];
}

const char* PinyinOf(unsigned char lead, unsigned char trail) {
  std::uint16_t i = PinyinIndex(lead, trail);
  return i == 0 ? nullptr : PinyinSyllables[i];
}

std::uint8_t WrittenStrokes(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead == 0xFF || trail < 0x40 || trail == 0xFF) return 0;
  return kStrokes[(lead - 0x81) * kTrails + (trail - 0x40)];
}

const char* SpecialRowText(unsigned char lead, unsigned char trail) {
  if (trail < 0xA1 || trail == 0xFF) return nullptr;
""")
        for lead in sorted(special):
            f.write("  if (lead == 0x%02X) return kRow%02X[trail - 0xA1];\n" % (lead, lead))
        f.write("  return nullptr;\n}\n\n}  // namespace gbk\n")


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--slice", action="store_true",
                    help="write inputs/ from the installed Unihan and OpenCC instead")
    ap.add_argument("--unihan", default="/usr/share/unicode",
                    help="with --slice: folder of Unihan_*.txt(.bz2) and CJKRadicals.txt")
    ap.add_argument("--opencc", default="/usr/share/opencc/STCharacters.ocd2",
                    help="with --slice: OpenCC STCharacters table (.ocd2, or its text dump)")
    ap.add_argument("--out", default=REPO, help="root of the source tree")
    args = ap.parse_args()
    if args.slice:
        write_slice(args.unihan, args.opencc)
        return 0

    unihan = {f: {} for f in UNIHAN_FIELDS}
    with open(UNIHAN_SLICE, encoding="utf-8") as f:
        read_unihan_rows(f, unihan)
    radicals = read_radicals(RADICALS_SLICE)
    traditional = {c: v.split(" ")[0] for c, v in read_opencc(OPENCC_SLICE).items()}
    lists = read_lists(os.path.join(HERE, "names_charsets.txt"))
    counter = StrokeCounter(unihan, radicals, traditional, lists.get("own", []))
    decoder = GbkDecoder()

    avoid = set(lists.get("avoid", []))
    extra = set(lists.get("names-extra", []))
    keep = set(lists.get("keep", []))
    meanings = [m.replace("_", " ") for m in lists.get("avoid-meanings", [])]
    avoid_re = re.compile(r"\b(%s)\b" % "|".join(re.escape(m) for m in meanings), re.I)
    definitions = unihan["kDefinition"]

    strokes = {}      # count -> (good chars, other chars), in GBK order
    syllables = set()
    readings = {}
    written = {}      # (lead, trail) -> strokes as written
    for lead, trail in gbk_codes():
        c = decoder.decode(bytes([lead, trail]))
        if c is None or lead in (0xA2, 0xA3, 0xA6):
            continue
        if counter.has_data(c):
            n = counter.count(c)
            level1 = 0xB0 <= lead <= 0xD7 and 0xA1 <= trail <= 0xFE
            good = c in extra or (level1 and c not in avoid
                                  and (c in keep or not avoid_re.search(definitions.get(c, ""))))
            strokes.setdefault(n, ([], []))[0 if good else 1].append(c)
        total = counter.written_strokes(c)
        if total:
            written[(lead, trail)] = total
        mandarin = unihan["kMandarin"]
        reading = mandarin.get(c) or mandarin.get(unicodedata.normalize("NFC", c))
        if reading:
            s = toneless(reading.split()[0])
            readings[(lead, trail)] = s
            syllables.add(s)

    rows = []
    for n in sorted(strokes):
        good, other = strokes[n]
        if good:
            rows.append((n, "".join(good), True))
        if other:
            rows.append((n, "".join(other), False))
    write_bihua(os.path.join(args.out, "data", "VelFile", "bihua.tsv"), rows)

    ordered = sorted(syllables)
    number = {s: i + 1 for i, s in enumerate(ordered)}
    index = {code: number[s] for code, s in readings.items()}
    write_pinyin(os.path.join(args.out, "platform", "pinyin_table.h"),
                 os.path.join(args.out, "platform", "pinyin_table.cpp"),
                 ordered, index, written, special_rows())

    total = sum(len(g) + len(o) for g, o in strokes.values())
    good_total = sum(len(g) for g, _ in strokes.values())
    print("bihua: %d characters (%d good for names), counts %d..%d; "
          "pinyin: %d characters, %d syllables"
          % (total, good_total, min(strokes), max(strokes), len(index), len(ordered)))


if __name__ == "__main__":
    sys.exit(main())
