#include "colours/LabColours.h"

#include <lcms2.h>

#include <cmath>

namespace huefinder {
namespace {

// The transforms are made once and only read after: Little CMS runs a
// transform made without its cache from any thread.
class Transforms {
 public:
  Transforms() {
    cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    toScreen_ = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL,
                                   INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    toLab_ = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                cmsFLAGS_NOCACHE);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
  }
  ~Transforms() {
    if (toScreen_) cmsDeleteTransform(toScreen_);
    if (toLab_) cmsDeleteTransform(toLab_);
  }
  Transforms(const Transforms &) = delete;
  Transforms &operator=(const Transforms &) = delete;

  cmsHTRANSFORM ToScreen() const { return toScreen_; }
  cmsHTRANSFORM ToLab() const { return toLab_; }

 private:
  cmsHTRANSFORM toScreen_ = nullptr;
  cmsHTRANSFORM toLab_ = nullptr;
};

const Transforms &Shared() {
  static const Transforms transforms;
  return transforms;
}

// A component in 0..1 to 0..255; beyond half a step outside is clipped.
std::int32_t Component(double value, bool &clipped) {
  const double scaled = value * 255.0;
  if (!(scaled >= -0.5 && scaled <= 255.5)) clipped = true;  // NaN too
  if (!(scaled >= 0)) return 0;
  if (scaled >= 255) return 255;
  return static_cast<std::int32_t>(std::lround(scaled));
}

}  // namespace

LabColour LabToD50(const LabColour &lab, LabWhite white) {
  if (white == LabWhite::D50) return lab;
  // A Lab profile of another white changes nothing under the relative
  // intent: Little CMS takes its values as D50 all the same. So the reading
  // is adapted to D50 here (Bradford, as the sRGB profile adapts back).
  cmsCIELab in{lab.L, lab.a, lab.b};
  cmsCIExyY d65xyY{0.3127, 0.3290, 1.0};
  cmsCIEXYZ d65, xyz, adapted;
  cmsxyY2XYZ(&d65, &d65xyY);
  cmsLab2XYZ(&d65, &xyz, &in);
  cmsAdaptToIlluminant(&adapted, &d65, cmsD50_XYZ(), &xyz);
  cmsXYZ2Lab(cmsD50_XYZ(), &in, &adapted);
  return {in.L, in.a, in.b};
}

LabToScreen LabToSrgb(const LabColour &lab, LabWhite white) {
  const LabColour d50 = LabToD50(lab, white);
  cmsCIELab in{d50.L, d50.a, d50.b};
  double rgb[3] = {0, 0, 0};
  cmsDoTransform(Shared().ToScreen(), &in, rgb, 1);
  LabToScreen out;
  out.Colour.Red = Component(rgb[0], out.Clipped);
  out.Colour.Green = Component(rgb[1], out.Clipped);
  out.Colour.Blue = Component(rgb[2], out.Clipped);
  return out;
}

LabColour SrgbToLabD50(const rgbcolour &colour) {
  const unsigned char rgb[3] = {static_cast<unsigned char>(ClampComponent(colour.Red)),
                                static_cast<unsigned char>(ClampComponent(colour.Green)),
                                static_cast<unsigned char>(ClampComponent(colour.Blue))};
  cmsCIELab lab{0, 0, 0};
  cmsDoTransform(Shared().ToLab(), rgb, &lab, 1);
  return {lab.L, lab.a, lab.b};
}

}  // namespace huefinder
