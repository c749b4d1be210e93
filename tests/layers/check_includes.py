#!/usr/bin/env python3
"""Checks every folder's #include lines against the table of layers.

Usage: check_includes.py <source root> <Qt Widgets include folder>

A folder may include its own files and those of the folders it depends on, directly or
through others; nothing may include upward. Only the widget folders may include a Qt Widgets
header. Prints one line per include the table does not allow and exits with 1 when there is
one (2 for a bad invocation).
"""

import os
import re
import sys

# Each folder and the folders it depends on. "platform" stands for all of its parts; inside
# it, platform/core is the files directly in platform/.
DEPENDS = {
    "app": ["print", "preview/ui"],
    "print": ["engine", "platform"],
    "preview/ui": ["preview", "platform"],
    "engine": ["ini", "preview", "platform"],
    "preview": ["platform"],
    "ini": ["platform"],
    "platform/graphics": ["platform/core", "platform/recording", "platform/pdf"],
    "platform/pdf": ["platform/core", "platform/recording"],
    "platform/db": ["platform/core"],
    "platform/recording": ["platform/core"],
    "platform/core": [],
}
PLATFORM_PARTS = [name for name in DEPENDS if name.startswith("platform/")]
WIDGET_FOLDERS = {"app", "preview/ui"}
# Folders that may include anything (nothing in the table may include them).
FREE_FOLDERS = {"resources", "tests", "bench", "fuzz"}
# Folders without C++ sources of ours.
SKIPPED_FOLDERS = {"build", "cmake", "docs", "examples", "tools"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def expand(names):
    for name in names:
        yield from PLATFORM_PARTS if name == "platform" else [name]


def reachable(folder):
    """The folders that a folder may include: itself and all it depends on."""
    seen, todo = set(), [folder]
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(expand(DEPENDS[name]))
    return seen


def folder_of(path):
    """The table's folder of a file (a path relative to the root), or None when the file lies
    outside the table. A folder whose parts are listed owns only the files directly in it."""
    directory = os.path.dirname(path)
    if directory == "platform":
        return "platform/core"
    while directory:
        if directory in DEPENDS or directory in FREE_FOLDERS:
            return directory
        directory = os.path.dirname(directory)
    return None


class WidgetHeaders:
    """Tells Qt Widgets headers from the others: the headers of a Widgets module, and the
    headers of other modules that bring in a widget (as the print dialogs do)."""

    def __init__(self, widgets_dir):
        self.root = os.path.dirname(widgets_dir)
        self.modules = sorted(m for m in os.listdir(self.root) if m.startswith("Qt"))
        self.known = {}

    @staticmethod
    def is_widget_module(module):
        return module.endswith("Widgets")

    def locate(self, name):
        """The header file of an include name (<QWidget>, <QtWidgets/qlabel.h>, <QtWidgets>),
        preferring a module other than a Widgets one for a name found in several."""
        if "/" in name:
            path = os.path.join(self.root, name)
            return path if os.path.isfile(path) else None
        if name in self.modules:
            return os.path.join(self.root, name, name)
        found = [os.path.join(self.root, m, name) for m in self.modules
                 if os.path.isfile(os.path.join(self.root, m, name))]
        found.sort(key=lambda path: self.is_widget_module(self.module_of(path)))
        return found[0] if found else None

    def module_of(self, path):
        return os.path.relpath(path, self.root).split(os.sep)[0]

    def is_widget(self, name):
        path = self.locate(name)
        if path is None:
            return False
        return self.is_widget_module(self.module_of(path)) or self.brings_widget(path)

    def brings_widget(self, path):
        """Whether a header brings in a widget; a Widgets module's global header (which every
        print support header includes) brings in none."""
        if path in self.known:
            return self.known[path]
        self.known[path] = False  # against include cycles
        module = self.module_of(path)
        if self.is_widget_module(module):
            result = not os.path.basename(path).endswith("global.h")
        else:
            result = any(self.brings_widget(included)
                         for included in self.qt_includes(path, module))
        self.known[path] = result
        return result

    def qt_includes(self, path, module):
        with open(path, encoding="utf-8", errors="replace") as header:
            for line in header:
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(2)
                if match.group(1) == '"':
                    name = module + "/" + name
                included = self.locate(name)
                if included:
                    yield included


def resolve(root, source, name):
    """The path, relative to the root, of a quoted include: next to the including file, else
    from the root (as the compiler searches); one found in neither place is taken as written
    (a generated header beside the file, such as a window's ui_*.h)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if os.path.isfile(os.path.join(root, beside)) or "/" not in name:
        return beside
    from_root = os.path.normpath(name)
    if os.path.isfile(os.path.join(root, from_root)) or not name.startswith("."):
        return from_root
    return beside


def sources(root):
    for directory, folders, files in os.walk(root):
        if directory == root:
            folders[:] = [f for f in folders
                          if not f.startswith(".") and f not in SKIPPED_FOLDERS | FREE_FOLDERS]
        folders.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(directory, name), root)


def listing(folders):
    """The folders for a message, all parts of the platform as one."""
    names = set(folders)
    if names.issuperset(PLATFORM_PARTS):
        names = names.difference(PLATFORM_PARTS) | {"platform"}
    return ", ".join(sorted(names))


def check_file(root, source, folder, widgets):
    allowed = reachable(folder)
    with open(os.path.join(root, source), encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{source}:{number}: "
            if kind == "<":
                if folder not in WIDGET_FOLDERS and widgets.is_widget(name):
                    yield (where + f"<{name}> is a Qt Widgets header; only "
                           f"{listing(WIDGET_FOLDERS)} may use Widgets")
                continue
            target = resolve(root, source, name)
            target_folder = folder_of(target)
            if target_folder not in allowed:
                yield (where + f'"{name}" reaches {target_folder or target}; {folder} may '
                       f"include only {listing(allowed)}")


def violations(root, widgets):
    for source in sources(root):
        folder = folder_of(source)
        if folder is None:
            yield f"{source}: its folder is not in the table of layers"
        else:
            yield from check_file(root, source, folder, widgets)


def main(argv):
    if len(argv) != 3 or not os.path.isdir(argv[1]) or not os.path.isdir(argv[2]):
        print("usage: check_includes.py <source root> <Qt Widgets include folder>",
              file=sys.stderr)
        return 2
    found = list(violations(argv[1], WidgetHeaders(argv[2])))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
