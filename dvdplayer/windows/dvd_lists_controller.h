// The five selection lists of the DVD main window (titles, chapters, subtitles, audio streams, angles), as
// the command catalogue reaches them. The lists themselves are built elsewhere and handed to the
// composition root; the catalogue only names the moment a list is to open or all are to be emptied.
#pragma once

#include "dvdplayer/windows/dvd_source.h"

namespace velto {

class DvdListsController {
public:
    virtual ~DvdListsController() = default;

    // Fill (where the list is refilled on opening), place for `source`, and toggle.
    virtual void openTitleList(DvdSource source) = 0;
    virtual void openChapterList(DvdSource source) = 0; // shows the rows as they are
    virtual void openSubtitleList(DvdSource source) = 0;
    virtual void openAudioList(DvdSource source) = 0;
    virtual void openAngleList(DvdSource source) = 0;

    // Eject: every list loses its rows and is hidden.
    virtual void emptyAndHideAll() = 0;
};

} // namespace velto
