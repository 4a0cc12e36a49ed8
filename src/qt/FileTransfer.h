// Import and Export of the dialogs that keep a list for a range (My Threads,
// Thread Colours), made one way: the file dialog starts in the folder last
// used, the file is read as every outside file is (only a regular file, only
// so many bytes, counted as read), and whatever comes of it is told in a box
// of the dialog, in words of ours: never an exception's own text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <QString>

class QWidget;

namespace huefinder {

// Where Import and Export ask first: the folder of the file last imported or
// exported, kept by whoever opens the dialog (the user's choices); empty for
// the home folder. Remember is called with each file's folder.
struct TransferFolder {
  QString Folder;
  std::function<void(const QString &folder)> Remember;
};

// What an import made of a file's bytes.
struct ImportOutcome {
  enum class Kind {
    Taken,    // taken in; Text, when not empty, tells what came of it
    Empty,    // nothing to take; Text says so
    Refused,  // not taken; Text says why (the fault, without the file's name)
  };
  Kind Result = Kind::Taken;
  QString Text;
};

// One dialog's files: what its file dialogs say and what its imports are.
struct TransferKind {
  QString ImportTitle;  // "Import Thread Numbers"
  QString ImportFilter;
  QString ExportTitle;
  QString ExportFilter;
  std::size_t MaxImportBytes = 0;
  const char *ImportWhat = "";  // the kind of file, for a "too large" reason
};

// Takes a file's bytes in; `name` is the file's, as a box shows it.
using ImportFunction = std::function<ImportOutcome(const std::string &bytes, const QString &name)>;

// Runs `act`; when it throws, a box says why in words of ours (the message
// `failed` makes of a reason): an exception's own text ("std::bad_alloc")
// means nothing to a stitcher. False when it threw.
bool RunGuarded(QWidget *parent, const QString &caption,
                const std::function<QString(const QString &reason)> &failed,
                const std::function<void()> &act);

class TFileTransfer {
 public:
  TFileTransfer(QWidget *dialog, TransferKind kind, TransferFolder folder);

  // Import...: asks for a file, then imports it (Import).
  void ImportClick(const ImportFunction &take);
  // Reads the file and hands its bytes to `take`; a file missing, unreadable
  // or too large, and what `take` makes of it, is told in a box.
  void Import(const QString &path, const ImportFunction &take);

  // Export...: asks where, suggesting `fileName`, then writes (Export).
  void ExportClick(const QString &fileName,
                   const std::function<bool(const QString &path, QString *reason)> &write);
  // Writes with `write`; a failure is told in a box. True when written.
  bool Export(const QString &path,
              const std::function<bool(const QString &path, QString *reason)> &write);

  // The folder the file dialogs start in.
  QString StartFolder() const;

 private:
  void Used(const QString &path);

  QWidget *dialog_;
  TransferKind kind_;
  TransferFolder folder_;
};

}  // namespace huefinder
