// Which language the window speaks: the user's languages as the locale
// variables name them, matched against the translations at hand. English is
// the program's own language, so it needs no translation and is the fallback.
#pragma once

#include <string>
#include <vector>

namespace huefinder {

// The variables that name the user's language, empty when unset.
struct LocaleVariables {
  std::string Language;  // LANGUAGE: languages by preference, "de_AT:de:fr"
  std::string All;       // LC_ALL
  std::string Messages;  // LC_MESSAGES
  std::string Lang;      // LANG
};

LocaleVariables LocaleVariablesFromEnvironment();

// The user's languages, most wanted first, each as "ll" or "ll_CC" (the
// codeset and the modifier dropped, "de_DE.UTF-8@euro" -> "de_DE"). The
// locale is LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE's list comes before
// it, unless the locale is C or POSIX, as gettext has it. An unset locale, C
// and POSIX read "C".
std::vector<std::string> PreferredLanguages(const LocaleVariables &variables);

// The translation to load among `available` (codes such as "de" or "pt_BR"),
// for the first preferred language that has one: its own country's, else the
// language's plain one, else another country's ("pt_PT" takes "pt_BR": nearer
// than English). Empty for English: when English, C or POSIX comes first or
// no language has a translation.
std::string ChooseTranslation(const LocaleVariables &variables,
                              const std::vector<std::string> &available);

}  // namespace huefinder
