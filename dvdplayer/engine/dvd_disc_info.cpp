#include "dvdplayer/engine/dvd_disc_info.h"

#include <QFile>

#include <cstdarg>
#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>
#include <map>
#include <memory>

namespace velto {

namespace {

// libdvdread prints every unreadable sector of a scratched disc; the player has nothing to add to that.
void dropLogMessage(void*, dvd_logger_level_t, const char*, va_list) {}
const dvd_logger_cb quietLogger{&dropLogMessage};

struct DvdCloser {
    void operator()(dvd_reader_t* dvd) const { DVDClose(dvd); }
};
struct IfoCloser {
    void operator()(ifo_handle_t* ifo) const { ifoClose(ifo); }
};
using DvdHandle = std::unique_ptr<dvd_reader_t, DvdCloser>;
using IfoHandle = std::unique_ptr<ifo_handle_t, IfoCloser>;

DvdHandle openDvd(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const QByteArray local = QFile::encodeName(path);
    return DvdHandle(DVDOpen2(nullptr, &quietLogger, local.constData()));
}

int fromBcd(uint8_t value) {
    return (value >> 4) * 10 + (value & 0x0f);
}

long long timeToMs(const dvd_time_t& time) {
    // The two top bits of frame_u give the frame rate: 1 = 25 fps, 3 = 29.97 fps.
    const int rateCode = (time.frame_u & 0xc0) >> 6;
    const double fps = rateCode == 1 ? 25.0 : rateCode == 3 ? 29.97 : 0.0;
    const int frames = fromBcd(time.frame_u & 0x3f);
    long long ms = (fromBcd(time.hour) * 3600LL + fromBcd(time.minute) * 60LL + fromBcd(time.second)) * 1000;
    if (fps > 0)
        ms += static_cast<long long>(frames * 1000.0 / fps);
    return ms;
}

QString languageCode(uint16_t code) {
    const char first = static_cast<char>(code >> 8);
    const char second = static_cast<char>(code & 0xff);
    if (first < 'a' || first > 'z' || second < 'a' || second > 'z')
        return {};
    return QString(QLatin1Char(first)) + QLatin1Char(second);
}

// Start of each cell inside its program chain, counting only one angle of an angle block.
std::vector<long long> cellStarts(const pgc_t& pgc) {
    std::vector<long long> starts(pgc.nr_of_cells + 1, 0);
    long long at = 0;
    for (int i = 0; i < pgc.nr_of_cells; ++i) {
        starts[i] = at;
        const cell_playback_t& cell = pgc.cell_playback[i];
        const bool otherAngle =
            cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL;
        if (!otherAngle)
            at += timeToMs(cell.playback_time);
    }
    starts[pgc.nr_of_cells] = at;
    return starts;
}

DvdTitleInfo readTitle(const title_info_t& entry, ifo_handle_t* vts) {
    DvdTitleInfo info;
    info.angles = entry.nr_of_angles > 0 ? entry.nr_of_angles : 1;
    if (!vts || !vts->vts_ptt_srpt || !vts->vts_pgcit || !vts->vtsi_mat)
        return info;
    const int ttn = entry.vts_ttn;
    if (ttn < 1 || ttn > vts->vts_ptt_srpt->nr_of_srpts)
        return info;
    const ttu_t& parts = vts->vts_ptt_srpt->title[ttn - 1];

    // 1. Chapter starts: each part of title points at a program of a program chain; a title made of
    //    several chains plays them one after the other, so earlier chains add their whole length.
    std::map<int, long long> chainOffset; // chain number -> where it starts in the title
    std::map<int, std::vector<long long>> chainCells;
    long long titleLength = 0;
    const pgc_t* firstChain = nullptr;
    for (int c = 0; c < parts.nr_of_ptts; ++c) {
        const int pgcn = parts.ptt[c].pgcn;
        const int pgn = parts.ptt[c].pgn;
        if (pgcn < 1 || pgcn > vts->vts_pgcit->nr_of_pgci_srp)
            continue;
        const pgc_t* pgc = vts->vts_pgcit->pgci_srp[pgcn - 1].pgc;
        if (!pgc || !pgc->program_map || !pgc->cell_playback)
            continue;
        if (!firstChain)
            firstChain = pgc;
        if (!chainOffset.count(pgcn)) {
            chainOffset[pgcn] = titleLength;
            chainCells[pgcn] = cellStarts(*pgc);
            titleLength += chainCells[pgcn].back();
        }
        if (pgn < 1 || pgn > pgc->nr_of_programs)
            continue;
        const int cell = pgc->program_map[pgn - 1]; // 1-based
        if (cell < 1 || cell > pgc->nr_of_cells)
            continue;
        info.chapterStartsMs.push_back(chainOffset[pgcn] + chainCells[pgcn][cell - 1]);
    }
    info.lengthMs = titleLength;

    // 2. Streams: the title set declares them, the title's chain says which of them it carries.
    const vtsi_mat_t& mat = *vts->vtsi_mat;
    for (int i = 0; i < mat.nr_of_vts_audio_streams && i < 8; ++i) {
        if (firstChain && !(firstChain->audio_control[i] & 0x8000))
            continue;
        const audio_attr_t& attr = mat.vts_audio_attr[i];
        info.audioStreams.push_back({i, attr.lang_type == 1 ? languageCode(attr.lang_code) : QString()});
    }
    for (int i = 0; i < mat.nr_of_vts_subp_streams && i < 32; ++i) {
        if (firstChain && !(firstChain->subp_control[i] & 0x80000000u))
            continue;
        const subp_attr_t& attr = mat.vts_subp_attr[i];
        info.subtitleStreams.push_back({i, attr.type == 1 ? languageCode(attr.lang_code) : QString()});
    }
    return info;
}

} // namespace

const DvdTitleInfo* DvdDiscInfo::title(int number) const {
    if (number < 1 || number > static_cast<int>(titles.size()))
        return nullptr;
    return &titles[static_cast<size_t>(number - 1)];
}

bool hasDvdVideo(const QString& path) {
    DvdHandle dvd = openDvd(path);
    if (!dvd)
        return false;
    IfoHandle vmg(ifoOpen(dvd.get(), 0));
    return vmg && vmg->tt_srpt;
}

std::optional<DvdDiscInfo> readDvdDiscInfo(const QString& path) {
    DvdHandle dvd = openDvd(path);
    if (!dvd)
        return std::nullopt;
    IfoHandle vmg(ifoOpen(dvd.get(), 0));
    if (!vmg || !vmg->tt_srpt)
        return std::nullopt;

    DvdDiscInfo disc;
    std::map<int, IfoHandle> titleSets; // each title set's IFO is read once
    for (int t = 0; t < vmg->tt_srpt->nr_of_srpts; ++t) {
        const title_info_t& entry = vmg->tt_srpt->title[t];
        const int set = entry.title_set_nr;
        if (!titleSets.count(set))
            titleSets[set] = IfoHandle(ifoOpen(dvd.get(), set));
        disc.titles.push_back(readTitle(entry, titleSets[set].get()));
    }
    return disc;
}

} // namespace velto
