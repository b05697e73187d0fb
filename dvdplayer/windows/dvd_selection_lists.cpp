#include "dvdplayer/windows/dvd_selection_lists.h"

#include "core/text/twips.h"
#include "dvdplayer/engine/dvd_engine.h"
#include "dvdplayer/windows/dvd_commands.h"

#include <QListWidget>

namespace velto {

namespace {

constexpr int kFontPixelSize = 11;

// The button that opens each list on a strip or the bar.
QString openerButton(DvdList which) {
    switch (which) {
    case DvdList::Titles:
        return QStringLiteral("Label13");
    case DvdList::Chapters:
        return QStringLiteral("Label12");
    case DvdList::Subtitles:
        return QStringLiteral("Label26");
    case DvdList::Audio:
        return QStringLiteral("Label25");
    case DvdList::Angles:
        return QStringLiteral("Label24");
    }
    return {};
}

QString emptyText(DvdList which) {
    switch (which) {
    case DvdList::Titles:
        return QStringLiteral("影片禁用");
    case DvdList::Chapters:
        return QStringLiteral("章节禁用");
    case DvdList::Subtitles:
        return QStringLiteral("字幕禁用");
    case DvdList::Audio:
        return QStringLiteral("音频禁用");
    case DvdList::Angles:
        return QStringLiteral("视角禁用");
    }
    return {};
}

int rowsHeightTwips(const QListWidget* list, int rowTwips) {
    return list->count() * rowTwips;
}

// Rows as high as the list's height per row allows, so that a list sized to its rows shows them all.
void addRow(QListWidget* list, DvdList which, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    const int rowTwips =
        which == DvdList::Chapters ? DvdSelectionLists::kChapterRowTwips : DvdSelectionLists::kRowTwips;
    item->setSizeHint(QSize(0, rowTwips / kTwipsPerPixel));
}

} // namespace

DvdSelectionLists::DvdSelectionLists(DvdEngine& engine, DvdCommands& commands, QWidget* parent)
    : engine_(engine), commands_(commands) {
    for (int i = 0; i < int(lists_.size()); ++i) {
        const auto which = static_cast<DvdList>(i);
        auto* list = new QListWidget(parent);
        list->setObjectName(designName(which));
        list->setFrameShape(QFrame::NoFrame);
        list->setFocusPolicy(Qt::NoFocus);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette p = list->palette();
        p.setColor(QPalette::Base, Qt::black);
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::Text, Qt::white);
        list->setPalette(p);
        QFont f = list->font();
        f.setPixelSize(kFontPixelSize);
        list->setFont(f);
        list->setGeometry(twipsToPixels(kSkinLeftTwips), twipsToPixels(360), twipsToPixels(kWidthTwips),
                          twipsToPixels(4620));
        list->hide();
        connect(list, &QListWidget::itemClicked, this,
                [this, which, list](QListWidgetItem* item) { choose(which, list->row(item)); });
        lists_[static_cast<std::size_t>(i)] = list;
    }
}

DvdSelectionLists::~DvdSelectionLists() {
    // The lists belong to the main window; while it lives on they must not call back into a gone controller.
    for (const QPointer<QListWidget>& list : lists_) {
        if (list)
            list->disconnect(this);
    }
}

QString DvdSelectionLists::designName(DvdList which) {
    return QStringLiteral("List%1").arg(5 + static_cast<int>(which));
}

void DvdSelectionLists::openTitleList(DvdSource source) {
    open(DvdList::Titles, source);
}
void DvdSelectionLists::openChapterList(DvdSource source) {
    open(DvdList::Chapters, source);
}
void DvdSelectionLists::openSubtitleList(DvdSource source) {
    open(DvdList::Subtitles, source);
}
void DvdSelectionLists::openAudioList(DvdSource source) {
    open(DvdList::Audio, source);
}
void DvdSelectionLists::openAngleList(DvdSource source) {
    open(DvdList::Angles, source);
}

void DvdSelectionLists::emptyAndHideAll() {
    for (QListWidget* list : lists_) {
        list->clear();
        list->hide();
    }
}

void DvdSelectionLists::hideAll() {
    for (QListWidget* list : lists_)
        list->hide();
}

void DvdSelectionLists::hide(DvdList which) {
    list(which)->hide();
}

void DvdSelectionLists::hideOthers(DvdList shown) {
    for (QListWidget* list : lists_) {
        if (list != this->list(shown))
            list->hide();
    }
}

void DvdSelectionLists::open(DvdList which, DvdSource source) {
    QListWidget* list = this->list(which);
    const bool chapters = which == DvdList::Chapters;
    // 1. Enabled (the chapter list too, even when it holds its empty text); the other four hidden.
    list->setEnabled(true);
    hideOthers(which);
    // 2. Placed; 3.-4. refilled (the chapter list keeps the rows of the title chosen last).
    if (!chapters)
        fill(which);
    // 5. Picking a title leaves any disc menu: nothing to return to.
    if (which == DvdList::Titles)
        commands_.hideReturnPictures();
    // 6. From a strip or the bar the list is as high as its rows.
    place(which, source, chapters ? kChapterRowTwips : kRowTwips);
    // 7. Toggled.
    toggle(list);
}

void DvdSelectionLists::fill(DvdList which) {
    QListWidget* list = this->list(which);
    list->clear();
    switch (which) {
    case DvdList::Titles:
        addRowsOrEmptyText(which, engine_.titleCount(), QStringLiteral("影片"));
        return;
    case DvdList::Audio:
        addRowsOrEmptyText(which, engine_.audioStreamCount(), QStringLiteral("音频控制"));
        return;
    case DvdList::Angles:
        addRowsOrEmptyText(which, engine_.angleCount(), QStringLiteral("视角选择"));
        return;
    case DvdList::Subtitles: {
        // Every stream from 0 to the count inclusive is asked for; a stream without a name (the one past the
        // last, or one the engine cannot describe) adds no row.
        const int count = engine_.subtitleStreamCount();
        for (int stream = 0; stream <= count; ++stream) {
            const QString name = engine_.subtitleLanguageName(stream);
            if (!name.isEmpty())
                addRow(list, which, name);
        }
        if (list->count() == 0) {
            addRow(list, which, emptyText(which));
            list->setEnabled(false);
        }
        return;
    }
    case DvdList::Chapters:
        return; // filled when a title is chosen
    }
}

void DvdSelectionLists::addRowsOrEmptyText(DvdList which, int count, const QString& word) {
    QListWidget* list = this->list(which);
    for (int n = 1; n <= count; ++n)
        addRow(list, which, word + QString::number(n));
    if (list->count() == 0) {
        addRow(list, which, emptyText(which));
        list->setEnabled(false);
    }
}

void DvdSelectionLists::setPlaceTwips(QListWidget* list, int leftTwips, int topTwips, int heightTwips) {
    list->setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips), twipsToPixels(kWidthTwips),
                      twipsToPixels(heightTwips));
    list->raise();
}

void DvdSelectionLists::place(DvdList which, DvdSource source, int rowTwips) {
    QListWidget* list = this->list(which);
    if (source == DvdSource::Skin) {
        // Over the right part of the picture, as high as the picture.
        const QRect display = engine_.displayRect();
        setPlaceTwips(list, kSkinLeftTwips, display.top(), display.height());
        return;
    }
    const QRect button = anchors_ ? anchors_->buttonRect(source, openerButton(which)) : QRect();
    if (button.isEmpty())
        return; // no button to open under: the list stays where it was
    int topTwips = pixelsToTwips(button.top() + button.height()) + kBelowButtonTwips;
    if (source == DvdSource::Bar) {
        const QRect bar = anchors_->fullScreenBarRect();
        if (!bar.isEmpty())
            topTwips = pixelsToTwips(bar.top() + bar.height()) - kBarOverlapTwips;
    }
    setPlaceTwips(list, pixelsToTwips(button.left()), topTwips, rowsHeightTwips(list, rowTwips));
}

void DvdSelectionLists::placeChaptersAfterTitle() {
    QListWidget* chapters = list(DvdList::Chapters);
    const QRect bar = anchors_ ? anchors_->fullScreenBarRect() : QRect();
    if (!bar.isEmpty()) {
        // Under the full-screen bar, at its chapter button.
        const QRect button = anchors_->buttonRect(DvdSource::Bar, openerButton(DvdList::Chapters));
        const int leftTwips = button.isEmpty() ? pixelsToTwips(chapters->x()) : pixelsToTwips(button.left());
        setPlaceTwips(chapters, leftTwips, pixelsToTwips(bar.top() + bar.height()) - kBelowButtonTwips,
                      rowsHeightTwips(chapters, kChapterRowTwips));
    } else if (!anchors_ || anchors_->isMainStripHidden()) {
        place(DvdList::Chapters, DvdSource::Skin, kChapterRowTwips);
    } else {
        place(DvdList::Chapters, DvdSource::Strip, kChapterRowTwips);
    }
}

void DvdSelectionLists::toggle(QListWidget* list) {
    if (list->isHidden()) {
        list->raise();
        list->show();
    } else {
        list->hide();
    }
}

void DvdSelectionLists::choose(DvdList which, int row) {
    if (row < 0)
        return;
    switch (which) {
    case DvdList::Titles: {
        // 1.-3. The title plays and its chapters fill the chapter list.
        QListWidget* chapters = list(DvdList::Chapters);
        chapters->setEnabled(true);
        chapters->clear();
        const int title = row + 1;
        engine_.playTitle(title);
        addRowsOrEmptyText(DvdList::Chapters, engine_.chapterCount(title), QStringLiteral("章节"));
        // 4. The chapter list opens where the title list was opened from; the title list closes.
        placeChaptersAfterTitle();
        chapters->raise();
        chapters->show();
        list(DvdList::Titles)->hide();
        return;
    }
    case DvdList::Chapters:
        engine_.playChapter(row + 1);
        commands_.hideReturnPictures();
        break;
    case DvdList::Subtitles:
        engine_.setSubtitleStreamNumber(row);
        break;
    case DvdList::Audio:
        engine_.setAudioStreamNumber(row);
        break;
    case DvdList::Angles:
        engine_.setAngleNumber(row);
        break;
    }
    list(which)->hide();
}

} // namespace velto
