// The window's language from the locale variables: LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG in that order, English when nothing else fits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/Languages.h"

using namespace huefinder;

namespace {

// Hands made-up locale variables to the choice of a translation and to the list of preferred
// languages, and checks the reading of the real environment apart from both. Because the first two
// take their variables as arguments, only the last test changes the environment of the process.
// The list here has pt_BR but no plain pt, which the Portuguese fallback cases rest on.
const std::vector<std::string> Shipped = {"de", "es", "fr", "it", "nl", "pt_BR", "ru"};

struct Case {
  const char *what;
  // Filled by position: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An empty text counts as unset.
  LocaleVariables variables;
  const char *expected;  // "" for English
};

}  // namespace

TEST(Languages, TheFirstPreferredLanguageWithATranslation) {
  const Case cases[] = {
      {"nothing set", {}, ""},
      {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de"},
      {"LC_MESSAGES before LANG", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
      {"LC_ALL before LC_MESSAGES", {"", "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "it"},
      {"LANGUAGE before the locale", {"nl", "de_DE.UTF-8", "", ""}, "nl"},
      {"LANGUAGE's list in order", {"eo:ru:de", "", "", "de_DE.UTF-8"}, "ru"},
      {"the locale after a LANGUAGE list without a translation",
       {"eo:ja", "", "", "es_ES.UTF-8"},
       "es"},
      {"empty LANGUAGE entries skipped", {"::fr_CA:", "", "", "en_US.UTF-8"}, "fr"},
      {"an empty LC_ALL counts as unset", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
      // gettext reads LANGUAGE only when the locale is no C locale.
      {"LANGUAGE under LC_ALL=C", {"de", "C", "", "fr_FR.UTF-8"}, ""},
      {"LANGUAGE under C.UTF-8", {"de", "", "", "C.UTF-8"}, ""},
      {"LANGUAGE under POSIX", {"de", "", "POSIX", ""}, ""},
      {"LANGUAGE with no locale at all", {"de", "", "", ""}, ""},
      // English is the program's own: it ends the search.
      {"English first", {"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
      {"an English locale", {"", "", "", "en_US.UTF-8"}, ""},
      {"a language without a translation", {"", "", "", "ja_JP.UTF-8"}, ""},
      // The country's own translation, else the language's.
      {"a country of a plain translation", {"", "", "", "de_AT.UTF-8"}, "de"},
      {"the modifier dropped", {"", "", "", "de_DE@euro"}, "de"},
      {"a language without a country", {"", "", "", "ru"}, "ru"},
      {"Brazil's own", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
      {"another country's for want of the language's", {"", "", "", "pt_PT.UTF-8"}, "pt_BR"},
      {"plain Portuguese", {"pt", "", "", "en_US.UTF-8"}, "pt_BR"},
      {"case and hyphen as some desktops write them", {"PT-br", "", "", "en_US.UTF-8"}, "pt_BR"},
  };
  // For example "eo:ru:de" with LANG de_DE: eo has no translation, ru has one, so the search ends
  // there with "ru" and reaches neither de nor LANG.
  for (const Case &c : cases) {
    EXPECT_EQ(ChooseTranslation(c.variables, Shipped), c.expected) << c.what;
  }
}

TEST(Languages, ACountrysOwnTranslationBeforeTheLanguagesPlainOne) {
  const std::vector<std::string> both = {"pt", "pt_BR"};
  // With both on offer the exact match wins, and pt_PT goes to plain pt; in the table above,
  // without pt, it went to pt_BR.
  EXPECT_EQ(ChooseTranslation({"", "", "", "pt_BR.UTF-8"}, both), "pt_BR");
  EXPECT_EQ(ChooseTranslation({"", "", "", "pt_PT.UTF-8"}, both), "pt");
  EXPECT_EQ(ChooseTranslation({"", "", "", "de_DE.UTF-8"}, {}), "");
}

TEST(Languages, ThePreferredLanguagesNormalizedOnceEach) {
  // Without its codeset and with its case put right, "DE_de" is the de_DE already listed, and so
  // is LC_MESSAGES. LANG's it_IT does not appear, because LC_MESSAGES comes before it.
  const LocaleVariables variables{"de_DE.utf8:DE_de:fr", "", "de_DE.UTF-8", "it_IT.UTF-8"};
  EXPECT_EQ(PreferredLanguages(variables), (std::vector<std::string>{"de_DE", "fr"}));
  // With nothing set the list is not empty but holds the C locale.
  EXPECT_EQ(PreferredLanguages({}), std::vector<std::string>{"C"});
}

TEST(Languages, TheVariablesReadFromTheEnvironment) {
  ::setenv("LANGUAGE", "nl:de", 1);
  ::setenv("LC_ALL", "", 1);
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  const LocaleVariables read = LocaleVariablesFromEnvironment();
  EXPECT_EQ(read.Language, "nl:de");
  EXPECT_EQ(read.All, "");
  // LC_MESSAGES is removed while LC_ALL is set to nothing, and both must read as "": for a
  // variable that is missing, getenv gives a null pointer, from which no string may be built.
  EXPECT_EQ(read.Messages, "");
  EXPECT_EQ(read.Lang, "fr_FR.UTF-8");
}
