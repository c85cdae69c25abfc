/*
 * Cuts whole texts out of the bytes a connection has gathered and frames outgoing ones.
 * announcedLength and header mirror each other, so a change of byte order must reach both.
 */
#include "platform/service/game/FrameReader.h"

#include <cstdint>

namespace dovrin::service::game {
namespace {

/// Any byte would do: the app drops it unread.
constexpr char kLeadByte = '#';

// Needs four bytes, which next checks first. Bytes 0, 0, 1, 2 give 258.
std::size_t announcedLength(std::string_view bytes) {
  std::uint32_t length = 0;
  for (std::size_t at = 0; at < FrameReader::kHeaderBytes; ++at)
    length = (length << 8) | static_cast<unsigned char>(bytes[at]);
  return length;
}

std::string header(std::size_t length) {
  std::string bytes(FrameReader::kHeaderBytes, '\0');
  for (std::size_t at = 0; at < FrameReader::kHeaderBytes; ++at)
    bytes[at] = static_cast<char>(length >> (8 * (FrameReader::kHeaderBytes - 1 - at)));
  return bytes;
}

}  // namespace

std::optional<std::string> FrameReader::next() {
  if (refused_ || buffer_.size() < kHeaderBytes) return std::nullopt;
  const std::size_t length = announcedLength(buffer_);
  // Tested before waiting for the body, so an oversized frame is never gathered.
  if (length > kLargestFrame) {
    refused_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  if (buffer_.size() < kHeaderBytes + length) return std::nullopt;
  std::string text = buffer_.substr(kHeaderBytes, length);
  buffer_.erase(0, kHeaderBytes + length);
  return text;
}

std::string serviceFrame(std::string_view text) {
  // The length counts the lead byte: "abc" is announced as 4.
  return header(text.size() + 1) + kLeadByte + std::string(text);
}

std::string clientFrame(std::string_view text) { return header(text.size()) + std::string(text); }

}  // namespace dovrin::service::game
