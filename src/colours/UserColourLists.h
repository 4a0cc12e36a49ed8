// What a range looks like with the user's colours: the thread and blend lists
// the search, the lists and the exports then take.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "colours/UserColours.h"
#include "data/Stitchstructures.h"

namespace huefinder {

struct EffectiveLists {
  // The listed threads, in the same order: a thread with a colour of the
  // user's takes it (components, colour value and Dark as a list's loader
  // gives them); the others are as listed.
  DynamicArray<DMCColourData> Threads;
  // The listed blends, regrouped by colour where user colours change them
  // (see UserColourTables).
  DynamicArray<DMCColourData> Blends;
  // A flag a thread: it has a colour of the user's.
  std::vector<std::uint8_t> ThreadMarks;
  // A flag a blend: a pair of it has a thread with a colour of the user's,
  // so its colour was worked out from one.
  std::vector<std::uint8_t> BlendMarks;
  // Threads with a colour of the user's: "N threads use your colours".
  std::int32_t UserColoured = 0;
};

// What one range's lists hold that no colour changes, worked out once a load
// so that a change of colour costs only the regrouping:
// - every pair a blend's name lists (BuildCombinations), as thread indexes,
//   when both its numbers are threads of the range;
// - each listed blend's colour, and each thread's blends: a blend no user
//   colour touches goes to its colour's group whole, without a look at its
//   pairs.
//
// A pair of two threads without a user colour keeps its blend's listed colour.
// Any other pair takes the colour of its two threads mixed as the blend list
// was made (MixStrands, StrandMix::Linear), each thread with its user colour
// where it has one. Then pairs group by colour as BuildBlendList groups them,
// in the order first met (the listed blends in order, each blend's pairs in
// its name's order): a blend's number is its first pair "A+B", its name
// "Blend of A + B and C + D". A group that is exactly a listed blend (all the
// pairs of that blend and no other, in its colour) is that blend's record as
// listed, so with no change a list comes back as it was. A blend whose name
// lists no pair of the range stays as it is, in its place.
class UserColourTables {
 public:
  UserColourTables() = default;
  // The lists must stay as they are while this is used.
  UserColourTables(const DynamicArray<DMCColourData> &threads,
                   const DynamicArray<DMCColourData> &blends);
  // Temporaries would dangle: the lists are kept by reference.
  UserColourTables(DynamicArray<DMCColourData> &&, const DynamicArray<DMCColourData> &) = delete;
  UserColourTables(const DynamicArray<DMCColourData> &, DynamicArray<DMCColourData> &&) = delete;
  UserColourTables(DynamicArray<DMCColourData> &&, DynamicArray<DMCColourData> &&) = delete;

  // The lists with these colours, one a thread (NoUserColour for none;
  // UserColours::PerThread gives them). Without any, the listed lists.
  EffectiveLists Apply(const std::vector<ColourValue> &perThread) const;
  EffectiveLists Apply(const UserColours &colours) const { return Apply(colours.PerThread()); }
  // The same into lists made before, whose storage is used again: the way to
  // follow a change of colour quickly.
  void ApplyInto(const std::vector<ColourValue> &perThread, EffectiveLists &lists) const;

  std::int32_t PairCount() const { return static_cast<std::int32_t>(pairs_.size()); }

  class ColourIds;  // colour to a number, for the regrouping

 private:
  struct Pair {
    std::int32_t First, Second;  // indexes in the thread list
  };
  // Marks the blends with a pair of a thread the lists mark as user-coloured
  // (of the first `given`); returns how many pairs they have.
  std::int32_t MarkTouchedBlends(const EffectiveLists &lists, std::size_t given,
                                 std::vector<std::uint8_t> &touchedBlend) const;
  const DynamicArray<DMCColourData> *threads_ = nullptr;
  const DynamicArray<DMCColourData> *blends_ = nullptr;
  std::vector<std::int32_t> start_{0};  // blend j's pairs: pairs_[start_[j] .. start_[j + 1])
  std::vector<Pair> pairs_;
  std::vector<ColourValue> listed_;  // blend j's colour, components clamped to 0..255
  // Blend j's colour's group: the first blend listed in that colour.
  std::vector<std::int32_t> colourId_;
  std::shared_ptr<const ColourIds> listedIds_;  // each listed colour's group
  // Thread t's blends: threadBlends_[threadStart_[t] .. threadStart_[t + 1]), ascending.
  std::vector<std::int32_t> threadStart_{0};
  std::vector<std::int32_t> threadBlends_;
};

// The same in one step, for a single use.
EffectiveLists ApplyUserColours(const DynamicArray<DMCColourData> &threads,
                                const DynamicArray<DMCColourData> &blends,
                                const UserColours &colours);

// A thread record with this colour, as a list's loader would give it.
void SetRecordColour(DMCColourData &record, ColourValue colour);

}  // namespace huefinder
