// The buzz that tells the player it is their turn, given only when they asked for it in the settings.
#pragma once

namespace dovrin {

/// Vibrates once when the stored setting "vibrator" is "1".
void vibrateForTurn();

}  // namespace dovrin
