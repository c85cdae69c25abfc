// The framing of the game connection: each text travels as its bytes behind a 4-byte big-endian length,
// and the service puts one byte before every text it sends, which the app drops. The reader turns the
// bytes of one connection back into texts and refuses a frame beyond the largest the app writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dovrin::service::game {

class FrameReader {
 public:
  /// The app refuses longer frames on either side, and so does the service.
  static constexpr std::size_t kLargestFrame = 64 * 1024;
  static constexpr std::size_t kHeaderBytes = 4;

  /// Takes bytes as they came.
  void append(std::string_view bytes) { buffer_.append(bytes); }
  /// The next whole frame's text, if one has arrived; none for ever once a header announced a frame
  /// beyond the largest, so that the buffer never holds more than one frame and one read.
  std::optional<std::string> next();
  bool refused() const { return refused_; }

 private:
  std::string buffer_;
  bool refused_ = false;
};

/// The whole frame of a text the service sends: header, lead byte and text.
std::string serviceFrame(std::string_view text);
/// The whole frame of a text as the app sends it: header and text.
std::string clientFrame(std::string_view text);

}  // namespace dovrin::service::game
