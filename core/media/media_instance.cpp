#include "core/media/media_instance.h"

#include <vlc/vlc.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <vector>

namespace velto {

namespace {

// A Pulse (or PipeWire-Pulse) server answers on this socket; without it the pulse module fails anyway.
bool pulseServerReachable() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(getuid());
    return QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

// ALSA's "default" device exists only with a card (or a user configuration that may route elsewhere).
bool alsaDeviceLikely() {
    if (QFileInfo::exists(QDir::homePath() + QStringLiteral("/.asoundrc")) ||
        QFileInfo::exists("/etc/asound.conf"))
        return true;
    QFile cards(QStringLiteral("/proc/asound/cards"));
    if (!cards.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = cards.readAll().trimmed();
    return !text.isEmpty() && !text.contains("no soundcards");
}

QString chooseAudioOutput() {
    const QString forced = qEnvironmentVariable("VELTO_AUDIO_OUTPUT");
    if (!forced.isEmpty())
        return forced;
    if (pulseServerReachable())
        return QStringLiteral("pulse,alsa,adummy");
    if (alsaDeviceLikely())
        return QStringLiteral("alsa,adummy");
    return QStringLiteral("adummy");
}

} // namespace

MediaInstance& MediaInstance::get() {
    // Never destroyed: players and their threads may still be winding down while statics are destroyed.
    static MediaInstance* instance = new MediaInstance;
    return *instance;
}

MediaInstance::MediaInstance() {
    audioOutput_ = chooseAudioOutput();
    const QByteArray aoutArg = "--aout=" + audioOutput_.toUtf8();
    std::vector<const char*> args{
        "--no-video-title-show", // the file name is not painted over the picture
        "--vout=dummy",          // players without a surface never open a window of their own
        "--no-snapshot-preview", "--no-stats", "--no-sub-autodetect-file", "--no-osd", aoutArg.constData(),
    };
    if (qEnvironmentVariableIsEmpty("VELTO_VLC_VERBOSE"))
        args.push_back("--quiet");
    handle_ = libvlc_new(int(args.size()), args.data());
    if (handle_) {
        libvlc_set_user_agent(handle_, "Velto", "Velto/0.1");
        if (qEnvironmentVariableIsEmpty("VELTO_VLC_VERBOSE"))
            libvlc_log_unset(handle_);
    }
}

QString MediaInstance::version() const {
    return QString::fromUtf8(libvlc_get_version());
}

} // namespace velto
