/*
 * Finds a gesture in `kGestures` by its id with a linear search, null when no entry has it.
 */
#include "table/gestures/Gestures.h"

#include <algorithm>

namespace dovrin {

const Gesture* findGesture(int id) {
  const auto* found = std::ranges::find(kGestures, id, &Gesture::id);
  return found == std::end(kGestures) ? nullptr : found;
}

}  // namespace dovrin
