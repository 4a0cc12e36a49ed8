/*
 * Runs the helper program on a help file and keeps the entries it sends back in memory. Open
 * returns an object only after the helper exited with code 0 and its whole output decoded; from
 * then on Read is a map lookup and needs neither helper nor file.
 */
#include "help/gui/ChmFile.h"

#include <QFile>
#include <QFileInfo>

#include "data/Stitchstructures.h"
#include "help/HelpStream.h"
#include "qt/HelperProgram.h"

namespace huefinder {
namespace {

constexpr int ReaderTimeoutMs = 5000;

QString &ReaderOverride() {
  static QString program;
  return program;
}

}  // namespace

QString ChmFile::ReaderProgram() {
  if (!ReaderOverride().isEmpty()) return ReaderOverride();
  return HelperProgramPath("huefinder-chm");
}

void ChmFile::SetReaderProgram(const QString &program) { ReaderOverride() = program; }

std::unique_ptr<ChmFile> ChmFile::Open(const std::string &path) {
  if (!QFileInfo(QFile::decodeName(path.c_str())).isFile()) return nullptr;
  const HelperRun run =
      RunHelper(ReaderProgram(), {QFile::decodeName(path.c_str())}, ReaderTimeoutMs);
  if (run.Result != HelperRun::Exited || run.ExitCode != 0) return nullptr;

  const QByteArray &stream = run.Output;
  // Only a view of the helper's output, which has to live until the entries are decoded into
  // strings of their own.
  auto entries = DecodeHelpStream(std::string_view(stream.constData(), stream.size()));
  if (!entries) return nullptr;
  std::unique_ptr<ChmFile> file(new ChmFile);
  // Of paths that differ only in case, the first entry stays.
  for (HelpEntry &entry : *entries)
    file->entries_.try_emplace(AsciiLower(entry.Path), std::move(entry.Bytes));
  return file;
}

std::optional<std::string> ChmFile::Read(std::string_view path) const {
  const auto found = entries_.find(AsciiLower(path));
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

}  // namespace huefinder
