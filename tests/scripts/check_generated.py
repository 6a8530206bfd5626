#!/usr/bin/env python3
"""Checks that committed generated files equal what their generator writes
now.  Each generator runs into a fresh temporary copy of the tree's layout
and every file it writes is compared byte for byte with the committed one.

  tests/scripts/check_generated.py [--source REPO] [GENERATOR...]

GENERATOR is one of the names of GENERATORS below (all when none is given).
Exits 1 and names every stale file, with the command that regenerates it,
when one differs or the generator fails.
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name: (script, arguments with {root} for the temporary tree,
#        files the script reads from its output folder, files it must write;
#        any other file it writes is checked as well).
# Every path is relative to the root of the tree.
GENERATORS = {
    "charsets": (
        "tools/charsets/gen_charsets.py", ["--out", "{root}"], [],
        ["data/VelFile/bihua.tsv", "platform/pinyin_table.h", "platform/pinyin_table.cpp"]),
    "sancai": (
        "tools/gen_sancai.py", ["{root}/data/VelFile"], ["data/VelFile/81.tsv"],
        ["data/VelFile/sancai.tsv", "data/VelFile/sancai2009.tsv", "data/VelFile/namefx.tsv"]),
    # The hexagram table: the classic's text (tools/zhouyi.tsv) and our
    # readings (tools/gua_readings.py).
    "64gua": (
        "tools/gen_64gua.py", ["{root}/data/Tgcode"], [], ["data/Tgcode/64gua.tsv"]),
    "chenggu": (
        "tools/gen_chenggu.py", ["{root}/data/dream"], [],
        ["data/dream/chenggu%d.tsv" % i for i in range(1, 5)]),
    # The palm and mole drawings of the picture topics; every file it writes
    # is compared, so the list of outputs may stay empty.
    "topic_palm": (
        "tools/topic_art/palm/gen_topic_pictures.py", ["{root}/data/topics"], [], []),
    # The gazetteer of birth places, from the GeoNames packages of Debian.
    "places": (
        "tools/gazetteer/gen_places.py", ["--out", "{root}"], [], ["birth/place_table.cpp"]),
    "shensha": (
        "tools/gen_shensha.py", ["{root}/data/shensha"], [],
        ["data/shensha/%s.txt" % n
         for n in ("niangan", "nianzhi", "yuezhi", "rigan", "rizhi", "rizhu", "rizhus")]),
}


def first_difference(committed, generated):
    """A few lines of unified diff around the first difference."""
    a = committed.decode("utf-8", "replace").splitlines()
    b = generated.decode("utf-8", "replace").splitlines()
    diff = list(difflib.unified_diff(a, b, "committed", "generated", n=0, lineterm=""))
    lines = [d if len(d) <= 160 else d[:160] + "..." for d in diff[:8]]
    if not lines:
        lines = ["(the two differ only in line endings or a final line break)"]
    return "\n".join("    " + d for d in lines)


def check(name, source, work):
    script, args, inputs, outputs = GENERATORS[name]
    root = os.path.join(work, name)
    for rel in inputs + outputs:
        os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
    for rel in inputs:
        shutil.copyfile(os.path.join(source, rel), os.path.join(root, rel))
    cmd = [sys.executable, os.path.join(source, script)] + [a.format(root=root) for a in args]
    run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    regenerate = "regenerate with: python3 %s   (from %s)" % (script, source)
    if run.returncode != 0:
        print("%s failed (exit %d):\n%s\n(the generators need python3, the gazetteer"
              " libgeonames0,"
              " libgeonames-common, iso-codes, opencc and libglib2.0-bin: ./dev installs them)"
              % (script, run.returncode, run.stdout.decode("utf-8", "replace")))
        return False
    # Every file the generator wrote is compared, a new one too.
    written = set()
    for folder, _, files in os.walk(root):
        for f in files:
            written.add(os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/"))
    ok = True
    for rel in outputs + sorted(written - set(outputs) - set(inputs)):
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            print("%s wrote no %s" % (script, rel))
            ok = False
            continue
        with open(path, "rb") as f:
            generated = f.read()
        committed_path = os.path.join(source, rel)
        committed = b""
        if os.path.exists(committed_path):
            with open(committed_path, "rb") as f:
                committed = f.read()
        if committed == generated:
            print("up to date: %s" % rel)
            continue
        print("STALE: %s differs from what %s writes now;\n  %s\n%s"
              % (rel, script, regenerate, first_difference(committed, generated)))
        ok = False
    return ok


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--source", default=REPO, help="root of the source tree")
    ap.add_argument("generators", nargs="*", metavar="GENERATOR",
                    help="one of: " + ", ".join(sorted(GENERATORS)))
    args = ap.parse_args()
    unknown = [n for n in args.generators if n not in GENERATORS]
    if unknown:
        ap.error("unknown generator: " + ", ".join(unknown))
    names = args.generators or sorted(GENERATORS)
    with tempfile.TemporaryDirectory(prefix="zorvath-gen-") as work:
        failed = [n for n in names if not check(n, os.path.abspath(args.source), work)]
    if failed:
        print("stale or failing generators: %s" % ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
