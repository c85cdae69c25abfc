// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
// Standard library only, so that every test program can use it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace dovrin::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dovrin-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// The folder, without a trailing "/".
  const std::string& path() const { return path_; }
  /// The full path of `name` inside the folder; its parent folders are made.
  std::string operator/(std::string_view name) const {
    const std::filesystem::path full = std::filesystem::path(path_) / name;
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    return full.string();
  }
  /// Writes `content` to `name` inside the folder and returns the full path.
  std::string write(std::string_view name, std::string_view content) const {
    std::string full = *this / name;
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }

 private:
  std::string path_;
};

}  // namespace dovrin::test
