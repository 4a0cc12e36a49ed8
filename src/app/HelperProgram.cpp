/*
 * Works out a helper's path from the program's own directory, and runs a helper while the caller
 * waits. Starting and finishing each get the full limit, so with 5000 ms a call may take nearly
 * ten seconds. Output is collected only after a normal exit, whatever the exit code.
 */
#include "app/HelperProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "app/ProgramDirectory.h"

namespace huefinder {

QString HelperProgramPath(const char *name) {
  const QByteArray exeDir = QFile::encodeName(QCoreApplication::applicationDirPath());
  return QFile::decodeName(QByteArray::fromStdString(HelperProgramFor(exeDir.toStdString(), name)));
}

HelperRun RunHelper(const QString &program, const QStringList &arguments, int timeLimitMs) {
  HelperRun run;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(timeLimitMs)) {
    run.StartError = process.errorString();
    return run;
  }
  if (!process.waitForFinished(timeLimitMs)) {
    process.kill();
    // Waits without limit so that the killed process has ended before QProcess is destroyed.
    process.waitForFinished(-1);
    run.Result = HelperRun::TimedOut;
    return run;
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    run.Result = HelperRun::Crashed;
    return run;
  }
  run.Result = HelperRun::Exited;
  run.ExitCode = process.exitCode();
  run.Output = process.readAllStandardOutput();
  run.Errors = process.readAllStandardError();
  return run;
}

}  // namespace huefinder
