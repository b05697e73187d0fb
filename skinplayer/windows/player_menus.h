// PlayerMenus: the two pop-up menus of the menu window Form9: the bookmark menu `menu` ("添加书签" and the
// ten bookmark entries shu1..shu10) and the main menu `caidan` with every command, the check marks of
// "重复" and "静音" and the "书签设置" submenu (shu, qian1..qian10). Each item's QAction carries its design
// name as objectName. Both menus pop up at the pointer and take a choice with either mouse button.
//
// The menus are owned here rather than by the Form9 notice window: that window is made and deleted by the
// notice board, while the menus live for the whole run.
//
// The multi-view submenu `duoduo` is not part of this build; the two separators around its place (lokp,
// klmgd) are kept and collapse into one until it is inserted before `klmgd`.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

class QAction;
class QMenu;

namespace velto {

class BookmarkCaptions;
class BookmarkCommands;
class MenuCommands;

class PlayerMenus : public QObject {
    Q_OBJECT
public:
    PlayerMenus(MenuCommands& commands, BookmarkCommands& bookmarks, const BookmarkCaptions& captions,
                QObject* parent = nullptr);
    ~PlayerMenus() override;

    QMenu* bookmarkMenu() const { return bookmarkMenu_.get(); } // `menu`
    QMenu* contextMenu() const { return contextMenu_.get(); }   // `caidan`
    // An item of either menu by design name ("bofang", "shu3", "qian10", ...), nullptr when there is none.
    QAction* item(const QString& designName) const;

    void popupContextMenu(const QPoint& globalPos);
    void popupBookmarkMenu(const QPoint& globalPos);

protected:
    // Lets the right button choose items as the left one does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBookmarkMenu();
    void buildContextMenu();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    void addSeparator(QMenu* menu, const char* name);
    void watchButtons(QMenu* menu);
    void showSlot(int slot);

    MenuCommands& commands_;
    BookmarkCommands& bookmarks_;
    const BookmarkCaptions& captions_;
    std::unique_ptr<QMenu> bookmarkMenu_;
    std::unique_ptr<QMenu> contextMenu_;
    std::array<QAction*, 10> shu_{};  // bookmark menu entries
    std::array<QAction*, 10> qian_{}; // "书签设置" submenu entries
    QAction* repeat_ = nullptr;       // chongfu
    QAction* mute_ = nullptr;         // jingyin
};

} // namespace velto
