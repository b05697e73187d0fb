// BookmarkCommands: adding a bookmark for the playing file and going to one, for the bookmark menu and the
// context menu's bookmark submenu (both run the same commands). The captions of both menus follow the
// composition root's BookmarkCaptions, which these commands update.
//
// Add: nothing without a loaded file; else the next slot gets the path, the position (slot 10 in whole
// seconds), the video window's time text as it reads now and the name part, and its captions show.
// Go to slot N: slots 1 and 2 show or hide the video window by the file's type, slots 3..10 show it for any
// file; the file is loaded; when it cannot be opened the control window shows nothing playing, the user is
// told "请确认文件是否存在 ? " followed directly by the path and the video window is unloaded. Otherwise
// playback jumps to the stored position and the play notice shows with its file-start mark.
#pragma once

#include "skinplayer/windows/user_message.h"

#include <QString>

namespace velto {

class BookmarkStore;
class SkinPlayerApp;

class BookmarkCommands {
public:
    static inline const QString kMissingFileText = QStringLiteral("请确认文件是否存在 ? ");

    BookmarkCommands(SkinPlayerApp& app, BookmarkStore& store) : app_(app), store_(store) {}

    void setMessageSink(MessageSink sink) { message_ = std::move(sink); }

    // Returns the slot written, 0 when nothing was stored.
    int add();
    void goTo(int slot);

    // The name part of the file of the last add (the menu window's scratch field).
    const QString& lastNamePart() const { return lastNamePart_; }

private:
    QString videoTimeText();

    SkinPlayerApp& app_;
    BookmarkStore& store_;
    MessageSink message_;
    QString lastNamePart_;
};

} // namespace velto
