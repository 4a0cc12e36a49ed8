// Our small helper programs (huefinder-emf, huefinder-chm) read outside files
// with libraries that have crashed on damaged ones. The window finds them and
// runs them with a time limit, so a helper that hangs or fails costs only its
// answer.
#pragma once

#include <atomic>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace huefinder {

// Beside the running program, else in its installed helper directory; empty
// when neither holds it.
QString HelperProgramPath(const char *name);

struct HelperRun {
  enum Outcome {
    NotStarted,  // see StartError
    TimedOut,    // stopped at the time limit
    Cancelled,   // stopped on request
    Crashed,     // ended by a signal
    Exited,      // ended by itself with ExitCode
  };
  Outcome Result = NotStarted;
  int ExitCode = 0;
  QString StartError;
  QByteArray Output;  // standard output
  QByteArray Errors;  // standard error
};

// Runs a helper without a shell (each argument reaches it as it is), with no
// standard input. It may take timeLimitMs to start and as long again to end;
// it is stopped as soon as cancelled is set.
HelperRun RunHelper(const QString &program, const QStringList &arguments, int timeLimitMs,
                    const std::atomic<bool> *cancelled = nullptr);

}  // namespace huefinder
