/*
 * Holds typed values in memory, loads them from one file at construction and writes them back in
 * `flush`. Setters and `removeKey` change only the map and raise `dirty_`; nothing reaches the
 * disk until a flush. Getters never convert between types.
 */
#include "platform/engine/platform/Settings.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/platform/SettingsFormat.h"

namespace engine {

Settings& Settings::getInstance() {
  // The path is taken once, so the writable path must be set before the first call. This instance
  // is never deleted, so its destructor does not flush it; changes need an explicit `flush`.
  static Settings* instance = new Settings(FileUtils::getInstance().getWritablePath() + kFileName);
  return *instance;
}

Settings::Settings(std::string path) : path_(std::move(path)) { load(); }

Settings::~Settings() { flush(); }

template <class T>
const T* Settings::find(std::string_view key) const {
  const auto found = values_.find(key);
  // Gives null both for a missing key and for a value of another type: after storing the integer
  // 1, `getFloatForKey` returns its fallback.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Settings::getBoolForKey(std::string_view key, bool fallback) const {
  const bool* value = find<bool>(key);
  return value ? *value : fallback;
}

int Settings::getIntegerForKey(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float Settings::getFloatForKey(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

double Settings::getDoubleForKey(std::string_view key, double fallback) const {
  const double* value = find<double>(key);
  return value ? *value : fallback;
}

std::string Settings::getStringForKey(std::string_view key, const std::string& fallback) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : fallback;
}

void Settings::setBoolForKey(std::string_view key, bool value) { set(key, value); }
void Settings::setIntegerForKey(std::string_view key, int value) { set(key, value); }
void Settings::setFloatForKey(std::string_view key, float value) { set(key, value); }
void Settings::setDoubleForKey(std::string_view key, double value) { set(key, value); }
void Settings::setStringForKey(std::string_view key, const std::string& value) { set(key, value); }

bool Settings::hasKey(std::string_view key) const { return values_.contains(key); }

void Settings::removeKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void Settings::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Storing an equal value leaves the file untouched. The type counts as well: float 1 over
  // integer 1 is a change and replaces the stored type.
  if (found != values_.end() && found->second == value) return;
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

bool Settings::flush() {
  if (!dirty_) return true;
  // On failure `dirty_` stays set, so the next flush tries again.
  if (!FileUtils::writeFileAtomically(path_, SettingsFormat::write(values_))) return false;
  dirty_ = false;
  return true;
}

void Settings::load() {
  std::ifstream stream(path_, std::ios::binary);
  // A file that cannot be opened, as on a first start, leaves the settings empty without a log
  // line.
  if (!stream) return;
  std::ostringstream content;
  content << stream.rdbuf();
  stream.close();
  std::optional<SettingsFormat::Values> values = SettingsFormat::read(content.str());
  if (values) {
    values_ = std::move(*values);
    return;
  }
  const std::string aside = path_ + ".damaged";
  log("the settings file {} is damaged; set aside as {}, starting empty", path_, aside);
  // Moving the damaged file away keeps its content from being overwritten by the next flush.
  std::rename(path_.c_str(), aside.c_str());
}

}  // namespace engine
