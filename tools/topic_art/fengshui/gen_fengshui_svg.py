#!/usr/bin/env python3
"""Draws the pictures of the feng-shui picture topics into
data/topics/fengshui/, one SVG per page.

    python3 tools/topic_art/fengshui/gen_fengshui_svg.py            # write the files
    python3 tools/topic_art/fengshui/gen_fengshui_svg.py --check    # compare with the tree

Every picture is 652 x 301 with Chinese labels; a label that runs off the
edge or over another label stops the run.
"""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (Canvas, BLUE, RED, GOLD, PAPER, PALE, WHITE, GREEN, LEAF,  # noqa: E402
                    WOOD, GREY, PINK, WATER, W, H)
import pieces as p  # noqa: E402
from pages_love import PAGES as LOVE  # noqa: E402
from pages_home import PAGES as HOME  # noqa: E402
from pages_sha import PAGES as SHA  # noqa: E402
from pages_objects import PAGES as OBJECTS  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "topics", "fengshui")


def main():
    check = "--check" in sys.argv[1:]
    pages = {}
    for group in (LOVE, HOME, SHA, OBJECTS):
        for name, (title, draw) in group.items():
            assert name not in pages, name
            pages[name] = (title, draw)
    bad = 0
    for name, (title, draw) in sorted(pages.items()):
        c = Canvas(title)
        draw(c)
        for msg in c.problems():
            print(f"{name}: {msg}", file=sys.stderr)
            bad += 1
        path = os.path.join(OUT, name + ".svg")
        svg = c.svg()
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != svg:
                        print(f"{name}.svg differs from a fresh run", file=sys.stderr)
                        bad += 1
            except FileNotFoundError:
                print(f"{name}.svg is missing", file=sys.stderr)
                bad += 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(svg)
    known = {n + ".svg" for n in pages}
    for f in sorted(os.listdir(OUT)):
        if f.endswith(".svg") and f not in known:
            print(f"{f} is not drawn by this script", file=sys.stderr)
            bad += 1
    print(f"{len(pages)} pictures, {bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
