// The DVD bookmark menu as the command catalogue and the start-up reach it. The menu (its hidden owner
// window, the settings-store slots, adding and recalling) is built elsewhere and handed to the composition
// root before start-up.
#pragma once

#include <QPoint>

namespace velto {

class DvdBookmarkMenu {
public:
    virtual ~DvdBookmarkMenu() = default;

    // Start-up: the captions of the slots that hold a bookmark, from the settings store.
    virtual void fillCaptions() = 0;
    // The bookmark command: the menu pops up at the pointer.
    virtual void popup(const QPoint& globalPos) = 0;
};

} // namespace velto
