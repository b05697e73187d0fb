#include "dvdplayer/engine/vlc_dvd_engine.h"

#include "core/media/cd_table_of_contents.h"
#include "core/media/media_player.h"
#include "core/media/video_surface.h"
#include "core/media/volume_scale.h"
#include "core/text/twips.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace velto {

namespace {

constexpr int kScanBackIntervalMs = 250;
constexpr int kPendingTickMs = 100;
constexpr int kPendingRetryTicks = 10;  // ask for a title again after a second without it
constexpr int kPendingGiveUpTicks = 80; // and give the jump up after eight
constexpr int kOpenWaitMs = 3000;
constexpr double kZoomStep = 1.5;
constexpr double kZoomMax = 8.0;
const QString kIdleTime = QStringLiteral("00:00:00");
// Put after the time in elapsed texts, before the title number (the title list names titles the same way).
const QString kTitleWord = QStringLiteral(" 影片");

QString discLocation(const QString& scheme, const QString& path) {
    return scheme + QStringLiteral("://") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// The disc's logical stream number behind one of libvlc's DVD track ids, -1 when the id is of no DVD
// stream. The ids are the MPEG-PS stream ids the DVD access gives its elementary streams.
int dvdStreamOf(TrackKind kind, int id) {
    if (kind == TrackKind::Subtitle)
        return (id & 0xffe0) == 0xbd20 ? (id & 0x1f) : -1;
    const int family = id & 0xfff8;
    if (family == 0xbd80 /* AC-3 */ || family == 0xbd88 /* DTS */ || family == 0xbda0 /* LPCM */ ||
        (id & 0xfff8) == 0xc0 /* MPEG audio */)
        return id & 0x07;
    return -1;
}

QString languageName(const QString& code) {
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return code;
    return QLocale::languageToString(language);
}

} // namespace

VlcDvdEngine::VlcDvdEngine(QString discPath, QObject* parent)
    : VlcDvdEngine(std::move(discPath), Options{}, parent) {}

VlcDvdEngine::VlcDvdEngine(QString discPath, Options options, QObject* parent)
    : DvdEngine(parent), discPath_(std::move(discPath)), options_(std::move(options)),
      modules_(options_.pluginFolders.isEmpty() ? MediaModules::defaultPluginFolders()
                                                : options_.pluginFolders),
      player_(std::make_unique<MediaPlayer>()), surface_(new VideoSurface) {
    surface_->setObjectName(QStringLiteral("dvdPicture"));
    player_->setVideoSurface(surface_);
    connect(player_.get(), &MediaPlayer::playing, this, &VlcDvdEngine::onPlaying);
    connect(player_.get(), &MediaPlayer::titleChanged, this, &VlcDvdEngine::onTitleChanged);
    connect(player_.get(), &MediaPlayer::endReached, this, [this] { started_ = false; });
    connect(player_.get(), &MediaPlayer::encounteredError, this, [this] { started_ = false; });
    scanBackTimer_.setInterval(kScanBackIntervalMs);
    connect(&scanBackTimer_, &QTimer::timeout, this, &VlcDvdEngine::scanBackStep);
    pendingTimer_.setInterval(kPendingTickMs);
    connect(&pendingTimer_, &QTimer::timeout, this, &VlcDvdEngine::onPendingTick);
}

VlcDvdEngine::~VlcDvdEngine() {
    scanBackTimer_.stop();
    pendingTimer_.stop();
    if (surface_) {
        player_->setVideoSurface(nullptr); // stops libvlc before its frame buffers can go
        if (!surface_->parent())
            delete surface_.data();
    }
}

// --- transport -------------------------------------------------------------------------------------

DvdStartResult VlcDvdEngine::playDisc() {
    stopScan();
    player_->setRate(1.0);
    if (started_) {
        if (player_->state() == PlayerState::Paused)
            player_->setPaused(false);
        return DvdStartResult::Ok;
    }
    return startDisc();
}

DvdStartResult VlcDvdEngine::startDisc() {
    // 1. A build without the DVD access or an MPEG-2 decoder can never play a disc: say so first.
    if (!player_->isValid() || !modules_.canPlayDvdVideo())
        return DvdStartResult::DecoderMissing;
    // 2. No readable DVD-Video (empty drive, a folder without VIDEO_TS, a broken image).
    info_ = readDvdDiscInfo(discPath_);
    if (!info_)
        return DvdStartResult::NoDiscInDrive;
    // 3. Start in the disc's own first-play program, which leads to its menu.
    angle_ = 1;
    lastTitle_ = 0;
    pending_.reset();
    resume_.reset();
    openDisc(Access::Menus, 1);
    if (player_->waitOpenStatus(kOpenWaitMs) == OpenStatus::Failed) {
        started_ = false;
        return DvdStartResult::OtherFailure;
    }
    return DvdStartResult::Ok;
}

void VlcDvdEngine::openDisc(Access access, int angle) {
    access_ = access;
    handledVlcTitle_ = -2;
    MediaSource source;
    if (access == Access::Menus) {
        source = MediaSource::fromLocation(discLocation(QStringLiteral("dvd"), discPath_));
        if (resume_)
            resume_->reopened = true;
    } else {
        source = MediaSource::fromLocation(discLocation(QStringLiteral("dvdsimple"), discPath_));
        source.addOption(QStringLiteral(":dvdread-angle=%1").arg(angle));
    }
    player_->setVolume(engineVolumeToPercent(volume_));
    started_ = player_->open(source);
    if (started_)
        player_->play();
}

bool VlcDvdEngine::ensureStarted() {
    if (!started_)
        startDisc();
    return started_;
}

void VlcDvdEngine::pauseDisc() {
    if (!started_)
        return;
    stopScan();
    player_->setPaused(true);
}

void VlcDvdEngine::stopDisc() {
    stopScan();
    pending_.reset();
    pendingTimer_.stop();
    resume_.reset();
    started_ = false;
    player_->stop();
    player_->setRate(1.0);
}

void VlcDvdEngine::ejectDisc() {
    stopDisc();
    player_->close();
    info_.reset();
    lastTitle_ = 0;
    angle_ = 1;
    // Only a drive has a tray; a DVD folder or image path is left alone.
    ejectCdDrive(discPath_);
}

// --- titles, chapters, scanning --------------------------------------------------------------------

void VlcDvdEngine::playTitle(int title) {
    if (!ensureStarted() || title < 1 || title > titleCount())
        return;
    applyPending();
    stopScan();
    if (player_->state() == PlayerState::Paused)
        player_->setPaused(false);
    if (!pending_ && currentTitle() == title) {
        player_->setChapter(0); // the title again from its start
        return;
    }
    goTo({title, -1, -1});
}

void VlcDvdEngine::playChapter(int chapter) {
    applyPending();
    const int title = pending_ ? pending_->title : currentTitle();
    if (title <= 0 || chapter < 1 || chapter > chapterCount(title))
        return;
    stopScan();
    jumpToChapter(title, chapter);
}

void VlcDvdEngine::nextChapter() {
    stepChapter(+1);
}

void VlcDvdEngine::previousChapter() {
    stepChapter(-1);
}

void VlcDvdEngine::stepChapter(int delta) {
    applyPending();
    const int title = pending_ ? pending_->title : currentTitle();
    if (title <= 0)
        return;
    const int from =
        pending_ && pending_->chapter >= 1 ? pending_->chapter : std::max(0, player_->currentChapter()) + 1;
    // Before the first chapter is the first chapter's start; past the last there is nothing.
    const int target = std::max(1, from + delta);
    if (target > chapterCount(title))
        return;
    stopScan();
    jumpToChapter(title, target);
}

void VlcDvdEngine::jumpToChapter(int title, int chapter) {
    // libvlc's next/previous chapter calls act on its own idea of the title, which for a moment after a
    // title change can still be the menu's (where "chapter 2" is a menu call): the chapter is named
    // explicitly, and only once libvlc's title and its chapter list agree with the disc.
    if (!pending_ && titleSettled(title)) {
        player_->setChapter(chapter - 1);
        return;
    }
    Pending target = pending_ ? *pending_ : Pending{title, -1, -1};
    target.chapter = chapter;
    target.timeMs = -1;
    setPending(target);
}

void VlcDvdEngine::scanForward(double speed) {
    if (currentTitle() <= 0 || speed <= 0)
        return;
    stopScan();
    if (player_->state() == PlayerState::Paused)
        player_->setPaused(false);
    player_->setRate(speed);
}

void VlcDvdEngine::scanBackward(double speed) {
    if (currentTitle() <= 0 || speed <= 0)
        return;
    // libvlc plays forward only: step the position back instead, speed times faster than playing.
    player_->setRate(1.0);
    if (player_->state() == PlayerState::Paused)
        player_->setPaused(false);
    scanBackSpeed_ = speed;
    scanBackPositionMs_ = std::max<qint64>(0, player_->timeMs());
    scanBackTimer_.start();
}

void VlcDvdEngine::scanBackStep() {
    if (currentTitle() <= 0) {
        stopScan();
        return;
    }
    // The time libvlc reports lags behind a seek; counting here keeps the steps even.
    scanBackPositionMs_ -= static_cast<qint64>(scanBackSpeed_ * kScanBackIntervalMs);
    if (scanBackPositionMs_ <= 0) {
        player_->setTimeMs(0);
        stopScan(); // at the start of the title it plays on normally
        return;
    }
    player_->setTimeMs(scanBackPositionMs_);
}

void VlcDvdEngine::stopScan() {
    scanBackTimer_.stop();
    scanBackSpeed_ = 0;
}

bool VlcDvdEngine::isScanningBackward() const {
    return scanBackTimer_.isActive();
}

void VlcDvdEngine::playFromTime(const QString& elapsedText) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+):(\\d{1,2}):(\\d{1,2})(?:\\D+(\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(elapsedText);
    if (!match.hasMatch())
        return; // not a time this engine gave: rejected
    const qint64 ms = ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60 +
                       match.captured(3).toLongLong()) *
                      1000;
    if (!ensureStarted())
        return;
    applyPending();
    // A text without a title (older bookmarks) means the title now playing.
    const int title = match.captured(4).isEmpty() ? describedTitle() : match.captured(4).toInt();
    if (title < 1 || title > titleCount())
        return;
    stopScan();
    if (player_->state() == PlayerState::Paused)
        player_->setPaused(false);
    goTo({title, -1, ms});
}

void VlcDvdEngine::goTo(const Pending& target) {
    const bool switchTitle = currentTitle() != target.title;
    setPending(target);
    if (switchTitle)
        player_->setTitle(toVlcTitle(target.title));
    else
        applyPending();
}

void VlcDvdEngine::setPending(const Pending& target) {
    pending_ = target;
    pendingTicks_ = 0;
    pendingTimer_.start();
}

bool VlcDvdEngine::titleSettled(int title) const {
    if (title <= 0 || currentTitle() != title)
        return false;
    const int chapters = chapterCount(title);
    return chapters <= 0 || player_->chapterCount() == chapters;
}

void VlcDvdEngine::applyPending() {
    // Called from the title events, by every command and by a short timer: libvlc's getters and its
    // queued events disagree for a moment around a title change, so the jump waits until they settle.
    if (!pending_ || !titleSettled(pending_->title))
        return;
    const Pending target = *pending_;
    pending_.reset();
    pendingTimer_.stop();
    if (target.chapter >= 1)
        player_->setChapter(target.chapter - 1);
    if (target.timeMs >= 0)
        player_->setTimeMs(target.timeMs);
}

void VlcDvdEngine::onPendingTick() {
    applyPending();
    if (!pending_) {
        pendingTimer_.stop();
        return;
    }
    ++pendingTicks_;
    if (pendingTicks_ >= kPendingGiveUpTicks) {
        // The title never came (a damaged disc, a title the disc refuses to play directly).
        pending_.reset();
        pendingTimer_.stop();
        return;
    }
    // A title request made while the disc's first-play program still ran is overruled by it; ask again.
    if (started_ && pendingTicks_ % kPendingRetryTicks == 0 && currentTitle() != pending_->title)
        player_->setTitle(toVlcTitle(pending_->title));
}

void VlcDvdEngine::onPlaying() {
    if (!pending_)
        return;
    // A reopened disc starts elsewhere (the menu access in its first-play program, the one-angle access
    // in title 1): now that it runs it can be sent to the title it was reopened for.
    if (currentTitle() != pending_->title)
        player_->setTitle(toVlcTitle(pending_->title));
    else
        applyPending();
}

void VlcDvdEngine::onTitleChanged(int /*reported*/) {
    // libvlc raises each title change two to four times, and late copies of an earlier title arrive
    // after the next one (going to the menu reports 0, 1, 0, 0): the title read now is the one acted on.
    const int vlcTitle = player_->currentTitle();
    if (vlcTitle < 0 || vlcTitle == handledVlcTitle_) {
        applyPending();
        return;
    }
    handledVlcTitle_ = vlcTitle;
    const int title = fromVlcTitle(vlcTitle);
    if (title <= 0)
        return;
    lastTitle_ = title;
    if (!pending_)
        resume_.reset(); // a title started from the menu itself: the suspended one is given up
    if (access_ == Access::Menus && angle_ > 1 && !pending_) {
        // A title started from the disc menu while another angle was chosen: the menu access would show
        // the first angle, so the title starts again where the chosen angle can be shown.
        setPending(Pending{title, -1, -1});
        openDisc(Access::OneAngle, angle_);
        return;
    }
    applyPending();
}

// --- disc menu ---------------------------------------------------------------------------------------

void VlcDvdEngine::showDiscMenu(int /*menu*/) {
    // libvlc 3 reaches only the root menu of the disc (title 0); every menu request opens that one.
    if (!started_) {
        ensureStarted(); // a disc that starts shows its menu anyway
        return;
    }
    stopScan();
    player_->setRate(1.0);
    applyPending();
    const int title = currentTitle();
    if (title > 0)
        resume_ = ResumePoint{title, std::max(0, player_->currentChapter()) + 1,
                              std::max<qint64>(0, player_->timeMs()), false};
    pending_.reset();
    if (player_->state() == PlayerState::Paused)
        player_->setPaused(false);
    if (access_ == Access::OneAngle)
        openDisc(Access::Menus, 1);
    else
        player_->setTitle(0);
}

void VlcDvdEngine::resumeFromMenu() {
    if (!resume_ || !started_)
        return;
    const ResumePoint point = *resume_;
    resume_.reset();
    if (currentTitle() > 0)
        return; // a title was chosen in the menu meanwhile: that one goes on
    if (angle_ > 1) {
        setPending(Pending{point.title, -1, point.timeMs});
        openDisc(Access::OneAngle, angle_);
        return;
    }
    if (access_ == Access::Menus && !point.reopened) {
        // The disc's own resume restores its state (streams, registers); it returns to the start of the
        // cell it left, so the exact time is set once the title is back.
        setPending(Pending{point.title, -1, point.timeMs});
        player_->setChapter(0);
        return;
    }
    goTo({point.title, -1, point.timeMs});
}

void VlcDvdEngine::menuUp() {
    if (started_)
        player_->navigate(NavigateAction::Up);
}

void VlcDvdEngine::menuDown() {
    if (started_)
        player_->navigate(NavigateAction::Down);
}

void VlcDvdEngine::menuLeft() {
    if (started_)
        player_->navigate(NavigateAction::Left);
}

void VlcDvdEngine::menuRight() {
    if (started_)
        player_->navigate(NavigateAction::Right);
}

void VlcDvdEngine::menuActivate() {
    if (started_)
        player_->navigate(NavigateAction::Activate);
}

void VlcDvdEngine::menuReturn() {
    // From a sub-menu back to the root menu; during a title there is no menu to return from.
    if (started_ && access_ == Access::Menus && currentTitle() == 0)
        player_->setTitle(0);
}

// --- snapshot --------------------------------------------------------------------------------------

void VlcDvdEngine::takeSnapshot() {
    if (!surface_)
        return;
    const QImage frame = surface_->currentFrame();
    if (frame.isNull())
        return;
    QString folder = options_.picturesFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!QDir().mkpath(folder))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString path = QDir(folder).filePath(QStringLiteral("VeltoDVD_%1.png").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n) // never overwrite a picture the user already has
        path = QDir(folder).filePath(QStringLiteral("VeltoDVD_%1_%2.png").arg(stamp).arg(n));
    if (!frame.save(path, "PNG"))
        return;
    lastSnapshot_ = path;
    emit snapshotSaved(path);
}

// --- what the disc holds -----------------------------------------------------------------------------

int VlcDvdEngine::titleCount() const {
    return info_ ? static_cast<int>(info_->titles.size()) : 0;
}

int VlcDvdEngine::chapterCount(int title) const {
    const DvdTitleInfo* info = info_ ? info_->title(title) : nullptr;
    return info ? static_cast<int>(info->chapterStartsMs.size()) : 0;
}

int VlcDvdEngine::audioStreamCount() const {
    const DvdTitleInfo* info = describedTitleInfo();
    return info ? static_cast<int>(info->audioStreams.size()) : 0;
}

int VlcDvdEngine::subtitleStreamCount() const {
    const DvdTitleInfo* info = describedTitleInfo();
    return info ? static_cast<int>(info->subtitleStreams.size()) : 0;
}

int VlcDvdEngine::angleCount() const {
    const DvdTitleInfo* info = describedTitleInfo();
    return info ? info->angles : 0;
}

QString VlcDvdEngine::subtitleLanguageName(int stream) const {
    const DvdTitleInfo* info = describedTitleInfo();
    if (!info || stream < 0 || stream >= static_cast<int>(info->subtitleStreams.size()))
        return {};
    const QString& code = info->subtitleStreams[static_cast<size_t>(stream)].languageCode;
    return code.isEmpty() ? QStringLiteral("字幕%1").arg(stream + 1) : languageName(code);
}

void VlcDvdEngine::setAudioStreamNumber(int stream) {
    const DvdTitleInfo* info = describedTitleInfo();
    if (!info || stream < 0 || stream >= static_cast<int>(info->audioStreams.size()))
        return;
    const int id = trackIdOf(TrackKind::Audio, info->audioStreams[static_cast<size_t>(stream)].number);
    if (id != -1)
        player_->setTrack(TrackKind::Audio, id);
}

void VlcDvdEngine::setSubtitleStreamNumber(int stream) {
    const DvdTitleInfo* info = describedTitleInfo();
    if (!info || stream < 0 || stream >= static_cast<int>(info->subtitleStreams.size()))
        return;
    const int id = trackIdOf(TrackKind::Subtitle, info->subtitleStreams[static_cast<size_t>(stream)].number);
    if (id != -1)
        player_->setTrack(TrackKind::Subtitle, id);
}

int VlcDvdEngine::trackIdOf(TrackKind kind, int dvdStream) const {
    QList<int> ids;
    for (const TrackInfo& t : player_->tracks(kind)) {
        if (t.id == -1)
            continue;
        if (dvdStreamOf(kind, t.id) == dvdStream)
            return t.id;
        ids << t.id;
    }
    // Ids of an unknown form: the streams in the order of their ids.
    std::sort(ids.begin(), ids.end());
    return dvdStream >= 0 && dvdStream < ids.size() ? ids[dvdStream] : -1;
}

void VlcDvdEngine::setAngleNumber(int angleIndex) {
    const DvdTitleInfo* info = describedTitleInfo();
    const int angle = angleIndex + 1;
    if (!info || angle < 1 || angle > info->angles || angle == angle_)
        return;
    angle_ = angle;
    const int title = currentTitle();
    if (title <= 0)
        return; // taken when the next title starts
    // Only a title start takes an angle: the title starts again there, at the same time.
    setPending(Pending{title, -1, std::max<qint64>(0, player_->timeMs())});
    stopScan();
    openDisc(Access::OneAngle, angle_);
}

// --- what plays ------------------------------------------------------------------------------------

int VlcDvdEngine::currentTitle() const {
    if (!started_)
        return 0;
    const int vlcTitle = player_->currentTitle();
    if (vlcTitle < 0)
        return 0;
    return fromVlcTitle(vlcTitle);
}

int VlcDvdEngine::describedTitle() const {
    const int title = currentTitle();
    if (title > 0)
        return title;
    return lastTitle_ > 0 ? lastTitle_ : 1;
}

const DvdTitleInfo* VlcDvdEngine::describedTitleInfo() const {
    return info_ ? info_->title(describedTitle()) : nullptr;
}

int VlcDvdEngine::toVlcTitle(int title) const {
    return access_ == Access::Menus ? title : title - 1;
}

int VlcDvdEngine::fromVlcTitle(int vlcTitle) const {
    // The menu access puts its menu at 0; the one-angle access has no menu and counts titles from 0.
    return access_ == Access::Menus ? vlcTitle : vlcTitle + 1;
}

const VlcDvdEngine::ResumePoint* VlcDvdEngine::suspended() const {
    return started_ && resume_ && currentTitle() == 0 ? &*resume_ : nullptr;
}

int VlcDvdEngine::titleNumber() const {
    if (const ResumePoint* point = suspended())
        return point->title;
    return currentTitle();
}

int VlcDvdEngine::chapterNumber() const {
    if (const ResumePoint* point = suspended())
        return point->chapter;
    if (currentTitle() <= 0)
        return 0;
    return std::max(0, player_->currentChapter()) + 1;
}

QString VlcDvdEngine::elapsedTimeText() const {
    if (const ResumePoint* point = suspended())
        return formatTime(point->timeMs) + kTitleWord + QString::number(point->title);
    const int title = currentTitle();
    if (title <= 0)
        return kIdleTime;
    return formatTime(player_->timeMs()) + kTitleWord + QString::number(title);
}

QString VlcDvdEngine::titleLengthText() const {
    const ResumePoint* point = suspended();
    const int title = point ? point->title : currentTitle();
    if (title <= 0)
        return kIdleTime;
    // The disc's own figure first: libvlc's length lags a title change by a moment.
    const DvdTitleInfo* info = info_ ? info_->title(title) : nullptr;
    const qint64 length = info && info->lengthMs > 0 ? info->lengthMs : player_->lengthMs();
    return formatTime(length);
}

QString VlcDvdEngine::formatTime(qint64 ms) {
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// --- picture and sound -------------------------------------------------------------------------------

void VlcDvdEngine::setDvdVolume(int volume) {
    volume_ = std::clamp(volume, kEngineVolumeSilent, 0);
    player_->setVolume(engineVolumeToPercent(volume_));
}

void VlcDvdEngine::setPointerMode(int mode) {
    switch (mode) {
    case 0:
        zoom_ = 1.0;
        break;
    case 1:
        zoom_ = std::min(zoom_ * kZoomStep, kZoomMax);
        break;
    case 2:
        zoom_ = std::max(zoom_ / kZoomStep, 1.0);
        break;
    default:
        return;
    }
    pointerMode_ = mode;
    if (surface_)
        surface_->setZoom(zoom_);
}

void VlcDvdEngine::setDisplayRect(const QRect& twips) {
    displayRect_ = twips;
    if (surface_)
        surface_->setGeometry(twipsToPixels(twips.x()), twipsToPixels(twips.y()),
                              twipsToPixels(twips.width()), twipsToPixels(twips.height()));
}

QWidget* VlcDvdEngine::videoWidget() {
    return surface_;
}

} // namespace velto
