// The keys of dvdplayer's button rows and what each runs: the main strip and the full-screen bar carry the
// same 18 keys at the same places (with the same outlines), the settings strip its own 15. The commands are
// the catalogue's; `source` tells the catalogue which row gave them.
#pragma once

#include "dvdplayer/windows/dvd_source.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace velto {

class DvdCommands;

struct DvdKeyOutline {
    const char* key;   // the label button
    const char* frame; // its outline ("Shape" design name)
    int xTwips;        // outline left and width; outlines stand 330 twips high at y = 45
    int widthTwips;
};

inline constexpr int kDvdOutlineTopTwips = 45;
inline constexpr int kDvdOutlineHeightTwips = 330;

// Main strip and full-screen bar, in the order of their key table.
inline constexpr std::array<DvdKeyOutline, 18> kDvdMainKeyOutlines{{
    {"Label23", "Shape1", 1080, 375},
    {"Label22", "Shape2", 1625, 375},
    {"Label21", "Shape3", 2145, 375},
    {"Label6", "Shape4", 2670, 375},
    {"Label7", "Shape5", 3220, 375},
    {"Label8", "Shape6", 3785, 375},
    {"Label9", "Shape7", 4310, 375},
    {"Label10", "Shape8", 4875, 375},
    {"Label11", "Shape9", 5490, 585},
    {"Label12", "Shape10", 6240, 645},
    {"Label13", "Shape11", 7040, 585},
    {"Label14", "Shape12", 7775, 900},
    {"Label15", "Shape13", 8910, 375},
    {"Label17", "Shape15", 9370, 375},
    {"Label36", "Shape32", 9900, 375},
    {"Label37", "Shape33", 10420, 375},
    {"Label38", "Shape31", 10950, 375},
    {"Label39", "Shape34", 11430, 375},
}};

// Settings strip: key and its frame; the frame stands over the key's own place.
inline constexpr std::array<std::pair<const char*, const char*>, 15> kDvdSettingsKeyFrames{{
    {"Label19", "Shape16"},
    {"Label20", "Shape17"},
    {"Label24", "Shape18"},
    {"Label25", "Shape19"},
    {"Label26", "Shape20"},
    {"Label27", "Shape21"},
    {"Label28", "Shape22"},
    {"Label29", "Shape23"},
    {"Label30", "Shape24"},
    {"Label31", "Shape25"},
    {"Label32", "Shape26"},
    {"Label33", "Shape27"},
    {"Label34", "Shape28"},
    {"Label35", "Shape29"},
    {"Label16", "Shape30"},
}};

// The outline of a main-strip / bar key in pixels of its row; empty for an unknown key.
QRect dvdMainKeyOutlinePixels(const QString& key);

// The catalogue command behind a key of the main strip or the bar (`source` Strip or Bar) or of the
// settings strip; an empty function for a key that has none.
std::function<void()> dvdKeyCommand(DvdCommands& commands, const QString& key, DvdSource source);

} // namespace velto
