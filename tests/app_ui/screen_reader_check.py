"""What a screen reader finds of the windows, through AT-SPI on a real X server.

Usage: screen_reader_check.py ZREPORT TEMPLATE, inside dbus-run-session and xvfb-run.
The main window is a frame named by its caption "Form1"; the preview's status fields are
named by the text they show, and a change of page tells the reader the new name.
Exit status 77 when the AT-SPI Python bindings are missing.
"""
import os
import subprocess
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(f"skipped: {missing}")
    sys.exit(77)

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


def find(node, wanted, depth=0):
    """The first accessible below node (itself included) for which wanted is true."""
    if node is None or depth > 40:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), wanted, depth + 1)
            if found:
                return found
    except GLib.Error:
        pass
    return None


def wait_for(get, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        value = get()
        if value:
            return value
        time.sleep(0.2)
    return None


def application(name):
    def look():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == name:
                return app
        return None

    return wait_for(look)


def run(arguments, body):
    # The names below are the Swedish ones.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       ZREPORT_LANGUAGE="sv")
    process = subprocess.Popen(arguments, env=environment)
    try:
        app = application("zreport")
        check(app is not None, "zreport is on the accessibility bus")
        if app:
            body(app)
    finally:
        process.terminate()
        process.wait(timeout=30)


def main_window(app):
    frame = wait_for(lambda: find(app, lambda n: n.get_role() == Atspi.Role.FRAME))
    check(frame is not None and frame.get_name() == "Form1",
          "the main window is a frame named Form1 (got %r)" % (frame and frame.get_name()))


def preview(app):
    def label(prefix):
        return wait_for(lambda: find(app, lambda n: n.get_role() == Atspi.Role.LABEL
                                     and n.get_name().startswith(prefix)))

    page = label("Sida ")
    check(page is not None and page.get_name() == "Sida 1 av 2",
          "the page field reads its text (got %r)" % (page and page.get_name()))
    zoom = wait_for(lambda: find(app, lambda n: n.get_role() == Atspi.Role.LABEL
                                 and n.get_name().endswith("%")))
    check(zoom is not None, "the zoom field reads its percentage")
    next_page = find(app, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                     and n.get_name() == "Nästa sida")
    check(next_page is not None, "the next page button is there")
    if not next_page:
        return
    names = []
    listener = Atspi.EventListener.new(lambda event: names.append(event.source.get_name()))
    listener.register("object:property-change:accessible-name")
    loop = GLib.MainLoop()

    def press():
        next_page.get_action_iface().do_action(0)
        return False

    def stop():
        loop.quit()
        return False

    GLib.timeout_add(500, press)
    GLib.timeout_add(4000, stop)
    loop.run()
    check("Sida 2 av 2" in names, "the next page is told as a name change (got %r)" % names)


zreport, template = sys.argv[1], sys.argv[2]
run([zreport], main_window)
run([zreport, "preview", template], preview)
sys.exit(1 if failures else 0)
