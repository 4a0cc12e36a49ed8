#include "match/BlendList.h"

#include <array>
#include <unordered_map>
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
  std::unordered_map<ColourValue, std::size_t> byColour;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (progress && !progress(i, named.size())) return blends;
    for (std::size_t j = i + 1; j < named.size(); ++j) {
      const rgbcolour c = mix == StrandMix::Plain ? MixPlain(clamped[i], clamped[j])
                                                  : MixLinear(linear[i], linear[j]);
      const std::string &a = named[i]->Number;
      const std::string &b = named[j]->Number;
      const ColourValue colour = MakeColour(c.Red, c.Green, c.Blue);
      const auto [it, added] = byColour.try_emplace(colour, blends.size());
      if (!added) {
        blends[it->second].Name.append(" and ").append(a).append(" + ").append(b);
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
  if (!comment.empty()) text.append("# ").append(comment).append("\r\n");
  for (const auto &b : blends) {
    text.append(b.Number).append(",").append(b.Name).append(",");
    text.append(NumberText(b.Red)).append(",").append(NumberText(b.Green)).append(",");
    text.append(NumberText(b.Blue)).append(",").append(NumberText(b.Colour)).append("\r\n");
  }
  return text;
}

}  // namespace huefinder
