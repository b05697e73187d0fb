// ExtensionPanel (Picture5): the small panel the control window's right-edge arrow shows over the digit
// pad. Its loop key (Label4) switches loopMode while a file is loaded, its bookmark key (Label6) asks for the
// bookmark menu, hover frames (Shape1, Shape3) mark the key under the pointer, and Label9 shows the loaded
// file's length.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace velto {

class ControlState;
class OutlineShape;
class PlayerEngine;
class PlayerWindows;

class ExtensionPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr unsigned kFrameColorBgr = 0x00C8EDEE;

    ExtensionPanel(ControlState& state, PlayerEngine& engine, PlayerWindows& windows,
                   QWidget* parent = nullptr);

    // What the mouse does, public so tests drive it.
    void hoverLoopKey();
    void hoverBookmarkKey();
    void hoverBackground();
    void clickLoopKey();
    void clickBookmarkKey(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlState& state_;
    PlayerEngine& engine_;
    PlayerWindows& windows_;
    QPixmap picture_;
    QLabel* loopKey_ = nullptr;             // Label4
    QLabel* bookmarkKey_ = nullptr;         // Label6
    QLabel* length_ = nullptr;              // Label9
    OutlineShape* loopFrame_ = nullptr;     // Shape1
    OutlineShape* bookmarkFrame_ = nullptr; // Shape3
};

} // namespace velto
