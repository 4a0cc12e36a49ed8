// Strandmix.ini, as the window and huefinder-match read it from the program
// directory: the ranges it declares and the one it names current.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/IniFile.h"
#include "data/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(SettingsFileName, bytes);
  const std::string folder = fuzz::RunFolder().string();

  RangeState state;
  const ThreadSettings settings = DeclareRanges(folder, state);
  FUZZ_CHECK(settings.Extra.size() <= static_cast<std::size_t>(MaxRangeCount));
  FUZZ_CHECK(state.RangeFiles.size() ==
             static_cast<std::size_t>(BuiltInRangeCount) + settings.Extra.size());
  for (const std::string &stem : state.RangeFiles) {
    FUZZ_CHECK(!stem.empty());
    (void)ThreadListPath(stem);
  }
  // The file's text as the reader takes it apart, a key looked up in any case.
  const IniFile text = IniFile::FromText(bytes);
  (void)text.Value("threadsettings", "NUMBERofRANGES");
  return 0;
}
