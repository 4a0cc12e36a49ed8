/*
 * Matches typed text against threads with two tests, one on the number and one on the name.
 * FilterShows accepts either at once, while LookupThread tries them one after the other over the
 * whole list.
 */
#include "entry/Entry.h"

#include "data/TextEncoding.h"

namespace huefinder {

std::int32_t ComponentFromText(std::string_view text) {
  return ClampComponent(StrToIntDef(text, 0));
}

std::string ChooserItemText(std::string_view listTitle, const DMCColourData &thread) {
  std::string text;
  text.reserve(listTitle.size() + thread.Number.size() + 2 + thread.Name.size());
  text.append(listTitle).append(thread.Number).append("  ").append(thread.Name);
  return text;
}

bool NumberBeginsWith(const DMCColourData &thread, std::string_view lowerTyped) {
  const std::string &number = thread.Number;
  return number.size() >= lowerTyped.size() &&
         LowerCp1252(std::string_view(number).substr(0, lowerTyped.size())) == lowerTyped;
}

bool NameContains(const DMCColourData &thread, std::string_view lowerTyped) {
  // Without the first test an empty text would be found at position 0 of every name.
  return !lowerTyped.empty() && LowerCp1252(thread.Name).find(lowerTyped) != std::string::npos;
}

bool FilterShows(const DMCColourData &thread, std::string_view lowerTyped) {
  return NumberBeginsWith(thread, lowerTyped) || NameContains(thread, lowerTyped);
}

std::int32_t LookupThread(const DynamicArray<DMCColourData> &threads, std::string_view typed) {
  const std::string wanted = LowerCp1252(typed);
  const auto count = static_cast<std::int32_t>(threads.size());
  // The names wait for a second pass, so a number match late in the list beats a name match near
  // its start. An empty text returns 0 here, or -1 when there are no threads.
  for (std::int32_t i = 0; i < count; ++i)
    if (NumberBeginsWith(threads[i], wanted)) return i;
  for (std::int32_t i = 0; i < count; ++i)
    if (NameContains(threads[i], wanted)) return i;
  return -1;
}

}  // namespace huefinder
