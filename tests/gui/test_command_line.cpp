// The program's command line, run as a program: --help and --version answer
// on standard output and exit 0, with or without a display; an unknown
// option or a second file is a usage error (exit 2, a message on standard
// error, nothing on standard output); Qt's own options pass through; a
// display that cannot be opened is said so, exit 1.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Run {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs the program; a display only when asked, the offscreen one, and the
// variables given.
Run RunProgram(const QStringList &arguments, bool display,
               const QStringList &variables = QStringList()) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString &variable : variables)
    environment.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(HUEFINDER_EXE), arguments);
  Run run;
  if (!program.waitForFinished(20000)) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(program.readAllStandardError());
  return run;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersAndUsageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // what standard output starts with
    QTest::addColumn<QString>("err");  // what standard error holds
    const QString usage = QStringLiteral("Usage: huefinder [FILE]\n");
    const QString version = QStringLiteral("huefinder " HUEFINDER_VERSION "\n");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true << 0 << usage
                            << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << 0 << usage << QString();
    QTest::newRow("--help without a display")
        << QStringList{QStringLiteral("--help")} << false << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << true << 0 << version
                               << QString();
    QTest::newRow("--version without a display")
        << QStringList{QStringLiteral("--version")} << false << 0 << version << QString();
    QTest::newRow("--help after a file")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("--help")} << false << 0 << usage
        << QString();
    QTest::newRow("unknown long option")
        << QStringList{QStringLiteral("--frobnicate")} << true << 2 << QString()
        << QStringLiteral("Unknown option 'frobnicate'");
    QTest::newRow("unknown option without a display")
        << QStringList{QStringLiteral("-q")} << false << 2 << QString()
        << QStringLiteral("Unknown option 'q'");
    QTest::newRow("two files") << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}
                               << true << 2 << QString() << QStringLiteral("one picture at most");
    QTest::newRow("no display") << QStringList{} << false << 1 << QString()
                                << QStringLiteral("no display found");
  }

  void answersAndUsageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = RunProgram(arguments, display);
    QCOMPARE(run.ExitCode, exitCode);
    if (out.isEmpty()) {
      QCOMPARE(run.Out, QString());
    } else {
      QVERIFY2(run.Out.startsWith(out), qPrintable(run.Out));
    }
    if (err.isEmpty()) {
      QCOMPARE(run.Err, QString());
    } else {
      QVERIFY2(run.Err.contains(err), qPrintable(run.Err));
    }
    // A usage error says where to look.
    if (exitCode == 2) QVERIFY(run.Err.contains(QStringLiteral("huefinder --help")));
  }

  // A display variable that names a display nobody serves: a sentence of
  // ours and exit code 1, never Qt's abort and its page about reinstalling.
  void aDisplayThatIsNotThereEndsWithExit1_data() {
    QTest::addColumn<QStringList>("variables");
    // An X display number no server here has a socket for.
    int number = 179;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    const QString runtime = QDir::tempPath() + QStringLiteral("/huefinder-no-display");
    QDir().mkpath(runtime);
    QTest::newRow("X11") << QStringList{QStringLiteral("DISPLAY=:%1").arg(number)};
    QTest::newRow("Wayland without a compositor") << QStringList{
        QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("XDG_RUNTIME_DIR=") + runtime};
  }
  void aDisplayThatIsNotThereEndsWithExit1() {
    QFETCH(QStringList, variables);
    const Run run = RunProgram({}, false, variables);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains(QStringLiteral("huefinder: no display could be opened")),
             qPrintable(run.Err));
    QVERIFY2(!run.Err.contains(QStringLiteral("Reinstalling")), qPrintable(run.Err));
    QCOMPARE(run.Out, QString());
  }

  // -platform is Qt's, not an unknown option, and names a display: the
  // window starts on it although no display variable is set.
  void qtsOwnOptionsPassThrough() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HUEFINDER_EXE),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForStarted());
    // Still running after a while: it did not stop at the command line.
    QVERIFY(!program.waitForFinished(1500));
    program.terminate();
    program.waitForFinished(5000);
    QVERIFY(!program.readAllStandardError().contains("Unknown option"));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
