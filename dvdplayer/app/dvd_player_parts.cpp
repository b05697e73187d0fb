/*
 * Builds the selection lists, window mode switcher and bookmark menu on the app's engine, main
 * window and commands, hands their ownership to the app, and returns non-owning pointers to them.
 */
#include "dvdplayer/app/dvd_player_parts.h"

#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/windows/dvd_bookmarks.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_mode_switcher.h"
#include "dvdplayer/windows/dvd_selection_lists.h"

#include <memory>

namespace velto {

DvdPlayerParts installDvdPlayerParts(DvdPlayerApp& app) {
    DvdMainWindow& window = *app.mainWindow();
    DvdCommands& commands = app.commands();

    auto lists = std::make_unique<DvdSelectionLists>(app.engine(), commands, &window);
    // Takes the lists' pointer, so the lists must be built first.
    auto modes = std::make_unique<DvdModeSwitcher>(app.engine(), window, commands, lists.get());
    auto bookmarks = std::make_unique<DvdBookmarks>(app.engine(), app.settings(),
                                                    [&commands] { return commands.isIdle(); });

    // The pointers are taken before the moves below empty the unique_ptrs.
    const DvdPlayerParts parts{lists.get(), bookmarks.get(), modes.get()};
    app.setLists(std::move(lists));
    app.setBookmarkMenu(std::move(bookmarks));
    app.setWindowModes(std::move(modes));
    return parts;
}

} // namespace velto
