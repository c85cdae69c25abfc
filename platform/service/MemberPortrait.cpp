/*
 * Paints a member's portrait from a seed text and builds the address template under which the app
 * asks for it. The seed is hashed to a number, the number picks a hue, and the hue gives the three
 * colours of the palette; drawPortrait then averages a grid of samples for each pixel. Nothing
 * random or stored takes part, so the same seed gives the same picture, and changing a constant
 * here changes the portraits already known to the app.
 */
#include "platform/service/MemberPortrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace dovrin::service {
namespace {

/// Each pixel is the mean of this many samples across and down, for smooth edges.
constexpr int kSamples = 4;
constexpr double kCentre = kPortraitSize / 2.0;
constexpr double kRingOuter = 99;
constexpr double kRingInner = 93;
constexpr double kHeadY = 78;
constexpr double kHeadRadius = 34;
constexpr double kBodyY = 196;
constexpr double kBodyHalfWidth = 66;
constexpr double kBodyHalfHeight = 72;
constexpr double kGoldenRatio = 0.6180339887498949;
/// Members' colours are this many hues spread round the wheel.
constexpr std::uint32_t kHues = 997;

constexpr Rgb kNight{11, 19, 34};
constexpr Rgb kGold{217, 164, 65};

struct Colour {
  double red, green, blue;
};

/// Hue, saturation and value from 0 to 1.
Colour fromHsv(double hue, double saturation, double value) {
  // The whole part of the sector picks which channels lead, and the fraction blends towards the
  // next sector. Hue 0.5 gives sector 3 and fraction 0, so q equals value and the result is {p,
  // value, value}, a cyan.
  const double sector = std::fmod(hue, 1.0) * 6;
  const double fraction = sector - std::floor(sector);
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * fraction);
  const double t = value * (1 - saturation * (1 - fraction));
  switch (static_cast<int>(sector) % 6) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

Colour fromRgb(Rgb c) { return {c.red / 255.0, c.green / 255.0, c.blue / 255.0}; }

Colour mix(Colour a, Colour b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

struct Palette {
  Colour top, bottom, figure;
};

/// FNV-1a: the same number for the same text on every machine.
std::uint32_t numberOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // Without the cast, bytes above 127 would be sign-extended where char is signed, and the hash
  // would differ between platforms.
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

Palette paletteOf(std::string_view seed) {
  // Steps of the golden ratio, wrapped at 1, set neighbouring numbers far apart: 1 gives hue 0.618
  // and 2 gives 0.236.
  const double hue = std::fmod((numberOf(seed) % kHues) * kGoldenRatio, 1.0);
  return {fromHsv(hue, 0.45, 0.62), fromHsv(hue, 0.65, 0.24), fromHsv(hue, 0.12, 0.93)};
}

/// The colour at one point of the picture.
Colour sample(const Palette& palette, double x, double y) {
  const double fromCentre = std::hypot(x - kCentre, y - kCentre);
  // The tests run from the outside in, so the ring also cuts off the body, whose ellipse reaches
  // down to y = 268 in a picture 200 high.
  if (fromCentre > kRingOuter) return fromRgb(kNight);
  if (fromCentre > kRingInner) return fromRgb(kGold);
  const bool head = std::hypot(x - kCentre, y - kHeadY) <= kHeadRadius;
  const double bodyX = (x - kCentre) / kBodyHalfWidth;
  const double bodyY = (y - kBodyY) / kBodyHalfHeight;
  if (head || bodyX * bodyX + bodyY * bodyY <= 1) return palette.figure;
  return mix(palette.top, palette.bottom, y / kPortraitSize);
}

std::uint8_t channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value * 255), 0L, 255L));
}

}  // namespace

PngImage drawPortrait(std::string_view seed) {
  const Palette palette = paletteOf(seed);
  PngImage image(kPortraitSize, kPortraitSize);
  for (int y = 0; y < kPortraitSize; ++y) {
    for (int x = 0; x < kPortraitSize; ++x) {
      Colour sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly about its middle, so
          // the picture is not shifted.
          const Colour c = sample(palette, x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
          sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
        }
      }
      constexpr double kCount = kSamples * kSamples;
      image.set(x, y, {channel(sum.red / kCount), channel(sum.green / kCount), channel(sum.blue / kCount)});
    }
  }
  return image;
}

std::string memberPictureTemplate(int localPort, std::int64_t memberId) {
  // The "$0" passes through the formatting untouched, so member 10001 gets a path ending in
  // "/10001_dv1_$0.png".
  return fmt::format("http://127.0.0.1:{}{}/{}_{}_$0.{}", localPort, kMemberPicturesPath, memberId,
                     kPhotoCode, kPhotoExtension);
}

}  // namespace dovrin::service
