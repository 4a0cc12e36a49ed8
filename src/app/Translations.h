// The window's translations: Qt Linguist files (huefinder_CODE.qm) in the
// program directory's translations/ folder, and Qt's own (qtbase_CODE.qm) for
// its dialogs and buttons. The language follows the locale variables
// (data/Languages.h); English, the program's own, needs no file.
#pragma once

#include <QString>
#include <QStringList>

namespace huefinder {

// The folder of the program's translations in a program directory.
QString TranslationsFolder(const QString &programDir);

// The languages a folder holds translations for, from its files'
// names: "de", "pt_BR", in name order.
QStringList TranslationsIn(const QString &folder);

// Installs the translation of `code` from `folder`, and Qt's own where Qt has
// one, in place of any installed before; an empty code goes back to English.
// False when the program's file cannot be loaded: English then.
bool InstallTranslation(const QString &folder, const QString &code);

// Installs the translation the locale variables ask for among those of the
// program directory; returns its code, empty for English.
QString InstallUserTranslation(const QString &programDir);

}  // namespace huefinder
