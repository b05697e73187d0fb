#include "core/media/cd_table_of_contents.h"

#include <QFileInfo>

#include <cdio/cdio.h>

#include <memory>
#include <sys/stat.h>

namespace velto {

namespace {

struct CdioCloser {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

int sectorsToMs(long long sectors) {
    return static_cast<int>((sectors * 1000 + CDIO_CD_FRAMES_PER_SEC / 2) / CDIO_CD_FRAMES_PER_SEC);
}

CdioHandle openDisc(const QString& device) {
    const QByteArray path = QFile::encodeName(device);
    if (isCdImagePath(device)) {
        // The BIN/CUE driver reads both the sheet and the data file named beside it; a sheet whose data
        // file is missing fails here, which is what "no disc" means for an image.
        return CdioHandle(cdio_open(path.constData(), DRIVER_BINCUE));
    }
    return CdioHandle(cdio_open(path.constData(), DRIVER_DEVICE));
}

} // namespace

std::vector<CdTrackEntry> CdTableOfContents::audioTracks() const {
    std::vector<CdTrackEntry> result;
    for (const CdTrackEntry& t : tracks)
        if (t.audio)
            result.push_back(t);
    return result;
}

bool isCdImagePath(const QString& device) {
    const QString suffix = QFileInfo(device).suffix().toLower();
    return suffix == QLatin1String("cue") || suffix == QLatin1String("bin");
}

std::optional<CdTableOfContents> readCdTableOfContents(const QString& device) {
    if (device.isEmpty())
        return std::nullopt;
    CdioHandle cdio = openDisc(device);
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio.get());
    const track_t count = cdio_get_num_tracks(cdio.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;

    CdTableOfContents toc;
    for (int n = first; n < first + count; ++n) {
        const auto track = static_cast<track_t>(n);
        const lsn_t start = cdio_get_track_lsn(cdio.get(), track);
        if (start == CDIO_INVALID_LSN)
            return std::nullopt;
        CdTrackEntry entry;
        entry.number = n;
        entry.startMs = sectorsToMs(start);
        // The sector count leaves out the gap before a following data session, which a plain
        // "next start - this start" would count as sound.
        entry.lengthMs = sectorsToMs(cdio_get_track_sec_count(cdio.get(), track));
        entry.audio = cdio_get_track_format(cdio.get(), track) == TRACK_FORMAT_AUDIO;
        toc.tracks.push_back(entry);
    }
    const lsn_t leadOut = cdio_get_track_lsn(cdio.get(), CDIO_CDROM_LEADOUT_TRACK);
    toc.leadOutMs = leadOut == CDIO_INVALID_LSN ? 0 : sectorsToMs(leadOut);
    return toc;
}

bool ejectCdDrive(const QString& device) {
    // libcdio's image drivers free themselves inside cdio_eject_media yet report failure, so an image
    // must never reach it.
    if (device.isEmpty() || isCdImagePath(device))
        return false;
    const QByteArray path = QFile::encodeName(device);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISBLK(info.st_mode))
        return false; // a folder or a disc image: nothing to open
    return cdio_eject_media_drive(path.constData()) == DRIVER_OP_SUCCESS;
}

} // namespace velto
