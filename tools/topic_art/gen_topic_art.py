#!/usr/bin/env python3
"""Draws the pictures of the picture topics: data/topics/<family>/*.svg.

The face family has its module here (face.py) with a function pictures()
that returns {file name: Canvas}; the feng-shui drawings come from
fengshui/gen_fengshui_svg.py and the palm and mole drawings from
palm/gen_topic_pictures.py.  Every file it writes
carries a comment naming its module; such a file is regenerated, never
edited.  A family may also hold drawings made by hand: files without that
comment are left alone.

Usage: tools/topic_art/gen_topic_art.py [--check]
  --check   write nothing; fail when a drawn file differs from the one in
            data/topics, is missing there, or is there but no longer drawn.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, HERE)
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "topics"))
FAMILIES = ["face"]


def marker(family):
    return (f"Drawn by tools/topic_art/{family}.py; regenerate with "
            "tools/topic_art/gen_topic_art.py, never edit.")


def drawn_here(path, family):
    with open(path, encoding="utf-8") as f:
        head = f.read(400)
    return marker(family) in head


def main(argv):
    check = "--check" in argv
    families = [a for a in argv if not a.startswith("--")] or FAMILIES
    problems = []
    for family in families:
        module = importlib.import_module(family)
        folder = os.path.join(OUT, family)
        os.makedirs(folder, exist_ok=True)
        wanted = {}
        for name, canvas in module.pictures().items():
            wanted[name] = canvas.svg(marker(family))
        for name, text in sorted(wanted.items()):
            path = os.path.join(folder, name)
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old == text:
                continue
            if check:
                problems.append(f"{family}/{name}: {'missing' if old is None else 'differs from its drawing'}")
            else:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(".svg") and name not in wanted and drawn_here(path, family):
                if check:
                    problems.append(f"{family}/{name}: no longer drawn")
                else:
                    os.remove(path)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("run tools/topic_art/gen_topic_art.py to redraw", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
