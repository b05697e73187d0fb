// Where the generated test media live: env VELTO_MEDIA_DIR (set by CTest), else the build tree's
// media folder compiled in by tests/CMakeLists.txt. tools/make_test_media.sh makes every file below.
//
// Layout (paths relative to the media folder; durations in seconds):
//   clip_mpeg1.mpg        MPEG-1 PS, 320x240 25 fps, 5, moving test pattern + "frame N" counter, MP2 440 Hz
//   clip_720p.mp4         H.264 1280x720 30 fps, exactly 10 (300 frames), "frame N" counter, AAC 48 kHz
//   tone.wav              5, 44.1 kHz 16-bit stereo: left 440 Hz sine, right 1000 Hz sine
//   tone.mp3              the same tones as MP3 (no joint stereo, so the channels stay apart)
//   ext/sample.EXT        one second per extension of the video check: mpg mpeg mpe dat (MPEG-1 PS),
//                         vob (MPEG-2 PS + AC-3), m1v (MPEG-1 elementary video), mp2 mpa (MP2 audio),
//                         avi (MPEG-4 + MP2), mov qt (MPEG-4 + AAC), gif (animated, 10 frames),
//                         mvb pv2 p2v (copies of sample.mpg)
//   vcd/MPEGAV/AVSEQ0N.DAT  N = 1..5: MPEG-1 PS 352x288 25 fps with VCD packets, lasting 2.0 + 0.2*N
//                         (2.2 .. 3.0), "TRACK N" on its own colour, tone 200*(N+1) Hz
//   vcd25/MPEGAV/AVSEQ01.DAT .. AVSEQ25.DAT  25 identical 1-second tracks ("VCD 25")
//   cdda/disc.cue + disc.bin  audio CD image, BINARY cue: tracks 1..3 of 4, 5, 6 s (300, 375, 450
//                         sectors; INDEX 01 at 00:00:00, 00:04:00, 00:09:00) with 440, 660, 880 Hz
//   dvd/VIDEO_TS/         DVD-Video, PAL 720x576, AC-3 48 kHz. Starts in the VMGM menu: a still with
//                         buttons 1 "Title 1" and 2 "Title 2" (button 1 highlighted; down goes 1 -> 2,
//                         up goes 2 -> 1; activating button N plays title N). Title 1: 12, chapters at
//                         0/4/8, audio en 440 Hz + fr 880 Hz, one subtitle stream (en; "English
//                         subtitle K" during 0.5-3.5, 4.5-7.5, 8.5-11.5, off by default).
//                         Title 2: 8, chapters at 0/4, audio en 660 Hz, no subtitles. Each title ends
//                         back in the menu; each title set's root menu forwards to the same menu.
//   dvd.iso               the same disc as a UDF image (volume VELTO_TEST_DVD)
//   bad/not_video.avi     a text file
//   bad/random.mpg        300 KiB of fixed pseudo-random bytes
//   bad/truncated.mpg     the first 40 % of clip_mpeg1.mpg
//   bad/missing_bin.cue   a cue sheet whose data file (missing_bin.bin) does not exist
//   bad/no_video_ts/      a folder with one unrelated file and no VIDEO_TS
//   demo/demo.mpg         what the headless demo plays (same bytes as clip_mpeg1.mpg)
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#ifndef VELTO_MEDIA_DIR
#error "VELTO_MEDIA_DIR must name the generated media folder (tests/CMakeLists.txt defines it)"
#endif

namespace velto::testing {

inline QString mediaDir() {
    const QByteArray fromEnv = qgetenv("VELTO_MEDIA_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(VELTO_MEDIA_DIR) : QString::fromLocal8Bit(fromEnv);
}

// Absolute path of a generated file; `relative` uses '/' as in the list above.
inline QString mediaPath(const QString& relative) {
    return QDir::cleanPath(mediaDir() + QLatin1Char('/') + relative);
}

} // namespace velto::testing
