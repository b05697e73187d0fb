/*
 * Runs the file selection window: a folder tree, the media files of the chosen folder, and the
 * play list shown through PlayListModel. Clicks on files or "add all" append rows to PlayList. The
 * type combo sets the pattern that the search button hands to DriveSearch; the rows of that search
 * replace the list batch by batch, and a second click stops it. Save and open go through the
 * transfer text and RTF. OK plays entry 0 and hides the window. Cancel or close hides it, and when
 * the list is empty they call unload(), which clears everything and resets the controls.
 */
#include "skinplayer/windows/file_window.h"

#include "core/text/rtf_list_codec.h"
#include "core/text/twips.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/model/play_list.h"
#include "skinplayer/model/play_list_model.h"
#include "skinplayer/windows/drive_search.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace velto {
namespace {

// The combo is filled in this order, so a combo index is an index into this array. Two entries
// with different captions share "*.avi".
constexpr std::array<FileWindow::TypeFilter, 18> kTypeFilters = {{
    {"Microsoft Waveform 音频文件 (*.WAV)", "*.wav"},
    {"MIDI 音频文件 (*.MID)", "*.mid"},
    {"MIDI 音频文件(*.RMI)", "*.rmi"},
    {"MPEG-1 Audio Layer-2 文件 (*.MP2)", "*.mp2"},
    {"MPEG-1 Audio Layer-3 文件 (*.MP3)", "*.mp3"},
    {"MPEG-1 视频文件 (*.M1V)", "*.m1v"},
    {"MPEG-1/2 文件 (*.MPEG)", "*.mpeg"},
    {"MPEG-1/2 文件 (*.MPG)", "*.mpg"},
    {"MPEG-2 视频文件 (*.M2V)", "*.m2v"},
    {"MPEG-4 视频文件 (*.AVI)", "*.avi"},
    {"QuickTime 影片文件 (*.MOV)", "*.mov"},
    {"QuickTime 影片文件 (*.QT)", "*.qt"},
    {"Windows 的视频文件 (*.AVI)", "*.avi"},
    {"Windows 媒体文件 (*.ASF)", "*.asf"},
    {"Windows 媒体文件 (*.WM)", "*.wm"},
    {"Windows 媒体文件 (*.WMA)", "*.wma"},
    {"Windows 媒体文件 (*.WMV)", "*.wmv"},
    {"视频 CD 文件 (*.DAT)", "*.dat"},
}};

// The search button shows the first caption while idle and the second while a search runs.
const QString kSearchCaption = QStringLiteral("开始搜索");
const QString kStopCaption = QStringLiteral("停止搜索");

// Rows of List1 take the view's width and elide in the middle (the tooltip holds the full path), whatever the
// length of row 0, from which a view with uniform row sizes would otherwise take every row's width.
class ViewWidthRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // With uniform item sizes the view takes row 0's hint for every row; a width of 0 keeps each
    // row no wider than the view, and the height still comes from the base delegate.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

QPushButton* makeButton(const QString& designName, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(designName);
    // Auto-default is off, so a button that gets focus does not become the default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Adds a '/' only when the folder has none at its end: "/" with "a.mp3" gives "/a.mp3", "/music"
// with "a.mp3" gives "/music/a.mp3", and an empty folder gives "/a.mp3".
QString joinFolderAndName(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

const std::array<FileWindow::TypeFilter, 18>& FileWindow::typeFilters() {
    return kTypeFilters;
}

// Built once on first use. listFolder splits it at ';' into name filters; the drive search uses
// the combo's single pattern instead.
const QString& FileWindow::mediaFilePattern() {
    static const QString pattern = QStringLiteral(
        "*.vob;*.gif;*.dat;*.mp3;*.m3u;*.mpeg;*.mpg;*.mpe;*.mpv;*.m1v;*.mp2;*.mpv2;*.mp2v;*.mpa;*.avi;*.wav;"
        "*.mid;*.midi;*.rmi;*.aif;*.aifc;*.aiff;*.au;*.snd;*.mov;*.qt;*.ivf;*.asf;*.asx;*.lsf;*.lsx;*.ra;*.rm;"
        "*.ram;*.rmm;*.wm;*.wmx;*.wmp;*.wma;*.wax;*.wmv;*.wvx;*.rmvb");
    return pattern;
}

// CustomizeWindowHint together with WindowTitleHint alone asks for a title bar without the usual
// window buttons.
FileWindow::FileWindow(PlayerEngine& engine, PlayList& playList, FileWindowHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), engine_(engine),
      playList_(playList), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("fileslist"));
    setWindowTitle(QStringLiteral("文件选择窗口"));
    setFixedSize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));

    // The search exists before buildControls and resetToLoadedState run, because the reset, like
    // unload(), may query it.
    search_ = new DriveSearch(this);
    search_->setObjectName(QStringLiteral("driveSearch"));
    connect(search_, &DriveSearch::progress, this, &FileWindow::onSearchProgress);
    connect(search_, &DriveSearch::finished, this, &FileWindow::onSearchFinished);

    buildControls();
    // Must follow buildControls: the reset touches the combo, the tree, the file list and the
    // status label.
    resetToLoadedState();
}

FileWindow::~FileWindow() = default; // the search's destructor stops and joins its worker

void FileWindow::buildControls() {
    auto* frame = new QGroupBox(QStringLiteral("文件列表框"), this);

    tree_ = new QTreeView(frame);
    tree_->setObjectName(QStringLiteral("ExplorerTree1"));
    folderModel_ = new QFileSystemModel(tree_);
    // The tree lists folders and drives only; files show in File1.
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setRootPath(QDir::rootPath());
    tree_->setModel(folderModel_);
    // Every column after the name column (0) is hidden.
    for (int column = 1; column < folderModel_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->setHeaderHidden(true);
    tree_->expand(folderModel_->index(QDir::rootPath()));
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Clearing the current index in resetToLoadedState fires this with an invalid
                // index, which is ignored.
                if (current.isValid())
                    chooseFolder(folderModel_->filePath(current));
            });

    files_ = new QListWidget(frame);
    files_->setObjectName(QStringLiteral("File1"));
    // Each click appends one row, so clicking a file twice puts it in the list twice.
    connect(files_, &QListWidget::itemClicked, this, &FileWindow::onFileClicked);

    list_ = new QListView(frame);
    list_->setObjectName(QStringLiteral("List1"));
    listModel_ = new PlayListModel(playList_, list_);
    list_->setModel(listModel_);
    // Uniform rows and no wrapping: 100 000 rows lay out at once, and one row is always one line.
    list_->setUniformItemSizes(true);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setItemDelegate(new ViewWidthRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no horizontal scroll bar and rows no wider than the view, long paths are elided in the
    // middle rather than scrolled.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    filter_ = new QComboBox(frame);
    filter_->setObjectName(QStringLiteral("Combo1"));
    for (const TypeFilter& entry : kTypeFilters)
        filter_->addItem(QString::fromUtf8(entry.entry));
    // Connected after the combo is filled, so filling it does not run onFilterChanged.
    connect(filter_, &QComboBox::currentIndexChanged, this, &FileWindow::onFilterChanged);

    auto* addAll = makeButton(QStringLiteral("Command8"), QStringLiteral("全部选择"), frame);
    auto* remove = makeButton(QStringLiteral("Command3"), QStringLiteral("删除文件"), frame);
    auto* removeAll = makeButton(QStringLiteral("Command4"), QStringLiteral("全部删除"), frame);
    searchButton_ = makeButton(QStringLiteral("Command7"), kSearchCaption, frame);
    auto* save = makeButton(QStringLiteral("Command1"), QStringLiteral("保存列表"), frame);
    auto* openList = makeButton(QStringLiteral("Command2"), QStringLiteral("打开列表"), frame);
    auto* ok = makeButton(QStringLiteral("Command5"), QStringLiteral("确   定"), frame);
    auto* cancel = makeButton(QStringLiteral("Command6"), QStringLiteral("取   消"), frame);
    connect(addAll, &QPushButton::clicked, this, &FileWindow::onAddAll);
    connect(remove, &QPushButton::clicked, this, &FileWindow::onRemove);
    connect(removeAll, &QPushButton::clicked, this, &FileWindow::onRemoveAll);
    connect(searchButton_, &QPushButton::clicked, this, &FileWindow::onSearch);
    connect(save, &QPushButton::clicked, this, &FileWindow::onSaveList);
    connect(openList, &QPushButton::clicked, this, &FileWindow::onOpenList);
    connect(ok, &QPushButton::clicked, this, &FileWindow::onOk);
    connect(cancel, &QPushButton::clicked, this, &FileWindow::onCancel);

    // Dir1 is never shown; listFolder keeps the current folder in its text.
    dir_ = new QLabel(frame);
    dir_->setObjectName(QStringLiteral("Dir1"));
    dir_->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(tree_, 0, 0);
    grid->addWidget(files_, 0, 1);
    grid->addWidget(list_, 0, 2);
    grid->addWidget(filter_, 1, 0);
    grid->addWidget(addAll, 1, 1);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(remove);
    editRow->addWidget(removeAll);
    grid->addLayout(editRow, 1, 2);
    grid->addWidget(searchButton_, 2, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(save);
    fileRow->addWidget(openList);
    grid->addLayout(fileRow, 2, 2);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 6);
    // Only row 0 (tree, files, list) grows with the window; the button rows keep their height.
    grid->setRowStretch(0, 1);

    auto* confirmRow = new QHBoxLayout;
    confirmRow->addStretch(1);
    confirmRow->addWidget(ok);
    confirmRow->addWidget(cancel);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(grid, 1);
    frameLayout->addLayout(confirmRow);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    statusLabel_ = new QLabel(statusBar_);
    statusBar_->addWidget(statusLabel_, 1);

    auto* layout = new QVBoxLayout(this);
    // No bottom margin, so the status bar sits on the window's lower edge.
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(frame, 1);
    layout->addWidget(statusBar_);
}

// The state of a freshly loaded window: filter entry 1 ("*.wav"), the current folder listed, nothing in
// the transfer buffer, no status text.
void FileWindow::resetToLoadedState() {
    {
        // The signal is blocked and onFilterChanged is called by hand, so the pattern is reset
        // even when the index is already 0 and no signal would fire.
        const QSignalBlocker blocker(filter_);
        filter_->setCurrentIndex(0);
    }
    onFilterChanged(0);
    transferText_.clear();
    setStatusText(QString());
    tree_->clearSelection();
    tree_->setCurrentIndex(QModelIndex());
    // Lists the process's working folder, not a folder chosen in the tree.
    listFolder(QDir::currentPath());
}

void FileWindow::open() {
    // showNormal also restores a minimized window.
    showNormal();
    raise();
    activateWindow();
}

void FileWindow::unload() {
    // A walk still winding down reports to nobody: the window it searched for is gone.
    quietSearchEnd_ = search_->isRunning();
    search_->requestStop();
    searching_ = false;
    // With addFiles_ false, any rows still arriving are dropped even apart from the quiet flag.
    addFiles_ = false;
    playList_.clear();
    hide();
    resetToLoadedState();
    emit unloaded();
}

bool FileWindow::isSearching() const {
    // True from the click until the worker has wound down, including the time after a stop was
    // asked for.
    return searching_ || search_->isRunning();
}

QString FileWindow::statusText() const {
    return statusLabel_->text();
}

void FileWindow::setStatusText(const QString& text) {
    statusLabel_->setText(text);
}

void FileWindow::chooseFolder(const QString& path) {
    listFolder(path);
}

void FileWindow::listFolder(const QString& folder) {
    currentFolder_ = folder;
    dir_->setText(folder);
    QDir dir(folder);
    // The name filters are matched without regard to case, because the filter holds no
    // CaseSensitive flag; only files are listed, and hidden ones are not.
    dir.setNameFilters(mediaFilePattern().split(u';'));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    files_->clear();
    // A folder that cannot be read lists nothing.
    files_->addItems(dir.entryList());
}

void FileWindow::onFilterChanged(int index) {
    // An index outside the table (for example -1) leaves the previous pattern in place.
    if (index >= 0 && index < static_cast<int>(kTypeFilters.size()))
        searchPattern_ = QString::fromUtf8(kTypeFilters[static_cast<std::size_t>(index)].pattern);
}

void FileWindow::onFileClicked(QListWidgetItem* item) {
    if (item)
        playList_.append(joinFolderAndName(currentFolder_, item->text()));
}

void FileWindow::onAddAll() {
    QStringList rows;
    rows.reserve(files_->count());
    for (int i = 0; i < files_->count(); ++i)
        rows.append(joinFolderAndName(currentFolder_, files_->item(i)->text()));
    // All rows go in one append call rather than one call per file.
    playList_.append(rows);
}

void FileWindow::onRemove() {
    // The view allows a single selection, so at most one row is removed; with nothing selected
    // nothing changes.
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    playList_.removeAt(selected.first().row());
}

void FileWindow::onRemoveAll() {
    playList_.clear();
}

void FileWindow::onSearch() {
    // 1. A click during a search stops it; its result arrives through onSearchFinished.
    if (searching_) {
        // Cleared at once, so a further click while the worker winds down hits the isRunning check
        // below instead of stopping again.
        searching_ = false;
        search_->requestStop();
        return;
    }
    // A stopped walk that has not wound down yet: it ends within moments, and its result comes first.
    if (search_->isRunning())
        return;
    // 2. Nothing to search for.
    if (searchPattern_.isEmpty())
        return;
    // 3. The list is replaced by what the walk finds.
    const QStringList roots = hooks_.searchRoots ? hooks_.searchRoots() : mountedSearchRoots();
    searching_ = true;
    addFiles_ = true;
    // The running pattern is kept apart from the combo's pattern, so the final status names what
    // was actually searched even if the combo changes meanwhile.
    runningPattern_ = searchPattern_;
    searchButton_->setText(kStopCaption);
    // Cleared before start so that the final count is the number of rows found. If start refuses,
    // onSearchFinished runs at once and reports 0 items.
    playList_.clear();
    // 4-5. The walk runs on a worker thread; its rows arrive in onSearchProgress, in walk order.
    if (!search_->start(roots, runningPattern_))
        onSearchFinished();
}

void FileWindow::onSearchProgress(const QString& folder, const QStringList& rows) {
    // A search ended by unload() updates neither the status nor the list.
    if (quietSearchEnd_)
        return;
    // The status follows every folder report, even one whose batch of rows is empty.
    setStatusText(QStringLiteral("Searching ") + folder);
    if (!addFiles_ || rows.isEmpty())
        return;
    // Repainting is off during the append and the scroll, so each batch redraws once.
    list_->setUpdatesEnabled(false);
    playList_.append(rows);
    list_->scrollToBottom();
    list_->setUpdatesEnabled(true);
}

// 6. The end of a search, finished or stopped.
void FileWindow::onSearchFinished() {
    // Also reached directly from onSearch when DriveSearch refuses to start.
    searching_ = false;
    addFiles_ = false;
    searchButton_->setText(kSearchCaption);
    unsetCursor();
    // Reads and clears the quiet flag in one step; a quiet end gets no status text and no beep.
    if (std::exchange(quietSearchEnd_, false))
        return;
    // The count is the whole play list, which was cleared at the start: for 3 rows found with
    // "*.mp3" this reads Find File(s): 3 items found matching "*.mp3".
    setStatusText(QStringLiteral("Find File(s): %1 items found matching \"%2\"")
                      .arg(playList_.count())
                      .arg(runningPattern_));
    QApplication::beep();
}

void FileWindow::configureListDialog(QFileDialog& dialog, ListDialogMode mode) {
    const bool save = mode == ListDialogMode::Save;
    dialog.setWindowTitle(save ? QStringLiteral("保存列表") : QStringLiteral("打开列表"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's own dialog on every desktop, so that the list shows the description alone.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The filter shows only its description, without the pattern in brackets.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilter(QStringLiteral("数字媒体文件播放列表 (*.plf)"));
    dialog.setDefaultSuffix(QStringLiteral("plf"));
    // The dialog opens in the application's own folder with "*.plf" in the name box.
    dialog.setDirectory(QCoreApplication::applicationDirPath());
    dialog.selectFile(QStringLiteral("*.plf"));
}

QString FileWindow::askListFile(ListDialogMode mode) {
    // Tests answer through the hook instead of a dialog; an empty result means cancelled.
    if (hooks_.askListFile)
        return hooks_.askListFile(mode);
    QFileDialog dialog(this);
    configureListDialog(dialog, mode);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The first selected file, or an empty string if none was selected.
    return dialog.selectedFiles().value(0);
}

void FileWindow::onSaveList() {
    // The transfer text is built before the dialog, as the rich-text box was; cancelling writes nothing.
    transferText_ = listTextFromRows(playList_.rows());
    const QString path = askListFile(ListDialogMode::Save);
    if (path.isEmpty())
        return;
    // Written to a temporary file and renamed into place: a failed write leaves any old file untouched.
    QSaveFile file(path);
    // On a failed open or write the function returns without commit, so the temporary file is
    // discarded.
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(rtfFromText(transferText_)) < 0)
        return;
    file.commit();
}

void FileWindow::onOpenList() {
    const QString path = askListFile(ListDialogMode::Open);
    if (path.isEmpty())
        return; // cancelled: the play list stays as it is
    // A file that cannot be read or is not RTF leaves the transfer text as it was; the list is then
    // refilled from that text all the same.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // An empty optional from textFromRtf keeps the earlier transfer text.
        if (auto text = textFromRtf(file.readAll()))
            transferText_ = std::move(*text);
    }
    playList_.setRows(rowsFromListText(transferText_));
}

void FileWindow::onOk() {
    // OK on an empty list acts like unloading the window.
    if (playList_.isEmpty()) {
        unload();
        return;
    }
    // Entry 0 is loaded and played; each hook is called only if it is set, with the strings passed
    // as they stand.
    engine_.setSourceFile(playList_.at(0));
    engine_.play();
    if (hooks_.setVideoCdPending)
        hooks_.setVideoCdPending(QStringLiteral("6"));
    if (hooks_.runVideoCheck)
        hooks_.runVideoCheck();
    if (hooks_.showPlayNotice)
        hooks_.showPlayNotice(QStringLiteral("1"));
    // Hidden, not unloaded: the play list stays for the next opening.
    hide();
}

void FileWindow::onCancel() {
    // Cancel follows OK's rule for an empty list, but otherwise only hides the window.
    if (playList_.isEmpty())
        unload();
    else
        hide();
}

void FileWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window from being closed; the close goes the way of the cancel
    // button instead.
    event->ignore();
    onCancel();
}

} // namespace velto
