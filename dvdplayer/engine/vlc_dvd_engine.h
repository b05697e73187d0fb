// VlcDvdEngine: the DvdEngine of dvdplayer on libvlc's DVD access with menus ("dvd://PATH"), with the
// disc's own description (titles, chapters, angles, stream languages) read through libdvdread.
//
// Two ways of playing the disc:
//  - with menus (dvd://, the normal way): libvlc title 0 is the disc menu, titles 1..N are the disc's;
//  - one angle of a title (dvdsimple:// with ":dvdread-angle=N"): libvlc 3's menu access never changes
//    the angle (it reads its "dvdnav-angle" option and ignores it), the menu-less access honours its own
//    option when a title starts. A chosen angle other than the first therefore replays the title there
//    from the same time; opening the disc menu goes back to the menu access.
//
// Time texts are "hh:mm:ss" followed by " 影片N" (N = the title) in elapsedTimeText(), so that
// playFromTime() goes back to the title a bookmark was made in.
//
// A title is "being played" while it plays or pauses, and also while the disc menu opened over it by
// showDiscMenu() shows: it is suspended there, resumeFromMenu() continues it, and the time texts, title and
// chapter numbers keep describing it (frozen at the moment the menu opened). The window takes a title
// length of "00:00:00" as "nothing plays" and refuses to return from a menu then, so only the disc's own
// menus (at the start, after a title ended, or once a title was left from the menu) read "00:00:00".
// All calls on the UI thread; libvlc's events arrive through MediaPlayer's queued signals.
#pragma once

#include "core/media/media_modules.h"
#include "core/media/media_types.h"
#include "core/media/video_surface.h"
#include "dvdplayer/engine/dvd_disc_info.h"
#include "dvdplayer/engine/dvd_engine.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

namespace velto {

class MediaPlayer;

class VlcDvdEngine : public DvdEngine {
    Q_OBJECT
public:
    struct Options {
        QString picturesFolder;    // where snapshots go; empty = the user's pictures folder
        QStringList pluginFolders; // where libvlc's plugins are looked for; empty = libvlc's own
    };

    // discPath: a DVD device, a folder holding VIDEO_TS, or an .iso image. Nothing is read before playDisc().
    explicit VlcDvdEngine(QString discPath, QObject* parent = nullptr);
    VlcDvdEngine(QString discPath, Options options, QObject* parent = nullptr);
    ~VlcDvdEngine() override;

    DvdStartResult playDisc() override;
    void pauseDisc() override;
    void stopDisc() override;
    void ejectDisc() override;

    void playTitle(int title) override;
    void playChapter(int chapter) override;
    void nextChapter() override;
    void previousChapter() override;
    void scanForward(double speed) override;
    void scanBackward(double speed) override;
    void playFromTime(const QString& elapsedText) override;

    void showDiscMenu(int menu) override;
    void resumeFromMenu() override;
    void menuModeOn() override { menuMode_ = true; }
    void menuModeOff() override { menuMode_ = false; }
    void menuUp() override;
    void menuDown() override;
    void menuLeft() override;
    void menuRight() override;
    void menuActivate() override;
    void menuReturn() override;

    void takeSnapshot() override;

    int titleCount() const override;
    int chapterCount(int title) const override;
    int audioStreamCount() const override;
    int subtitleStreamCount() const override;
    int angleCount() const override;
    QString subtitleLanguageName(int stream) const override;
    void setAudioStreamNumber(int stream) override;
    void setSubtitleStreamNumber(int stream) override;
    void setAngleNumber(int angle) override;

    int titleNumber() const override;
    int chapterNumber() const override;
    QString elapsedTimeText() const override;
    QString titleLengthText() const override;

    int dvdVolume() const override { return volume_; }
    void setDvdVolume(int volume) override;
    int pointerMode() const override { return pointerMode_; }
    void setPointerMode(int mode) override;

    QRect displayRect() const override { return displayRect_; }
    void setDisplayRect(const QRect& twips) override;

    QWidget* videoWidget() override;

    // For tests and measurements.
    MediaPlayer& mediaPlayer() { return *player_; }
    VideoSurface* surface() const { return surface_; }
    bool isMenuModeOn() const { return menuMode_; }
    int currentAngle() const { return angle_; }
    bool playsOneAngle() const { return access_ == Access::OneAngle; }
    bool isScanningBackward() const;
    // The file the last takeSnapshot() wrote; empty when none was written.
    const QString& lastSnapshotPath() const { return lastSnapshot_; }

    // "hh:mm:ss" of a time in milliseconds (negative = 0).
    static QString formatTime(qint64 ms);

signals:
    // A snapshot was written (path) by takeSnapshot().
    void snapshotSaved(const QString& path);

private:
    enum class Access { Menus, OneAngle };

    // Where to go once the disc (re)opened or a title switch arrived.
    struct Pending {
        int title = 0;      // disc title, 1-based
        int chapter = -1;   // 1-based; -1 = keep
        qint64 timeMs = -1; // -1 = keep
    };
    struct ResumePoint {
        int title = 0;
        int chapter = 1;
        qint64 timeMs = 0;
        bool reopened = false; // the menu access was opened anew since: it has nothing to resume
    };

    bool isRunning() const;
    // Disc title now playing (1-based); 0 in a menu, while stopped or with no disc.
    int currentTitle() const;
    // The title the stream and angle lists describe: the one playing, else the last one played, else 1.
    int describedTitle() const;
    const DvdTitleInfo* describedTitleInfo() const;
    // The title the disc menu was opened over, while that menu shows; null otherwise.
    const ResumePoint* suspended() const;
    int toVlcTitle(int title) const;
    int fromVlcTitle(int vlcTitle) const;

    DvdStartResult startDisc();
    void openDisc(Access access, int angle);
    void goTo(const Pending& target);
    void setPending(const Pending& target);
    void applyPending();
    void onPendingTick();
    // libvlc plays that title and its chapter list is the disc's for it (not the menu's).
    bool titleSettled(int title) const;
    void stepChapter(int delta);
    void jumpToChapter(int title, int chapter);
    void onPlaying();
    void onTitleChanged(int vlcTitle);
    void stopScan();
    void scanBackStep();
    // Starts the disc when it is not running; false when it cannot be started.
    bool ensureStarted();
    // libvlc's track id of a disc stream (logical number), -1 when libvlc has no such track now.
    int trackIdOf(TrackKind kind, int dvdStream) const;

    QString discPath_;
    Options options_;
    MediaModules modules_;
    std::unique_ptr<MediaPlayer> player_;
    QPointer<VideoSurface> surface_;
    std::optional<DvdDiscInfo> info_;

    bool started_ = false; // a disc was opened and has not stopped, ended or failed since
    Access access_ = Access::Menus;
    int angle_ = 1;            // 1-based, the angle chosen last
    int lastTitle_ = 0;        // last disc title seen playing
    int handledVlcTitle_ = -2; // last title change acted on (libvlc repeats them)
    std::optional<Pending> pending_;
    QTimer pendingTimer_; // settles pending_ while libvlc catches up
    int pendingTicks_ = 0;
    std::optional<ResumePoint> resume_;

    QTimer scanBackTimer_;
    double scanBackSpeed_ = 0;
    qint64 scanBackPositionMs_ = 0;

    int volume_ = 0;
    int pointerMode_ = 0;
    double zoom_ = 1.0;
    QRect displayRect_;
    bool menuMode_ = false;
    QString lastSnapshot_;
};

} // namespace velto
