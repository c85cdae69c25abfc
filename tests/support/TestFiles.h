// Small picture and sound files that tests make for themselves, and a folder that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

namespace dovrin::test {

/// Writes a PNG picture of one colour (0xRRGGBBAA); false when it cannot.
bool writePicture(const std::string& path, int width, int height, std::uint32_t rgba);
/// Writes a WAV sound of `seconds` of a quiet tone; false when it cannot.
bool writeSound(const std::string& path, double seconds);

}  // namespace dovrin::test
