#include "entry/Entry.h"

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

namespace {

char LowerByte(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // Accented capitals of the code page, except the multiplication sign.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);  // S caron
    case 0x8C: return static_cast<char>(0x9C);  // OE
    case 0x8E: return static_cast<char>(0x9E);  // Z caron
    case 0x9F: return static_cast<char>(0xFF);  // Y diaeresis
    default: return c;
  }
}

}  // namespace

std::string LowerCp1252(std::string_view text) {
  std::string out(text);
  for (char &c : out) c = LowerByte(c);
  return out;
}

bool NumberBeginsWith(const DMCColourData &thread, std::string_view lowerTyped) {
  const std::string &number = thread.Number;
  return number.size() >= lowerTyped.size() &&
         LowerCp1252(std::string_view(number).substr(0, lowerTyped.size())) == lowerTyped;
}

bool NameContains(const DMCColourData &thread, std::string_view lowerTyped) {
  return !lowerTyped.empty() && LowerCp1252(thread.Name).find(lowerTyped) != std::string::npos;
}

std::int32_t LookupThread(const DynamicArray<DMCColourData> &threads, std::string_view typed) {
  const std::string wanted = LowerCp1252(typed);
  const auto count = static_cast<std::int32_t>(threads.size());
  for (std::int32_t i = 0; i < count; ++i)
    if (NumberBeginsWith(threads[i], wanted)) return i;
  for (std::int32_t i = 0; i < count; ++i)
    if (NameContains(threads[i], wanted)) return i;
  return -1;
}

}  // namespace huefinder
