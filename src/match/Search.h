// The search: nearest thread and ranked two-thread blends for one colour.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"
#include "match/ColourDifference.h"
#include "match/PerceivedIndex.h"

namespace huefinder {

// How "nearest" is measured.
enum class MatchMeasure {
  RgbDistance,          // squared red-green-blue distance (the default)
  PerceivedDifference,  // CIEDE2000 between the colours' L*a*b* values
};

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

// One entry of the blend ranking.
struct nearestcolour {
  std::int32_t Error = 0;  // squared distance, capped at INT32_MAX, or ExcludedError
  std::int32_t Index = 0;  // index of the blend in Blends
  double DeltaE = 0;       // CIEDE2000 from the target, whichever measure ranked it
};

// One combination of two threads making up a blend.
struct tweedcolour {
  std::int32_t First = -1;   // index in Threads of the thread named first, -1 if none
  std::int32_t Second = -1;  // index in Threads of the thread named second, -1 if none
  std::string Text;          // the two component texts joined by " + "
  std::string FirstText;     // the component texts themselves, for a hint when
  std::string SecondText;    // a component names no thread of the range
};

// Given in thread mode to the chosen thread and the blends containing its
// number: larger than any true squared distance of 0..255 components.
inline constexpr std::int32_t ExcludedError = 18000000;
inline constexpr std::int32_t MaxRankedBlends = 100;
inline constexpr std::int32_t NoThread = -1;

// Squared red-green-blue distance without overflow, capped at INT32_MAX.
// Components read from a list file may be any int32, so the true distance can
// exceed 32 bits; the ranking and the nearest-thread comparison use this capped
// value.
std::int32_t SquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                             std::int32_t blue);

// The uncapped squared distance, for the RMS errors shown. With a target in
// 0..255 (every colour value gives one) it is exact for any int32 components:
// each square is at most (2^31 + 255)^2, and three of them stay below 2^64.
// Only a target far outside 0..255 could reach the saturation at UINT64_MAX.
std::uint64_t TrueSquaredDistance(const rgbcolour &target, std::int32_t red, std::int32_t green,
                                  std::int32_t blue);

// Smallest whole number not below the square root of a squared distance, in
// exact integer steps over the whole uint64 range.
std::int64_t RmsFromDistance(std::uint64_t squared);

// The RMS error shown for a thread or blend: always from the true distance,
// never from the ranking's capped or excluded error.
std::int64_t RmsError(const rgbcolour &target, const DMCColourData &record);

// "R:<r> G:<g> B:<b>"
std::string ComponentText(const rgbcolour &colour);

// The blends laid out for the search's inner loop: components in separate
// arrays, numbers in one buffer for the thread-mode exclusion test. Built once
// per load of a range.
class BlendTable {
 public:
  BlendTable() = default;
  explicit BlendTable(const DynamicArray<DMCColourData> &blends);
  std::int32_t Count() const;

  // Components, one array each, in list order.
  const DynamicArray<std::int32_t> &Red() const { return Red_; }
  const DynamicArray<std::int32_t> &Green() const { return Green_; }
  const DynamicArray<std::int32_t> &Blue() const { return Blue_; }
  // True when every component lies in 0..255: distances to a 0..255 target
  // then fit plain int32 arithmetic.
  bool ComponentsInByteRange() const { return InByteRange_; }

  // L*a*b* values and the grid of the perceived search, made on first use:
  // a range searched only by RGB distance never pays for them.
  const PerceivedIndex &Perceived() const;

  // Number of blend i, as read.
  std::string_view Number(std::int32_t i) const;
  // Ascending indexes of the blends whose number holds needle as a byte
  // substring (case-sensitive). An empty needle matches nothing.
  DynamicArray<std::int32_t> NumbersContaining(std::string_view needle) const;

 private:
  // The number whose bytes (or separator) hold buffer offset `offset`.
  std::int32_t NumberAt(std::size_t offset) const;

  DynamicArray<std::int32_t> Red_, Green_, Blue_;
  bool InByteRange_ = true;
  // All numbers back to back, each followed by a NUL, so one memmem pass finds
  // every hit; NumberStart_ holds each number's offset plus a final entry for
  // the end of the buffer.
  std::string Numbers_;
  DynamicArray<std::size_t> NumberStart_{0};
  // Shared by copies: they hold the same blends.
  struct LazyPerceived {
    std::once_flag Made;
    PerceivedIndex Index;
  };
  std::shared_ptr<LazyPerceived> Perceived_ = std::make_shared<LazyPerceived>();
};

struct SearchResult {
  ColourValue Colour = 0;               // the colour searched for, as given
  rgbcolour Target;                     // its components
  MatchMeasure Measure = MatchMeasure::RgbDistance;
  std::int32_t Nearest = NoThread;      // index in Threads; NoThread when Threads is empty
  std::int64_t NearestRms = 0;          // RmsError of the nearest thread; 0 without one
  double NearestDeltaE = 0;             // its CIEDE2000 difference; 0 without one
  DynamicArray<nearestcolour> Ranking;  // at most MaxRankedBlends, nearest first
};

// The colour of a thread or blend as the perceived measure sees it: its
// components clamped to 0..255, in L*a*b*.
LabColour RecordLab(const DMCColourData &record);

// chosenThread: in thread mode the index of the chosen thread, whose blends are
// excluded; NoThread in component mode (nothing excluded). An index outside
// Threads excludes nothing either.
//
// By RGB distance the order is that of SortBlendRanking. By perceived
// difference it is smaller CIEDE2000 first, equal differences in list order,
// and the exclusions are the same: the chosen thread is the nearest only when
// it is the only thread, and excluded blends follow all others, in list order.
// Either way every entry carries its Error (the squared distance or
// ExcludedError) and its DeltaE.
SearchResult FindMatches(const DynamicArray<DMCColourData> &threads, const BlendTable &blends,
                         ColourValue colour, std::int32_t chosenThread,
                         MatchMeasure measure = MatchMeasure::RgbDistance);
// The same search sorting the whole ranking with SortBlendRanking: the
// reference the fast path is tested and measured against.
SearchResult FindMatchesLiteral(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends, ColourValue colour,
                                std::int32_t chosenThread);
// The perceived search by a full scan and a full sort: its reference.
SearchResult FindMatchesPerceivedLiteral(const DynamicArray<DMCColourData> &threads,
                                         const DynamicArray<DMCColourData> &blends,
                                         ColourValue colour, std::int32_t chosenThread);

// Reads a blend's name ("Blend of 12 + 34 and 56 + 78") into combinations.
DynamicArray<tweedcolour> BuildCombinations(std::string_view name,
                                            const DynamicArray<DMCColourData> &threads);

// Hint of a combination's thread swatch: "12 Test Red R:200 G:10 B:20".
std::string ThreadHint(const DMCColourData &thread);
// Hint for a component that names no thread: "<text> not in this range".
std::string MissingThreadHint(std::string_view componentText);

// The literal quicksort on the middle entry's error; defines the order of ties.
void SortBlendRanking(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi);

// Sorts entries lo..hi exactly as SortBlendRanking would, as far as positions
// below `keep` are concerned; what lies at or beyond `keep` is left partly
// unsorted.
void SortBlendRankingPrefix(DynamicArray<nearestcolour> &ranking, std::int32_t lo, std::int32_t hi,
                            std::int32_t keep);

}  // namespace huefinder
