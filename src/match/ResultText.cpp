// The texts of a search's result.
#include "match/ResultText.h"

#include "data/Translatable.h"

namespace huefinder {

// PerceivedDifference gives "de2000" and any other value "rgb". The view refers to a string
// literal, so it never dangles.
std::string_view MeasureName(MatchMeasure measure) {
  return measure == MatchMeasure::PerceivedDifference ? "de2000" : "rgb";
}

// Compares exactly, case included: "RGB" or an empty name gives nullopt.
std::optional<MatchMeasure> MeasureNamed(std::string_view name) {
  if (name == "rgb") return MatchMeasure::RgbDistance;
  if (name == "de2000") return MatchMeasure::PerceivedDifference;
  return std::nullopt;
}

std::string ErrorCaption(MatchMeasure measure) {
  // The first literal is split because a hex escape takes in every hex digit after it, and E is
  // one. QT_TRANSLATE_NOOP only marks its text for translation; the English comes back.
  return measure == MatchMeasure::PerceivedDifference
             ? "\xCE\x94"
               "E 2000"
             : QT_TRANSLATE_NOOP("ResultText", "Error RMS");
}

// By perceived difference rms is ignored, otherwise deltaE is.
std::string ErrorText(MatchMeasure measure, std::int64_t rms, double deltaE) {
  return measure == MatchMeasure::PerceivedDifference ? DeltaEText(deltaE) : std::to_string(rms);
}

std::string ComponentText(const rgbcolour &colour) {
  return "R:" + NumberText(colour.Red) + " G:" + NumberText(colour.Green) +
         " B:" + NumberText(colour.Blue);
}

std::string ThreadHint(const DMCColourData &thread) {
  return thread.Number + " " + thread.Name + " R:" + NumberText(thread.Red) +
         " G:" + NumberText(thread.Green) + " B:" + NumberText(thread.Blue);
}

std::string MissingThreadHint(std::string_view componentText) {
  return std::string(componentText) + " not in this range";
}

}  // namespace huefinder
