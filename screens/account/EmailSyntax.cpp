#include "screens/account/EmailSyntax.h"

#include <optional>

namespace dovrin {
namespace {

constexpr std::string_view kSpecials = "()<>@,;:\\\"[]";
constexpr unsigned char kFirstPrintable = 33;
constexpr unsigned char kLastPrintable = 126;

bool printable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= kFirstPrintable && byte <= kLastPrintable;
}

bool plain(char c) { return printable(c) && kSpecials.find(c) == std::string_view::npos; }

/// Past the quoted string that opens at `i`; none when it does not close. A backslash lets a blank in.
std::optional<std::size_t> skipQuoted(std::string_view text, std::size_t i) {
  for (++i; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ' ') {
      ++i;
    } else if (!printable(text[i])) {
      return std::nullopt;
    }
  }
  if (i >= text.size()) return std::nullopt;
  return i + 1;
}

/// Where the at sign that ends the local part is; none when the local part breaks the rule first.
std::optional<std::size_t> endOfLocalPart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const bool opensQuote = text[i] == '"' && (i == 0 || text[i - 1] == '.' || text[i - 1] == '"');
    if (opensQuote) {
      const std::optional<std::size_t> after = skipQuoted(text, i);
      if (!after || *after >= text.size()) return std::nullopt;
      if (text[*after] == '@') return after;
      if (text[*after] != '.') return std::nullopt;
      i = *after + 1;
    } else if (text[i] == '@') {
      return i;
    } else if (!plain(text[i])) {
      return std::nullopt;
    } else {
      ++i;
    }
  }
  return std::nullopt;
}

bool validDomain(std::string_view domain) {
  if (domain.empty()) return false;
  bool dotted = false;
  for (std::size_t i = 0; i < domain.size(); ++i) {
    if (!plain(domain[i])) return false;
    if (domain[i] != '.') continue;
    if (i == 0 || domain[i - 1] == '.') return false;
    dotted = true;
  }
  return dotted;
}

}  // namespace

bool IsValidEmail(std::string_view text) {
  const std::optional<std::size_t> at = endOfLocalPart(text);
  if (!at || *at == 0 || text[*at - 1] == '.') return false;
  return validDomain(text.substr(*at + 1));
}

}  // namespace dovrin
