#!/usr/bin/env python3
"""Runs the include check on a small tree that includes upward and sideways in each way the
check must catch, next to includes it must allow.

Usage: check_includes_test.py <Qt Widgets include folder>
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The lines the check must report, by where they are; every other include of the tree is
# allowed (downward, within a folder, generated headers, QPrinter, anything in tests/).
EXPECTED = [
    "engine/Pass.cpp:3:",                # root form, up into the windows
    "ini/Strings.h:5:",                  # <QWidget> below the widget folders
    "ini/Strings.h:6:",                  # <QtWidgets/QLabel>, the module's own form
    "platform/cache/Cache.h:",           # a folder the table does not know
    "platform/graphics/Target.cpp:6:",   # <QPrintDialog> brings in QtWidgets
    "platform/pdf/Writer.h:3:",          # the PDF writer up into the output targets
    "platform/recording/Metafile.h:4:",  # the recording up into the PDF writer
    "preview/Printer.h:3:",              # relative form, up into print
]


def main(argv):
    result = subprocess.run(
        [sys.executable, os.path.join(HERE, "check_includes.py"), os.path.join(HERE, "fixture"),
         argv[1]], capture_output=True, text=True)
    print(result.stdout, end="")
    print(result.stderr, end="", file=sys.stderr)
    reported = [line.split(" ", 1)[0] for line in result.stdout.splitlines()]
    failures = []
    if result.returncode != 1:
        failures.append(f"exit code {result.returncode}, expected 1")
    for where in EXPECTED:
        if where not in reported:
            failures.append(f"not reported: {where}")
    for where in reported:
        if where not in EXPECTED:
            failures.append(f"reported, though allowed: {where}")
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
