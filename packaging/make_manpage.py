#!/usr/bin/env python3
"""Writes the manual page of zorvath-cli from a template and the tool's help.

    make_manpage.py ZORVATH_CLI TEMPLATE VERSION OUTPUT

The template holds @VERSION@ and @COMMANDS@; the second becomes one
subsection per command of `zorvath-cli --help`, with the command's summary
and the text of `zorvath-cli COMMAND --help`.
"""
import re
import subprocess
import sys


def run_help(cli, *words):
    done = subprocess.run([cli, *words, "--help"], capture_output=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"{cli} {' '.join(words)} --help exited with {done.returncode}")
    return done.stdout.decode("utf-8")


def commands(overview):
    """(name, summary) of each line under "commands:" in the overview."""
    found = []
    in_list = False
    for line in overview.splitlines():
        if line.strip() == "commands:":
            in_list = True
            continue
        if in_list and found and not line.strip():
            break  # the list ends at the first blank line after it
        m = re.match(r"^  (\S+)\s+(.*)$", line) if in_list else None
        if m:
            found.append((m.group(1), m.group(2).strip()))
    if not found:
        sys.exit("no command found in the overview of --help")
    return found


def roff_text(text):
    """Plain text as roff: backslashes and minus signs escaped, no line
    taken for a request."""
    out = []
    for line in text.splitlines():
        line = line.replace("\\", "\\e").replace("-", "\\-")
        if line.startswith((".", "'")):
            line = "\\&" + line
        out.append(line)
    return "\n".join(out)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cli, template, version, output = sys.argv[1:]
    parts = []
    for name, summary in commands(run_help(cli)):
        parts.append(f".SS {roff_text(name)}\n{roff_text(summary)}.\n.PP\n.RS 4\n.nf\n"
                     f"{roff_text(run_help(cli, name).rstrip())}\n.fi\n.RE")
    with open(template, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@VERSION@", version).replace("@COMMANDS@", "\n".join(parts))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
