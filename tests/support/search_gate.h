// Holds a drive search's walk when it enters its n-th folder until the test lets it go on, so a test can
// act while a search is known to be running. The walk runs on the search's own thread: the gate's count
// is touched only there, and the two semaphores hand control back and forth.
#pragma once

#include "skinplayer/windows/drive_search.h"

#include <QSemaphore>

namespace velto::testing {

class SearchGate {
public:
    // Installs the gate as the search's folder observer. The gate must outlive the walk.
    explicit SearchGate(DriveSearch& search, int folder = 2) {
        search.setFolderObserver([this, folder](const QString&) {
            if (++folders_ == folder) {
                reached_.release();
                goOn_.acquire();
            }
        });
    }

    // Blocks until the walk waits at the gate.
    void waitUntilHeld() { reached_.acquire(); }
    // Lets the walk go on.
    void release() { goOn_.release(); }

private:
    int folders_ = 0;
    QSemaphore reached_;
    QSemaphore goOn_;
};

} // namespace velto::testing
