/*
 * Turns a mix of three strands, held as three thread indices, into a colour, texts and a
 * combination, and tells whether a combination's threads lie close enough together. The texts and
 * the combination share one step that folds a repeated thread into a two-strand part, while the
 * colour is averaged in linear light. Indices refer to the thread list passed in, and the linear
 * colours must follow the same order. The pairwise differences are computed once, at construction,
 * and later only looked up.
 */
#include "match/StrandMixes.h"

#include <algorithm>
#include <atomic>

#include "data/Srgb.h"
#include "match/Distance.h"

namespace huefinder {

namespace {

// The times sign in Windows-1252.
constexpr const char *Twice = "2\xD7";

// The threads of a mix with their strands, in list order.
struct MixPart {
  std::int32_t Thread;
  std::int32_t Strands;
};

// Only neighbours are compared, so equal indices must stand side by side: {4, 4, 9} gives two
// strands of 4 and one of 9, {4, 9, 9} one of 4 and two of 9. The result has two or three parts.
std::vector<MixPart> PartsOf(const ThreadMix &mix) {
  const auto [p, q, r] = mix.Thread;
  if (p == q) return {{p, 2}, {r, 1}};
  if (q == r) return {{p, 1}, {q, 2}};
  return {{p, 1}, {q, 1}, {r, 1}};
}

const std::string &NumberOf(const DynamicArray<DMCColourData> &threads, std::int32_t i) {
  return threads[static_cast<std::size_t>(i)].Number;
}

std::string PartText(const DynamicArray<DMCColourData> &threads, const MixPart &part) {
  return (part.Strands == 2 ? std::string(Twice) : std::string()) + NumberOf(threads, part.Thread);
}

std::string MixText(const ThreadMix &mix, const DynamicArray<DMCColourData> &threads,
                    const char *joint) {
  std::string text;
  for (const MixPart &part : PartsOf(mix)) {
    if (!text.empty()) text += joint;
    text += PartText(threads, part);
  }
  return text;
}

}  // namespace

LinearColour LinearOf(const DMCColourData &thread) {
  return {SrgbToLinear(thread.Red), SrgbToLinear(thread.Green), SrgbToLinear(thread.Blue)};
}

rgbcolour MixColour(const ThreadMix &mix, const LinearColour *linear) {
  const auto [p, q, r] = mix.Thread;
  const LinearColour &x = linear[p];
  const LinearColour &y = linear[q];
  const LinearColour &z = linear[r];
  std::int32_t c[3];
  for (std::size_t k = 0; k < 3; ++k) {
    // One addition for 2 + 1, so its order does not matter.
    const double sum =
        p == q ? 2.0 * x[k] + z[k] : (q == r ? x[k] + 2.0 * y[k] : x[k] + y[k] + z[k]);
    // Three strands weigh a third each: linear values 0.2, 0.2 and 0.5 average to 0.3, which is
    // then encoded.
    c[k] = EncodeLinear(sum / 3.0);
  }
  return {c[0], c[1], c[2]};
}

std::string MixNumber(const ThreadMix &mix, const DynamicArray<DMCColourData> &threads) {
  return MixText(mix, threads, "+");
}

tweedcolour MixCombination(const ThreadMix &mix, const DynamicArray<DMCColourData> &threads) {
  tweedcolour c;
  const std::vector<MixPart> parts = PartsOf(mix);
  c.Text = MixText(mix, threads, " + ");
  c.First = parts[0].Thread;
  c.FirstText = NumberOf(threads, c.First);
  c.FirstStrands = parts[0].Strands;
  c.Second = parts[1].Thread;
  c.SecondText = NumberOf(threads, c.Second);
  c.SecondStrands = parts[1].Strands;
  // With two parts the Third fields keep the defaults of tweedcolour.
  if (parts.size() == 3) {
    c.Third = parts[2].Thread;
    c.ThirdText = NumberOf(threads, c.Third);
  }
  return c;
}

std::string MixName(const std::vector<ThreadMix> &mixes,
                    const DynamicArray<DMCColourData> &threads) {
  std::string name = "Blend of ";
  for (std::size_t k = 0; k < mixes.size(); ++k) {
    if (k > 0) name += " and ";
    name += MixText(mixes[k], threads, " + ");
  }
  return name;
}

ThreadSpreads::ThreadSpreads(const DynamicArray<DMCColourData> &threads)
    : count_(static_cast<std::int32_t>(threads.size())) {
  // Atomic, so objects constructed at the same time on different threads still get different ids;
  // the first is 1.
  static std::atomic<std::uint64_t> made{0};
  id_ = ++made;
  std::vector<LabColour> lab;
  lab.reserve(threads.size());
  for (const DMCColourData &t : threads) lab.push_back(RecordLab(t));
  between_.reserve(threads.size() * (threads.size() - (threads.empty() ? 0 : 1)) / 2);
  // Stores each pair once, with the smaller index first: (0,1), (0,2), (1,2), (0,3) and so on.
  // Between computes its offsets from this order, so the two must change together.
  for (std::size_t j = 0; j < lab.size(); ++j)
    for (std::size_t i = 0; i < j; ++i) between_.push_back(DeltaE2000(lab[i], lab[j]));
}

double ThreadSpreads::Between(std::int32_t i, std::int32_t j) const {
  if (i == j) return 0;
  if (i > j) std::swap(i, j);
  // The rows before j hold j * (j - 1) / 2 entries: for i = 1, j = 3 that is 3 + 1 = 4. Needs i <
  // j, hence the swap, and both indices within the list.
  const auto k = static_cast<std::size_t>(j) * static_cast<std::size_t>(j - 1) / 2 +
                 static_cast<std::size_t>(i);
  return between_[k];
}

// A limit of zero or less turns the check off, even for strands without a valid thread. Otherwise
// such a strand fails the combination, and every pair must be within the limit, not just
// neighbours.
bool ThreadSpreads::Within(const tweedcolour &combination, double maxSpread) const {
  if (maxSpread <= 0) return true;
  std::vector<std::int32_t> threads;
  for (const CombinationStrand &strand : StrandsOf(combination)) {
    if (strand.Thread < 0 || strand.Thread >= count_) return false;
    threads.push_back(strand.Thread);
  }
  for (std::size_t a = 0; a < threads.size(); ++a)
    for (std::size_t b = a + 1; b < threads.size(); ++b)
      if (!Within(threads[a], threads[b], maxSpread)) return false;
  return true;
}

}  // namespace huefinder
