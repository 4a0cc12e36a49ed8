// What the window and huefinder-match write about a search: the measure's
// name, the error caption and texts, components and the swatches' hints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"
#include "match/Distance.h"

namespace huefinder {

// "rgb" and "de2000": a measure's name on the command line, in output and in
// the user's settings.
std::string_view MeasureName(MatchMeasure measure);
// The measure of that name; nothing for any other text.
std::optional<MatchMeasure> MeasureNamed(std::string_view name);

// The caption beside the errors of the nearest thread and the chosen blend,
// in UTF-8: "Error RMS", or "ΔE 2000" by perceived difference.
std::string ErrorCaption(MatchMeasure measure);
// The error shown: the RMS error, or the difference with one decimal.
std::string ErrorText(MatchMeasure measure, std::int64_t rms, double deltaE);

// "R:<r> G:<g> B:<b>"
std::string ComponentText(const rgbcolour &colour);

// Hint of a combination's thread swatch: "12 Test Red R:200 G:10 B:20".
std::string ThreadHint(const DMCColourData &thread);
// Hint for a component that names no thread: "<text> not in this range".
std::string MissingThreadHint(std::string_view componentText);

}  // namespace huefinder
