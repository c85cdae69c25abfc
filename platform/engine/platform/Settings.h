// The app's stored settings: typed values by key (bool, int, float, double, text), kept in one file in the
// writable path. `flush` writes a new file and renames it over the old, so a crash leaves one of them whole;
// a damaged file is set aside with a log line and the settings start empty.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/platform/SettingsFormat.h"

namespace engine {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.txt";

  /// The shared settings in the writable path, loaded on first use.
  static Settings& getInstance();

  /// Settings kept in the file at `path`, loaded now.
  explicit Settings(std::string path);
  /// Flushes what was not yet written.
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // A missing key, or one stored with another type, reads as the default.
  bool getBoolForKey(std::string_view key, bool fallback = false) const;
  int getIntegerForKey(std::string_view key, int fallback = 0) const;
  float getFloatForKey(std::string_view key, float fallback = 0) const;
  double getDoubleForKey(std::string_view key, double fallback = 0) const;
  std::string getStringForKey(std::string_view key, const std::string& fallback = {}) const;

  void setBoolForKey(std::string_view key, bool value);
  void setIntegerForKey(std::string_view key, int value);
  void setFloatForKey(std::string_view key, float value);
  void setDoubleForKey(std::string_view key, double value);
  void setStringForKey(std::string_view key, const std::string& value);

  bool hasKey(std::string_view key) const;
  void removeKey(std::string_view key);

  /// Writes the settings to disk when they changed. Returns false, with a log line, when that fails.
  bool flush();

  const std::string& path() const { return path_; }

 private:
  using Value = SettingValue;

  void set(std::string_view key, Value value);
  template <class T>
  const T* find(std::string_view key) const;
  void load();

  std::string path_;
  SettingsFormat::Values values_;
  bool dirty_ = false;
};

}  // namespace engine
