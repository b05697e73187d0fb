// The eight notices of dvdplayer (Form5..Form12): the name of a transport command flashed for 2000 ms near
// the bottom-left of the screen. Unlike skinplayer's they stand 500 twips above the bottom, are ordinary
// (not topmost) windows and all unload when their timer ends; one window per notice at a time.
#pragma once

#include "core/windows/notice_window.h"

#include <QList>
#include <QObject>

namespace velto {

enum class DvdNotice { Play, Rewind, Previous, Next, FastForward, Pause, Stop, Eject };

// "Form5" (play), "Form6" (rewind), "Form7" (previous), "Form8" (next), "Form9" (forward), "Form10" (pause),
// "Form11" (stop), "Form12" (eject).
QString dvdNoticeDesignName(DvdNotice notice);
QList<NoticeSpec> dvdNoticeSpecs();

class DvdNotices : public QObject {
    Q_OBJECT
public:
    explicit DvdNotices(QObject* parent = nullptr);

    // Loads the notice when needed, shows it and starts its timer (a showing notice is not moved or
    // extended).
    void show(DvdNotice notice);
    bool isShowing(DvdNotice notice) const;
    NoticeWindow* window(DvdNotice notice) const;
    NoticeBoard& board() { return board_; }

private:
    NoticeBoard board_;
};

} // namespace velto
