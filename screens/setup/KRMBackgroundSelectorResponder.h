// What the location picker tells the screen that hosts it: the location the player chose, or that the
// choice was given up.
#pragma once

namespace dovrin {

class KRMBackgroundSelectorResponder {
 public:
  virtual ~KRMBackgroundSelectorResponder() = default;
  /// The index of the chosen card in the list the picker was given.
  virtual void onBackgroundSelected(int index) = 0;
  virtual void onBackgroundCancelled() = 0;
};

}  // namespace dovrin
