// DvdCommands: dvdplayer's command catalogue, the one place where every command of the main window is
// written down. The skin's hot spots (through dispatchSkin), the two button strips and the full-screen bar
// all call these functions; `source` says where the command came from, for the few steps only the skin runs.
// Transport commands flash their notice before they call the engine. Every step runs on its own: an engine
// call that fails does not stop the steps after it.
//
// Commands whose behaviour lives with the lists, the bookmark menu and the window modes delegate to the
// collaborators the composition root sets (setLists, setBookmarkMenu, setWindowModes); while one is not set,
// its commands do nothing.
#pragma once

#include "dvdplayer/windows/dvd_source.h"

#include <QObject>
#include <functional>

namespace velto {

class DvdBookmarkMenu;
class DvdEngine;
class DvdListsController;
class DvdMainWindow;
class DvdNotices;
class DvdWindowModes;

class DvdCommands : public QObject {
    Q_OBJECT
public:
    static constexpr double kScanSpeed = 5.0;
    static constexpr int kVolumeStep = 500;
    static constexpr int kVolumeDownFloor = -9680; // below this, "volume down" does nothing

    // What ending the program needs from the composition root.
    struct ProgramEnd {
        std::function<void()> closeSignal;      // "1" on the clipboard and the "Autorun" window's message
        std::function<void()> unloadMainWindow; // the main window's unload steps
        std::function<void()> endProgram;       // end the process now
    };

    DvdCommands(DvdEngine& engine, DvdMainWindow& window, DvdNotices& notices, ProgramEnd end,
                QObject* parent = nullptr);

    void setLists(DvdListsController* lists) { lists_ = lists; }
    void setBookmarkMenu(DvdBookmarkMenu* menu) { bookmarks_ = menu; }
    void setWindowModes(DvdWindowModes* modes) { modes_ = modes; }
    DvdListsController* lists() const { return lists_; }
    DvdBookmarkMenu* bookmarkMenu() const { return bookmarks_; }
    DvdWindowModes* windowModes() const { return modes_; }

    // The skin's click: 0..32 run the command of that hot spot; -1 (nothing hit) and anything else do
    // nothing.
    void dispatchSkin(int index);

    // --- Window ---
    void expand();
    void collapse();
    void minimise();
    void fullScreen(DvdSource source);
    void freeWindow(DvdSource source);
    void backToSkin(DvdSource source);
    void openSettingsStrip(DvdSource source);
    void closeSettingsStrip();
    // Skin: stop, give the handles back, hide, end. Strip: the same plus the close signal and the main
    // window's unload. Bar: like the strip, but it unloads the bar instead of the main window.
    void close(DvdSource source);

    // --- Transport (each flashes its notice first) ---
    void fastRewind();
    void previousChapter();
    void play(DvdSource source);
    void nextChapter();
    void fastForward();
    void pause();
    void stop();
    void eject(DvdSource source);
    void restart();

    // --- Disc menu ---
    void discMenu(DvdSource source);
    void returnFromMenu(DvdSource source);
    void menuLeft();
    void menuUp();
    void menuDown();
    void menuRight();
    void activate(DvdSource source);
    void menuReturn();
    // Both return pictures hidden (skin's Picture11 and the main strip's Picture7): choosing a chapter and
    // opening the title list do this.
    void hideReturnPictures();

    // --- Lists and bookmarks ---
    void titleList(DvdSource source);
    void chapterList(DvdSource source);
    void subtitleList(DvdSource source);
    void audioList(DvdSource source);
    void angleList(DvdSource source);
    void bookmarkMenu(DvdSource source);

    // --- Picture and sound ---
    void snapshot();
    void zoomIn();
    void zoomOut();
    void volumeUp();
    void volumeDown();

    // The main window is idle while its title length label reads "00:00:00".
    bool isIdle() const;

private:
    DvdEngine& engine_;
    DvdMainWindow& window_;
    DvdNotices& notices_;
    ProgramEnd end_;
    DvdListsController* lists_ = nullptr;
    DvdBookmarkMenu* bookmarks_ = nullptr;
    DvdWindowModes* modes_ = nullptr;
};

} // namespace velto
