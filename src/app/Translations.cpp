/*
 * Finds the program's translation files by name, chooses one from the locale variables and
 * installs it together with Qt's own. At most one pair of translators is kept, in a single static
 * holder, and the old pair is removed before a new one is loaded. A failed load therefore leaves
 * the program in English. The program's file decides success; Qt's is optional.
 */
#include "app/Translations.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "data/Languages.h"

namespace huefinder {
namespace {

const QString Prefix = QStringLiteral("huefinder_");
const QString Suffix = QStringLiteral(".qm");

// The translators installed, which live until another language takes their place.
struct Installed {
  std::unique_ptr<QTranslator> Program;
  std::unique_ptr<QTranslator> Qt;
};

// Made at first use and shared by all calls, so a later InstallTranslation can find what an
// earlier one installed.
Installed &Current() {
  static Installed installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator> &translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

QString TranslationsFolder(const QString &programDir) {
  return QDir(programDir).filePath(QStringLiteral("translations"));
}

QStringList TranslationsIn(const QString &folder) {
  QStringList codes;
  const QStringList files =
      QDir(folder).entryList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files, QDir::Name);
  for (const QString &file : files) {
    // "huefinder_de.qm" has 15 characters; without the 10 of the prefix and the 3 of the suffix,
    // "de" is left.
    const QString code = file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size());
    // A file named just "huefinder_.qm" is skipped, since an empty code means English.
    if (!code.isEmpty()) codes << code;
  }
  return codes;
}

bool InstallTranslation(const QString &folder, const QString &code) {
  Installed &installed = Current();
  Remove(installed.Qt);
  Remove(installed.Program);
  if (code.isEmpty()) return true;

  auto program = std::make_unique<QTranslator>();
  if (!program->load(QDir(folder).filePath(Prefix + code + Suffix))) return false;
  QCoreApplication::installTranslator(program.get());
  // Qt does not take ownership of an installed translator, so it has to be kept here.
  installed.Program = std::move(program);

  // Missing when Debian's qt6-translations-l10n is not installed: Qt's
  // buttons then stay English.
  auto qt = std::make_unique<QTranslator>();
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (qt->load(QDir(qtFolder).filePath(QStringLiteral("qtbase_") + code + Suffix))) {
    QCoreApplication::installTranslator(qt.get());
    installed.Qt = std::move(qt);
  }
  return true;
}

QString InstallUserTranslation(const QString &programDir) {
  const QString folder = TranslationsFolder(programDir);
  std::vector<std::string> available;
  for (const QString &code : TranslationsIn(folder)) available.push_back(code.toStdString());
  const QString code =
      QString::fromStdString(ChooseTranslation(LocaleVariablesFromEnvironment(), available));
  return InstallTranslation(folder, code) ? code : QString();
}

}  // namespace huefinder
