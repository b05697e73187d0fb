// DvdPlayerApp: dvdplayer's composition root. It holds the services it is given (the DVD engine, the
// settings store), owns the main window, the notices and the command catalogue, and wires the skin's clicks
// to the catalogue. It runs the start-up (after the single-instance check, which main makes before anything
// exists) and the ways the program ends.
//
// The lists, the bookmark menu and the window modes (strips, size grip, full-screen bar) are built on top of
// the main window and handed over here before start(): setLists, setBookmarkMenu, setWindowModes. The bar's
// time label follows mainWindow()->elapsedTextWritten.
#pragma once

#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_notices.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace velto {

class DvdBookmarkMenu;
class DvdEngine;
class DvdListsController;
class DvdMainWindow;
class DvdWindowModes;
class SettingsStore;

class DvdPlayerApp : public QObject {
    Q_OBJECT
public:
    static inline const QString kReportTitle = QStringLiteral("提示");
    static inline const QString kDecoderMissingText =
        QStringLiteral("要使用此DVD播放程序 ,必须有相应的解码软件 .");
    static inline const QString kNoDiscText = QStringLiteral("驱动器中没有发现DVD盘 ,请插入一张后 ,再试。");

    // Shows a start-up failure and returns when the user has closed it.
    using Reporter = std::function<void(QWidget* parent, const QString& text)>;

    DvdPlayerApp(DvdEngine& engine, SettingsStore& settings, QObject* parent = nullptr);
    ~DvdPlayerApp() override;

    // A modal warning box titled "提示" with one OK button, unless replaced.
    void setReporter(Reporter reporter) { report_ = std::move(reporter); }
    // The close signal of the strip and the bar; sendAutorunCloseSignal unless replaced.
    void setCloseSignal(std::function<void()> signal) { closeSignal_ = std::move(signal); }

    // Collaborators built on top of the main window; owned from here on.
    void setLists(std::unique_ptr<DvdListsController> lists);
    void setBookmarkMenu(std::unique_ptr<DvdBookmarkMenu> menu);
    void setWindowModes(std::unique_ptr<DvdWindowModes> modes);

    // The start-up. Returns false when a missing decoder or disc was reported and the program is ending.
    bool start();
    // The main window's unload: handles given back, MenuModeOff, window hidden. Safe to call more than once.
    void unloadMainWindow();
    // Ends the program: quitRequested is emitted once.
    void endProgram();
    bool hasEnded() const { return ended_; }

    DvdEngine& engine() { return engine_; }
    SettingsStore& settings() { return settings_; }
    DvdMainWindow* mainWindow() const { return window_.get(); }
    DvdNotices& notices() { return notices_; }
    DvdCommands& commands() { return *commands_; }
    DvdListsController* lists() const { return lists_.get(); }
    DvdBookmarkMenu* bookmarkMenu() const { return bookmarks_.get(); }
    DvdWindowModes* windowModes() const { return modes_.get(); }

signals:
    // The program is to end with this exit code (connect queued to QCoreApplication::exit).
    void quitRequested(int exitCode);

private:
    static void showWarning(QWidget* parent, const QString& text);

    DvdEngine& engine_;
    SettingsStore& settings_;
    Reporter report_;
    std::function<void()> closeSignal_;
    bool ended_ = false;
    bool unloaded_ = false;

    // Destroyed in reverse order: the collaborators go before the catalogue and the window they build on.
    std::unique_ptr<DvdMainWindow> window_;
    DvdNotices notices_;
    std::unique_ptr<DvdCommands> commands_;
    std::unique_ptr<DvdListsController> lists_;
    std::unique_ptr<DvdBookmarkMenu> bookmarks_;
    std::unique_ptr<DvdWindowModes> modes_;
};

} // namespace velto
