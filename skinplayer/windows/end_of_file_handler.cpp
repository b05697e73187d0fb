#include "skinplayer/windows/end_of_file_handler.h"

#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/control_state.h"

namespace velto {

void EndOfFileHandler::endOfFile() {
    // 1. The same file starts again (all that happens with loopMode "2").
    engine_.play();

    // 2. Go on with the play list; past its end (an entry that loads as "") back to entry 0.
    if (state_.loopMode == QLatin1String("1")) {
        ++playIndex_;
        engine_.setSourceFile(playList_.at(playIndex_));
        if (!engine_.sourceFile().isEmpty()) {
            engine_.play();
        } else {
            engine_.setSourceFile(playList_.at(0));
            engine_.play();
            playIndex_ = 0;
        }
    }

    // 3. Video check of what is loaded now.
    windows_.applyVideoCheck(engine_.sourceFile());
}

} // namespace velto
