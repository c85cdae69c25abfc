/*
 * Turns one frame into text step by step, removing the leading byte before zero bytes are
 * replaced.
 */
#include "services/bridges/TcpReceive.h"

#include <algorithm>

#include "services/jni/Utf.h"

namespace dovrin {

std::string tcpReceivedText(std::string bytes, bool dropFirstByte) {
  // With dropFirstByte, the bytes 0x00, 'h', 0x00 become "ha"; an empty frame stays empty.
  if (dropFirstByte && !bytes.empty()) bytes.erase(0, 1);
  std::replace(bytes.begin(), bytes.end(), '\0', 'a');
  return jni::validUtf8(bytes);
}

}  // namespace dovrin
