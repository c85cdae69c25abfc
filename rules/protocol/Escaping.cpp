#include "rules/protocol/Escaping.h"

#include <algorithm>
#include <utility>

namespace dovrin {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

constexpr Replacement kEncoding[] = {
    {"{", "%7B"},     {"\"", "%22"},    {":", "%3A"},     {"}", "%7D"},
    {",", "2Xx@xX2"}, {"*", "3Xx@xX3"}, {";", "4Xx@xX4"}, {" ", "%20"},
};

constexpr Replacement kDecoding[] = {
    {"%20", " "},  {"2Xx@xX2", ","}, {"3Xx@xX3", "*"}, {"4Xx@xX4", ";"}, {"%7B", "{"},
    {"%22", "\""}, {"%3A", ":"},     {"%7D", "}"},     {"%2F", "/"},     {"\\", "\""},
    {"%20", " "},  {"%3F", "?"},     {"%5B", "["},     {"%5D", "]"},     {"2Xx%40xX2", ","},
};

std::string Apply(std::string text, const auto& replacements) {
  for (const auto& [from, to] : replacements) text = findAndReplace(std::move(text), from, to);
  return text;
}

}  // namespace

std::string findAndReplace(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // A replacement that shortens the text may form a new occurrence with what stands before it, so the
  // search goes back that far; one that does not shorten it goes on after itself, so it always ends.
  const bool shrinks = to.size() < from.size();
  size_t at = text.find(from);
  while (at != std::string::npos) {
    text.replace(at, from.size(), to);
    at = text.find(from, shrinks ? at - std::min(at, from.size() - 1) : at + to.size());
  }
  return text;
}

std::string encode(std::string text) { return Apply(std::move(text), kEncoding); }

std::string decode(std::string text) { return Apply(std::move(text), kDecoding); }

std::string cleanField(std::string text) {
  text = findAndReplace(std::move(text), "*", "|");
  text = findAndReplace(std::move(text), ",", "`");
  return findAndReplace(std::move(text), ";", "`");
}

}  // namespace dovrin
