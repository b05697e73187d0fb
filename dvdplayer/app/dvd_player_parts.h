// Builds what hangs off dvdplayer's main window (the selection lists, the bookmark menu, the window modes
// with their strips, size grip and full-screen bar) on top of the composition root's main window and
// catalogue, and hands them over to it. Call once, before DvdPlayerApp::start().
#pragma once

namespace velto {

class DvdBookmarks;
class DvdModeSwitcher;
class DvdPlayerApp;
class DvdSelectionLists;

// Non-owning views of what was handed to the app (it owns them from here on).
struct DvdPlayerParts {
    DvdSelectionLists* lists = nullptr;
    DvdBookmarks* bookmarks = nullptr;
    DvdModeSwitcher* modes = nullptr;
};

DvdPlayerParts installDvdPlayerParts(DvdPlayerApp& app);

} // namespace velto
