// Making the blend list of a thread list: every pair of two different threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "data/Stitchstructures.h"

namespace huefinder {

enum class StrandMix {
  Linear,  // two strands side by side mix as light does: the mean in linear light
  Plain,   // the plain rounded mean (a + b + 1) / 2
};

// The colour of two strands together. Components are taken clamped to 0..255.
rgbcolour MixStrands(const DMCColourData &a, const DMCColourData &b, StrandMix mix);

// Told how far a long build has come: threads done of those to pair. False
// stops the build; what it returns is then incomplete and of no use.
using BlendProgress = std::function<bool(std::size_t done, std::size_t total)>;

// One record per colour, in the order first met (pairs by first thread, then
// second, in list order). Its number is its first pair "A+B"; its name lists
// every pair giving that colour: "Blend of A + B and C + D". Threads without a
// number (blank lines) take no part.
DynamicArray<DMCColourData> BuildBlendList(const DynamicArray<DMCColourData> &threads,
                                           StrandMix mix, const BlendProgress &progress = {});

// The comment a blend list begins with: the thread list it was made of and
// how the strands were mixed.
std::string BlendListComment(std::string_view threadListName, StrandMix mix);

// The list file text: an optional comment line, then Number,Name,R,G,B,Colour
// lines ending in CR LF.
std::string BlendListText(const DynamicArray<DMCColourData> &blends, std::string_view comment);

}  // namespace huefinder
