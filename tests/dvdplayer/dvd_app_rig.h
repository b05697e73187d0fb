// A dvdplayer composition root on the fake DVD engine, with recording stand-ins for the lists, the bookmark
// menu and the window modes, and a settings store in a temporary folder. The stand-ins write into one log,
// so a test sees their calls in order.
#pragma once

#include "core/platform/settings_store.h"
#include "core/skin/skin_surface.h"
#include "core/text/twips.h"
#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/windows/dvd_bookmark_menu.h"
#include "dvdplayer/windows/dvd_lists_controller.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_window_modes.h"
#include "support/fake_engines.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace velto::testing {

// Name used in the log lines; a value outside the three enumerators gives an empty name.
inline QString sourceName(DvdSource source) {
    switch (source) {
    case DvdSource::Skin:
        return QStringLiteral("skin");
    case DvdSource::Strip:
        return QStringLiteral("strip");
    case DvdSource::Bar:
        return QStringLiteral("bar");
    }
    return {};
}

// Writes one log line per list request, tagged with the source that asked.
class RecordingLists : public DvdListsController {
public:
    explicit RecordingLists(QStringList& log) : log_(log) {}
    void openTitleList(DvdSource s) override { log_ << "titleList:" + sourceName(s); }
    void openChapterList(DvdSource s) override { log_ << "chapterList:" + sourceName(s); }
    void openSubtitleList(DvdSource s) override { log_ << "subtitleList:" + sourceName(s); }
    void openAudioList(DvdSource s) override { log_ << "audioList:" + sourceName(s); }
    void openAngleList(DvdSource s) override { log_ << "angleList:" + sourceName(s); }
    void emptyAndHideAll() override { log_ << "emptyLists"; }

private:
    QStringList& log_;
};

class RecordingBookmarks : public DvdBookmarkMenu {
public:
    explicit RecordingBookmarks(QStringList& log) : log_(log) {}
    void fillCaptions() override { log_ << "fillCaptions"; }
    void popup(const QPoint&) override { log_ << "bookmarkPopup"; }

private:
    QStringList& log_;
};

// Logs mode changes but keeps the two return-picture flags as public fields, so tests can read or
// preset them directly; these setters log nothing.
class RecordingModes : public DvdWindowModes {
public:
    explicit RecordingModes(QStringList& log) : log_(log) {}
    void hookMoveHandle() override { log_ << "hookMoveHandle"; }
    void releaseHandles() override { log_ << "releaseHandles"; }
    void fullScreen(DvdSource s) override { log_ << "fullScreen:" + sourceName(s); }
    void freeWindow(DvdSource s) override { log_ << "freeWindow:" + sourceName(s); }
    void backToSkin(DvdSource s) override { log_ << "backToSkin:" + sourceName(s); }
    void openSettingsStrip(DvdSource s) override { log_ << "settingsStrip:" + sourceName(s); }
    void closeSettingsStrip() override { log_ << "closeSettingsStrip"; }
    void setStripReturnPictureVisible(bool v) override { stripReturn = v; }
    bool isStripReturnPictureVisible() const override { return stripReturn; }
    void setBarReturnPictureVisible(bool v) override { barReturn = v; }
    void unloadFullScreenBar() override { log_ << "unloadBar"; }

    bool stripReturn = false;
    bool barReturn = false;

private:
    QStringList& log_;
};

// The fake engine, also noting which notices were loaded when each transport call came.
class NoticeAwareEngine : public FakeDvdEngine {
public:
    std::function<QStringList()> loadedNotices;
    // Keyed by call name, so a later call of the same name replaces the earlier entry.
    QHash<QString, QStringList> noticesAtCall;

    DvdStartResult playDisc() override {
        note("playDisc");
        return FakeDvdEngine::playDisc();
    }
    void pauseDisc() override {
        note("pauseDisc");
        FakeDvdEngine::pauseDisc();
    }
    void stopDisc() override {
        note("stopDisc");
        FakeDvdEngine::stopDisc();
    }
    void ejectDisc() override {
        note("ejectDisc");
        FakeDvdEngine::ejectDisc();
    }
    void nextChapter() override {
        note("nextChapter");
        FakeDvdEngine::nextChapter();
    }
    void previousChapter() override {
        note("previousChapter");
        FakeDvdEngine::previousChapter();
    }
    void scanForward(double s) override {
        note("scanForward");
        FakeDvdEngine::scanForward(s);
    }
    void scanBackward(double s) override {
        note("scanBackward");
        FakeDvdEngine::scanBackward(s);
    }

private:
    // Records nothing until a test sets loadedNotices, so before that the engine behaves as the
    // plain fake.
    void note(const QString& call) {
        if (loadedNotices)
            noticesAtCall.insert(call, loadedNotices());
    }
};

// Members are built in declaration order: the temporary folder exists before the settings store
// opens it, and the engine and store exist before the app takes them.
struct DvdAppRig {
    QTemporaryDir dir;
    SettingsStore settings{dir.path()};
    NoticeAwareEngine engine;
    DvdPlayerApp app{engine, settings};
    QStringList log; // stand-ins' calls, close signals and quits
    // Non-owning pointer to the modes the app owns; null when the rig was built without
    // collaborators.
    RecordingModes* modes = nullptr;

    explicit DvdAppRig(bool withCollaborators = true) {
        // Lists, in a fixed order, the design names of the eight transport notices whose window
        // the app currently has; the engine calls it at each transport call.
        engine.loadedNotices = [this] {
            QStringList names;
            for (DvdNotice n : {DvdNotice::Play, DvdNotice::Rewind, DvdNotice::Previous, DvdNotice::Next,
                                DvdNotice::FastForward, DvdNotice::Pause, DvdNotice::Stop, DvdNotice::Eject})
                if (app.notices().window(n))
                    names << dvdNoticeDesignName(n);
            return names;
        };
        app.setCloseSignal([this] { log << "closeSignal"; });
        QObject::connect(&app, &DvdPlayerApp::quitRequested,
                         [this](int code) { log << QStringLiteral("quit:%1").arg(code); });
        if (withCollaborators) {
            auto m = std::make_unique<RecordingModes>(log);
            modes = m.get();
            // Ownership passes to the app; modes keeps the raw pointer taken before the move.
            app.setWindowModes(std::move(m));
            app.setLists(std::make_unique<RecordingLists>(log));
            app.setBookmarkMenu(std::make_unique<RecordingBookmarks>(log));
        }
    }

    DvdMainWindow& window() { return *app.mainWindow(); }
    SkinSurface& surface() { return *window().surface(); }

    // A left click on the middle of hot spot `index`, as the skin delivers it.
    void clickKey(int index) {
        // The centre is in the hot-spot table's own units: a spot from left 100 to right 200 gets
        // x = 150.
        const HotSpot& spot = surface().table().at(index);
        const double x = (spot.left + spot.right) / 2.0;
        const double y = (spot.top + spot.bottom) / 2.0;
        surface().press(Qt::LeftButton, x, y);
        surface().release(Qt::LeftButton, QPoint(), true);
    }

    // Puts the window in the playing (not idle) state: a title with its length shown.
    void showPlaying(const QString& length = QStringLiteral("00:12:00")) {
        // The length is set before the tick so the window reads it on that refresh.
        engine.length = length;
        window().refreshTick();
    }
};

// Delivers pending deleteLater deletions now, so objects scheduled for deletion are gone before
// the test checks.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace velto::testing
