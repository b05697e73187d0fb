#include "dvdplayer/app/dvd_player_app.h"

#include "core/platform/autorun_signal.h"
#include "core/skin/skin_surface.h"
#include "dvdplayer/engine/dvd_engine.h"
#include "dvdplayer/windows/dvd_bookmark_menu.h"
#include "dvdplayer/windows/dvd_lists_controller.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_window_modes.h"

#include <QMessageBox>

namespace velto {

DvdPlayerApp::DvdPlayerApp(DvdEngine& engine, SettingsStore& settings, QObject* parent)
    : QObject(parent), engine_(engine), settings_(settings), report_(&DvdPlayerApp::showWarning),
      closeSignal_(&sendAutorunCloseSignal), window_(std::make_unique<DvdMainWindow>(engine)) {
    DvdCommands::ProgramEnd end;
    end.closeSignal = [this] {
        if (closeSignal_)
            closeSignal_();
    };
    end.unloadMainWindow = [this] { unloadMainWindow(); };
    end.endProgram = [this] { endProgram(); };
    commands_ = std::make_unique<DvdCommands>(engine_, *window_, notices_, std::move(end));

    connect(window_->surface(), &SkinSurface::clicked, commands_.get(), &DvdCommands::dispatchSkin);
    connect(window_.get(), &DvdMainWindow::skinReturnPictureClicked, commands_.get(),
            [this] { commands_->returnFromMenu(DvdSource::Skin); });
    // The system's close command unloads the main window; the program has nothing left to show after it.
    connect(window_.get(), &DvdMainWindow::systemCloseRequested, this, [this] {
        unloadMainWindow();
        endProgram();
    });
}

DvdPlayerApp::~DvdPlayerApp() {
    // The collaborators may still point into the catalogue; they go first (members after them follow).
    commands_->setLists(nullptr);
    commands_->setBookmarkMenu(nullptr);
    commands_->setWindowModes(nullptr);
    modes_.reset();
    bookmarks_.reset();
    lists_.reset();
}

void DvdPlayerApp::setLists(std::unique_ptr<DvdListsController> lists) {
    lists_ = std::move(lists);
    commands_->setLists(lists_.get());
}

void DvdPlayerApp::setBookmarkMenu(std::unique_ptr<DvdBookmarkMenu> menu) {
    bookmarks_ = std::move(menu);
    commands_->setBookmarkMenu(bookmarks_.get());
}

void DvdPlayerApp::setWindowModes(std::unique_ptr<DvdWindowModes> modes) {
    modes_ = std::move(modes);
    commands_->setWindowModes(modes_.get());
}

bool DvdPlayerApp::start() {
    DvdMainWindow& window = *window_;

    // 2. Sized to the shape picture and cut to it (a missing picture leaves it rectangular), centred, shown.
    //    The refresh timer runs from here on.
    window.applySkinShape();
    window.centreOnScreen();
    window.show();
    window.refreshTimer().start();

    // 3. The hot-spot table was loaded with the window's design lists.

    // 4. The disc.
    window.showSpinCell(2);
    const DvdStartResult result = engine_.playDisc();
    window.setSpinFrame(1);

    // 5. Only a missing decoder or a missing disc is reported; the program ends once the box is closed.
    if (result == DvdStartResult::DecoderMissing || result == DvdStartResult::NoDiscInDrive) {
        if (report_)
            report_(&window, result == DvdStartResult::DecoderMissing ? kDecoderMissingText : kNoDiscText);
        window.refreshTimer().stop();
        window.hide();
        endProgram();
        return false;
    }

    // 6. The panel comes alive; the strip's move handle is hooked; the curtain opens.
    window.setSpinningDiscVisible(true);
    if (modes_)
        modes_->hookMoveHandle();
    window.showPlayMark(true);
    window.setCurtainVisible(false);

    // 7. The bookmark captions.
    if (bookmarks_)
        bookmarks_->fillCaptions();
    return true;
}

void DvdPlayerApp::unloadMainWindow() {
    if (modes_)
        modes_->releaseHandles();
    if (unloaded_)
        return;
    unloaded_ = true;
    engine_.menuModeOff();
    window_->refreshTimer().stop();
    window_->hide();
}

void DvdPlayerApp::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    emit quitRequested(0);
}

void DvdPlayerApp::showWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, kReportTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace velto
