#include "dvdplayer/windows/dvd_notices.h"

namespace velto {

namespace {

struct NoticeDesign {
    DvdNotice notice;
    const char* designName;
    const char* text;
    const char* pictureBase; // skins/dvdplayer/notices/<base>.png and <base>_mask.png
    QSize designSizeTwips;
    QSize maskSize;  // pixels
    int marginTwips; // K
};

// Design values of the eight notice windows. Left edge = design width - K: 660 and 675 twips for the two
// wide ones, 775 to 805 for the others.
const NoticeDesign kDesigns[] = {
    {DvdNotice::Play, "Form5", "播放", "play", {1290, 720}, {83, 46}, 500},
    {DvdNotice::Rewind, "Form6", "快退", "rewind", {1290, 735}, {83, 46}, 500},
    {DvdNotice::Previous, "Form7", "上一章节", "previous", {2160, 540}, {142, 34}, 1500},
    {DvdNotice::Next, "Form8", "下一章节", "next", {2175, 540}, {142, 34}, 1500},
    {DvdNotice::FastForward, "Form9", "快进", "forward", {1275, 705}, {83, 46}, 500},
    {DvdNotice::Pause, "Form10", "暂停", "pause", {1305, 750}, {83, 46}, 500},
    {DvdNotice::Stop, "Form11", "停止", "stop", {1305, 735}, {83, 46}, 500},
    {DvdNotice::Eject, "Form12", "推出", "eject", {1275, 720}, {83, 46}, 500},
};

constexpr int kBottomGapTwips = 500;

const NoticeDesign& designOf(DvdNotice notice) {
    for (const NoticeDesign& d : kDesigns)
        if (d.notice == notice)
            return d;
    return kDesigns[0];
}

} // namespace

QString dvdNoticeDesignName(DvdNotice notice) {
    return QString::fromLatin1(designOf(notice).designName);
}

QList<NoticeSpec> dvdNoticeSpecs() {
    QList<NoticeSpec> specs;
    for (const NoticeDesign& d : kDesigns) {
        NoticeSpec spec;
        spec.designName = QString::fromLatin1(d.designName);
        spec.text = QString::fromUtf8(d.text);
        spec.picturePath = QStringLiteral("dvdplayer/notices/%1.png").arg(QLatin1String(d.pictureBase));
        spec.maskPath = QStringLiteral("dvdplayer/notices/%1_mask.png").arg(QLatin1String(d.pictureBase));
        spec.maskSize = d.maskSize;
        spec.designSizeTwips = d.designSizeTwips;
        spec.marginTwips = d.marginTwips;
        spec.bottomGapTwips = kBottomGapTwips;
        spec.topmost = false;
        spec.hideOnTimeout = false;
        specs << spec;
    }
    return specs;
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
