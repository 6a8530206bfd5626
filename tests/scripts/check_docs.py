#!/usr/bin/env python3
"""Checks that the README and the HTML manual keep up with the program.

  tests/scripts/check_docs.py ZORVATH_CLI SOURCE_DIR

- every command that `zorvath-cli --help` lists is in the README's command
  table and in the command table of doc/manual/cli.html;
- every local link and picture of the manual's pages names a file that
  exists, and every picture in doc/manual/images/ is shown on some page.

Exits 1 and names each fault.
"""
import os
import re
import subprocess
import sys


def commands(cli):
    """The command names of `zorvath-cli --help`: the block below its
    "命令：" line, up to the first blank line."""
    text = subprocess.run([cli, "--help"], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    listed = text.split("命令：", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (\S+)", listed, re.M)


def section(text, start, end):
    """The part of text from the first `start` to the next `end`."""
    at = text.index(start)
    return text[at:text.index(end, at)]


def named(name, text):
    """True when text holds name as a word of its own (not inside star-topic)."""
    return re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(name), text) is not None


def main():
    cli, source = sys.argv[1], sys.argv[2]
    manual = os.path.join(source, "doc", "manual")
    faults = []
    names = commands(cli)
    if not names:
        faults.append("no command read from %s --help" % cli)
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = section(f.read(), "| command | prints |", "\n\n")
    with open(os.path.join(manual, "cli.html"), encoding="utf-8") as f:
        cli_page = section(f.read(), "<h2>各命令</h2>", "</table>")
    for name in names:
        if not re.search(r"`%s[`\s]" % re.escape(name), readme):
            faults.append("README.md: command %s missing from the command table" % name)
        if not named(name, cli_page):
            faults.append("doc/manual/cli.html: command %s missing from the command table" % name)

    shown = set()
    for page in sorted(p for p in os.listdir(manual) if p.endswith(".html")):
        with open(os.path.join(manual, page), encoding="utf-8") as f:
            html = f.read()
        for target in re.findall(r'(?:href|src)="([^"#:]+)(?:#[^"]*)?"', html):
            path = os.path.abspath(os.path.join(manual, target))
            if not os.path.isfile(path):
                faults.append("doc/manual/%s: %s does not exist" % (page, target))
            shown.add(path)
    images = os.path.join(manual, "images")
    for picture in sorted(os.listdir(images)):
        if os.path.abspath(os.path.join(images, picture)) not in shown:
            faults.append("doc/manual/images/%s is shown on no page" % picture)

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
