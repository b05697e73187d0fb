#include "skinplayer/windows/skin_notices.h"

#include <QWidget>

namespace velto {

namespace {

struct NoticeDesign {
    Notice notice;
    const char* designName;
    const char* text;
    const char* pictureBase; // skins/skinplayer/notices/<base>.png and <base>_mask.png
    QSize maskSize;
    int marginTwips; // K
};

// Design values of the eight notice windows.
const NoticeDesign kDesigns[] = {
    {Notice::Play, "Form3", "播放", "play", {83, 46}, 500},
    {Notice::Rewind, "Form9", "快退", "rewind", {83, 46}, 500},
    {Notice::Previous, "Form10", "上一章节", "previous", {142, 34}, 1500},
    {Notice::Next, "Form11", "下一章节", "next", {142, 34}, 1500},
    {Notice::FastForward, "Form12", "快进", "forward", {83, 46}, 500},
    {Notice::Pause, "Form13", "暂停", "pause", {83, 46}, 500},
    {Notice::Stop, "Form14", "停止", "stop", {83, 46}, 500},
    {Notice::Eject, "Form15", "推出", "eject", {83, 46}, 500},
};

const NoticeDesign& designOf(Notice notice) {
    for (const NoticeDesign& d : kDesigns)
        if (d.notice == notice)
            return d;
    return kDesigns[0];
}

// Form9 is also the menu window: its design size is the menu window's, and it sits 750 twips above the
// bottom instead of 1000.
constexpr QSize kRewindDesignSizeTwips{1275, 705};
constexpr int kRewindBottomGapTwips = 750;

} // namespace

QString noticeDesignName(Notice notice) {
    return QString::fromLatin1(designOf(notice).designName);
}

QList<NoticeSpec> skinPlayerNoticeSpecs() {
    QList<NoticeSpec> specs;
    for (const NoticeDesign& d : kDesigns) {
        NoticeSpec spec;
        spec.designName = QString::fromLatin1(d.designName);
        spec.text = QString::fromUtf8(d.text);
        spec.picturePath = QStringLiteral("skinplayer/notices/%1.png").arg(QLatin1String(d.pictureBase));
        spec.maskPath = QStringLiteral("skinplayer/notices/%1_mask.png").arg(QLatin1String(d.pictureBase));
        spec.maskSize = d.maskSize;
        spec.marginTwips = d.marginTwips;
        if (d.notice == Notice::Rewind) {
            spec.designSizeTwips = kRewindDesignSizeTwips;
            spec.bottomGapTwips = kRewindBottomGapTwips;
            spec.hideOnTimeout = true;
        }
        specs << spec;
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
