#!/usr/bin/env python3
"""Every command of zorvath-cli writes one JSON document with --json, with
the keys that the manual documents for it.

  tests/scripts/check_cli_json.py ZORVATH_CLI SOURCE_DIR

The manual's page doc/manual/cli.html holds, for each command, a heading
<h3 id="json-COMMAND">, the keys as <code class="key">KEY</code> (for a
document that is a list: the keys of its objects) and an example in
<pre class="json">.  Each command is run on the arguments below; its output
must parse, have exactly the documented keys in the documented order, and
so must the example; the objects nested in the output (a pillar, a day of
a list) have the keys, in order, of the same objects in the example.  A command without a run here or without a section in
the manual is a fault as well.

Exits 1 and names each fault.
"""
import html
import json
import os
import re
import subprocess
import sys

BIRTH = ["--surname", "张", "--given", "三", "--sex", "男", "--blood", "A型", "--year", "1990",
         "--month", "1", "--day", "1", "--hour", "子 0", "--today", "2024-01-01"]
CHART_BIRTH = BIRTH[:-2]

# The arguments each command runs on (after the command's name); a
# command whose document has two shapes has a second section.
SECTION_COMMAND = {"almanac-find": "almanac", "almanac-hours": "almanac", "almanac-why": "almanac", "chart-compare": "chart"}
RUNS = {
    "almanac": [["2024-2-10"], ["2024-2-10", "--tradition", "xieji"]],
    "almanac-why": [["2024-2-10", "--why"], ["2024-2-10", "--why", "--tradition", "xieji"]],
    "almanac-hours": [["2024-2-10", "--hours"]],
    "almanac-find": [["--find", "嫁娶", "2024-3-1", "2024-3-10"],
                     ["--find", "嫁娶", "2024-3-1", "2024-3-10", "--tradition", "xieji"]],
    "bazi": [BIRTH],
    "boygirl": [[]],
    "calday": [["2024-2-9", "2024-2-10"]],
    "calendar": [["2024-2-10"]],
    "chart": [CHART_BIRTH],
    "chart-compare": [CHART_BIRTH + ["--compare"]],
    "check": [[]],
    "fingerprint": [["ooxxo"]],
    "hexagram": [["--code", "000000"]],
    "lunar": [["2024-2-9", "2024-2-10"]],
    "mobile": [["13812345678"]],
    "name": [BIRTH],
    "namechange": [["张"]],
    "netname": [["abc"]],
    "number": [["8"]],
    "omen": [["0"]],
    "pinyin": [["张三"]],
    "qqpair": [["12345", "67890"]],
    "sancai": [["张", "三"]],
    "section": [["1"] + BIRTH],
    "sign": [["1990-1-1"]],
    "solar": [["2023", "2", "1", "1"]],
    "sql": [["VelBirth", "select top 2 id, xingl from xing"]],
    "star": [BIRTH],
    "star-outlook": [BIRTH],
    "star-topic": [["1"] + BIRTH],
    "strokes": [["张三"]],
    "surname": [["王"]],
    "term": [["2024-2-4"]],
    "zhuge": [["天雨人"]],
}


def commands(cli):
    text = subprocess.run([cli, "--help"], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    listed = text.split("命令：", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (\S+)", listed, re.M)


def documented(page):
    """command -> (keys, example text) from the manual's JSON sections."""
    found = {}
    parts = re.split(r'<h3 id="json-([\w-]+)">', page)
    for name, body in zip(parts[1::2], parts[2::2]):
        body = re.split(r"<h[23]", body, 1)[0]
        keys = re.findall(r'<code class="key">([^<]+)</code>', body)
        example = re.search(r'<pre class="json">(.*?)</pre>', body, re.S)
        found[name] = (keys, html.unescape(example.group(1)) if example else None)
    return found


def keys_of(document):
    """The keys of a document: of the object, or of the objects of a list
    (each must have the same)."""
    if isinstance(document, dict):
        return list(document)
    if isinstance(document, list) and document and all(isinstance(d, dict) for d in document):
        first = list(document[0])
        return first if all(list(d) == first for d in document) else None
    return None


def shapes(document, path="$", found=None):
    """path -> the key lists of the objects at that path, every array's
    items at one path (path.key, path[])."""
    found = {} if found is None else found
    if isinstance(document, dict):
        found.setdefault(path, set()).add(tuple(document))
        for key, value in document.items():
            shapes(value, f"{path}.{key}", found)
    elif isinstance(document, list):
        for item in document:
            shapes(item, f"{path}[]", found)
    return found


def main():
    cli, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "doc", "manual", "cli.html"), encoding="utf-8") as f:
        docs = documented(f.read())
    faults = []
    env = dict(os.environ, LC_ALL="C.UTF-8")
    names = commands(cli)
    for name in names:
        if name not in docs:
            faults.append(f"{name}: no JSON section in doc/manual/cli.html")
    for name, (keys, example) in docs.items():
        command = SECTION_COMMAND.get(name, name)
        if command not in names:
            faults.append(f"{name}: a JSON section of no command")
            continue
        if not keys:
            faults.append(f"{name}: the manual lists no key")
        if example is None:
            faults.append(f"{name}: the manual shows no example")
        else:
            try:
                if keys_of(json.loads(example)) != keys:
                    faults.append(f"{name}: the manual's example has other keys than its list")
            except ValueError as e:
                faults.append(f"{name}: the manual's example is no JSON ({e})")
        if name not in RUNS:
            faults.append(f"{name}: no run in {os.path.basename(__file__)}")
            continue
        for args in RUNS[name]:
            done = subprocess.run([cli, command, *args, "--json"], capture_output=True, env=env, timeout=60)
            what = f"{command} {' '.join(args)} --json"
            if done.returncode != 0:
                faults.append(f"{what}: exit {done.returncode}: {done.stderr.decode('utf-8', 'replace')}")
                continue
            try:
                document = json.loads(done.stdout.decode("utf-8"))
            except ValueError as e:
                faults.append(f"{what}: no JSON document ({e})")
                continue
            got = keys_of(document)
            if got != keys:
                faults.append(f"{what}: keys {got}, the manual lists {keys}")
            if example is None:
                continue
            try:
                shown = shapes(json.loads(example))
            except ValueError:
                continue
            made = shapes(document)
            for path in sorted(set(made) | set(shown)):
                if made.get(path) != shown.get(path):
                    faults.append(f"{what}: at {path} the keys {sorted(made.get(path, []))}, "
                                  f"the manual's example shows {sorted(shown.get(path, []))}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
