// Small picture and sound files that tests make for themselves, and a folder that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dovrin::test {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  /// The full path of `name` inside the folder; its parent folders are made.
  std::string operator/(std::string_view name) const;

 private:
  std::string path_;
};

/// Writes a PNG picture of one colour (0xRRGGBBAA); false when it cannot.
bool writePicture(const std::string& path, int width, int height, std::uint32_t rgba);
/// Writes a WAV sound of `seconds` of a quiet tone; false when it cannot.
bool writeSound(const std::string& path, double seconds);

}  // namespace dovrin::test
