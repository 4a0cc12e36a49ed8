// The help window: pages and pictures read out of the compiled help file
// Huefinder.chm. Linux has no viewer for that kind of file that every desktop
// has, so the program shows it itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QAction;

namespace huefinder {

class ChmFile;

// A page of the help file as the window shows it: its text, decoded as the
// browser decodes a page, or a short notice in its place when the page is too
// large or its tables or lists nest too deeply to lay out.
QString HelpPageText(const QByteArray &bytes, int type);

// A page browser that reads from the help file alone. Links are reported with
// anchorClicked and followed by the window, never by the browser itself.
class THelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THelpBrowser(QWidget *parent = nullptr);
  void SetHelpFile(std::shared_ptr<const ChmFile> file) { file_ = std::move(file); }

  // Pages, style sheets and pictures of the help file. Anything else (local
  // files, other help files, the web) gives an empty answer, which also keeps
  // the document from trying the disk itself.
  QVariant loadResource(int type, const QUrl &name) override;

 private:
  std::shared_ptr<const ChmFile> file_;
};

class THelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The URL scheme of pages inside the help file: "chm:/help.html#start".
  static constexpr const char *Scheme = "chm";
  static QUrl PageUrl(std::string_view page, std::string_view anchor = {});

  // Shows the page of a compiled-help address ("mk:@MSITStore:FILE::/PAGE#ANCHOR")
  // in the help window of owner, which is made on first use and raised after.
  // When the file or its page cannot be read nothing is shown and nothing is
  // reported; the result is then null.
  static THelpWindow *Open(QWidget *owner, const std::string &address);

  THelpBrowser *Browser() const { return browser_; }

 private:
  explicit THelpWindow(QWidget *owner);
  void FollowLink(const QUrl &link);
  void ShowLinkTarget(const QUrl &link);

  THelpBrowser *browser_ = nullptr;
  QUrl startPage_;
  QAction *back_ = nullptr;
  QAction *forward_ = nullptr;
  QAction *contents_ = nullptr;
};

}  // namespace huefinder
