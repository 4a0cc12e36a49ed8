/*
 * Runs the window's search once per source thread against the other range, passing a
 * default-constructed blend table and no chosen thread, so that nothing is excluded and only the
 * nearest-thread part of each result is kept.
 */
#include "match/ConversionChart.h"

namespace huefinder {

std::vector<ChartEntry> ConversionChart(const DynamicArray<DMCColourData> &from,
                                        const DynamicArray<DMCColourData> &to,
                                        MatchMeasure measure) {
  std::vector<ChartEntry> chart;
  chart.reserve(from.size());
  const BlendTable noBlends;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const DMCColourData &thread = from[i];
    const ColourValue colour = MakeColour(ClampComponent(thread.Red), ClampComponent(thread.Green),
                                          ClampComponent(thread.Blue));
    // With an empty `to` the row is still written, with NoThread and zero distances.
    const SearchResult found = FindMatches(to, noBlends, colour, NoThread, measure);
    chart.push_back(
        {static_cast<std::int32_t>(i), found.Nearest, found.NearestRms, found.NearestDeltaE});
  }
  return chart;
}

}  // namespace huefinder
