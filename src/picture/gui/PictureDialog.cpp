#include "picture/gui/PictureDialog.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

namespace huefinder {
namespace {

// The file name field and the file list of Qt's own dialog; a desktop's
// native dialog has neither and does all of this itself.
const QString NameField = QStringLiteral("fileNameEdit");
const QString FileList = QStringLiteral("treeView");

// The list's columns after the name: size, type and date.
constexpr int FirstDetailColumn = 1;

class TOpenPictureDialog : public QFileDialog {
 public:
  TOpenPictureDialog(QWidget *parent, const QString &caption) : QFileDialog(parent, caption) {}

  // A folder typed into the name field is entered, as in a file manager.
  // Qt's dialog would first give it the default extension ("sub.bmp") and
  // then find no such file.
  void accept() override {
    if (EnterTypedFolder()) return;
    QFileDialog::accept();
  }

  // The name field's completer hides its list when nothing matches while a
  // folder is still being read, and shows it again once that folder is read.
  // A name typed and taken with Enter makes the dialog read the name's folder
  // as it closes, so the list came back over the main window after the
  // dialog had gone, a popup of its own that took the next click. It goes
  // with the dialog, and stays away while the dialog is closed.
  void done(int result) override {
    QFileDialog::done(result);
    if (QWidget *list = CompletionList()) list->hide();
  }

 protected:
  void showEvent(QShowEvent *event) override {
    QFileDialog::showEvent(event);
    if (QWidget *list = CompletionList()) list->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched == CompletionList() && !isVisible()) {
      static_cast<QWidget *>(watched)->hide();
      return true;
    }
    return QFileDialog::eventFilter(watched, event);
  }

 private:
  QWidget *CompletionList() const {
    const auto *name = findChild<QLineEdit *>(NameField);
    return name && name->completer() ? name->completer()->popup() : nullptr;
  }

  bool EnterTypedFolder() {
    auto *name = findChild<QLineEdit *>(NameField);
    if (!name) return false;
    QString typed = name->text();
    // Several quoted names are files, never a folder.
    if (typed.isEmpty() || typed.contains(QLatin1Char('"'))) return false;
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))) {
      typed = QDir::homePath() + typed.mid(1);
    }
    const QFileInfo folder(QDir::isAbsolutePath(typed) ? typed
                                                       : directory().absoluteFilePath(typed));
    if (!folder.isDir()) return false;
    setDirectory(folder.absoluteFilePath());
    name->clear();
    return true;
  }
};

// Size, type and date as wide as what they show, for every folder read; the
// name takes the rest of the list's width.
void FitColumns(QFileDialog *dialog) {
  auto *list = dialog->findChild<QTreeView *>(FileList);
  auto *model = dialog->findChild<QFileSystemModel *>();
  if (!list || !model) return;
  QHeaderView *header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  const auto fit = [list, header] {
    for (int column = FirstDetailColumn; column < header->count(); ++column) {
      list->resizeColumnToContents(column);
    }
  };
  QObject::connect(model, &QFileSystemModel::directoryLoaded, list, fit);
  QObject::connect(model, &QFileSystemModel::rowsInserted, list, fit);
}

// Wide enough for a name of some thirty characters beside the folder list,
// the size, type and date; within the screen at any scale.
void SizeForColumns(QFileDialog *dialog) {
  const QFontMetrics metrics(dialog->font());
  QSize wanted(metrics.averageCharWidth() * 110, metrics.height() * 30);
  wanted = wanted.expandedTo(dialog->sizeHint());
  if (const QScreen *screen = dialog->screen()) {
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    wanted = wanted.boundedTo(room);
  }
  dialog->resize(wanted);
}

}  // namespace

QStringList PictureFileFilters() {
  // Today's photo formats come after the classic ones, in the first entry too.
  return {
      QCoreApplication::translate("PictureDialog",
                                  "All Graphics Files (*.bmp *.jpg *.jpeg *.emf *.gif *.png "
                                  "*.webp *.tif *.tiff)"),
      QCoreApplication::translate("PictureDialog", "Bitmaps (*.bmp)"),
      QCoreApplication::translate("PictureDialog", "JPEG's (*.jpg *.jpeg)"),
      QCoreApplication::translate("PictureDialog", "Metafiles (*.emf)"),
      QCoreApplication::translate("PictureDialog", "GIF's (*.gif)"),
      QCoreApplication::translate("PictureDialog", "PNG's (*.png)"),
      QCoreApplication::translate("PictureDialog", "WebP pictures (*.webp)"),
      QCoreApplication::translate("PictureDialog", "TIFF pictures (*.tif *.tiff)"),
  };
}

QFileDialog *MakeOpenPictureDialog(QWidget *parent) {
  auto *dialog =
      new TOpenPictureDialog(parent, QCoreApplication::translate("PictureDialog", "Open Image"));
  dialog->setObjectName(QStringLiteral("OpenPictureDialog1"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = PictureFileFilters();
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filters.first());
  dialog->setDefaultSuffix(QStringLiteral("bmp"));
  FitColumns(dialog);
  SizeForColumns(dialog);
  return dialog;
}

QString RunOpenPictureDialog(QFileDialog *dialog) {
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog->selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace huefinder
