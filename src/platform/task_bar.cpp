// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef WAVELON_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace wavelon {
namespace {

#ifdef WAVELON_HAVE_XCB
// Adds the skip-taskbar and skip-pager states to a window's _NET_WM_STATE property, after asking
// the X server for the atoms by name. Builds without XCB, and sessions without an X11 connection,
// do nothing.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    // Waits for the server's answer. The reply is null on failure and otherwise belongs to the
    // caller, hence the free below.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}
#endif

} // namespace

void KeepOffTaskBar(QWidget& window) {
#ifdef WAVELON_HAVE_XCB
    // Null when Qt runs on another platform, such as Wayland.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // The window's initial state, read by the window manager when it maps it.
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE) {
        return;
    }
    // winId creates the native window if there is none yet. Appending keeps states already in the
    // property.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

} // namespace wavelon
