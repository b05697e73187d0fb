// DvdMainWindow (Form1): dvdplayer's skinned main window. A picture of a DVD player cut to the outline of its
// shape picture; the engine's picture lies in its upper part under a black curtain until the disc plays, and
// the information panel below shows the title length, elapsed time, title and chapter numbers, the play and
// pause marks and a turning disc. The skin's 46 hot spots report clicks (the composition root hands them to
// the command catalogue); the volume knob sets the engine's volume; the two drag areas and the turning disc
// move the window.
//
// The window runs the 90 ms refresh timer (Timer1) but holds no other state than what it shows: "idle" is
// its title length label reading "00:00:00".
#pragma once

#include "core/windows/shaped_window.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace velto {

class DvdEngine;
class SkinSurface;
class VolumeStaircase;

class DvdMainWindow : public ShapedWindow {
    Q_OBJECT
public:
    static constexpr int kExpandedHeightTwips = 6465;
    static constexpr int kCollapsedHeightTwips = 6165;
    static constexpr int kRefreshIntervalMs = 90;
    static constexpr int kSpinCellCount = 6;
    static constexpr unsigned kLabelColorBgr = 0x00404040;
    static inline const QString kIdleTime = QStringLiteral("00:00:00");

    explicit DvdMainWindow(DvdEngine& engine, QWidget* parent = nullptr);
    // Gives the engine its picture widget back (the engine owns it).
    ~DvdMainWindow() override;

    // Sizes the window to the shape picture and cuts it to the picture's outline (pixel method), redrawing.
    // Without a readable shape picture the window keeps its size and stays rectangular. Returns whether a
    // region was applied. Also what going back to the skin uses.
    bool applySkinShape();
    const QImage& shapePicture() const { return shape_; }
    // Centres the window on its screen (the first showing).
    void centreOnScreen();
    // Expand / collapse: the window's height, keeping its place and outline.
    void setHeightTwips(int twips);

    // --- The refresh timer (Timer1) and its tick, public so tests and the catalogue drive it ---
    QTimer& refreshTimer() { return refreshTimer_; }
    void refreshTick();

    // --- The information panel ---
    bool isIdle() const;
    QString titleLengthText() const;
    QString elapsedText() const;
    void resetTitleLength(); // "00:00:00": eject from the skin
    void showPlayMark(bool shown);
    void showPauseMark(bool shown);
    void setCurtainVisible(bool visible);
    // Spinning disc: cell shown now and the counter the tick advances.
    void showSpinCell(int cell);
    int spinCell() const { return spinCell_; }
    int spinFrame() const { return spinFrame_; }
    void setSpinFrame(int frame) { spinFrame_ = frame; }
    void setSpinningDiscVisible(bool visible);

    // --- The skin's return picture (Picture11), over the MENU key ---
    void setSkinReturnPictureVisible(bool visible);
    bool isSkinReturnPictureVisible() const;

    // --- Parts, by design name ---
    SkinSurface* surface() const { return surface_; }             // Picture1
    QWidget* display() const { return display_.data(); }          // the engine's picture (DisplayRect)
    QWidget* curtain() const { return curtain_; }                 // Picture12
    QLabel* elapsedLabel() const { return elapsed_; }             // Label2
    QLabel* titleLengthLabel() const { return titleLength_; }     // Label41
    QLabel* titleNumberLabel() const { return titleNumber_; }     // Label4
    QLabel* chapterNumberLabel() const { return chapterNumber_; } // Label3
    QLabel* playMark() const { return playMark_; }                // Image1
    QLabel* pauseMark() const { return pauseMark_; }              // Image2
    QLabel* spinningDisc() const { return disc_; }                // Picture4
    VolumeStaircase* volumeKnob() const { return knob_; }         // Picture8
    QLabel* skinReturnPicture() const { return skinReturn_; }     // Picture11
    QWidget* topDragArea() const { return topDrag_; }             // Label18
    QWidget* panelDragArea() const { return panelDrag_; }         // Label43

signals:
    // Refresh step 3, on every tick that is not idle: the elapsed text for the full-screen bar's time label.
    // The bar's owner connects here (and makes the bar, hidden, on the first one).
    void elapsedTextWritten(const QString& text);
    // A left click on the skin's return picture.
    void skinReturnPictureClicked();
    // The system's close command (window manager, Alt+F4): the composition root unloads the window.
    void systemCloseRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSkin();
    void buildDisplay();
    void buildPanel();
    QLabel* makeInfoLabel(const char* name, int xTwips, int yTwips, const QString& text);
    static void setLabelText(QLabel* label, const QString& text);

    DvdEngine& engine_;
    QImage shape_;
    QPixmap discStrip_;
    QTimer refreshTimer_;
    int spinFrame_ = 0;
    int spinCell_ = -1;

    SkinSurface* surface_ = nullptr;
    QPointer<QWidget> display_;
    QWidget* curtain_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QLabel* titleLength_ = nullptr;
    QLabel* titleNumber_ = nullptr;
    QLabel* chapterNumber_ = nullptr;
    QLabel* playMark_ = nullptr;
    QLabel* pauseMark_ = nullptr;
    QLabel* disc_ = nullptr;
    VolumeStaircase* knob_ = nullptr;
    QLabel* skinReturn_ = nullptr;
    QWidget* topDrag_ = nullptr;
    QWidget* panelDrag_ = nullptr;
};

} // namespace velto
