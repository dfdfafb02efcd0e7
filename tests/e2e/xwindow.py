#!/usr/bin/python3
"""Small X11 probes for the end-to-end tests: window properties, pixels, closing politely."""
import sys

from Xlib import X, Xatom, display, protocol


def find(d, title):
    """The top-level window whose name is exactly title, or None."""
    stack = [d.screen().root]
    while stack:
        w = stack.pop()
        try:
            name = w.get_wm_name()
        except Exception:
            name = None
        if name == title:
            return w
        try:
            stack.extend(w.query_tree().children)
        except Exception:
            pass
    return None


def atoms(d, w, prop):
    value = w.get_full_property(d.intern_atom(prop), Xatom.ATOM)
    return [d.get_atom_name(a) for a in (value.value if value else [])]


def main():
    d = display.Display()
    cmd, title = sys.argv[1], sys.argv[2]
    w = find(d, title)
    if w is None:
        print("none")
        return 1
    if cmd == "info":
        g = w.get_geometry()
        pos = w.translate_coords(d.screen().root, 0, 0)
        print("id=%d" % w.id)
        print("size=%dx%d" % (g.width, g.height))
        print("pos=%d,%d" % (-pos.x, -pos.y))
        print("type=" + ",".join(atoms(d, w, "_NET_WM_WINDOW_TYPE")))
        print("state=" + ",".join(atoms(d, w, "_NET_WM_STATE")))
    elif cmd == "close":
        # What a window manager sends when the user clicks the close box.
        ev = protocol.event.ClientMessage(
            window=w, client_type=d.intern_atom("WM_PROTOCOLS"),
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        w.send_event(ev)
        d.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
