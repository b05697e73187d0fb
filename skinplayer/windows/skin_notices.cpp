#include "skinplayer/windows/skin_notices.h"

#include <QWidget>

namespace velto {

namespace {

// Form9 is also the menu window: its design size is the menu window's, and it sits 750 twips above the
// bottom instead of 1000.
constexpr QSize kRewindDesignSizeTwips{1275, 705};
constexpr int kRewindBottomGapTwips = 750;

// Design values of the eight notice windows: design name, text, picture under skinplayer/notices/, mask
// size (pixels) and K; only the rewind notice has a design size of its own.
const NoticeDesign<Notice> kDesigns[] = {
    {Notice::Play, "Form3", "播放", "play", {83, 46}, 500},
    {Notice::Rewind, "Form9", "快退", "rewind", {83, 46}, 500, kRewindDesignSizeTwips},
    {Notice::Previous, "Form10", "上一章节", "previous", {142, 34}, 1500},
    {Notice::Next, "Form11", "下一章节", "next", {142, 34}, 1500},
    {Notice::FastForward, "Form12", "快进", "forward", {83, 46}, 500},
    {Notice::Pause, "Form13", "暂停", "pause", {83, 46}, 500},
    {Notice::Stop, "Form14", "停止", "stop", {83, 46}, 500},
    {Notice::Eject, "Form15", "推出", "eject", {83, 46}, 500},
};

} // namespace

QString noticeDesignName(Notice notice) {
    return QString::fromLatin1(noticeDesignOf(kDesigns, notice).designName);
}

QList<NoticeSpec> skinPlayerNoticeSpecs() {
    QList<NoticeSpec> specs =
        noticeSpecsFromDesigns(kDesigns, QStringLiteral("skinplayer/notices"), NoticeSpec());
    // The rewind notice's own gap, and its timer hides it instead of unloading it: it owns the menus.
    for (NoticeSpec& spec : specs)
        if (spec.designName == noticeDesignName(Notice::Rewind)) {
            spec.bottomGapTwips = kRewindBottomGapTwips;
            spec.hideOnTimeout = true;
        }
    return specs;
}

SkinNotices::SkinNotices(QObject* parent) : QObject(parent), board_(skinPlayerNoticeSpecs()) {
    connect(&board_, &NoticeBoard::unloaded, this, [this](const QString& designName, const QString& mark) {
        if (designName == noticeDesignName(Notice::Eject))
            emit ejectNoticeEnded();
        else if (designName == noticeDesignName(Notice::Play) && mark == QLatin1String(kFileStartMark))
            emit fileStartNoticeEnded();
    });
}

void SkinNotices::show(Notice notice) {
    board_.show(noticeDesignName(notice));
}

void SkinNotices::showPlayWithFileStartMark() {
    if (NoticeWindow* window = board_.show(noticeDesignName(Notice::Play)))
        window->setMark(QString::fromLatin1(kFileStartMark));
}

void SkinNotices::loadRewindNoticeHidden() {
    if (NoticeWindow* window = board_.show(noticeDesignName(Notice::Rewind)))
        window->hide();
}

bool SkinNotices::isShowing(Notice notice) const {
    const NoticeWindow* window = board_.notice(noticeDesignName(notice));
    return window && window->isVisible();
}

} // namespace velto
