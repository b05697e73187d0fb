// SettingsPanel (Form5, "设置窗口"): the skinned panel of playback settings. A settings page of check boxes
// (speed, sound, channels, title scrolling and title strip) acts at once on the player engine, the CD device
// and the control window; an advertisement page shows the skin's local page; segment play (起点/终点/循环)
// loops a stretch of the playing file; an information line shows the title and the two elapsed texts its
// opener copied in. The title strip moves the panel; minimise and close keys sit at its top right.
//
// Check boxes: each belongs to a group of mutually exclusive boxes. A click that leaves a box ticked unticks
// the others of its group; in every case the clicked box's value is applied last, so a click that unticks a
// box still applies that box's value and leaves its group without a tick. The initial ticks describe the
// player's defaults and are not applied when the panel loads.
//
// Close: while a segment loop runs the panel only hides, so the loop goes on; otherwise it asks its owner to
// unload it (unloadRequested). Nothing of the panel is saved.
#pragma once

#include "skinplayer/windows/segment_play.h"
#include "skinplayer/windows/user_message.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTextBrowser;

namespace velto {

class CdDevice;
class ControlState;
class DragHandle;
class OutlineShape;
class PlayerEngine;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr unsigned kHoverTextBgr = 0x00C98054;
    static constexpr unsigned kAdvertTabBgr = 0x000080FF;
    static constexpr unsigned kKeyFrameBgr = 0x00FFFFFF;
    static constexpr int kLeftBalance = 9640;
    static constexpr int kRightBalance = -9640;
    static inline const QString kAdvertPage = QStringLiteral("skinplayer/advert.html");

    SettingsPanel(PlayerEngine& engine, CdDevice& cd, ControlState& state, QWidget* parent = nullptr);
    ~SettingsPanel() override;

    void setMessageSink(MessageSink sink) { segment_.setMessageSink(std::move(sink)); }

    // The information line, filled by whoever opened the panel (not refreshed later).
    void showInformation(const QString& title, const QString& elapsed, const QString& cdElapsed);

    SegmentPlay& segmentPlay() { return segment_; }
    QCheckBox* checkBox(const QString& designName) const { return checks_.value(designName); }

    // What the mouse does, public so owners and tests can drive it.
    void hoverLabel(const QString& designName); // Label1, Label2, Label8, Label9, Label10, Label33, Label43
    void hoverSkin();                           // Picture1
    void hoverTitleStrip();                     // Picture3
    void clickLabel(const QString& designName);
    bool dragInstalled() const;

signals:
    // The close key asks the owner to unload the panel.
    void unloadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSkin();
    void buildSettingsPage();
    void buildAdvertPage();
    void buildSegmentAndInformation();
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int xTwips, int yTwips);
    void onCheckClicked(int index, bool ticked);
    void applyValue(const QString& designName);
    void paintLabels(const QString& hovered);
    void showPage(bool settings);
    void minimiseKey();
    void closeKey();
    void showSegmentTexts();

    PlayerEngine& engine_;
    CdDevice& cd_;
    ControlState& state_;
    SegmentPlay segment_;

    QLabel* skin_ = nullptr;       // Picture1
    QLabel* titleStrip_ = nullptr; // Picture3
    DragHandle* drag_ = nullptr;
    OutlineShape* minimiseFrame_ = nullptr; // Shape1
    OutlineShape* closeFrame_ = nullptr;    // Shape2
    QWidget* settingsPage_ = nullptr;       // Picture2
    QWidget* advertPage_ = nullptr;         // Picture10
    QTextBrowser* web_ = nullptr;           // Web
    QHash<QString, QLabel*> labels_;        // by design name
    QHash<QString, QCheckBox*> checks_;     // by design name
};

} // namespace velto
