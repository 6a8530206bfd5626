#!/usr/bin/env python3
"""Writes the illustrations of the picture topics of the menus 痣相 and 手相:
one SVG file per page, under data/topics/mole and data/topics/palm.

The pictures are drawn from a few shared pieces (a hand seen from the palm
side, a face seen from the front, a figure) so that a change to a piece
changes every picture that uses it.  Run it after changing anything here and
commit its output.

Usage: tools/topic_art/palm/gen_topic_pictures.py [data/topics]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import mole_pages  # noqa: E402
import palm_pages  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "topics")
    pages = dict(mole_pages.PAGES)
    pages.update(palm_pages.PAGES)
    for rel, draw in sorted(pages.items()):
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(draw().svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
