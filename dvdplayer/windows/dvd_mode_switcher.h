// The three looks of the DVD main window and what belongs to them: the skin (start), a free window the user
// sizes with the grip in its bottom-right corner, and full screen with the full-screen bar on the top edge.
// In the last two the skin's buttons are gone and the commands are on button strips: the main strip
// (Picture3, with its move handle, return picture and full-screen picture) and the settings strip (Picture5)
// that replaces it on demand. While the free-window flag (Label40) reads "1" the picture, the strips, the
// skin picture and the grip follow every size change of the window.
//
// It also tells the selection lists where the strip and bar buttons are.
#pragma once

#include "dvdplayer/windows/dvd_selection_lists.h"
#include "dvdplayer/windows/dvd_window_modes.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QLabel;
class QWidget;

namespace velto {

class DragHandle;
class DvdButtonStrip;
class DvdCommands;
class DvdEngine;
class DvdFullScreenBarHost;
class DvdMainWindow;

class DvdModeSwitcher : public QObject, public DvdWindowModes, public DvdListAnchors {
    Q_OBJECT
public:
    static inline const QString kFreeWindowOn = QStringLiteral("1");
    static inline const QString kFreeWindowOff = QStringLiteral("2");
    static constexpr int kDisplayMarginTwips =
        100; // the picture overlaps the window's right and bottom edges
    static inline const QRect kSkinDisplayTwips{240, 330, 5960, 4620};

    // `lists` may be null (then nothing is hidden or placed). The strips, the grip and the flag become
    // children of `window`; the full-screen bar follows the window's elapsed-time writes.
    DvdModeSwitcher(DvdEngine& engine, DvdMainWindow& window, DvdCommands& commands, DvdSelectionLists* lists,
                    QObject* parent = nullptr);
    ~DvdModeSwitcher() override;

    // DvdWindowModes
    void hookMoveHandle() override;
    void releaseHandles() override;
    void fullScreen(DvdSource source) override;
    void freeWindow(DvdSource source) override;
    void backToSkin(DvdSource source) override;
    void openSettingsStrip(DvdSource source) override;
    void closeSettingsStrip() override;
    void setStripReturnPictureVisible(bool visible) override;
    bool isStripReturnPictureVisible() const override;
    void setBarReturnPictureVisible(bool visible) override;
    void unloadFullScreenBar() override;

    // DvdListAnchors
    QRect buttonRect(DvdSource source, const QString& name) const override;
    QRect fullScreenBarRect() const override;
    bool isMainStripHidden() const override;

    // The resize rule (also run by the window's size changes).
    void windowResized();

    DvdButtonStrip* mainStrip() const { return mainStrip_; }         // Picture3
    DvdButtonStrip* settingsStrip() const { return settingsStrip_; } // Picture5
    QWidget* moveHandle() const { return moveHandle_; }              // Picture6
    QLabel* stripReturnPicture() const { return stripReturn_; }      // Picture7
    QLabel* fullScreenPicture() const { return fullScreenWords_; }   // Picture10
    QLabel* sizeGrip() const { return grip_; }                       // Picture9
    QLabel* freeWindowFlag() const { return flag_; }                 // Label40
    DragHandle* moveDrag() const { return moveDrag_; }
    DragHandle* gripDrag() const { return gripDrag_; }
    DvdFullScreenBarHost& barHost() const { return *bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMainStrip(DvdCommands& commands);
    void buildSettingsStrip(DvdCommands& commands);
    void hideLists();
    void removeRegion();
    void maximise();
    void restoreNormal();
    void fillWindowWithPicture();
    void placeGrip();
    void raiseOverPicture();

    DvdEngine& engine_;
    DvdMainWindow& window_;
    QPointer<QWidget> windowGuard_;
    DvdSelectionLists* lists_;
    DvdFullScreenBarHost* bar_ = nullptr;
    DvdButtonStrip* mainStrip_ = nullptr;
    DvdButtonStrip* settingsStrip_ = nullptr;
    QWidget* moveHandle_ = nullptr;
    QLabel* stripReturn_ = nullptr;
    QLabel* fullScreenWords_ = nullptr;
    QLabel* grip_ = nullptr;
    QLabel* flag_ = nullptr;
    DragHandle* moveDrag_ = nullptr;
    DragHandle* gripDrag_ = nullptr;
    QRect normalGeometry_; // the window's place before a maximise the platform did not carry out
    bool maximisedByHand_ = false;
};

} // namespace velto
