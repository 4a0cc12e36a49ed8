// Huefinder: finds the thread, and the two-thread blends, nearest to a colour.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include "app/Application.h"
#include "app/DesktopEntry.h"
#include "app/ThreadPicker.h"
#include "app/Translations.h"
#include "data/TextEncoding.h"
#include "picture/gui/PictureFile.h"
#include "qt/FileNames.h"

namespace {

bool HasVariable(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

constexpr int UsageError = 2;

void Print(std::FILE *to, const QString &text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
  std::fflush(to);
}

const char *const Usage = QT_TRANSLATE_NOOP(
    "main",
    "Usage: huefinder [FILE]\n"
    "       huefinder --help | --version\n"
    "\n"
    "Finds the embroidery thread, and the two-thread blends, nearest to a colour.\n"
    "FILE is a picture (BMP, JPEG, GIF, PNG, EMF, WebP or TIFF) to open at start.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the program's name and version and exit\n");

// What the command line asks for: an answer and an exit code, or the window
// with the picture to open (if any).
struct CommandLine {
  bool Exit = false;
  int ExitCode = 0;
  QString Picture;
  bool PlatformNamed = false;  // -platform: Qt is told where to show the window
};

CommandLine Answered(int exitCode) {
  CommandLine line;
  line.Exit = true;
  line.ExitCode = exitCode;
  return line;
}

// Read before anything is shown, so that --help and --version work without a
// display. Qt's own options (-platform, -style, ...) are let through for the
// application object, which takes them out itself.
CommandLine ReadCommandLine(int argc, char *argv[]) {
  // A file name is the file system's bytes, UTF-8 or not.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << huefinder::FileNameFromBytes(argv[i]);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry",
                           "style", "stylesheet", "session", "title"}) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("v")));
  }
  for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
  }

  CommandLine line;
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("huefinder: ") + parser.errorText() +
                      QStringLiteral("\nTry 'huefinder --help' for more information.\n"));
    return Answered(UsageError);
  }
  if (parser.isSet(help)) {
    Print(stdout, QCoreApplication::translate("main", Usage));
    return Answered(0);
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("huefinder " HUEFINDER_VERSION "\n"));
    return Answered(0);
  }
  line.PlatformNamed = parser.isSet(QStringLiteral("platform"));
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    Print(stderr, QStringLiteral("huefinder: one picture at most, not %1\nTry 'huefinder --help' "
                                 "for more information.\n")
                      .arg(files.size()));
    return Answered(UsageError);
  }
  // Absolute now: the recent pictures list it so.
  if (!files.isEmpty()) line.Picture = QFileInfo(files.front()).absoluteFilePath();
  return line;
}

// While the application object starts its platform: Qt ends the program
// (qFatal, an abort) when no display can be opened, with a page about
// reinstalling the application. That is said in our words instead.
bool startingPlatform = false;
QtMessageHandler qtHandler = nullptr;

std::string DisplayNamed() {
  std::string named;
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!HasVariable(name)) continue;
    named += (named.empty() ? " (" : ", ") + std::string(name) + "=" +
             huefinder::MessageText(std::getenv(name), huefinder::MessageTextChars);
  }
  return named.empty() ? named : named + ")";
}

void PlatformMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtFatalMsg && startingPlatform) {
    const QString said =
        QCoreApplication::translate("main",
                                    "huefinder: no display could be opened%1; is the display "
                                    "running, and may this user use it?\n")
            .arg(QString::fromStdString(DisplayNamed()));
    Print(stderr, said);
    std::_Exit(1);
  }
  if (qtHandler) {
    qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}

}  // namespace

int main(int argc, char *argv[]) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.Exit) return line.ExitCode;

  // Without this check Qt aborts with a page about platform plugins.
  if (!line.PlatformNamed && !HasVariable("DISPLAY") && !HasVariable("WAYLAND_DISPLAY") &&
      !HasVariable("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "huefinder: no display found (DISPLAY is not set); run it under Xvfb, e.g. "
                 "'xvfb-run -a %s', or set QT_QPA_PLATFORM=offscreen\n",
                 argc > 0 ? argv[0] : "huefinder");
    return 1;
  }

  startingPlatform = true;
  qtHandler = qInstallMessageHandler(PlatformMessage);
  huefinder::THuefinderApplication application(argc, argv);
  startingPlatform = false;
  qInstallMessageHandler(qtHandler);
  QApplication::setApplicationName(QStringLiteral("Huefinder"));
  QApplication::setApplicationVersion(QStringLiteral(HUEFINDER_VERSION));
  QApplication::setDesktopFileName(QString::fromLatin1(huefinder::DesktopId));
  QApplication::setWindowIcon(huefinder::ProgramIcon());
  huefinder::HoldReadersToPictureLimit();

  // In the user's language from the first text on; Qt's dialogs too.
  const QString programDir = huefinder::DefaultProgramDir();
  huefinder::InstallUserTranslation(programDir);

  try {
    huefinder::TThreadPickerForm form(programDir);
    form.show();
    // Once the window is up, as File > Open would.
    if (!line.Picture.isEmpty()) {
      QTimer::singleShot(0, &form, [&form, &line] { form.OpenPicture(line.Picture); });
    }
    QApplication::exec();
  } catch (...) {
    huefinder::ShowException(std::current_exception());
  }
  return 0;
}
