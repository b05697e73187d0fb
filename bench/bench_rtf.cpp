// List files of 100 000 rows: writing, reading, and opening one in the file window until List1 shows it.
#include "bench/qt_benchmark_main.h"
#include "core/text/rtf_list_codec.h"
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/file_window.h"
#include "tests/support/fake_engines.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// Even i gives a path with non-ASCII folder and file names, with the album number i/100 padded to
// three digits (i=4 gives 000 and song 4). Odd i gives a Latin path with season i/1000 and i
// padded to six digits (i=1001 gives Season 1/film_001001.avi).
QStringList makeRows() {
    QStringList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        if (i % 2 == 0)
            rows << QStringLiteral("/home/用户/音乐/专辑 %1/歌曲 %2.mp3")
                        .arg(i / 100, 3, 10, QChar('0'))
                        .arg(i);
        else
            rows << QStringLiteral("/media/disk/Movies/Season %1/film_%2.avi")
                        .arg(i / 1000)
                        .arg(i, 6, 10, QChar('0'));
    }
    return rows;
}

// Built once on first use and shared by every benchmark, so making the rows is never part of a
// timed loop.
const QStringList& rows() {
    static const QStringList r = makeRows();
    return r;
}

// The encoded list, also built once; BM_WriteList only uses it to report the byte size.
const QByteArray& document() {
    static const QByteArray d = velto::rtfFromText(velto::listTextFromRows(rows()));
    return d;
}

void BM_WriteList(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(velto::rtfFromText(velto::listTextFromRows(rows())));
    state.counters["bytes"] = static_cast<double>(document().size());
}
BENCHMARK(BM_WriteList)->Unit(benchmark::kMillisecond);

void BM_ReadList(benchmark::State& state) {
    for (auto _ : state) {
        // The full round trip from bytes to rows; the count check makes a read that drops or
        // splits rows show up as an error.
        const QStringList read = velto::rowsFromListText(*velto::textFromRtf(document()));
        if (read.size() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadList)->Unit(benchmark::kMillisecond);

// "打开列表" in a shown window: read the file, refill the play list, lay out and paint List1.
void BM_OpenListInWindow(benchmark::State& state) {
    // Writing the file and building the window happen once, outside the timed loop.
    QTemporaryDir dir;
    const QString path = dir.path() + "/big.plf";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document()) != document().size()) {
        state.SkipWithError("cannot write the list file");
        return;
    }
    file.close();
    velto::testing::FakePlayerEngine engine;
    velto::PlayList playList;
    velto::FileWindowHooks hooks;
    // The hook returns the file's path instead of asking, so clicking the button opens the list
    // without a dialog.
    hooks.askListFile = [&](velto::ListDialogMode) { return path; };
    velto::FileWindow window(engine, playList, hooks);
    window.show();
    QApplication::processEvents();
    auto* open = window.findChild<QPushButton*>("Command2");
    auto* list = window.findChild<QListView*>("List1");
    for (auto _ : state) {
        // Each iteration starts from an empty play list, so every click refills it with all kRows
        // rows.
        playList.clear();
        QApplication::processEvents();
        open->click();
        // Scrolling to the last row and repainting at once make the view lay out and paint, so the
        // time covers drawing and not only the model fill.
        list->scrollToBottom();
        list->repaint();
        QApplication::processEvents();
        if (list->model()->rowCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_OpenListInWindow)->Unit(benchmark::kMillisecond);

} // namespace

// The Qt main is needed because this file builds widgets.
int main(int argc, char** argv) {
    return velto::bench::runQtBenchmarks(argc, argv);
}
