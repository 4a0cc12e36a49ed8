#include "colours/UserColourLists.h"

#include <array>
#include <iterator>
#include <unordered_map>

#include "match/BlendList.h"
#include "match/Search.h"

namespace huefinder {
namespace {

ColourValue ClampedColour(const DMCColourData &record) {
  return MakeColour(ClampComponent(record.Red), ClampComponent(record.Green),
                    ClampComponent(record.Blue));
}

// MixStrands by linear light mixes each component on its own, so the mix of
// every two component values is worked out once, by MixStrands itself: a
// regrouping then mixes a pair with three look-ups.
const std::array<std::uint8_t, 256 * 256> &LinearMixes() {
  static const std::array<std::uint8_t, 256 * 256> mixes = [] {
    std::array<std::uint8_t, 256 * 256> table{};
    DMCColourData a, b;
    for (std::int32_t i = 0; i < 256; ++i) {
      a.Red = i;
      for (std::int32_t j = i; j < 256; ++j) {
        b.Red = j;
        const auto mix = static_cast<std::uint8_t>(MixStrands(a, b, StrandMix::Linear).Red);
        table[static_cast<std::size_t>(i * 256 + j)] = mix;
        table[static_cast<std::size_t>(j * 256 + i)] = mix;
      }
    }
    return table;
  }();
  return mixes;
}

ColourValue Mixed(const std::array<std::uint8_t, 256 * 256> &mixes, ColourValue a, ColourValue b) {
  auto mix = [&](int shift) {
    return static_cast<ColourValue>(
        mixes[static_cast<std::size_t>(((a >> shift) & 255) * 256 + ((b >> shift) & 255))]);
  };
  return mix(0) | mix(8) << 8 | mix(16) << 16;
}

// A group of pairs of one colour, as the regrouping makes it.
struct Group {
  std::int32_t Head = -1, Tail = -1;  // its first and last run of pairs (Run)
  std::int32_t Pairs = 0;
  std::int32_t Source = -1;  // the listed blend all its pairs come from, or -1
  bool Marked = false;
};

// Pairs next to each other in one blend's name, of one group.
struct Run {
  std::int32_t Begin, End;  // pairs_[Begin .. End)
  std::int32_t Next;        // the group's next run, or -1
};

}  // namespace

// Colour to a number, open addressing: no colour value is negative.
class UserColourTables::ColourIds {
 public:
  explicit ColourIds(std::size_t entries) {
    std::size_t capacity = 16;
    while (capacity < entries * 2) {
      capacity *= 2;
      ++bits_;
    }
    slots_.assign(capacity, {Empty, 0});
    mask_ = capacity - 1;
  }
  template <typename Iterator>
  ColourIds(Iterator begin, Iterator end)
      : ColourIds(static_cast<std::size_t>(std::distance(begin, end))) {
    for (; begin != end; ++begin) FindOrAdd(begin->first, begin->second);
  }

  // The number of a colour; -1 when it has none.
  std::int32_t Find(ColourValue colour) const {
    for (std::size_t at = Start(colour);; at = (at + 1) & mask_) {
      if (slots_[at].Colour == colour) return slots_[at].Value;
      if (slots_[at].Colour == Empty) return -1;
    }
  }
  // The number of a colour, given it `value` when it has none yet.
  std::int32_t FindOrAdd(ColourValue colour, std::int32_t value) {
    for (std::size_t at = Start(colour);; at = (at + 1) & mask_) {
      if (slots_[at].Colour == colour) return slots_[at].Value;
      if (slots_[at].Colour == Empty) {
        slots_[at] = {colour, value};
        return value;
      }
    }
  }

 private:
  static constexpr ColourValue Empty = -1;
  struct Slot {
    ColourValue Colour;
    std::int32_t Value;
  };
  std::size_t Start(ColourValue colour) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(colour) * 0x9E3779B97F4A7C15u) >>
                                    (64 - bits_));
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int bits_ = 4;
};

void SetRecordColour(DMCColourData &record, ColourValue colour) {
  const rgbcolour rgb = SplitColour(colour);
  record.Red = rgb.Red;
  record.Green = rgb.Green;
  record.Blue = rgb.Blue;
  record.Colour = MakeColour(rgb.Red, rgb.Green, rgb.Blue);
  record.Dark = rgb.Red <= 128 && rgb.Green <= 128 && rgb.Blue <= 128;
}

UserColourTables::UserColourTables(const DynamicArray<DMCColourData> &threads,
                                   const DynamicArray<DMCColourData> &blends)
    : threads_(&threads), blends_(&blends) {
  // BuildCombinations finds each number by the lowest index of a thread of
  // that number; so does this table, made once instead of a scan per name.
  std::unordered_map<std::string_view, std::int32_t> index;
  index.reserve(threads.size());
  for (std::size_t i = 0; i < threads.size(); ++i)
    index.try_emplace(threads[i].Number, static_cast<std::int32_t>(i));
  auto threadOf = [&](const std::string &number) {
    const auto found = index.find(number);
    return found == index.end() ? -1 : found->second;
  };

  const DynamicArray<DMCColourData> none;
  start_.reserve(blends.size() + 1);
  listed_.reserve(blends.size());
  colourId_.reserve(blends.size());
  pairs_.reserve(blends.size() + blends.size() / 16);
  std::unordered_map<ColourValue, std::int32_t> firstOfColour;
  for (std::size_t j = 0; j < blends.size(); ++j) {
    for (const tweedcolour &pair : BuildCombinations(blends[j].Name, none)) {
      const std::int32_t first = threadOf(pair.FirstText), second = threadOf(pair.SecondText);
      if (first >= 0 && second >= 0) pairs_.push_back({first, second});
    }
    start_.push_back(static_cast<std::int32_t>(pairs_.size()));
    listed_.push_back(ClampedColour(blends[j]));
    colourId_.push_back(
        firstOfColour.try_emplace(listed_.back(), static_cast<std::int32_t>(j)).first->second);
  }
  listedIds_ = std::make_shared<const ColourIds>(firstOfColour.begin(), firstOfColour.end());

  // Each thread's blends, ascending.
  threadStart_.assign(threads.size() + 1, 0);
  std::vector<std::int32_t> last(threads.size(), -1);
  auto forEachThreadBlend = [&](auto &&visit) {
    std::fill(last.begin(), last.end(), -1);
    for (std::size_t j = 0; j < blends.size(); ++j) {
      for (std::int32_t p = start_[j]; p < start_[j + 1]; ++p) {
        for (const std::int32_t t : {pairs_[static_cast<std::size_t>(p)].First,
                                     pairs_[static_cast<std::size_t>(p)].Second}) {
          if (last[static_cast<std::size_t>(t)] == static_cast<std::int32_t>(j)) continue;
          last[static_cast<std::size_t>(t)] = static_cast<std::int32_t>(j);
          visit(static_cast<std::size_t>(t), static_cast<std::int32_t>(j));
        }
      }
    }
  };
  forEachThreadBlend([&](std::size_t t, std::int32_t) { ++threadStart_[t + 1]; });
  for (std::size_t t = 0; t < threads.size(); ++t) threadStart_[t + 1] += threadStart_[t];
  threadBlends_.resize(static_cast<std::size_t>(threadStart_.back()));
  std::vector<std::int32_t> fill(threadStart_.begin(), threadStart_.end() - 1);
  forEachThreadBlend([&](std::size_t t, std::int32_t j) {
    threadBlends_[static_cast<std::size_t>(fill[t]++)] = j;
  });
}

EffectiveLists UserColourTables::Apply(const std::vector<ColourValue> &perThread) const {
  EffectiveLists lists;
  ApplyInto(perThread, lists);
  return lists;
}

void UserColourTables::ApplyInto(const std::vector<ColourValue> &perThread,
                                 EffectiveLists &lists) const {
  lists.UserColoured = 0;
  if (!threads_ || !blends_) {
    lists = EffectiveLists();
    return;
  }
  const DynamicArray<DMCColourData> &threads = *threads_;
  const DynamicArray<DMCColourData> &blends = *blends_;

  lists.Threads = threads;
  lists.ThreadMarks.assign(threads.size(), 0);
  const std::size_t given = std::min(perThread.size(), threads.size());
  for (std::size_t i = 0; i < given; ++i) {
    if (perThread[i] == NoUserColour) continue;
    SetRecordColour(lists.Threads[i], perThread[i]);
    lists.ThreadMarks[i] = 1;
    ++lists.UserColoured;
  }
  if (lists.UserColoured == 0) {
    lists.Blends = blends;
    lists.BlendMarks.assign(blends.size(), 0);
    return;
  }

  // The blends with a pair of a user-coloured thread; all others keep their
  // colour, so their pairs go to their colour's group whole.
  std::vector<std::uint8_t> touchedBlend(blends.size(), 0);
  std::int32_t touchedPairs = 0;
  for (std::size_t t = 0; t < given; ++t) {
    if (lists.ThreadMarks[t] == 0) continue;
    for (std::int32_t k = threadStart_[t]; k < threadStart_[t + 1]; ++k) {
      const auto j = static_cast<std::size_t>(threadBlends_[static_cast<std::size_t>(k)]);
      if (touchedBlend[j]) continue;
      touchedBlend[j] = 1;
      touchedPairs += start_[j + 1] - start_[j];
    }
  }

  // A group a colour: a listed colour's is numbered by the first blend of that
  // colour; a colour no blend is listed in gets a number past them.
  const auto blendCount = static_cast<std::int32_t>(blends.size());
  std::vector<ColourValue> threadColour(threads.size());
  for (std::size_t t = 0; t < threads.size(); ++t)
    threadColour[t] = ClampedColour(lists.Threads[t]);
  const std::array<std::uint8_t, 256 * 256> &mixes = LinearMixes();
  ColourIds newColours(static_cast<std::size_t>(touchedPairs) + 1);
  std::vector<ColourValue> newColour;
  std::vector<Group> groups(blends.size());
  std::vector<Run> runs;
  runs.reserve(blends.size() + static_cast<std::size_t>(touchedPairs));
  // What the list holds, in order: a group (>= 0), or ~j for listed blend j
  // whose name lists no pair of the range.
  std::vector<std::int32_t> order;
  order.reserve(blends.size());

  auto add = [&](std::int32_t id, std::int32_t begin, std::int32_t end, std::int32_t blend,
                 bool touched) {
    Group &group = groups[static_cast<std::size_t>(id)];
    if (group.Head < 0) {
      order.push_back(id);
      group.Source = blend;
    } else if (group.Source != blend) {
      group.Source = -1;
    }
    group.Pairs += end - begin;
    group.Marked = group.Marked || touched;
    if (group.Tail >= 0 && runs[static_cast<std::size_t>(group.Tail)].End == begin) {
      runs[static_cast<std::size_t>(group.Tail)].End = end;
      return;
    }
    const auto run = static_cast<std::int32_t>(runs.size());
    runs.push_back({begin, end, -1});
    if (group.Tail >= 0)
      runs[static_cast<std::size_t>(group.Tail)].Next = run;
    else
      group.Head = run;
    group.Tail = run;
  };

  for (std::int32_t j = 0; j < blendCount; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const std::int32_t begin = start_[jj], end = start_[jj + 1];
    if (begin == end) {
      order.push_back(~j);
      continue;
    }
    if (!touchedBlend[jj]) {
      add(colourId_[jj], begin, end, j, false);
      continue;
    }
    for (std::int32_t p = begin; p < end; ++p) {
      const Pair &pair = pairs_[static_cast<std::size_t>(p)];
      const auto first = static_cast<std::size_t>(pair.First);
      const auto second = static_cast<std::size_t>(pair.Second);
      if (lists.ThreadMarks[first] == 0 && lists.ThreadMarks[second] == 0) {
        add(colourId_[jj], p, p + 1, j, false);
        continue;
      }
      const ColourValue colour = Mixed(mixes, threadColour[first], threadColour[second]);
      std::int32_t id = listedIds_->Find(colour);
      if (id < 0) {
        id = newColours.FindOrAdd(colour, blendCount + static_cast<std::int32_t>(newColour.size()));
        if (id == blendCount + static_cast<std::int32_t>(newColour.size())) {
          newColour.push_back(colour);
          groups.emplace_back();
        }
      }
      add(id, p, p + 1, j, true);
    }
  }

  // The records, storage of the last lists used again.
  std::size_t count = 0;
  auto next = [&]() -> DMCColourData & {
    return count < lists.Blends.size() ? lists.Blends[count++]
                                       : (++count, lists.Blends.emplace_back());
  };
  lists.Blends.reserve(order.size());
  lists.BlendMarks.resize(order.size());
  for (const std::int32_t item : order) {
    lists.BlendMarks[count] = 0;
    if (item < 0) {
      next() = blends[static_cast<std::size_t>(~item)];
      continue;
    }
    const Group &group = groups[static_cast<std::size_t>(item)];
    const ColourValue colour = item < blendCount
                                   ? listed_[static_cast<std::size_t>(item)]
                                   : newColour[static_cast<std::size_t>(item - blendCount)];
    lists.BlendMarks[count] = group.Marked ? 1 : 0;
    if (group.Source >= 0) {
      const auto j = static_cast<std::size_t>(group.Source);
      if (group.Pairs == start_[j + 1] - start_[j] && colour == listed_[j]) {
        next() = blends[j];
        continue;
      }
    }
    DMCColourData &blend = next();
    blend.Number.clear();
    blend.Name.clear();
    blend.Extra.clear();
    for (std::int32_t r = group.Head; r >= 0; r = runs[static_cast<std::size_t>(r)].Next) {
      const Run &run = runs[static_cast<std::size_t>(r)];
      for (std::int32_t p = run.Begin; p < run.End; ++p) {
        const Pair &pair = pairs_[static_cast<std::size_t>(p)];
        const std::string &a = threads[static_cast<std::size_t>(pair.First)].Number;
        const std::string &b = threads[static_cast<std::size_t>(pair.Second)].Number;
        if (blend.Name.empty()) {
          blend.Number.append(a).append("+").append(b);
          blend.Name.append("Blend of ");
        } else {
          blend.Name.append(" and ");
        }
        blend.Name.append(a).append(" + ").append(b);
      }
    }
    SetRecordColour(blend, colour);
  }
  lists.Blends.resize(count);
}

EffectiveLists ApplyUserColours(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends,
                                const UserColours &colours) {
  return UserColourTables(threads, blends).Apply(colours);
}

}  // namespace huefinder
