// Finds and reads the app's files: resolves relative names against the search paths and the resource root,
// reads whole files, and owns the writable path where the app keeps its own files (settings, pictures).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
 public:
  /// The shared instance, created on first use.
  static FileUtils& getInstance();

  /// The folder that relative names and relative search paths start from.
  void setResourceRoot(const std::string& root);
  const std::string& resourceRoot() const { return resourceRoot_; }

  /// Search paths in order of preference, each relative to the resource root unless absolute.
  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  /// The full path of an existing file: an absolute name as it stands, a relative one under the first search
  /// path that holds it, then under the resource root. Empty when none holds it.
  std::string fullPathForFilename(std::string_view name) const;
  /// Whether the name resolves to an existing regular file.
  bool isFileExist(std::string_view name) const;

  /// The whole content of a file found as `fullPathForFilename` finds it; nothing when it cannot be read.
  std::optional<std::string> readFile(std::string_view name) const;
  /// Writes `data` to `path` through a new file renamed over the old, so a reader sees old or new, whole.
  static bool writeFileAtomically(const std::string& path, std::string_view data);

  /// The folder for the app's own files, ending in "/"; it is created when set.
  void setWritablePath(const std::string& path);
  const std::string& getWritablePath() const { return writablePath_; }

 private:
  FileUtils();

  std::string resourceRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
