// The colour entry rules: reading and clamping typed components, the thread
// chooser's item text, and the thread lookup by number or name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"

namespace huefinder {

enum class EntryMode { ThreadEntry, ComponentEntry };

// A component edit's text as a value in 0..255: read as a number (0 when it
// does not convert in full), then clamped.
std::int32_t ComponentFromText(std::string_view text);

// Title, number, two spaces, name: "DMC123  Pale Sky".
std::string ChooserItemText(std::string_view listTitle, const DMCColourData &thread);

// The two tests of the lookup, given the typed text in lower case
// (LowerCp1252): the thread's number begins with it, ignoring case (a number
// shorter than the text never does; the empty text begins every number); the
// thread's name holds it, ignoring case (the empty text is in no name).
bool NumberBeginsWith(const DMCColourData &thread, std::string_view lowerTyped);
bool NameContains(const DMCColourData &thread, std::string_view lowerTyped);

// What a list's filter shows: the threads either test finds.
bool FilterShows(const DMCColourData &thread, std::string_view lowerTyped);

// The first thread whose number begins with the typed text (ignoring case); failing
// that, the first whose name contains it. -1 when neither finds one. The empty
// text matches the first thread's number.
std::int32_t LookupThread(const DynamicArray<DMCColourData> &threads, std::string_view typed);

}  // namespace huefinder
