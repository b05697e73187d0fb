// FileWindow (`fileslist`, "文件选择窗口"): where the user builds the play list. A folder tree, the media
// files of the chosen folder, the play list itself, a type filter with a search of all drives, list files
// (save / open as RTF), and OK / Cancel.
//
// The play list is the program's one PlayList, owned by the composition root: this window only shows and
// edits it, and the video window and the video-CD builder use it directly whether this window exists or not.
//
// Collaborators, all given by the constructor:
//  - PlayerEngine: OK loads row 0 as its source file and plays it.
//  - PlayList: shown in `List1`; emptied by a search, by "全部删除" and when the window unloads.
//  - FileWindowHooks (every hook may be left empty, its step is then skipped):
//      setVideoCdPending(text)  OK writes "6" into the video window's videoCdPending: no video-CD list waits.
//      runVideoCheck()          OK then runs the video check on the engine's source file (shows the video
//                               window in the normal state or hides it).
//      showPlayNotice(mark)     OK then shows the play notice `Form3` with the file-start mark "1" and starts
//                               its 2000 ms timer.
//      searchRoots()            the folders "all drives" stands for; empty hook = mountedSearchRoots().
//      askListFile(mode)        the list-file dialog; returns the chosen path or "" when cancelled; empty hook
//                               = a QFileDialog set up by configureListDialog().
//
// For its owner: open() is the "打开文件" / "打开列表" command (show, normal size). unload() is what the eject
// notice calls; OK and Cancel call it themselves when the play list is empty. After unload() the window has
// discarded the play list, the chosen filter and its search, and emits unloaded(): the owner deletes it then
// (deleteLater) and creates a fresh one on next use.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QFileDialog;
class QFileSystemModel;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;
class QTreeView;

namespace velto {

class DriveSearch;
class PlayList;
class PlayListModel;
class PlayerEngine;

enum class ListDialogMode { Save, Open };

struct FileWindowHooks {
    std::function<void(const QString& value)> setVideoCdPending;
    std::function<void()> runVideoCheck;
    std::function<void(const QString& mark)> showPlayNotice;
    std::function<QStringList()> searchRoots;
    std::function<QString(ListDialogMode mode)> askListFile;
};

// A folder path joined with a file name: a folder that already ends with the separator (a root such as "/")
// takes the name directly, any other gets one separator in between.
QString joinFolderAndName(const QString& folder, const QString& name);

class FileWindow : public QWidget {
    Q_OBJECT
public:
    struct TypeFilter {
        const char* entry;   // text of the `Combo1` entry (UTF-8)
        const char* pattern; // search pattern it selects
    };
    // The 18 type-filter entries in list order (already the combo's sorted order).
    static const std::array<TypeFilter, 18>& typeFilters();
    // `File1`'s fixed pattern; the type filter does not change it.
    static const QString& mediaFilePattern();

    static constexpr int kDesignWidthTwips = 9255;
    static constexpr int kDesignHeightTwips = 6870;

    FileWindow(PlayerEngine& engine, PlayList& playList, FileWindowHooks hooks, QWidget* parent = nullptr);
    ~FileWindow() override;

    // Open: show the window, in the normal state, in front.
    void open();
    // Unload: stop a running search, empty the play list, reset the window to its loaded state, hide it and
    // emit unloaded().
    void unload();

    // The search pattern of the chosen filter entry ("*.wav" after load).
    const QString& searchPattern() const { return searchPattern_; }
    // True from the start of a search until its result is shown (also while a stop is being honoured).
    bool isSearching() const;
    QString statusText() const;
    // The folder `File1` lists (`Dir1`): the process's current folder until one is chosen in the tree.
    const QString& currentFolder() const { return currentFolder_; }
    // Chooses a folder as the tree does when the user picks one.
    void chooseFolder(const QString& path);

    // Sets up a dialog the way both list-file commands use it.
    static void configureListDialog(QFileDialog& dialog, ListDialogMode mode);

signals:
    void unloaded();

protected:
    // The window has no close box; a close request from the window manager acts like Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void resetToLoadedState();
    void listFolder(const QString& folder);

    void onFilterChanged(int index);
    void onFileClicked(QListWidgetItem* item);
    void onAddAll();
    void onRemove();
    void onRemoveAll();
    void onSearch();
    void onSearchProgress(const QString& folder, const QStringList& rows);
    void onSearchFinished();
    void onSaveList();
    void onOpenList();
    void onOk();
    void onCancel();

    QString askListFile(ListDialogMode mode);
    void setStatusText(const QString& text);

    PlayerEngine& engine_;
    PlayList& playList_;
    FileWindowHooks hooks_;

    QTreeView* tree_ = nullptr;             // ExplorerTree1
    QFileSystemModel* folderModel_ = nullptr;
    QListWidget* files_ = nullptr;          // File1
    QListView* list_ = nullptr;             // List1
    PlayListModel* listModel_ = nullptr;
    QComboBox* filter_ = nullptr;           // Combo1
    QPushButton* searchButton_ = nullptr;   // Command7
    QLabel* dir_ = nullptr;                 // Dir1 (hidden)
    QStatusBar* statusBar_ = nullptr;       // StatusBar1
    QLabel* statusLabel_ = nullptr;
    DriveSearch* search_ = nullptr;

    QString currentFolder_;
    QString searchPattern_;
    QString runningPattern_; // the pattern the running search walks with
    bool searching_ = false; // cleared by a stop click; the walk then ends at its next check
    bool addFiles_ = false;  // true only while a search runs
    bool quietSearchEnd_ = false; // the window was unloaded while its search wound down
    // The rich-text box the list files pass through: Save leaves its text here, a failed Open reads it again.
    QString transferText_;
};

} // namespace velto
