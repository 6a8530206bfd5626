#!/usr/bin/env python3
"""Writes the manual page of zorvath-cli from a template and the tool's
declarations of its commands.

    make_manpage.py ZORVATH_CLI TEMPLATE VERSION OUTPUT

The template holds @VERSION@ and @COMMANDS@; the second becomes what
`zorvath-cli --man-commands` writes: one subsection per command with its
summary, synopsis, description, arguments and options, from the same
declarations that the parser, the help and the bash completion use.
"""
import subprocess
import sys


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cli, template, version, output = sys.argv[1:]
    done = subprocess.run([cli, "--man-commands"], capture_output=True, timeout=60)
    if done.returncode != 0 or not done.stdout.strip():
        sys.exit(f"{cli} --man-commands exited with {done.returncode}")
    with open(template, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@VERSION@", version).replace("@COMMANDS@", done.stdout.decode("utf-8").rstrip("\n"))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
