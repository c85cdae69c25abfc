/*
 * Turns a map of typed settings into text and back. Writing puts a type letter in front of each
 * entry and escapes keys and texts, so raw tabs and newlines serve only as separators; reading
 * splits on those first and undoes the escapes afterwards. Reading is all or nothing: a malformed
 * line, a repeated key or a wrong closing count gives nullopt, not a partial map.
 */
#include "platform/engine/platform/SettingsFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kHeader = "settings 1";
constexpr std::string_view kEnd = "end";
constexpr char kTypes[] = {'b', 'i', 'f', 'd', 's'};  // in the order of SettingValue's alternatives

// The result holds no raw tab, newline or carriage return, so it can stand as one field of a line.
// The backslash is doubled as well, or a text that already contains \t as two characters would
// come back as a tab.
std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none, so
    // the whole text is refused.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::string format(const SettingValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return escape(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          // Needs its own branch because fmt prints a bool as true or false, while `parse` accepts
          // only 0 and 1.
          return v ? "1" : "0";
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

template <class T>
std::optional<SettingValue> number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x";
  // a number too large for T comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return SettingValue(value);
}

std::optional<SettingValue> parse(char type, std::string_view text) {
  switch (type) {
    case 'b':
      if (text == "0" || text == "1") return SettingValue(text == "1");
      return std::nullopt;
    case 'i':
      return number<int>(text);
    case 'f':
      return number<float>(text);
    case 'd':
      return number<double>(text);
    case 's': {
      std::optional<std::string> unescaped = unescape(text);
      if (!unescaped) return std::nullopt;
      return SettingValue(std::move(*unescaped));
    }
    default:
      return std::nullopt;
  }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // After the last separator `end` is npos, and substr cuts the oversized count to what remains.
    // An empty last field is kept: "s", tab, "name", tab gives three parts, so an empty text value
    // reads back.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

/// Reads one "<type>\t<key>\t<value>" line into `values`.
bool readEntry(std::string_view line, SettingsFormat::Values& values) {
  const std::vector<std::string_view> fields = split(line, '\t');
  if (fields.size() != 3 || fields[0].size() != 1) return false;
  std::optional<std::string> key = unescape(fields[1]);
  std::optional<SettingValue> value = parse(fields[0][0], fields[2]);
  if (!key || !value) return false;
  // emplace leaves an existing key alone and reports false, which makes a duplicate key fail the
  // read.
  return values.emplace(std::move(*key), std::move(*value)).second;
}

}  // namespace

std::string SettingsFormat::write(const Values& values) {
  std::string out = fmt::format("{}\n", kHeader);
  for (const auto& [key, value] : values) {
    out += fmt::format("{}\t{}\t{}\n", kTypes[value.index()], escape(key), format(value));
  }
  out += fmt::format("{}\t{}\n", kEnd, values.size());
  return out;
}

std::optional<SettingsFormat::Values> SettingsFormat::read(std::string_view text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  // The final newline is cut off first, as splitting with it would add an empty line after the
  // closing one.
  std::vector<std::string_view> lines = split(text.substr(0, text.size() - 1), '\n');
  if (lines.size() < 2 || lines.front() != kHeader) return std::nullopt;
  Values values;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!readEntry(lines[i], values)) return std::nullopt;
  }
  if (lines.back() != fmt::format("{}\t{}", kEnd, values.size())) return std::nullopt;
  return values;
}

}  // namespace engine
