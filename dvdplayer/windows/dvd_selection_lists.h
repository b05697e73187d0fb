// The five pop-up selection lists of the DVD main window: titles (List5), chapters of the title chosen last
// (List6), subtitle streams (List7), audio streams (List8) and camera angles (List9). Each is filled from the
// engine when it opens (the chapter list only when a title is chosen), shown over the right part of the
// picture when opened from the skin or under the button that opened it on a strip or the full-screen bar,
// and toggled: opening an open list closes it. Choosing a row plays or selects what it names.
//
// Black lists with white text, hidden at start. They are children of the main window (over the engine's
// picture), at the skin picture's coordinates.
#pragma once

#include "dvdplayer/windows/dvd_lists_controller.h"

#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>

namespace velto {

class DvdCommands;
class DvdEngine;

enum class DvdList { Titles, Chapters, Subtitles, Audio, Angles };

// Where the lists open in the strip modes; the window modes answer it.
class DvdListAnchors {
public:
    virtual ~DvdListAnchors() = default;
    // The button `name` of the main or settings strip (Strip) or of the full-screen bar (Bar), in pixels of
    // the lists' parent; empty when that button is not there.
    virtual QRect buttonRect(DvdSource source, const QString& name) const = 0;
    // The full-screen bar in pixels of the lists' parent while it shows (parked or open); empty otherwise.
    virtual QRect fullScreenBarRect() const = 0;
    // True in skin mode, where the main strip is hidden.
    virtual bool isMainStripHidden() const = 0;
};

class DvdSelectionLists : public QObject, public DvdListsController {
    Q_OBJECT
public:
    static constexpr int kSkinLeftTwips = 5010;
    static constexpr int kWidthTwips = 1215;
    static constexpr int kRowTwips = 210;        // rows of a list opened from a strip or the bar
    static constexpr int kChapterRowTwips = 185; // rows of the chapter list there
    static constexpr int kBelowButtonTwips = 50; // gap under a strip button
    static constexpr int kBarOverlapTwips = 20;  // a list opened from the bar overlaps its bottom edge

    // `parent`: the main window; the lists are its children (this object is not). `commands` hides the
    // return pictures.
    DvdSelectionLists(DvdEngine& engine, DvdCommands& commands, QWidget* parent);
    ~DvdSelectionLists() override;

    void setAnchors(const DvdListAnchors* anchors) { anchors_ = anchors; }

    // DvdListsController
    void openTitleList(DvdSource source) override;
    void openChapterList(DvdSource source) override;
    void openSubtitleList(DvdSource source) override;
    void openAudioList(DvdSource source) override;
    void openAngleList(DvdSource source) override;
    void emptyAndHideAll() override;

    // A click on row `row` (from 0) of a list.
    void choose(DvdList list, int row);
    void hideAll();
    void hide(DvdList list);

    QListWidget* list(DvdList which) const { return lists_[static_cast<std::size_t>(which)]; }
    // The design name of each list ("List5" .. "List9").
    static QString designName(DvdList which);

private:
    void open(DvdList which, DvdSource source);
    void fill(DvdList which);
    void addRowsOrEmptyText(DvdList which, int count, const QString& word);
    void hideOthers(DvdList shown);
    void place(DvdList which, DvdSource source, int rowTwips);
    void placeChaptersAfterTitle();
    void setPlaceTwips(QListWidget* list, int leftTwips, int topTwips, int heightTwips);
    static void toggle(QListWidget* list);

    DvdEngine& engine_;
    DvdCommands& commands_;
    const DvdListAnchors* anchors_ = nullptr;
    std::array<QPointer<QListWidget>, 5> lists_{}; // children of the main window
};

} // namespace velto
