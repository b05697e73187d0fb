// The free-window and full-screen looks of the DVD main window, its two button strips, the size grip and
// the full-screen bar, as the command catalogue, the start-up and the program end reach them. They are
// built elsewhere and handed to the composition root before start-up.
#pragma once

#include "dvdplayer/windows/dvd_source.h"

namespace velto {

class DvdWindowModes {
public:
    virtual ~DvdWindowModes() = default;

    // Start-up: the main strip's move handle becomes a handle of the main window.
    virtual void hookMoveHandle() = 0;
    // Before the program ends: the move handle and (when it was hooked) the size grip get their own handling
    // back. Called more than once on some ways out; must be harmless the second time.
    virtual void releaseHandles() = 0;

    virtual void fullScreen(DvdSource source) = 0;
    virtual void freeWindow(DvdSource source) = 0;
    virtual void backToSkin(DvdSource source) = 0;
    virtual void openSettingsStrip(DvdSource source) = 0;
    virtual void closeSettingsStrip() = 0;

    // The return pictures of the main strip (Picture7) and of the full-screen bar (its Picture7).
    virtual void setStripReturnPictureVisible(bool visible) = 0;
    virtual bool isStripReturnPictureVisible() const = 0;
    virtual void setBarReturnPictureVisible(bool visible) = 0;

    // The bar's close button unloads the bar (not the main window) before the program ends.
    virtual void unloadFullScreenBar() = 0;
};

} // namespace velto
