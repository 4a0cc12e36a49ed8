/*
 * Shows pages of a compiled help file in a window with its own browser, history buttons and link
 * rules. THelpWindow::Open reads the file, hands it to the browser and sets the start page; the
 * browser then fetches pages and pictures through loadResource, which passes each page through
 * HelpPageText before it is laid out. Clicked links come back to FollowLink, which decides between
 * the browser, the desktop and nothing. The file must be set before the source, since loading
 * reads from it.
 */
#include "help/gui/HelpWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>

#include "help/HelpAddress.h"
#include "help/HelpPageCheck.h"
#include "help/gui/ChmFile.h"
#include "qt/Glyphs.h"

namespace huefinder {
namespace {

constexpr int HelpMenuImage = 4;  // the image of Help > Help

// The links that leave the help file for the user's own programs.
bool IsWebLink(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

// "images/window.png" -> "images/window@2x.png".
std::string DoubleSizeName(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "v1.2/window" becomes "v1.2/window@2x".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

QString FromBytes(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string_view Utf16(const QString &text) {
  // The view points into the string's own buffer, so the string must outlive it unchanged.
  return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// How deeply the tables of a page nest once the text engine has read it. Its
// reader can nest a table in the one before where the markup closed it, so
// the page is read into a document of its own, which is never laid out.
int TableFrameDepth(const QString &text, bool markdown) {
  QTextDocument document;
  if (markdown) {
    document.setMarkdown(text);
  } else {
    document.setHtml(text);
  }
  int deepest = 0;
  // Walked with a list of its own instead of recursion, so deep nesting cannot exhaust the call
  // stack. Each frame carries the number of tables around it, itself included: the root has 0, a
  // table on the page 1, a table in one of its cells 2. Frames that are not tables pass their
  // depth on unchanged.
  std::vector<std::pair<QTextFrame *, int>> frames{{document.rootFrame(), 0}};
  while (!frames.empty()) {
    const auto [frame, depth] = frames.back();
    frames.pop_back();
    deepest = std::max(deepest, depth);
    for (QTextFrame *child : frame->childFrames()) {
      frames.emplace_back(child, depth + (qobject_cast<QTextTable *>(child) ? 1 : 0));
    }
  }
  return deepest;
}

QString Notice(const QString &why) {
  return QStringLiteral("<html><body><p>%1</p></body></html>")
      .arg(QCoreApplication::translate("huefinder::THelpWindow",
                                       "This page of the help is not shown: %1.")
               .arg(why)
               .toHtmlEscaped());
}

}  // namespace

QString HelpPageText(const QByteArray &bytes, int type) {
  const bool markdown = type == QTextDocument::MarkdownResource;
  QString text;
  // A page over the limit is not decoded at all; the check below then gets its byte count with an
  // empty text.
  if (static_cast<std::size_t>(bytes.size()) <= MaxHelpPageBytes) {
    if (markdown) {
      text = QString::fromUtf8(bytes);
    } else {
      QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
      // The decoder is invalid when the page names an encoding Qt does not support; UTF-8 is used
      // then.
      if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
      text = decoder(bytes);
    }
  }
  HelpPageVerdict verdict = CheckHelpPage(static_cast<std::size_t>(bytes.size()), Utf16(text));
  // The text is checked first because building a document costs far more, and only a page that
  // passed gets that far. This second count covers tables alone. A depth of exactly 16 is still
  // shown, 17 is not.
  if (verdict == HelpPageVerdict::Shown && TableFrameDepth(text, markdown) > MaxHelpPageNesting) {
    verdict = HelpPageVerdict::TooDeep;
  }
  switch (verdict) {
    case HelpPageVerdict::TooLarge:
      // The shift turns bytes into megabytes: 2 * 1024 * 1024 >> 20 is 2.
      return Notice(QCoreApplication::translate("huefinder::THelpWindow", "it is larger than %1 MB")
                        .arg(MaxHelpPageBytes >> 20));
    case HelpPageVerdict::TooDeep:
      return Notice(QCoreApplication::translate("huefinder::THelpWindow",
                                                "its tables or lists are nested more than %1 deep")
                        .arg(MaxHelpPageNesting));
    case HelpPageVerdict::Shown:
      break;
  }
  return text;
}

// ---- the page browser ----

THelpBrowser::THelpBrowser(QWidget *parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("HelpBrowser"));
  // With this off a click only emits anchorClicked, so FollowLink sees every link before anything
  // is loaded.
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name) {
  // Relative names are resolved against the current page: "../images/window.png" on
  // chm:/topics/a.html becomes chm:/images/window.png, the form in which paths are looked up in
  // the file.
  const QUrl url =
      (name.isRelative() ? source().resolved(name) : name).adjusted(QUrl::NormalizePathSegments);
  if (!file_ || url.scheme() != QLatin1String(THelpWindow::Scheme)) return QByteArray();
  const std::string path = url.path().toStdString();
  // On a high-density screen a picture's double-size twin, if the file has one,
  // is drawn in its place at the same size, so screenshots stay sharp.
  if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1.0) {
    if (auto twin = file_->Read(DoubleSizeName(path))) {
      QImage image = QImage::fromData(QByteArray::fromStdString(*twin));
      // A twin that cannot be decoded falls through to the ordinary picture below.
      if (!image.isNull()) {
        // At a ratio of 2 a twin of 800 by 600 pixels takes up 400 by 300 in the layout.
        image.setDevicePixelRatio(2.0);
        return image;
      }
    }
  }
  if (auto bytes = file_->Read(path)) {
    // A page is checked before the browser lays it out.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource) {
      // Returned as a string, not as bytes, so the browser takes it as decoded text and does not
      // choose an encoding again.
      return HelpPageText(QByteArray::fromStdString(*bytes), type);
    }
    return QByteArray::fromStdString(*bytes);
  }
  return QByteArray();
}

// ---- the window ----

QUrl THelpWindow::PageUrl(std::string_view page, std::string_view anchor) {
  QUrl url;
  url.setScheme(QLatin1String(Scheme));
  url.setPath(QLatin1Char('/') + FromBytes(page));
  if (!anchor.empty()) url.setFragment(FromBytes(anchor));
  return url;
}

THelpWindow *THelpWindow::Open(QWidget *owner, const std::string &address) {
  const std::optional<CompiledHelpTarget> target = SplitCompiledHelpAddress(address);
  if (!target) return nullptr;
  std::shared_ptr<const ChmFile> file = ChmFile::Open(target->File);
  // The page is tried before any window is touched, so a failure leaves an open help window as it
  // was.
  if (!file || !file->Read("/" + target->Page)) return nullptr;

  // One window per owner: it is a direct child, found again here on later calls and deleted with
  // its owner.
  auto *window = owner->findChild<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new THelpWindow(owner);
  // A fresh handle each time, so a help file replaced since the last time is read anew.
  window->browser_->SetHelpFile(std::move(file));
  // Kept for the Contents button, which therefore leads to the page of the latest Open, not of the
  // first.
  window->startPage_ = PageUrl(target->Page, target->Anchor);
  window->browser_->setSource(window->startPage_);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

THelpWindow::THelpWindow(QWidget *owner) : QMainWindow(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Huefinder Help"));
  resize(760, 620);

  browser_ = new THelpBrowser(this);
  browser_->setAccessibleName(tr("Help page"));
  browser_->setFrameShape(QFrame::NoFrame);
  browser_->document()->setDocumentMargin(14);
  setCentralWidget(browser_);

  QToolBar *tools = addToolBar(tr("Navigation"));
  tools->setObjectName(QStringLiteral("HelpTools"));
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The desktop's own icons where it has them.
  back_ = tools->addAction(
      QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowBack)),
      tr("Back"));
  back_->setObjectName(QStringLiteral("HelpBack"));
  back_->setShortcut(QKeySequence::Back);
  // Stays off until the browser reports history through backwardAvailable, connected below;
  // Forward works likewise.
  back_->setEnabled(false);
  forward_ = tools->addAction(
      QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowForward)),
      tr("Forward"));
  forward_->setObjectName(QStringLiteral("HelpForward"));
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);
  contents_ = tools->addAction(
      QIcon::fromTheme(QStringLiteral("go-home"), QIcon(MenuImage(HelpMenuImage))), tr("Contents"));
  contents_->setObjectName(QStringLiteral("HelpContents"));
  contents_->setShortcut(Qt::ALT | Qt::Key_Home);

  // Has no button, so it is added to the window itself; without that its shortcuts would not work.
  // Closing only hides the window, which lets Open find and show it again.
  auto *close = new QAction(tr("Close"), this);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
  addAction(close);

  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  // startPage_ is read at each click, so a later Open needs no new connection.
  connect(contents_, &QAction::triggered, this, [this] { browser_->setSource(startPage_); });
  connect(close, &QAction::triggered, this, &QWidget::close);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
  connect(browser_, &QTextBrowser::highlighted, this, &THelpWindow::ShowLinkTarget);
  statusBar()->setSizeGripEnabled(true);
  browser_->setFocus();
}

void THelpWindow::FollowLink(const QUrl &link) {
  // Resolving gives a bare link the page's scheme: "#start" on chm:/help.html becomes
  // chm:/help.html#start. A link with a scheme of its own keeps it and is judged by that.
  const QUrl target = browser_->source().resolved(link);
  if (target.scheme() == QLatin1String(Scheme)) {
    browser_->setSource(target);
  } else if (IsWebLink(target)) {
    QDesktopServices::openUrl(target);
  }
  // Anything else (files on the disk, other help files, scripts) is not followed.
}

void THelpWindow::ShowLinkTarget(const QUrl &link) {
  // The browser sends an empty link when the pointer leaves one, which ends in the last branch and
  // clears the message.
  if (!link.isEmpty() && IsWebLink(link)) {
    statusBar()->showMessage(tr("Opens in your web browser: %1").arg(link.toString()));
  } else if (!link.isEmpty() &&
             browser_->source().resolved(link).scheme() != QLatin1String(Scheme)) {
    statusBar()->showMessage(tr("This link is not followed: %1").arg(link.toString()));
  } else {
    statusBar()->clearMessage();  // no link, or one to a page of the help
  }
}

}  // namespace huefinder
