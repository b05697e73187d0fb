/*
 * Maps dvdplayer's button-row key names to where they sit and what they run.
 * dvdMainKeyOutlinePixels looks a key up in the outline table shared by the main strip and the bar
 * and converts it to pixels. dvdKeyCommand builds, on each call, a table of every strip and bar
 * key bound to the catalogue and the given source, and returns the entry for one key; an unknown
 * key yields an empty rect or an empty function.
 */
#include "dvdplayer/windows/dvd_strip_keys.h"

#include "core/text/twips.h"
#include "dvdplayer/windows/dvd_commands.h"

#include <QHash>

namespace velto {

QRect dvdMainKeyOutlinePixels(const QString& key) {
    // Linear scan; for example "Label21" gives a rect from x 2145 and width 375 twips, with the
    // common top 45 and height 330 twips, each converted to pixels.
    for (const DvdKeyOutline& outline : kDvdMainKeyOutlines) {
        if (key == QLatin1String(outline.key))
            return QRect(twipsToPixels(outline.xTwips), twipsToPixels(kDvdOutlineTopTwips),
                         twipsToPixels(outline.widthTwips), twipsToPixels(kDvdOutlineHeightTwips));
    }
    // A null QRect is empty, which the selection lists read as "no button", leaving a list where
    // it was.
    return {};
}

std::function<void()> dvdKeyCommand(DvdCommands& c, const QString& key, DvdSource source) {
    using Command = std::function<void()>;
    // Each lambda copies only this pointer, so the catalogue must outlive the returned function.
    DvdCommands* commands = &c;
    const QHash<QString, Command> table{
        // Main strip and bar.
        {"Label23", [commands] { commands->fastRewind(); }},
        {"Label22", [commands] { commands->previousChapter(); }},
        {"Label21", [commands, source] { commands->play(source); }},
        {"Label6", [commands] { commands->fastForward(); }},
        {"Label7", [commands] { commands->nextChapter(); }},
        {"Label8", [commands] { commands->pause(); }},
        {"Label9", [commands] { commands->stop(); }},
        {"Label10", [commands, source] { commands->eject(source); }},
        {"Label11", [commands, source] { commands->discMenu(source); }},
        {"Picture7", [commands, source] { commands->returnFromMenu(source); }},
        {"Label12", [commands, source] { commands->chapterList(source); }},
        {"Label13", [commands, source] { commands->titleList(source); }},
        {"Label14", [commands, source] { commands->freeWindow(source); }},
        {"Picture10", [commands, source] { commands->fullScreen(source); }},
        {"Label15", [commands, source] { commands->openSettingsStrip(source); }},
        {"Label17", [commands, source] { commands->backToSkin(source); }},
        {"Label36", [commands] { commands->volumeUp(); }},
        {"Label37", [commands] { commands->volumeDown(); }},
        {"Label38", [commands] { commands->minimise(); }},
        {"Label39", [commands, source] { commands->close(source); }},
        // Settings strip.
        {"Label19", [commands] { commands->restart(); }},
        {"Label20", [commands, source] { commands->bookmarkMenu(source); }},
        {"Label24", [commands, source] { commands->angleList(source); }},
        {"Label25", [commands, source] { commands->audioList(source); }},
        {"Label26", [commands, source] { commands->subtitleList(source); }},
        {"Label27", [commands] { commands->snapshot(); }},
        {"Label28", [commands] { commands->menuLeft(); }},
        {"Label29", [commands] { commands->menuUp(); }},
        {"Label30", [commands] { commands->menuDown(); }},
        {"Label31", [commands] { commands->menuRight(); }},
        {"Label32", [commands, source] { commands->activate(source); }},
        {"Label33", [commands] { commands->menuReturn(); }},
        {"Label34", [commands] { commands->zoomIn(); }},
        {"Label35", [commands] { commands->zoomOut(); }},
        {"Label16", [commands] { commands->closeSettingsStrip(); }},
    };
    // QHash::value gives an empty std::function for a missing key; callers must test it before
    // calling, since calling it throws std::bad_function_call.
    return table.value(key);
}

} // namespace velto
