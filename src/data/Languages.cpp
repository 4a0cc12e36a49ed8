/*
 * Works out which translation to load from the locale variables. The variables are read into a
 * plain struct, turned into an ordered list of normalised codes without repeats, and that list is
 * matched against the available translations. Only the first step touches the environment, so the
 * other two depend on their arguments alone.
 */
#include "data/Languages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace huefinder {
namespace {

std::string Variable(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "de_DE.UTF-8@euro" -> "de_DE", "pt-br" -> "pt_BR"; "C.UTF-8" -> "C".
std::string Normalized(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::string code;
  bool country = false;
  for (const char c : name) {
    if (c == '_' || c == '-') {
      // Everything after the first separator is upper-cased, so "zh-hant" becomes "zh_HANT". Codes
      // are later compared exactly, so the available ones must be spelt this way to match in full.
      country = true;
      code += '_';
    } else {
      code += country ? Upper(c) : Lower(c);
    }
  }
  if (code == "c" || code == "posix") return "C";
  return code;
}

std::string LanguageOf(const std::string &code) { return code.substr(0, code.find('_')); }

bool Has(const std::vector<std::string> &list, const std::string &code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

LocaleVariables LocaleVariablesFromEnvironment() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::vector<std::string> PreferredLanguages(const LocaleVariables &variables) {
  std::string locale = "C";
  // The first variable that is not empty decides, even if its text normalises to nothing, as
  // ".UTF-8" does.
  for (const std::string *value : {&variables.All, &variables.Messages, &variables.Lang}) {
    if (!value->empty()) {
      locale = Normalized(*value);
      break;
    }
  }
  std::vector<std::string> languages;
  if (locale != "C") {
    std::string_view list = variables.Language;
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      const std::string code = Normalized(list.substr(0, colon));
      if (!code.empty() && !Has(languages, code)) languages.push_back(code);
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  // The locale comes last: LANGUAGE "de_AT:de" with LANG "de_DE.UTF-8" gives de_AT, de, de_DE.
  if (!locale.empty() && !Has(languages, locale)) languages.push_back(locale);
  return languages;
}

std::string ChooseTranslation(const LocaleVariables &variables,
                              const std::vector<std::string> &available) {
  for (const std::string &code : PreferredLanguages(variables)) {
    std::string language = LanguageOf(code);
    // English ends the search where it stands: with "en:de" nothing is loaded, even if "de" is
    // available.
    if (code == "C" || language == "en") return {};
    if (Has(available, code)) return code;
    if (Has(available, language)) return language;
    // Among several countries of one language, the order of the available list decides.
    for (const std::string &other : available) {
      if (LanguageOf(other) == language) return other;
    }
  }
  return {};
}

}  // namespace huefinder
