#include "dvdplayer/windows/dvd_notices.h"

namespace velto {

namespace {

// Design values of the eight notice windows: design name, text, picture under dvdplayer/notices/, mask size
// (pixels), K and design size (twips). Left edge = design width - K: 660 and 675 twips for the two wide
// ones, 775 to 805 for the others.
const NoticeDesign<DvdNotice> kDesigns[] = {
    {DvdNotice::Play, "Form5", "播放", "play", {83, 46}, 500, {1290, 720}},
    {DvdNotice::Rewind, "Form6", "快退", "rewind", {83, 46}, 500, {1290, 735}},
    {DvdNotice::Previous, "Form7", "上一章节", "previous", {142, 34}, 1500, {2160, 540}},
    {DvdNotice::Next, "Form8", "下一章节", "next", {142, 34}, 1500, {2175, 540}},
    {DvdNotice::FastForward, "Form9", "快进", "forward", {83, 46}, 500, {1275, 705}},
    {DvdNotice::Pause, "Form10", "暂停", "pause", {83, 46}, 500, {1305, 750}},
    {DvdNotice::Stop, "Form11", "停止", "stop", {83, 46}, 500, {1305, 735}},
    {DvdNotice::Eject, "Form12", "推出", "eject", {83, 46}, 500, {1275, 720}},
};

constexpr int kBottomGapTwips = 500;

} // namespace

QString dvdNoticeDesignName(DvdNotice notice) {
    return QString::fromLatin1(noticeDesignOf(kDesigns, notice).designName);
}

QList<NoticeSpec> dvdNoticeSpecs() {
    NoticeSpec common;
    common.bottomGapTwips = kBottomGapTwips;
    common.topmost = false;
    common.hideOnTimeout = false;
    return noticeSpecsFromDesigns(kDesigns, QStringLiteral("dvdplayer/notices"), common);
}

DvdNotices::DvdNotices(QObject* parent) : QObject(parent), board_(dvdNoticeSpecs()) {}

void DvdNotices::show(DvdNotice notice) {
    board_.show(dvdNoticeDesignName(notice));
}

bool DvdNotices::isShowing(DvdNotice notice) const {
    const NoticeWindow* w = window(notice);
    return w && w->isVisible();
}

NoticeWindow* DvdNotices::window(DvdNotice notice) const {
    return board_.notice(dvdNoticeDesignName(notice));
}

} // namespace velto
