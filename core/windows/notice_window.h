// Notices: small shaped windows that flash the name of the command just given for 2000 ms, near the left
// edge of the screen. Each notice is described by a NoticeSpec; NoticeBoard creates a notice's window when
// it is shown ("load") and deletes it when its timer ends ("unload"), so the next showing loads it again.
//
// Placement at load, in twips: top = screen height - design height - bottomGap; left = design width - K.
// The window is then sized to the mask picture and cut to it by the pixel method.
#pragma once

#include "core/windows/shaped_window.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstddef>

namespace velto {

struct NoticeSpec {
    QString designName;         // objectName of the window, e.g. "Form3"
    QString text;               // the command's name, drawn when the pictures are missing
    QString picturePath;        // green letters on black (skin-relative or absolute, see skin_paths.h)
    QString maskPath;           // white letters on black, same size
    QSize maskSize;             // pixels; used when the mask picture cannot be read
    QSize designSizeTwips;      // design size of the window; empty = the mask picture's size in twips
    int marginTwips = 500;      // K
    int bottomGapTwips = 1000;  // 1000, 750 for the rewind notice, 500 for the DVD notices
    bool topmost = true;
    bool hideOnTimeout = false; // the window is hidden instead of unloaded (it owns other things)
    int intervalMs = 2000;

    QSize designSize() const; // designSizeTwips, or maskSize in twips when that is empty
};

// Place of a notice's top-left corner in twips for a screen of `screenTwips`.
QPoint noticePlacementTwips(const NoticeSpec& spec, const QSize& screenTwips);

// One row of a program's table of notice windows, keyed by the program's own enum of notices. What every
// notice of the program shares (gap, topmost, hiding) is not in the row but in the `common` spec below.
template <typename Key> struct NoticeDesign {
    Key notice;
    const char* designName;  // objectName, e.g. "Form3"
    const char* text;        // UTF-8
    const char* pictureBase; // <pictureFolder>/<base>.png and <pictureFolder>/<base>_mask.png
    QSize maskSize;          // pixels
    int marginTwips;         // K
    QSize designSizeTwips{}; // empty = the mask picture's size in twips
};

// The row of `notice`; the first row when the table lacks it.
template <typename Key, std::size_t N>
const NoticeDesign<Key>& noticeDesignOf(const NoticeDesign<Key> (&designs)[N], Key notice) {
    for (const NoticeDesign<Key>& d : designs)
        if (d.notice == notice)
            return d;
    return designs[0];
}

// The specs of a design table in its order: each row's names, text, pictures (skin-relative, under
// `pictureFolder`), sizes and K over a copy of `common`.
template <typename Key, std::size_t N>
QList<NoticeSpec> noticeSpecsFromDesigns(const NoticeDesign<Key> (&designs)[N], const QString& pictureFolder,
                                         const NoticeSpec& common) {
    QList<NoticeSpec> specs;
    for (const NoticeDesign<Key>& d : designs) {
        NoticeSpec spec = common;
        spec.designName = QString::fromLatin1(d.designName);
        spec.text = QString::fromUtf8(d.text);
        spec.picturePath = QStringLiteral("%1/%2.png").arg(pictureFolder, QLatin1String(d.pictureBase));
        spec.maskPath = QStringLiteral("%1/%2_mask.png").arg(pictureFolder, QLatin1String(d.pictureBase));
        spec.maskSize = d.maskSize;
        spec.designSizeTwips = d.designSizeTwips;
        spec.marginTwips = d.marginTwips;
        specs << spec;
    }
    return specs;
}

class NoticeWindow : public ShapedWindow {
    Q_OBJECT
public:
    // Loads the notice: pictures, placement on the primary screen, size, region, topmost.
    explicit NoticeWindow(const NoticeSpec& spec, QWidget* parent = nullptr);

    const NoticeSpec& spec() const { return spec_; }
    // Shows the notice and starts its timer; when the timer is already running it is not restarted.
    void flash();
    QTimer* timer() { return &timer_; }
    // The owner's mark for this showing (e.g. "1" for a play notice shown by a bookmark recall).
    void setMark(const QString& mark) { mark_ = mark; }
    QString mark() const { return mark_; }
    // What the window shows (the display picture, or the drawn text when it is missing).
    const QPixmap& picture() const { return picture_; }

    // The timer's handler: with the 2000 ms interval, stop the timer and end the notice (hide, or hide and
    // emit unloaded for the owner to delete it). Public so tests can drive it without waiting.
    void timeoutForTest() { onTimeout(); }

signals:
    // The notice ended and is to be deleted; owners run their extra steps here (the window is still valid).
    void unloaded(velto::NoticeWindow* notice);
    // A hide-on-timeout notice was hidden.
    void hiddenAfterTimeout(velto::NoticeWindow* notice);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimeout();

    NoticeSpec spec_;
    QPixmap picture_;
    QTimer timer_;
    QString mark_;
};

// Owner of a program's notices, keyed by design name: loads on show, deletes on unload.
class NoticeBoard : public QObject {
    Q_OBJECT
public:
    explicit NoticeBoard(const QList<NoticeSpec>& specs, QObject* parent = nullptr);
    ~NoticeBoard() override;

    // Loads the notice when it is not loaded, shows it and starts its timer (restart rule of flash()).
    // Returns the window, or nullptr for an unknown name.
    NoticeWindow* show(const QString& designName);
    // The loaded window, nullptr when it is not loaded.
    NoticeWindow* notice(const QString& designName) const;
    bool isLoaded(const QString& designName) const { return notice(designName) != nullptr; }
    // Unloads now (e.g. program end); a hide-on-timeout notice is deleted too.
    void unload(const QString& designName);

signals:
    // Emitted before the window is deleted, with the showing's mark.
    void unloaded(const QString& designName, const QString& mark);

private:
    QHash<QString, NoticeSpec> specs_;
    QHash<QString, QPointer<NoticeWindow>> loaded_;
};

} // namespace velto
