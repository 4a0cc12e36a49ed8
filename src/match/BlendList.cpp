#include "match/BlendList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/Srgb.h"

namespace huefinder {
namespace {

rgbcolour Clamped(const DMCColourData &t) {
  return {ClampComponent(t.Red), ClampComponent(t.Green), ClampComponent(t.Blue)};
}

using LinearColour = std::array<double, 3>;

LinearColour Decode(const rgbcolour &c) {
  return {SrgbToLinear(c.Red), SrgbToLinear(c.Green), SrgbToLinear(c.Blue)};
}

rgbcolour MixLinear(const LinearColour &a, const LinearColour &b) {
  return {LinearToSrgb((a[0] + b[0]) / 2), LinearToSrgb((a[1] + b[1]) / 2),
          LinearToSrgb((a[2] + b[2]) / 2)};
}

rgbcolour MixPlain(const rgbcolour &a, const rgbcolour &b) {
  return {(a.Red + b.Red + 1) / 2, (a.Green + b.Green + 1) / 2, (a.Blue + b.Blue + 1) / 2};
}

// The first blend of each colour: a table of colour and index, open
// addressing in one array. A range of 2,000 threads makes two million pairs,
// nearly all of a colour of their own; a map of nodes spends most of the
// build on finding them.
class ColourGroups {
 public:
  // The index of the colour's group, and whether it was added now.
  std::pair<std::size_t, bool> TryEmplace(ColourValue colour, std::uint32_t index) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    std::size_t at = Slot(colour);
    for (;; at = (at + 1) & (slots_.size() - 1)) {
      Entry &entry = slots_[at];
      if (entry.Colour == Empty) {
        entry = {colour, index};
        ++count_;
        return {index, true};
      }
      if (entry.Colour == colour) return {entry.Index, false};
    }
  }

 private:
  static constexpr ColourValue Empty = -1;  // no colour value is negative
  struct Entry {                            // eight bytes: the table is read at random
    ColourValue Colour = Empty;
    std::uint32_t Index = 0;
  };
  std::size_t Slot(ColourValue colour) const {
    return (static_cast<std::uint32_t>(colour) * 0x9E3779B1u >> 8) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Entry{});
    count_ = 0;
    for (const Entry &entry : old)
      if (entry.Colour != Empty) TryEmplace(entry.Colour, entry.Index);
  }
  std::vector<Entry> slots_;
  std::size_t count_ = 0;
};

}  // namespace

rgbcolour MixStrands(const DMCColourData &a, const DMCColourData &b, StrandMix mix) {
  const rgbcolour ca = Clamped(a), cb = Clamped(b);
  return mix == StrandMix::Plain ? MixPlain(ca, cb) : MixLinear(Decode(ca), Decode(cb));
}

DynamicArray<DMCColourData> BuildBlendList(const DynamicArray<DMCColourData> &threads,
                                           StrandMix mix, const BlendProgress &progress) {
  std::vector<const DMCColourData *> named;
  for (const auto &t : threads)
    if (!TrimText(t.Number).empty()) named.push_back(&t);

  // Decoded once per thread: the pair loop runs ~100,000 times for a range.
  std::vector<rgbcolour> clamped;
  std::vector<LinearColour> linear;
  for (const auto *t : named) {
    clamped.push_back(Clamped(*t));
    linear.push_back(Decode(clamped.back()));
  }

  DynamicArray<DMCColourData> blends;
  // Nearly every pair is a colour of its own: room for all at once spares the
  // copies of a growing list.
  blends.reserve(named.size() * (named.size() - std::min<std::size_t>(named.size(), 1)) / 2);
  ColourGroups byColour;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (progress && !progress(i, named.size())) return blends;
    for (std::size_t j = i + 1; j < named.size(); ++j) {
      const rgbcolour c = mix == StrandMix::Plain ? MixPlain(clamped[i], clamped[j])
                                                  : MixLinear(linear[i], linear[j]);
      const std::string &a = named[i]->Number;
      const std::string &b = named[j]->Number;
      const ColourValue colour = MakeColour(c.Red, c.Green, c.Blue);
      const auto [group, added] =
          byColour.TryEmplace(colour, static_cast<std::uint32_t>(blends.size()));
      if (!added) {
        blends[group].Name.append(" and ").append(a).append(" + ").append(b);
        continue;
      }
      DMCColourData blend;
      blend.Number.append(a).append("+").append(b);
      blend.Name.append("Blend of ").append(a).append(" + ").append(b);
      blend.Red = c.Red;
      blend.Green = c.Green;
      blend.Blue = c.Blue;
      blend.Colour = colour;
      blend.Dark = c.Red <= 128 && c.Green <= 128 && c.Blue <= 128;
      blends.push_back(std::move(blend));
    }
  }
  return blends;
}

std::string BlendListComment(std::string_view threadListName, StrandMix mix) {
  return "Two-thread blends of " + std::string(threadListName) +
         (mix == StrandMix::Linear ? " (mixed in linear light)" : " (plain mean)");
}

std::string BlendListText(const DynamicArray<DMCColourData> &blends, std::string_view comment) {
  std::string text;
  // Room for it all at once: four numbers of at most 11 characters and the
  // separators a line.
  std::size_t size = comment.size() + 4;
  for (const auto &b : blends) size += b.Number.size() + b.Name.size() + std::size_t{4 * 11 + 7};
  text.reserve(size);
  if (!comment.empty()) text.append("# ").append(comment).append("\r\n");
  for (const auto &b : blends) {
    text.append(b.Number).append(",").append(b.Name).append(",");
    text.append(NumberText(b.Red)).append(",").append(NumberText(b.Green)).append(",");
    text.append(NumberText(b.Blue)).append(",").append(NumberText(b.Colour)).append("\r\n");
  }
  return text;
}

}  // namespace huefinder
