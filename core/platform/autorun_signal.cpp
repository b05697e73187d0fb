/*
 * Delivers the close signal to a launcher window. sendAutorunCloseSignal puts "1" on the clipboard
 * and, when the Qt application runs on xcb, passes its connection to signalAutorunWindow. That
 * function walks the root's children and their children, reads each title through windowTitle, and
 * sends one 32-bit client message to the first window titled "Autorun" ignoring case.
 */
#include "core/platform/autorun_signal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace velto {

namespace {

const QString autorunTitle = QStringLiteral("Autorun");

// xcb replies are allocated with malloc and must be released with free; Reply ties that to scope,
// so every early return still frees them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// A failed request gives a null reply and so XCB_ATOM_NONE; with onlyIfExists set, an unknown name
// also gives XCB_ATOM_NONE instead of creating the atom.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name, bool onlyIfExists) {
    const auto cookie = xcb_intern_atom(c, onlyIfExists, uint16_t(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's title: _NET_WM_NAME (UTF-8) when set, else WM_NAME (Latin-1).
QString windowTitle(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8) {
    // NONE means the server has never had a _NET_WM_NAME atom, so no window can carry that
    // property and the request is skipped.
    if (netWmName != XCB_ATOM_NONE) {
        // The length is counted in four-byte units: at most 1024 bytes of the title are read.
        const auto cookie = xcb_get_property(c, false, window, netWmName, utf8, 0, 256);
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
        // Format 8 means a byte string; an empty _NET_WM_NAME falls through to WM_NAME.
        if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
            return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     xcb_get_property_value_length(reply.get()));
    }
    const auto cookie = xcb_get_property(c, false, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (reply && reply->format == 8)
        return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
    // An empty title never equals "Autorun", so a window without a readable title is passed over.
    return {};
}

std::vector<xcb_window_t> children(xcb_connection_t* c, xcb_window_t parent) {
    // A window destroyed between being listed and being queried gives a null reply, treated as
    // having no children.
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* list = xcb_query_tree_children(tree.get());
    return std::vector<xcb_window_t>(list, list + xcb_query_tree_children_length(tree.get()));
}

} // namespace

std::uint32_t signalAutorunWindow(xcb_connection_t* c) {
    if (!c || xcb_connection_has_error(c))
        return 0;
    // Only the first screen's root is searched.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return 0;
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME", true);
    const xcb_atom_t utf8 = internAtom(c, "UTF8_STRING", true);

    // 1. The top-level windows: the root's children, and one level further down, where a window
    //    manager's frame holds the program's own window.
    xcb_window_t target = 0;
    // Each top-level window is tested before its own children, so a frame titled "Autorun" is
    // chosen over the window inside it.
    for (const xcb_window_t top : children(c, screen->root)) {
        if (windowTitle(c, top, netWmName, utf8).compare(autorunTitle, Qt::CaseInsensitive) == 0) {
            target = top;
            break;
        }
        for (const xcb_window_t inner : children(c, top)) {
            if (windowTitle(c, inner, netWmName, utf8).compare(autorunTitle, Qt::CaseInsensitive) == 0) {
                target = inner;
                break;
            }
        }
        // The inner break only leaves the inner loop; this one ends the outer search.
        if (target)
            break;
    }
    if (!target)
        return 0;

    // 2. The message: its number and both parameters in the data words.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    // Passing false creates the atom if needed, so the message type is a real atom even when the
    // receiver has not interned it yet.
    event.type = internAtom(c, "_VELTO_WINDOW_MESSAGE", false);
    event.data.data32[0] = autorunCloseMessage;
    event.data.data32[1] = 0;
    event.data.data32[2] = 0;
    // With an empty event mask, X delivers the event to the client that created the target window.
    xcb_send_event(c, false, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // Flushes so the message leaves now rather than waiting for a later request on this
    // connection.
    xcb_flush(c);
    return target;
}

void sendAutorunCloseSignal() {
    // Without a QGuiApplication there is neither a clipboard nor a native interface.
    if (!qGuiApp)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QStringLiteral("1"));
#if QT_CONFIG(xcb)
    // Null on platforms other than X11, leaving the clipboard as the only signal.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        signalAutorunWindow(x11->connection());
#endif
}

} // namespace velto
