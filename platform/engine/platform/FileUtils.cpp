/*
 * Resolves names to existing regular files and replaces files whole. Folder names are normalised
 * to end in a slash when they are set, so lookups simply join strings. The reading calls all go
 * through `fullPathForFilename`, whereas `writeFileAtomically` uses its path as given, without any
 * search.
 */
#include "platform/engine/platform/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  // The overload with an error code reports an unreadable or missing path as false instead of
  // throwing.
  return fs::is_regular_file(path, error);
}

/// A folder name that ends in exactly one "/" (the empty name stays empty).
std::string asFolder(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // "hd" and "hd//" both become "hd/", and "/" stays as it is.
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool writeAll(int descriptor, std::string_view data) {
  // `write` may accept only part of the data or be interrupted by a signal, so the loop continues
  // with whatever remains.
  while (!data.empty()) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Makes a rename inside `folder` durable.
void syncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();
  return *instance;
}

FileUtils::FileUtils() = default;

void FileUtils::setResourceRoot(const std::string& root) { resourceRoot_ = asFolder(root); }

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_.clear();
  for (std::string& path : paths) searchPaths_.push_back(asFolder(std::move(path)));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  const auto at = front ? searchPaths_.begin() : searchPaths_.end();
  searchPaths_.insert(at, asFolder(path));
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  if (name.empty()) return {};
  if (name.front() == '/') return isRegularFile(name) ? std::string(name) : std::string();
  for (const std::string& searchPath : searchPaths_) {
    // Joined at lookup, so a later change of the resource root also moves the relative search
    // paths. With root "res/" and search path "hd/", "a.png" is tried as "res/hd/a.png", then as
    // "res/a.png".
    const std::string folder = searchPath.starts_with('/') ? searchPath : resourceRoot_ + searchPath;
    std::string candidate = folder + std::string(name);
    if (isRegularFile(candidate)) return candidate;
  }
  std::string candidate = resourceRoot_ + std::string(name);
  return isRegularFile(candidate) ? candidate : std::string();
}

bool FileUtils::isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::readFile(std::string_view name) const {
  const std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  // An empty file sets the fail bit on `content`, not the bad bit on `stream`, so it yields an
  // empty text rather than nothing.
  if (stream.bad()) return std::nullopt;
  return std::move(content).str();
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view data) {
  // Kept beside the target because a rename cannot cross file systems.
  const std::string temporary = path + ".new";
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    log("cannot write {}: {}", temporary, std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on incomplete content.
  const bool written = writeAll(descriptor, data) && ::fsync(descriptor) == 0;
  // Saved at once, since `close` and later calls may overwrite errno.
  const int error = errno;
  ::close(descriptor);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    log("cannot write {}: {}", path, std::strerror(written ? errno : error));
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(fs::path(path).parent_path());
  return true;
}

void FileUtils::setWritablePath(const std::string& path) {
  writablePath_ = asFolder(path);
  if (writablePath_.empty()) return;
  std::error_code error;
  fs::create_directories(writablePath_, error);
  // A failure is only logged; the path stays set, and later writes there report their own errors.
  if (error) log("cannot create the writable folder {}: {}", writablePath_, error.message());
}

}  // namespace engine
