// ControlState: the control window's shared state. The control window shows it; the dispatch, the
// video window, the video-CD builder, the notices, the menus, bookmarks, the settings panel and segment
// play read and write it. Flags are short texts compared exactly ("1", "2", "null", "Ready"), because
// every window that shares them treats them that way.
//
// Everything the skin shows (labels, indicators, thumb) lives here with a change signal, so the logic
// that writes it can run and be tested without the window.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace velto {

enum class Indicator { Playing, Paused, Loop, Segment };

class ControlState : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnimationIntervalMs = 90;
    static constexpr int kStatusIntervalMs = 1000;

    explicit ControlState(QObject* parent = nullptr);

    // --- Disc probes (written at start, by play and by eject) ---
    QString cdDriveRoot; // root of the first CD drive with its trailing separator, "" without one
    QString vcdFolder;   // cdDriveRoot + "mpegav/"
    QString vcdProbe;    // vcdFolder + the first matching name; "" at start and after eject
    QString cdProbe;     // audio-CD probe; "null" once the CD was started

    // --- Flags ---
    QString loopMode = QStringLiteral("1"); // "1" go on with the play list, "2" repeat the file
    QString seekHeld = QStringLiteral("1"); // "2" while the mouse holds the seek bar
    QString trackPlusTen;                   // "1" after "+10" on an audio CD
    QString vcdPlusTen;                     // "10" after "+10" on a video CD
    QString vcdTrackFile;                   // last video-CD track chosen by a digit key
    // "1" while a built video-CD play list waits to be started; any other text: none waits.
    // Conceptually the video window's; kept here so a click never has to create that window.
    QString videoCdPending;

    // --- Texts shown on the skin ---
    const QString& titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    const QString& currentCdTrackText() const { return currentCdTrackText_; }
    void setCurrentCdTrackText(const QString& text);
    const QString& elapsedText() const { return elapsedText_; } // Label8
    void setElapsedText(const QString& text);
    const QString& lengthText() const { return lengthText_; } // Label9
    void setLengthText(const QString& text);
    const QString& cdElapsedText() const { return cdElapsedText_; } // Label2
    void setCdElapsedText(const QString& text);
    const QString& trackCountText() const { return trackCountText_; } // Label13
    void setTrackCountText(const QString& text);

    // --- Title marquee switches (the settings panel's title-text boxes) ---
    const QString& marqueeOn() const { return marqueeOn_; } // "1" scrolls, "2" stands still
    void setMarqueeOn(const QString& value);
    // Puts the title label at the marquee's left edge (used together with marqueeOn "2").
    void placeTitleAtLeft() { emit titleAtLeftRequested(); }
    bool titleStripVisible() const { return titleStripVisible_; }
    void setTitleStripVisible(bool visible);

    // --- Seek bar ---
    // Thumb left edge in twips, 0..4200 (4200 = the whole length).
    double thumbLeft() const { return thumbLeft_; }
    void setThumbLeft(double twips);
    // Disabled while a segment loop runs; the skip commands then do nothing.
    bool seekBarEnabled() const { return seekBarEnabled_; }
    void setSeekBarEnabled(bool enabled);

    // --- Indicators on the skin (at most one of playing and paused is shown by the callers) ---
    bool indicator(Indicator which) const;
    void setIndicator(Indicator which, bool shown);
    // The pair the play commands always set together.
    void showPlaying() {
        setIndicator(Indicator::Playing, true);
        setIndicator(Indicator::Paused, false);
    }

    // --- Timers; the control window connects their timeouts to its handlers ---
    QTimer animationTimer;
    QTimer statusTimer;

signals:
    void titleTextChanged(const QString& text);
    void currentCdTrackTextChanged(const QString& text);
    void elapsedTextChanged(const QString& text);
    void lengthTextChanged(const QString& text);
    void cdElapsedTextChanged(const QString& text);
    void trackCountTextChanged(const QString& text);
    void marqueeOnChanged(const QString& value);
    void titleAtLeftRequested();
    void titleStripVisibleChanged(bool visible);
    void thumbLeftChanged(double twips);
    void seekBarEnabledChanged(bool enabled);
    void indicatorChanged(velto::Indicator which, bool shown);

private:
    QString titleText_;
    QString currentCdTrackText_ = QStringLiteral("0");
    QString elapsedText_ = QStringLiteral("00:00");
    QString lengthText_ = QStringLiteral("00:00");
    QString cdElapsedText_ = QStringLiteral("00:00");
    QString trackCountText_ = QStringLiteral("00:00");
    QString marqueeOn_ = QStringLiteral("1");
    bool titleStripVisible_ = true;
    double thumbLeft_ = 0;
    bool seekBarEnabled_ = true;
    bool indicators_[4] = {false, false, false, false};
};

} // namespace velto
