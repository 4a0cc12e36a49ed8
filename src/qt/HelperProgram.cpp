/*
 * Finds a helper program and runs it as a child process, blocking the caller until the child ends,
 * is cancelled or runs out of time. Output and Errors are filled only when the child exits by
 * itself, so a caller looks at Result before using them.
 */
#include "qt/HelperProgram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "data/ProgramDirectory.h"

namespace huefinder {

QString HelperProgramPath(const char *name) {
  const QByteArray exeDir = QFile::encodeName(QCoreApplication::applicationDirPath());
  return QFile::decodeName(QByteArray::fromStdString(HelperProgramFor(exeDir.toStdString(), name)));
}

HelperRun RunHelper(const QString &program, const QStringList &arguments, int timeLimitMs,
                    const std::atomic<bool> *cancelled) {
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
  // Waits in short steps, so that a cancel is seen soon.
  constexpr int StepMs = 50;
  QElapsedTimer clock;
  clock.start();
  while (!process.waitForFinished(StepMs)) {
    // waitForFinished also gives false for a process that has already ended, so the state tells
    // that from a step that merely ran out.
    if (process.state() == QProcess::NotRunning) break;
    const bool stop = cancelled != nullptr && cancelled->load();
    if (stop || clock.elapsed() >= timeLimitMs) {
      process.kill();
      // Waits without limit for the killed child to be gone, so process is not destroyed while it
      // still runs.
      process.waitForFinished(-1);
      run.Result = stop ? HelperRun::Cancelled : HelperRun::TimedOut;
      return run;
    }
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
