// The start-up check of the installed app version against the one stored at the last check. Online the
// version service's status decides and is remembered as the update flag; offline the flag stands until the
// installed version is at least the stored one, so an update once demanded is demanded until it is made.
#pragma once

#include "platform/engine/platform/Settings.h"

namespace dovrin {

/// What the device tells of the installed app.
struct VersionReport {
  /// The installed version.
  double installed = 0;
  /// The version service's answer: 1.0 and 6.0 mean up to date.
  double status = 0;
  bool online = false;
};

/// Runs the check on the stored version and update flag and writes both back; true when the player has to
/// update before playing. The first launch stores the installed version before comparing.
bool versionNeedsUpdate(engine::Settings& settings, const VersionReport& report);

}  // namespace dovrin
