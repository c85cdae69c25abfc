// How the TCP bridges turn the bytes of one received frame into text.
#pragma once

#include <string>

namespace dovrin {

/// The frame's text: without its first byte when `dropFirstByte` (the game service puts one before each
/// text), every 0x00 byte as 'a', and any byte that is not valid UTF-8 replaced.
std::string tcpReceivedText(std::string bytes, bool dropFirstByte);

}  // namespace dovrin
