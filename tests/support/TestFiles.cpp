/*
 * Makes test assets from nothing: a picture filled pixel by pixel with one colour, and a sine
 * tone. The samples are built in memory first, because the header in front of them states their
 * size in bytes.
 */
#include "tests/support/TestFiles.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "platform/engine/base/Image.h"

namespace dovrin::test {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kToneHz = 440;
constexpr double kToneLevel = 1000;  // of 32767: quiet

// Low byte first, as WAV stores numbers. A negative sample keeps its two's complement bits: -2 is
// written as fe ff.
void put16(std::string& out, int value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, static_cast<int>(value & 0xffff));
  put16(out, static_cast<int>(value >> 16));
}

}  // namespace

bool writePicture(const std::string& path, int width, int height, std::uint32_t rgba) {
  engine::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, rgba);
  }
  return image.saveToFile(path);
}

/// 16-bit mono PCM.
bool writeSound(const std::string& path, double seconds) {
  // A fraction of a sample is dropped: 0.5 seconds gives 11025 samples, or 22050 bytes.
  const auto samples = static_cast<std::uint32_t>(seconds * kSampleRate);
  std::string data;
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double phase = 2 * std::numbers::pi * kToneHz * i / kSampleRate;
    put16(data, static_cast<int>(std::lround(kToneLevel * std::sin(phase))));
  }
  std::string file = "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // header, then the samples.
  put32(file, static_cast<std::uint32_t>(36 + data.size()));
  file += "WAVEfmt ";
  put32(file, 16);
  put16(file, 1);  // PCM
  put16(file, 1);  // mono
  put32(file, kSampleRate);
  put32(file, kSampleRate * 2);
  put16(file, 2);
  put16(file, 16);
  file += "data";
  put32(file, static_cast<std::uint32_t>(data.size()));
  file += data;
  std::ofstream out(path, std::ios::binary);
  out << file;
  return static_cast<bool>(out);
}

}  // namespace dovrin::test
