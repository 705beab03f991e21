// The drawing chooser: folder tree, drawing list, thumbnail pane and the buttons around them.
#include "dialogs/DrawingChooser.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/DrawingFolder.h"
#include "dialogs/ThumbnailButton.h"
#include "dialogs/ThumbnailLayout.h"
#include "model/Prompter.h"
#include "model/Session.h"
#include "model/Units.h"

namespace kizamo {

namespace {

const QString DrawingDeleteQuestion = QStringLiteral("削除してよろしいですか？");

const int ThumbWidth = twipsToPixels(ThumbWidthTwips);
const int ThumbHeight = twipsToPixels(ThumbHeightTwips);
// Five columns in view: with the scroll range of the layout every thumbnail can be brought in,
// also the fifth column of thirteen or fourteen drawings, which has no scrolling.
constexpr int VisibleColumns = 5;
constexpr int LabelHeight = 18;
constexpr int TreeWidth = 230;

// The title under a thumbnail, cut short with "…" when it is wider than the cell; text() keeps
// the whole title and the tool tip shows it.
class TitleLabel : public QLabel {
public:
    TitleLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setToolTip(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on the title clicks the picture
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

DrawingChooser::DrawingChooser(Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      prompter_(prompter) {
    setObjectName(QStringLiteral("File"));
    setWindowTitle(QStringLiteral("図面の選択"));

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);

    // There are no drive letters here: the tree starts at the file system root and takes the
    // place of the drive list as well.
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    folders_->setRootPath(QStringLiteral("/"));
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column) dir1_->hideColumn(column);
    dir1_->setHeaderHidden(true);
    dir1_->setSortingEnabled(true);
    dir1_->sortByColumn(0, Qt::AscendingOrder);
    dir1_->setFixedWidth(TreeWidth);
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid()) setFolder(folders_->filePath(index));
            });
    // The tree fills and sorts itself in the background, which pushes the current folder out of
    // view; it is brought back until the user takes the tree in hand.
    const auto follow = [this] {
        const QModelIndex current = dir1_->currentIndex();
        if (followFolder_ && !dir1_->viewport()->rect().contains(dir1_->visualRect(current)))
            dir1_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    };
    connect(folders_, &QFileSystemModel::layoutChanged, this, follow);
    connect(folders_, &QFileSystemModel::rowsInserted, this, follow);
    connect(dir1_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { followFolder_ = false; });
    dir1_->viewport()->installEventFilter(this);

    const QSize paneSize(VisibleColumns * ThumbWidth, ThumbRows * ThumbHeight);
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(file1_, &QListWidget::currentRowChanged, this, [this] { showHighlightedPath(); });

    // The thumbnail pane lies over the file list: a clipping view on the canvas, a scroll bar.
    auto* pane = new QFrame(this);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picture2_ = pane;
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setAutoFillBackground(true);  // the list underneath must not show through the frame
    auto* view = new QWidget(picture2_);
    view->setFixedSize(paneSize);
    view->setAutoFillBackground(true);
    view->setBackgroundRole(QPalette::Base);
    picture1_ = new QWidget(view);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    hscroll1_ = new QScrollBar(Qt::Horizontal, picture2_);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setRange(0, 0);
    hscroll1_->setSingleStep(1);
    hscroll1_->setPageStep(1);
    connect(hscroll1_, &QScrollBar::valueChanged, this, &DrawingChooser::placeCanvas);
    auto* paneColumn = new QVBoxLayout(picture2_);
    paneColumn->setContentsMargins(1, 1, 1, 1);
    paneColumn->setSpacing(0);
    paneColumn->addWidget(view);
    paneColumn->addWidget(hscroll1_);
    picture2_->setFixedSize(picture2_->sizeHint());
    file1_->setFixedSize(picture2_->size());
    picture2_->hide();

    check1_ = new QCheckBox(QStringLiteral("次回からこのフォルダーをデフォルトにする"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setChecked(true);

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(120);
        return b;
    };
    auto* command1 = button("Command1", QStringLiteral("OK"));
    command1->setDefault(true);
    auto* command2 = button("Command2", QStringLiteral("キャンセル"));
    check2_ = button("Check2", QStringLiteral("縮小画像表示"));
    check2_->setCheckable(true);
    auto* command4 = button("Command4", QStringLiteral("フォルダーを開く"));
    auto* command3 = button("Command3", QStringLiteral("削除"));
    connect(command1, &QPushButton::clicked, this, &DrawingChooser::ok);
    connect(command2, &QPushButton::clicked, this, &DrawingChooser::cancel);
    connect(check2_, &QPushButton::clicked, this, &DrawingChooser::toggleThumbnails);
    connect(command4, &QPushButton::clicked, this, &DrawingChooser::openFolder);
    connect(command3, &QPushButton::clicked, this, &DrawingChooser::deleteHighlighted);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    buttons->addStretch(1);
    buttons->addWidget(check2_);
    buttons->addWidget(command4);
    buttons->addSpacing(12);
    buttons->addWidget(command3);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(text1_, 0, 0, 1, 2);
    grid->addWidget(dir1_, 1, 0);
    grid->addWidget(file1_, 1, 1);
    grid->addWidget(picture2_, 1, 1);  // added last, so it lies on top of the list
    grid->addWidget(check1_, 2, 0, 1, 2, Qt::AlignLeft);
    grid->addLayout(buttons, 0, 2, 3, 1);
    dir1_->setFixedHeight(file1_->height());
    setFixedSize(sizeHint());

    // A drawing folder that has gone gives way to the application folder's DATA, and the user
    // hears why the chooser opens there.
    QString vanished;
    ReadDrawingFolder(session_.AppFolder, session_.DrawingFolder, &vanished);
    if (!vanished.isEmpty())
        prompter_.message(MissingDrawingFolderMessage(vanished, session_.DrawingFolder));
    setFolder(session_.DrawingFolder);
    file1_->setFocus();  // arrow keys walk the drawings from the start
}

void DrawingChooser::setFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (clean == folder_) return;
    folder_ = clean;
    followFolder_ = true;
    const QModelIndex index = folders_->index(folder_);
    if (index.isValid() && dir1_->currentIndex() != index) {
        dir1_->setCurrentIndex(index);
        dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    refreshList();
    showHighlightedPath();
    buildThumbnails();
}

bool DrawingChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
        followFolder_ = false;
    return QDialog::eventFilter(watched, event);
}

void DrawingChooser::refreshList() {
    file1_->clear();
    file1_->addItems(DrawingFileNames(folder_));
}

QString DrawingChooser::highlightedFile() const {
    const QListWidgetItem* item = file1_->currentItem();
    return item ? item->text() : QString();
}

void DrawingChooser::showHighlightedPath() {
    text1_->setText(JoinPath(folder_, highlightedFile()));
}

void DrawingChooser::buildThumbnails() {
    qDeleteAll(thumbs_);
    qDeleteAll(labels_);
    thumbs_.clear();
    labels_.clear();
    thumbSelected_ = -1;

    const ThumbnailLayout layout = LayoutThumbnails(file1_->count());
    const QString nopic = NoPicturePath(session_.AppFolder);
    thumbs_.reserve(static_cast<size_t>(layout.count));
    labels_.reserve(static_cast<size_t>(layout.count));
    for (int k = 0; k < layout.count; ++k) {
        const QString fileName = file1_->item(k)->text();
        const ThumbnailCell cell = ThumbnailCellOf(k);
        const QPoint topLeft(twipsToPixels(cell.leftTwips), twipsToPixels(cell.topTwips));
        auto* thumb = new ThumbnailButton(
            fileName,
            [folder = folder_, fileName, app = session_.AppFolder] {
                return ThumbnailPicturePath(folder, fileName, app);
            },
            nopic, picture1_);
        thumb->setObjectName(QStringLiteral("picture_btn_%1").arg(k));
        thumb->setGeometry(QRect(topLeft, QSize(ThumbWidth, ThumbHeight)));
        thumb->onClick = [this, k] { clickThumbnail(k); };
        thumb->onDoubleClick = [this, k] {
            clickThumbnail(k);
            ok();
        };
        auto* label = new TitleLabel(ThumbnailLabel(fileName), picture1_);
        label->setObjectName(QStringLiteral("Label2_%1").arg(k));
        label->setGeometry(topLeft.x() + 3, topLeft.y() + ThumbHeight - LabelHeight - 4,
                           ThumbWidth - 6, LabelHeight);
        thumb->show();
        label->show();
        thumbs_.push_back(thumb);
        labels_.push_back(label);
    }
    picture1_->resize(twipsToPixels(layout.canvasWidthTwips),
                      twipsToPixels(layout.canvasHeightTwips));
    hscroll1_->setRange(0, layout.scrollMax);
    placeCanvas(hscroll1_->value());

    // Building walks the list line by line, so a single drawing is left highlighted; with more,
    // the build ends on the second one.
    if (layout.count == 1) file1_->setCurrentRow(0);
    if (layout.highlighted >= 0) clickThumbnail(layout.highlighted);
}

void DrawingChooser::clickThumbnail(int k) {
    if (k < 0 || k >= thumbCount()) return;
    if (thumbSelected_ >= 0 && thumbSelected_ < thumbCount())
        thumbs_[static_cast<size_t>(thumbSelected_)]->setFramed(false);
    thumbs_[static_cast<size_t>(k)]->setFramed(true);
    file1_->setCurrentRow(k);
    text1_->setText(JoinPath(folder_, thumbs_[static_cast<size_t>(k)]->fileName()));
    thumbSelected_ = k;
}

void DrawingChooser::placeCanvas(int scrollValue) {
    picture1_->move(twipsToPixels(CanvasLeftTwips(scrollValue)), 0);
}

void DrawingChooser::toggleThumbnails(bool show) {
    if (!show) {
        picture2_->hide();
        return;
    }
    picture2_->show();
    picture2_->raise();
    buildThumbnails();
}

void DrawingChooser::deleteHighlighted() {
    const QString fileName = highlightedFile();
    if (fileName.isEmpty()) return;
    if (prompter_.message(DrawingDeleteQuestion, Prompter::Buttons::OkCancel) != Prompter::Answer::Ok)
        return;
    // Only the drawing goes; its photos stay beside it.
    QFile::remove(JoinPath(folder_, fileName));
    refreshList();
    buildThumbnails();
}

void DrawingChooser::openFolder() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder_));
}

void DrawingChooser::ok() {
    if (check1_->isChecked()) WriteSettings(session_.AppFolder, folder_);
    choice_ = {highlightedFile(), folder_};
    // The folder holds for the rest of the run even when it is not made the default.
    session_.DrawingFolder = folder_;
    accept();
}

void DrawingChooser::cancel() {
    choice_ = {};
    reject();
}

std::optional<ChosenDrawing> ChooseDrawing(QWidget* parent, Session& session, Prompter& prompter) {
    DrawingChooser dialog(session, prompter, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.choice().fileName.isEmpty())
        return std::nullopt;
    return dialog.choice();
}

}  // namespace kizamo
