/*
 * Builds the bookmark menu and the main context menu out of QActions named by their design names,
 * and wires each one to a BookmarkCommands or MenuCommands call. Each bookmark slot has two
 * entries, shu in the bookmark menu and qian in the "书签设置" submenu. showSlot updates both
 * together: first for every slot at construction, then on each slotChanged signal. An event filter
 * on all three menus turns a right click into a left one.
 */
#include "skinplayer/windows/player_menus.h"

#include "skinplayer/model/bookmark_captions.h"
#include "skinplayer/windows/bookmark_commands.h"
#include "skinplayer/windows/menu_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <functional>

namespace velto {

// Both QMenus exist before the build steps fill them. The showSlot pass needs shu_ and qian_
// filled, so it runs only after both builds, and the signal is connected only after that pass.
PlayerMenus::PlayerMenus(MenuCommands& commands, BookmarkCommands& bookmarks,
                         const BookmarkCaptions& captions, QObject* parent)
    : QObject(parent), commands_(commands), bookmarks_(bookmarks), captions_(captions),
      bookmarkMenu_(std::make_unique<QMenu>()), contextMenu_(std::make_unique<QMenu>()) {
    buildBookmarkMenu();
    buildContextMenu();
    for (int slot = 1; slot <= BookmarkCaptions::kSlotCount; ++slot)
        showSlot(slot);
    connect(&captions_, &BookmarkCaptions::slotChanged, this, &PlayerMenus::showSlot);
}

PlayerMenus::~PlayerMenus() = default;

QAction* PlayerMenus::addItem(QMenu* menu, const char* name, const QString& caption) {
    // The action is parented to its menu, so it is deleted along with the menu. Its objectName is
    // what item() later searches for.
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

void PlayerMenus::addSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
}

void PlayerMenus::watchButtons(QMenu* menu) {
    // Each QMenu needs its own filter. A submenu is a separate QMenu, so the submenu is registered
    // on its own as well.
    menu->installEventFilter(this);
}

void PlayerMenus::buildBookmarkMenu() {
    QMenu* menu = bookmarkMenu_.get();
    menu->setObjectName(QStringLiteral("menu"));
    menu->setTitle(QStringLiteral("menu"));
    watchButtons(menu);
    connect(addItem(menu, "shuqian", QStringLiteral("添加书签")), &QAction::triggered, this,
            [this] { bookmarks_.add(); });
    addSeparator(menu, "q");
    // Slot entries start hidden and without text until showSlot gives them a caption. Each lambda
    // captures its own slot number, 1..kSlotCount, which is stored at index slot - 1.
    for (int slot = 1; slot <= BookmarkCaptions::kSlotCount; ++slot) {
        const QByteArray name = "shu" + QByteArray::number(slot);
        QAction* entry = addItem(menu, name.constData(), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, slot] { bookmarks_.goTo(slot); });
        shu_[slot - 1] = entry;
    }
}

void PlayerMenus::buildContextMenu() {
    QMenu* menu = contextMenu_.get();
    menu->setObjectName(QStringLiteral("caidan"));
    menu->setTitle(QStringLiteral("caidan"));
    watchButtons(menu);

    // run points to a no-argument MenuCommands member, and std::invoke calls it on commands_ when
    // the action is triggered.
    auto command = [this, menu](const char* name, const char* caption, void (MenuCommands::*run)()) {
        QAction* action = addItem(menu, name, QString::fromUtf8(caption));
        connect(action, &QAction::triggered, this, [this, run] { std::invoke(run, commands_); });
        return action;
    };
    // The two check marks are the menu's own: Qt flips them on a trigger, the command decides what they show.
    auto toggle = [this, menu](const char* name, const char* caption, bool (MenuCommands::*run)(bool)) {
        QAction* action = addItem(menu, name, QString::fromUtf8(caption));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, action, run](bool checked) { action->setChecked(std::invoke(run, commands_, !checked)); });
        return action;
    };

    command("dakai", "打开文件", &MenuCommands::openFile);
    addSeparator(menu, "qswe");
    command("bofang", "播放", &MenuCommands::play);
    command("tingzhi", "停止", &MenuCommands::stop);
    command("zanting", "暂停", &MenuCommands::pause);
    command("kuaijin", "快进", &MenuCommands::fastForward);
    command("kuaitui", "快退", &MenuCommands::fastBack);
    command("qianyi", "前一章节", &MenuCommands::previous);
    command("xiayi", "下一章节", &MenuCommands::next);
    repeat_ = toggle("chongfu", "重复", &MenuCommands::repeat);
    command("tanchu", "推出", &MenuCommands::eject);
    addSeparator(menu, "qpoi");
    command("quanping", "全屏幕显示", &MenuCommands::fullScreen);
    addSeparator(menu, "cguj");
    command("zheng", "正常显示", &MenuCommands::normalDisplay);
    addSeparator(menu, "lokp");
    addSeparator(menu, "klmgd");
    command("yinliang", "音量控制", &MenuCommands::volumeControl);
    mute_ = toggle("jingyin", "静音", &MenuCommands::mute);
    addSeparator(menu, "jhui");

    // The submenu's menuAction carries the same name "shuqiant", so item() can find it, because
    // item() looks only for QActions.
    QMenu* bookmarks = menu->addMenu(QStringLiteral("书签设置"));
    bookmarks->setObjectName(QStringLiteral("shuqiant"));
    bookmarks->menuAction()->setObjectName(QStringLiteral("shuqiant"));
    watchButtons(bookmarks);
    connect(addItem(bookmarks, "shu", QStringLiteral("添加书签")), &QAction::triggered, this,
            [this] { bookmarks_.add(); });
    addSeparator(bookmarks, "sjikn");
    for (int slot = 1; slot <= BookmarkCaptions::kSlotCount; ++slot) {
        const QByteArray name = "qian" + QByteArray::number(slot);
        QAction* entry = addItem(bookmarks, name.constData(), QString());
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, slot] { bookmarks_.goTo(slot); });
        qian_[slot - 1] = entry;
    }

    addSeparator(menu, "kjbn");
    command("gongju", "工具调整", &MenuCommands::tools);
    addSeparator(menu, "fjue");
    command("guanyu", "关于", &MenuCommands::about);
}

QAction* PlayerMenus::item(const QString& designName) const {
    // findChildren searches recursively, so the submenu's shu and qian entries are found through
    // contextMenu. Names must match exactly, so "shu" finds only the submenu's add item and never
    // shu1..shu10.
    for (QMenu* menu : {bookmarkMenu_.get(), contextMenu_.get()}) {
        const QList<QAction*> actions = menu->findChildren<QAction*>(designName);
        if (!actions.isEmpty())
            return actions.first();
    }
    return nullptr;
}

void PlayerMenus::showSlot(int slot) {
    // Numbers outside 1..kSlotCount are ignored, which also keeps the shu_ and qian_ indexes in
    // range.
    if (slot < 1 || slot > BookmarkCaptions::kSlotCount)
        return;
    const BookmarkCaptions::Entry entry = captions_.at(slot);
    // An absent slot is left as it is (invisible until its first add).
    if (!entry.visible)
        return;
    // Both copies of the slot get the same caption and become visible together.
    for (QAction* action : {shu_[slot - 1], qian_[slot - 1]}) {
        action->setText(entry.caption);
        action->setVisible(true);
    }
}

void PlayerMenus::popupContextMenu(const QPoint& globalPos) {
    // popup returns at once; the chosen item's action runs later, through its triggered
    // connection.
    contextMenu_->popup(globalPos);
}

void PlayerMenus::popupBookmarkMenu(const QPoint& globalPos) {
    bookmarkMenu_->popup(globalPos);
}

bool PlayerMenus::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only presses and releases of the right button are rewritten. Moves, other events and other
    // buttons reach the menu unchanged.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    // The menu sees the right button as the left one, so it chooses (or opens a submenu) exactly as for a
    // left click, and only once. Qt's own handling of the right button differs between platforms (on some
    // only menus without a causing widget may be chosen with it); this way it is the same everywhere.
    Qt::MouseButtons buttons = mouse->buttons() & ~Qt::RightButton;
    if (type == QEvent::MouseButtonPress)
        buttons |= Qt::LeftButton;
    QMouseEvent asLeft(type, mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                       Qt::LeftButton, buttons, mouse->modifiers(), mouse->pointingDevice());
    // The rewritten event goes synchronously to the same menu. Returning true swallows the
    // original right-button event, so the menu acts only once.
    QCoreApplication::sendEvent(watched, &asLeft);
    return true;
}

} // namespace velto
