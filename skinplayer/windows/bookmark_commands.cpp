#include "skinplayer/windows/bookmark_commands.h"

#include "skinplayer/app/skin_player_app.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/model/bookmark_captions.h"
#include "skinplayer/model/bookmark_store.h"
#include "skinplayer/windows/video_window.h"

namespace velto {

namespace {
// What the video window's time display reads before its first refresh.
const QString kUnrefreshedTime = QStringLiteral("00:00");
constexpr int kLastSlotWithVideoCheck = 2;
} // namespace

QString BookmarkCommands::videoTimeText() {
    // Reading the display must not create the window (that would switch the screen saver off).
    const VideoWindow* video = app_.videoWindow(false);
    return video ? video->timeText() : kUnrefreshedTime;
}

int BookmarkCommands::add() {
    PlayerEngine& engine = app_.engine();
    // 1.
    const QString path = engine.sourceFile();
    if (path.isEmpty())
        return 0;
    // 2.
    lastNamePart_ = BookmarkStore::namePart(path);
    // 3./4.
    const QString time = videoTimeText();
    const int slot = store_.add(path, engine.position(), time);
    // 5.
    app_.bookmarkCaptions().setSlot(slot, BookmarkCaptions::captionFor(lastNamePart_, time));
    return slot;
}

void BookmarkCommands::goTo(int slot) {
    if (slot < 1 || slot > BookmarkStore::kSlotCount)
        return;
    PlayerEngine& engine = app_.engine();
    // 1.
    const BookmarkStore::Slot stored = store_.read(slot);

    // 2. The first two slots follow the file type; the others always show the picture.
    if (slot <= kLastSlotWithVideoCheck)
        app_.applyVideoCheck(stored.path);
    else
        app_.showVideoWindow();

    // 3.
    engine.setSourceFile(stored.path);

    // 4. The engine reads back "" for a file it could not open.
    if (engine.sourceFile().isEmpty()) {
        ControlState& state = app_.state();
        state.setTitleText(QString());
        state.setIndicator(Indicator::Paused, false);
        state.setIndicator(Indicator::Playing, false);
        state.animationTimer.stop();
        state.statusTimer.stop();
        deliverMessage(message_, {kMissingFileText + stored.path, QString(), MessageIcon::Warning});
        app_.unloadVideoWindow();
        return;
    }

    // 5. A position that is not a number leaves playback at the start of the file.
    if (const auto seconds = BookmarkStore::positionValue(slot, stored.position))
        engine.setPosition(*seconds);

    // 6. When this notice ends the control window switches to the playing file.
    app_.notices().showPlayWithFileStartMark();
}

} // namespace velto
