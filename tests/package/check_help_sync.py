#!/usr/bin/env python3
"""Checks that the manual page and the bash completion know exactly the commands and options
that `zreport --help` lists.

Usage: check_help_sync.py ZREPORT MANUAL_PAGE COMPLETION_SCRIPT
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][\w-]*")


def help_text(zreport):
    # The manual page and the completion are English: so is the help they are held against.
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZREPORT_LANGUAGE="en")
    return subprocess.run([zreport, "--help"], check=True, capture_output=True, text=True,
                          env=environment).stdout


def block(lines, title):
    """The lines after the line `title` up to the next blank line."""
    start = lines.index(title) + 1
    end = next((i for i in range(start, len(lines)) if not lines[i].strip()), len(lines))
    return lines[start:end]


def help_names(text):
    lines = text.splitlines()
    commands = set()
    for line in block(lines, "Commands:"):
        match = re.match(r"  ([a-z][a-z-]*)(\s|$)", line)
        if match:
            commands.add(match.group(1))
    options = set()
    for line in block(lines, "Options:"):
        if re.match(r"  -", line):
            # "  -o, --output <OUT>    text": the names come before the first wide gap.
            options.update(OPTION.findall(re.split(r"\s{2,}", line.strip())[0]))
    return commands, options


def manual_names(path):
    """Commands and options from the terms (.TP) of the COMMANDS and OPTIONS sections."""
    section, commands, options = None, set(), set()
    lines = open(path, encoding="utf-8").read().splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SH "):
            section = line[4:].strip().strip('"')
        elif line.startswith(".TP") and i + 1 < len(lines):
            term = re.sub(r"\\f[BIPR]|\\f\(..|\"", "", lines[i + 1]).replace("\\-", "-")
            term = re.sub(r"^\.\w+\s*", "", term)
            if section == "COMMANDS":
                commands.add(term.split()[0])
            elif section == "OPTIONS":
                options.update(OPTION.findall(term))
    return commands, options


def completions(script, words):
    """What the completion function offers for the words, the last being the one completed."""
    program = ('source "$1" && declare -F _zreport >/dev/null || exit 1; shift; '
               'COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zreport; '
               'printf "%s\\n" "${COMPREPLY[@]}"')
    result = subprocess.run(["bash", "-c", program, "bash", script, *words],
                            capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        sys.exit(f"{script} does not complete {words}:\n{result.stderr}")
    return {word for word in result.stdout.splitlines() if word}


def completion_names(script, commands):
    offered_commands = completions(script, ["zreport", ""])
    options = completions(script, ["zreport", "-"])
    for command in commands:
        options |= completions(script, ["zreport", command, "-"])
    return offered_commands, options


def compare(where, kind, found, expected):
    problems = [f"{where} lacks the {kind} {name} that --help lists"
                for name in sorted(expected - found)]
    problems += [f"{where} has the {kind} {name} that --help does not list"
                 for name in sorted(found - expected)]
    return problems


def main():
    zreport, manual, completion = sys.argv[1:4]
    commands, options = help_names(help_text(zreport))
    if not commands or not options:
        sys.exit(f"no commands or options found in the output of {zreport} --help")
    manual_commands, manual_options = manual_names(manual)
    offered_commands, offered_options = completion_names(completion, commands)
    problems = (compare("the manual page", "command", manual_commands, commands) +
                compare("the manual page", "option", manual_options, options) +
                compare("the completion", "command", offered_commands, commands) +
                compare("the completion", "option", offered_options, options))
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
