// The close signal dvdplayer gives a disc launcher: "1" on the clipboard, and on X11 a client message to
// the top-level window titled "Autorun" (compared ignoring case, as window titles were looked up on the
// old desktop). With no such window, or off X11, only the clipboard is set.
//
// The message: a ClientMessage of format 32 whose type is the atom "_VELTO_WINDOW_MESSAGE" and whose data
// holds the message number and its two parameters: { 2025, 0, 0, 0, 0 }.
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace velto {

constexpr std::uint32_t autorunCloseMessage = 2025;

// Sets the clipboard and, on X11, signals the "Autorun" window through the application's own connection.
void sendAutorunCloseSignal();

// The X11 half on a given connection: finds the window and sends it the message. Returns the window it
// was sent to, 0 when none was found.
std::uint32_t signalAutorunWindow(xcb_connection_t* connection);

} // namespace velto
