#!/usr/bin/env python3
"""Writes the gazetteer of birth places, birth/place_table.cpp, from Debian's
GeoNames packages and the ISO code lists:

  libgeonames0        the GeoNames city list (every town of 15,000 people or
                      more: name, first-level division, country, latitude,
                      longitude, population), compiled into the library as
                      the resource /com/lomiri/geonames/cities.compiled
  libgeonames-common  the Chinese names of those towns (geonames.mo of the
                      locales zh_CN, zh, zh_SG, zh_TW), keyed by GeoNames id
  iso-codes           the Chinese names of China's provinces (ISO 3166-2)
                      and of the countries (ISO 3166-1)
  opencc              traditional characters to simplified ones
  libglib2.0-bin      gresource, which reads the resource out of the library

The GeoNames data are CC BY 4.0 (GeoNames, geonames.org); the ISO code
lists' translations LGPL-2.1+.  data/README.md says how the table is made.

The table holds:
- every town of China, Hong Kong, Macau and Taiwan that has a Chinese name,
  under its province (Hong Kong, Macau and Taiwan each under its own name);
  a name twice in one province keeps its larger town;
- every town of a million people or more elsewhere that has a Chinese name,
  under its country.
Names that are no Chinese text, or that GBK cannot write, are left out.

Every output is generated: never edit it, change this script and run it:

  tools/gazetteer/gen_places.py [--out REPO] [--geonames LIB]
"""
import argparse
import glob
import gettext
import json
import os
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

RESOURCE = "/com/lomiri/geonames/cities.compiled"
GREATER_CHINA = ("CN", "HK", "MO", "TW")
WORLD_POPULATION = 1000000
ISO_JSON = "/usr/share/iso-codes/json"
LOCALE = "/usr/share/locale"
# GeoNames writes a few provinces by other names than ISO 3166-2.
PROVINCE_ALIASES = {"Inner Mongolia": "Nei Mongol", "Tibet": "Xizang"}
# The provinces in the order of the national division codes (GB/T 2260),
# by their ISO 3166-2 codes; Taiwan, Hong Kong and Macau last.
PROVINCE_ORDER = ("BJ TJ HE SX NM LN JL HL SH JS ZJ AH FJ JX SD HA HB HN GD GX HI CQ SC GZ YN"
                  " XZ SN GS QH NX XJ TW HK MO").split()
# Towns the GeoNames list lacks, that a birth place chooser of China cannot
# do without: (region code, name, longitude).  The list of the package has
# no town of Macau at all; 113.54 is the longitude of the Macau peninsula.
SUPPLEMENT = [("MO", "澳门", 113.54)]
# Chinese names of the catalogs that are plainly mistyped, by GeoNames id.
CORRECTIONS = {"2034937": "沈阳市"}  # zh_CN has 沉阳市; zh has 沈阳
CHINESE = re.compile(r"^[\u4e00-\u9fff]+$")


# ---------------------------------------------------------------- sources

def find_library():
    found = sorted(glob.glob("/usr/lib/*/libgeonames.so.0*"))
    found = [f for f in found if not os.path.islink(f)] or found
    if not found:
        sys.exit("libgeonames.so.0 not found: install the package libgeonames0")
    return found[-1]


def read_cities(library):
    """[(id, name, admin1, country code, population, latitude, longitude)]
    from the library's resource, a GVariant array of (sssssssudd):
    id, name, admin1 code, admin1 name, country code, country name, time
    zone, population, latitude, longitude."""
    data = subprocess.run(["gresource", "extract", library, RESOURCE],
                          stdout=subprocess.PIPE, check=True).stdout

    def offset_size(n):
        return 1 if n <= 0xFF else 2 if n <= 0xFFFF else 4 if n <= 0xFFFFFFFF else 8

    def read(buf, pos, size):
        return int.from_bytes(buf[pos:pos + size], "little")

    size = offset_size(len(data))
    table = read(data, len(data) - size, size)
    count = (len(data) - table) // size
    cities = []
    start = 0
    for i in range(count):
        end = read(data, table + i * size, size)
        item = data[start:end]
        isize = offset_size(len(item))
        pos = 0
        text = []
        for k in range(7):
            stop = read(item, len(item) - isize * (k + 1), isize)
            text.append(item[pos:stop - 1].decode("utf-8"))
            pos = stop
        pos = (pos + 3) & ~3
        population = read(item, pos, 4)
        pos = (pos + 4 + 7) & ~7
        latitude, longitude = struct.unpack_from("<dd", item, pos)
        cities.append((text[0], text[1], text[3], text[4], population, latitude, longitude))
        start = (end + 7) & ~7
    # The layout is the library's own: check that it still reads sensibly.
    if count < 10000 or not all(c[0].isdigit() and len(c[3]) == 2 and -90 <= c[5] <= 90
                                and -180 <= c[6] <= 180 for c in cities):
        sys.exit("%s: the city list no longer reads as (sssssssudd)" % library)
    return cities


def catalog(domain, locale):
    path = os.path.join(LOCALE, locale, "LC_MESSAGES", domain + ".mo")
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        return gettext.GNUTranslations(f)._catalog


def simplified(texts):
    """The texts in simplified characters (OpenCC t2s), in order."""
    out = subprocess.run(["opencc", "-c", "t2s.json"], input="\n".join(texts) + "\n",
                         stdout=subprocess.PIPE, check=True, encoding="utf-8").stdout
    lines = out.split("\n")[:len(texts)]
    if len(lines) != len(texts):
        sys.exit("opencc gave %d lines for %d" % (len(lines), len(texts)))
    return lines


def gbk(text):
    try:
        text.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def chinese_names(ids):
    """{GeoNames id: simplified Chinese name} for the ids that have one."""
    catalogs = [catalog("geonames", loc) for loc in ("zh_CN", "zh", "zh_SG", "zh_TW")]
    raw = {}
    for i in ids:
        if i in CORRECTIONS:
            raw[i] = CORRECTIONS[i]
            continue
        for c in catalogs:
            name = c.get(i, "").strip()
            if CHINESE.match(name):
                raw[i] = name
                break
    keys = sorted(raw)
    return {k: v for k, v in zip(keys, simplified([raw[k] for k in keys]))
            if CHINESE.match(v) and gbk(v)}


def province_names():
    """{first word(s) of an ISO 3166-2 name of China: its Chinese name}."""
    with open(os.path.join(ISO_JSON, "iso_3166-2.json"), encoding="utf-8") as f:
        entries = json.load(f)["3166-2"]
    zh = catalog("iso_3166-2", "zh_CN")
    out = {}
    for e in entries:
        if e["code"].startswith("CN-") and e["name"] in zh:
            out[e["code"][3:]] = (e["name"], zh[e["name"]])
    return out


def country_names():
    with open(os.path.join(ISO_JSON, "iso_3166-1.json"), encoding="utf-8") as f:
        entries = json.load(f)["3166-1"]
    zh = catalog("iso_3166-1", "zh_CN")
    out = {}
    for e in entries:
        for key in ("common_name", "name"):
            if e.get(key) in zh:
                out[e["alpha_2"]] = zh[e[key]]
                break
    return out


# ---------------------------------------------------------------- regions

def province_of(admin1, provinces):
    """The ISO code of China's province that GeoNames calls admin1."""
    words = admin1.replace(" Province", "").replace(" Municipality", "")
    words = re.sub(r" (Uyghur |Zhuang |Hui )?Autonomous Region$", "", words)
    words = PROVINCE_ALIASES.get(words, words)
    for code, (iso, _) in provinces.items():
        if iso.split(" Sheng")[0].split(" Shi")[0].split(" Zizhiqu")[0] == words or \
                iso.startswith(words + " "):
            return code
    sys.exit("no province for the GeoNames division %r" % admin1)


def town_key(name):
    """The name without a last 市, 县, 区 or 镇 where two characters stay: the
    program finds 广州 and 广州市 alike, so one region has only one of them."""
    for suffix in "市县区镇":
        if name.endswith(suffix) and len(name) >= 3:
            return name[:-1]
    return name


def regions_and_places(cities):
    provinces = province_names()
    countries = country_names()
    names = chinese_names([c[0] for c in cities if c[3] in GREATER_CHINA or c[4] >= WORLD_POPULATION])
    # Hong Kong, Macau and Taiwan are regions of their own beside the provinces.
    special = {"HK": "HK", "MO": "MO", "TW": "TW"}
    places = {}  # (region key, town key) -> (population, longitude, name)
    for gid, _, admin1, country, population, _lat, longitude in cities:
        name = names.get(gid)
        if not name:
            continue
        if country in GREATER_CHINA:
            key = ("cn", special[country] if country in special else province_of(admin1, provinces))
        elif population >= WORLD_POPULATION and country in countries and gbk(countries[country]):
            key = ("world", country)
        else:
            continue
        old = places.get((key, town_key(name)))
        if old is None or population > old[0]:
            places[(key, town_key(name))] = (population, longitude, name)
    for code, name, longitude in SUPPLEMENT:
        places.setdefault((("cn", code), town_key(name)), (0, longitude, name))
    label = {("cn", code): zh for code, (_, zh) in provinces.items()}
    label.update({("world", code): zh for code, zh in countries.items()})
    # The provinces in their order, then the countries by name (GBK's order of
    # the common characters is that of their pinyin).
    keys = sorted({k for k, _ in places},
                  key=lambda k: (0, PROVINCE_ORDER.index(k[1]), b"") if k[0] == "cn"
                  else (1, 0, label[k].encode("gbk")))
    regions = [(k, label[k]) for k in keys]
    return regions, places


# ---------------------------------------------------------------- output

def cpp(regions, places):
    out = ["// The gazetteer of birth places: China's provinces, Hong Kong, Macau and",
           "// Taiwan with their towns, then the world's large cities by country.",
           "// From GeoNames (CC BY 4.0) and the ISO 3166 code lists of iso-codes.",
           "// Generated by tools/gazetteer/gen_places.py, do not edit.",
           '#include "birth/place_table.h"',
           "",
           "namespace birth {",
           "",
           "const PlaceRegionRow kPlaceRegions[] = {"]
    for (kind, _), label in regions:
        out.append('    {"%s", %s},' % (label, "true" if kind == "cn" else "false"))
    out += ["};", "const int kPlaceRegionCount = sizeof kPlaceRegions / sizeof kPlaceRegions[0];", "",
            "const PlaceRow kPlaceRows[] = {"]
    for r, (key, _) in enumerate(regions):
        rows = sorted((v for (k, _), v in places.items() if k == key), key=lambda v: (-v[0], v[2]))
        for _, longitude, name in rows:
            out.append('    {%d, "%s", %.2f},' % (r, name, longitude))
    out += ["};", "const int kPlaceRowCount = sizeof kPlaceRows / sizeof kPlaceRows[0];", "",
            "}  // namespace birth", ""]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=REPO, help="root of the tree to write into")
    ap.add_argument("--geonames", help="the library libgeonames.so.0 (found by itself)")
    args = ap.parse_args()
    regions, places = regions_and_places(read_cities(args.geonames or find_library()))
    path = os.path.join(args.out, "birth", "place_table.cpp")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(cpp(regions, places))
    return 0


if __name__ == "__main__":
    sys.exit(main())
