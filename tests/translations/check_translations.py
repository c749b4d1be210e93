#!/usr/bin/env python3
"""Checks that the translation files are complete: lupdate run over the sources into a copy
of them finds no new text, no text that has vanished from the sources and no unfinished
translation.

Usage: check_translations.py LUPDATE SOURCES_LIST TS_FILE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# As the refresh target runs it (cmake/ZrTranslations.cmake), but keeping vanished texts so
# that they can be named.
LUPDATE_OPTIONS = ["-locations", "none", "-no-ui-lines", "-silent"]


def messages(path):
    """(context, source, state) of every message: state is None when it is translated."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            state = translation.get("type")
            texts = [form.text for form in translation.iter("numerusform")] or [translation.text]
            if state is None and not all(texts):
                state = "unfinished"
            found.append((name, message.findtext("source"), state))
    return found


def problems(original, refreshed):
    known = {(context, source) for context, source, _ in messages(original)}
    found = []
    for context, source, state in messages(refreshed):
        if (context, source) not in known:
            found.append(f"new: {context}: {source!r}")
        elif state in ("vanished", "obsolete"):
            found.append(f"vanished: {context}: {source!r}")
        elif state is not None:
            found.append(f"unfinished: {context}: {source!r}")
    return found


def main(lupdate, sources, ts_files):
    with tempfile.TemporaryDirectory() as scratch:
        copies = [os.path.join(scratch, os.path.basename(path)) for path in ts_files]
        for path, copy in zip(ts_files, copies):
            shutil.copyfile(path, copy)
        subprocess.run([lupdate, *LUPDATE_OPTIONS, "@" + sources, "-ts", *copies], check=True)
        failed = False
        for path, copy in zip(ts_files, copies):
            found = problems(path, copy)
            if found:
                failed = True
                print(f"{path}: {len(found)} message(s) to attend to")
                for line in found:
                    print("  " + line)
    if failed:
        print("Refresh the files with tools/translations, then translate every unfinished "
              "message in both translations/zreport_en.ts and zreport_sv.ts (the file of a "
              "text's own language repeats it).")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
