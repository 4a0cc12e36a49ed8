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
// regrouping then mixes a pair with three look-ups. The mix of component
// values a and b is at a * 256 + b.
using MixTable = std::array<std::uint8_t, std::size_t{256} * 256>;

const MixTable &LinearMixes() {
  static const MixTable mixes = [] {
    MixTable table{};
    DMCColourData a, b;
    for (std::int32_t i = 0; i < 256; ++i) {
      a.Red = i;
      for (std::int32_t j = i; j < 256; ++j) {
        b.Red = j;
        const auto mix = static_cast<std::uint8_t>(MixStrands(a, b, StrandMix::Linear).Red);
        table[static_cast<std::size_t>(i) * 256 + static_cast<std::size_t>(j)] = mix;
        table[static_cast<std::size_t>(j) * 256 + static_cast<std::size_t>(i)] = mix;
      }
    }
    return table;
  }();
  return mixes;
}

ColourValue Mixed(const MixTable &mixes, ColourValue a, ColourValue b) {
  auto mix = [&](int shift) {
    return static_cast<ColourValue>(mixes[static_cast<std::size_t>((a >> shift) & 255) * 256 +
                                          static_cast<std::size_t>((b >> shift) & 255)]);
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

namespace {

// Gives the threads their user colours and marks them; returns how many of
// perThread stand for threads of the list.
std::size_t SetThreadColours(const std::vector<ColourValue> &perThread,
                             const DynamicArray<DMCColourData> &threads, EffectiveLists &lists) {
  lists.Threads = threads;
  lists.ThreadMarks.assign(threads.size(), 0);
  const std::size_t given = std::min(perThread.size(), threads.size());
  for (std::size_t i = 0; i < given; ++i) {
    if (perThread[i] == NoUserColour) continue;
    SetRecordColour(lists.Threads[i], perThread[i]);
    lists.ThreadMarks[i] = 1;
    ++lists.UserColoured;
  }
  return given;
}

// The pairs regrouped by colour: the groups, their runs of pairs, and what
// the list holds in order.
struct Regrouping {
  Regrouping(std::size_t blendCount, std::int32_t touchedPairs)
      : NewColours(static_cast<std::size_t>(touchedPairs) + 1), Groups(blendCount) {
    Runs.reserve(blendCount + static_cast<std::size_t>(touchedPairs));
    Order.reserve(blendCount);
  }

  // Pairs [begin, end) of listed blend `blend` join group `id`, a run of the
  // group's last one when they follow it.
  void Add(std::int32_t id, std::int32_t begin, std::int32_t end, std::int32_t blend,
           bool touched) {
    Group &group = Groups[static_cast<std::size_t>(id)];
    if (group.Head < 0) {
      Order.push_back(id);
      group.Source = blend;
    } else if (group.Source != blend) {
      group.Source = -1;
    }
    group.Pairs += end - begin;
    group.Marked = group.Marked || touched;
    if (group.Tail >= 0 && Runs[static_cast<std::size_t>(group.Tail)].End == begin) {
      Runs[static_cast<std::size_t>(group.Tail)].End = end;
      return;
    }
    const auto run = static_cast<std::int32_t>(Runs.size());
    Runs.push_back({begin, end, -1});
    if (group.Tail >= 0)
      Runs[static_cast<std::size_t>(group.Tail)].Next = run;
    else
      group.Head = run;
    group.Tail = run;
  }

  // The group of a colour: a listed colour's, else one numbered past the
  // listed blends, made when the colour is first met.
  std::int32_t GroupOf(ColourValue colour, const UserColourTables::ColourIds &listed,
                       std::int32_t blendCount) {
    const std::int32_t id = listed.Find(colour);
    if (id >= 0) return id;
    const std::int32_t fresh = blendCount + static_cast<std::int32_t>(NewColour.size());
    const std::int32_t found = NewColours.FindOrAdd(colour, fresh);
    if (found == fresh) {
      NewColour.push_back(colour);
      Groups.emplace_back();
    }
    return found;
  }

  UserColourTables::ColourIds NewColours;
  std::vector<ColourValue> NewColour;  // group blendCount + i's colour
  std::vector<Group> Groups;
  std::vector<Run> Runs;
  // A group (>= 0), or ~j for listed blend j whose name lists no pair of the range.
  std::vector<std::int32_t> Order;
};

// The record after the first `count` of the list, storage of the last lists
// used again.
DMCColourData &NextRecord(EffectiveLists &lists, std::size_t &count) {
  return count < lists.Blends.size() ? lists.Blends[count++]
                                     : (++count, lists.Blends.emplace_back());
}

// Number and name of a group's record from its pairs: "A+B" of the first,
// "Blend of A + B and C + D".
template <typename Pairs>
void NameGroup(const Group &group, const Regrouping &regrouping, const Pairs &pairs,
               const DynamicArray<DMCColourData> &threads, DMCColourData &blend) {
  blend.Number.clear();
  blend.Name.clear();
  blend.Extra.clear();
  for (std::int32_t r = group.Head; r >= 0; r = regrouping.Runs[static_cast<std::size_t>(r)].Next) {
    const Run &run = regrouping.Runs[static_cast<std::size_t>(r)];
    for (std::int32_t p = run.Begin; p < run.End; ++p) {
      const auto &pair = pairs[static_cast<std::size_t>(p)];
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
}

}  // namespace

std::int32_t UserColourTables::MarkTouchedBlends(const EffectiveLists &lists, std::size_t given,
                                                 std::vector<std::uint8_t> &touchedBlend) const {
  std::int32_t touchedPairs = 0;
  for (std::size_t t = 0; t < given; ++t) {
    if (lists.ThreadMarks[t] == 0) continue;
    for (std::int32_t k = threadStart_[t]; k < threadStart_[t + 1]; ++k) {
      const auto j = static_cast<std::size_t>(threadBlends_[static_cast<std::size_t>(k)]);
      if (touchedBlend[j] != 0) continue;
      touchedBlend[j] = 1;
      touchedPairs += start_[j + 1] - start_[j];
    }
  }
  return touchedPairs;
}

void UserColourTables::ApplyInto(const std::vector<ColourValue> &perThread,
                                 EffectiveLists &lists) const {
  lists.UserColoured = 0;
  if (threads_ == nullptr || blends_ == nullptr) {
    lists = EffectiveLists();
    return;
  }
  const DynamicArray<DMCColourData> &threads = *threads_;
  const DynamicArray<DMCColourData> &blends = *blends_;

  const std::size_t given = SetThreadColours(perThread, threads, lists);
  if (lists.UserColoured == 0) {
    lists.Blends = blends;
    lists.BlendMarks.assign(blends.size(), 0);
    return;
  }

  // The blends with a pair of a user-coloured thread; all others keep their
  // colour, so their pairs go to their colour's group whole.
  std::vector<std::uint8_t> touchedBlend(blends.size(), 0);
  const std::int32_t touchedPairs = MarkTouchedBlends(lists, given, touchedBlend);

  // A group a colour: a listed colour's is numbered by the first blend of that
  // colour; a colour no blend is listed in gets a number past them.
  const auto blendCount = static_cast<std::int32_t>(blends.size());
  std::vector<ColourValue> threadColour(threads.size());
  for (std::size_t t = 0; t < threads.size(); ++t)
    threadColour[t] = ClampedColour(lists.Threads[t]);
  const MixTable &mixes = LinearMixes();
  Regrouping regrouping(blends.size(), touchedPairs);

  for (std::int32_t j = 0; j < blendCount; ++j) {
    const auto jj = static_cast<std::size_t>(j);
    const std::int32_t begin = start_[jj], end = start_[jj + 1];
    if (begin == end) {
      regrouping.Order.push_back(~j);
      continue;
    }
    if (touchedBlend[jj] == 0) {
      regrouping.Add(colourId_[jj], begin, end, j, false);
      continue;
    }
    for (std::int32_t p = begin; p < end; ++p) {
      const Pair &pair = pairs_[static_cast<std::size_t>(p)];
      const auto first = static_cast<std::size_t>(pair.First);
      const auto second = static_cast<std::size_t>(pair.Second);
      if (lists.ThreadMarks[first] == 0 && lists.ThreadMarks[second] == 0) {
        regrouping.Add(colourId_[jj], p, p + 1, j, false);
        continue;
      }
      const ColourValue colour = Mixed(mixes, threadColour[first], threadColour[second]);
      regrouping.Add(regrouping.GroupOf(colour, *listedIds_, blendCount), p, p + 1, j, true);
    }
  }

  std::size_t count = 0;
  lists.Blends.reserve(regrouping.Order.size());
  lists.BlendMarks.resize(regrouping.Order.size());
  for (const std::int32_t item : regrouping.Order) {
    lists.BlendMarks[count] = 0;
    if (item < 0) {
      const std::int32_t blend = ~item;
      NextRecord(lists, count) = blends[static_cast<std::size_t>(blend)];
      continue;
    }
    const Group &group = regrouping.Groups[static_cast<std::size_t>(item)];
    const ColourValue colour =
        item < blendCount ? listed_[static_cast<std::size_t>(item)]
                          : regrouping.NewColour[static_cast<std::size_t>(item - blendCount)];
    lists.BlendMarks[count] = group.Marked ? 1 : 0;
    if (group.Source >= 0) {
      const auto j = static_cast<std::size_t>(group.Source);
      if (group.Pairs == start_[j + 1] - start_[j] && colour == listed_[j]) {
        NextRecord(lists, count) = blends[j];
        continue;
      }
    }
    DMCColourData &blend = NextRecord(lists, count);
    NameGroup(group, regrouping, pairs_, threads, blend);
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
