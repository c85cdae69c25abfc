// The text form of the stored settings: a header line, one line per key ("<type>\t<key>\t<value>", with
// backslash escapes) and a closing line that counts them, so that a cut or altered file is recognised.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<bool, int, float, double, std::string>;

class SettingsFormat {
 public:
  using Values = std::map<std::string, SettingValue, std::less<>>;

  static std::string write(const Values& values);
  /// The values in `text`, or nothing when it is not a whole settings file.
  static std::optional<Values> read(std::string_view text);
};

}  // namespace engine
