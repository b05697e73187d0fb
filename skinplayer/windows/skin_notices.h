// The eight notices of skinplayer and the one place that shows them. A notice flashes the name of the
// command just given for 2000 ms near the bottom-left of the screen. The rewind notice (Form9) is hidden
// instead of unloaded because it also owns the menus; the eject notice's end and a marked play notice's
// end are reported so the composition root can close windows and reset the control window.
#pragma once

#include "core/windows/notice_window.h"

#include <QList>
#include <QObject>

namespace velto {

enum class Notice { Play, Rewind, Previous, Next, FastForward, Pause, Stop, Eject };

// The design name of each notice window ("Form3", "Form9", "Form10" ... "Form15").
QString noticeDesignName(Notice notice);
// Specs of the eight notices: texts, pictures, mask sizes, K and the rewind notice's 750-twip gap.
QList<NoticeSpec> skinPlayerNoticeSpecs();

class SkinNotices : public QObject {
    Q_OBJECT
public:
    // The mark a bookmark recall or the file window's confirm button gives the play notice it shows.
    static constexpr const char* kFileStartMark = "1";

    explicit SkinNotices(QObject* parent = nullptr);

    // Loads the notice when needed, shows it and starts its timer.
    void show(Notice notice);
    // The play notice with the file-start mark (bookmark recall, file window's confirm button).
    void showPlayWithFileStartMark();
    // Loads the rewind notice (it owns the menus) and hides it at once; its timer runs and hides it again.
    void loadRewindNoticeHidden();

    bool isShowing(Notice notice) const;
    NoticeBoard& board() { return board_; }

signals:
    // The eject notice ended: the settings panel, the file window and the video window are to be closed.
    void ejectNoticeEnded();
    // A play notice that carried the file-start mark ended: the control window goes to the file-playing
    // state.
    void fileStartNoticeEnded();

private:
    NoticeBoard board_;
};

} // namespace velto
