// play_clip: plays one file through skinplayer's PlayerEngine in a top-level window at (0, 0), the way
// the video window shows it, for whole-program measurements against other players.
//
//   play_clip [--size WxH] [--first-frame] [--hidden] FILE   play FILE to its end (or until its first
//                                                 frame is painted; --hidden: decode, draw nothing)
//   play_clip --idle                              make one engine, let the event loop run 0.5 s, exit
//   play_clip --idle-bare                         the same without the engine (what Qt alone takes)
//
// With --first-frame it prints "first_frame_ms N" (from the write of SourceFile to the first painted frame).
// At the end it prints the frames libvlc delivered and the frames painted.
#include "core/media/video_surface.h"
#include "skinplayer/engine/vlc_player_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace velto;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QSize size(1280, 720);
    bool firstFrameOnly = false, idle = false, hidden = false, bare = false;
    QString file;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--size" && i + 1 < args.size()) {
            const QStringList wh = args[++i].split('x');
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == "--first-frame") {
            firstFrameOnly = true;
        } else if (args[i] == "--hidden") {
            hidden = true; // decode and convert, draw nothing: what the drawing costs is the difference
        } else if (args[i] == "--idle") {
            idle = true;
        } else if (args[i] == "--idle-bare") {
            idle = bare = true;
        } else {
            file = args[i];
        }
    }

    if (idle) {
        std::unique_ptr<VlcPlayerEngine> engine;
        if (!bare)
            engine = std::make_unique<VlcPlayerEngine>();
        QTimer::singleShot(500, &app, &QApplication::quit);
        return app.exec();
    }
    VlcPlayerEngine engine;
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: play_clip [--size WxH] [--first-frame] FILE | --idle\n");
        return 2;
    }

    auto* surface = static_cast<VideoSurface*>(engine.videoWidget());
    surface->setWindowFlag(Qt::FramelessWindowHint);
    surface->setGeometry(QRect(QPoint(0, 0), size));
    if (!hidden)
        surface->show();

    QElapsedTimer clock;
    QObject::connect(surface, &VideoSurface::firstFrame, &app, [&] {
        if (!firstFrameOnly)
            return;
        // Let the paint happen, then report and leave.
        QTimer::singleShot(0, &app, [&] {
            std::printf("first_frame_ms %.1f\n", clock.nsecsElapsed() / 1e6);
            app.quit();
        });
    });
    QObject::connect(&engine, &PlayerEngine::endOfStream, &app, &QApplication::quit);
    clock.start();
    engine.setSourceFile(file);
    if (engine.sourceFile().isEmpty()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    const int rc = app.exec();
    std::printf("frames_received %llu frames_painted %llu\n",
                static_cast<unsigned long long>(surface->framesReceived()),
                static_cast<unsigned long long>(surface->framesPainted()));
    return rc;
}
