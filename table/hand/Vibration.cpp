/*
 * Reads the setting on every call, so a changed choice counts from the next call without any
 * refresh.
 */
#include "table/hand/Vibration.h"

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "services/bridges/KRMDpiCalculatorBridge.h"

namespace dovrin {

void vibrateForTurn() {
  if (engine::Settings::getInstance().getStringForKey(setting::kVibrator) == "1")
    KRMDpiCalculatorBridge::startVibrator();
}

}  // namespace dovrin
