#include "screens/start/VersionCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/settings/SettingKeys.h"

namespace dovrin {
namespace {

constexpr float kUpToDate = 1.0f;
constexpr float kUpToDateToo = 6.0f;
constexpr char kFlagSet[] = "1";
constexpr char kFlagClear[] = "0";

/// A version as it is stored: "%f", six decimals.
std::string versionText(double version) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", version);
  return text;
}

double versionOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

void storeUpToDate(engine::Settings& settings, double installed) {
  settings.setStringForKey(setting::kShouldUpdate, kFlagClear);
  settings.setStringForKey(setting::kCurrentAppVersion, versionText(installed));
  settings.flush();
}

/// The version service's verdict while online, remembered in the flag.
bool checkOnline(engine::Settings& settings, const VersionReport& report) {
  const auto status = static_cast<float>(report.status);
  if (status == kUpToDate || status == kUpToDateToo) {
    storeUpToDate(settings, report.installed);
    return false;
  }
  settings.setStringForKey(setting::kShouldUpdate, kFlagSet);
  settings.flush();
  return true;
}

/// Offline only a raised flag counts, and an installed version as new as the stored one lowers it. Both
/// are compared at the six decimals the stored one keeps, so an unchanged version is never "lower".
bool checkOffline(engine::Settings& settings, const VersionReport& report) {
  if (settings.getStringForKey(setting::kShouldUpdate) != kFlagSet) return false;
  const double stored = versionOf(settings.getStringForKey(setting::kCurrentAppVersion));
  if (versionOf(versionText(report.installed)) < stored) return true;
  storeUpToDate(settings, report.installed);
  return false;
}

}  // namespace

bool versionNeedsUpdate(engine::Settings& settings, const VersionReport& report) {
  if (settings.getStringForKey(setting::kCurrentAppVersion).empty()) {
    settings.setStringForKey(setting::kCurrentAppVersion, versionText(report.installed));
    settings.flush();
  }
  if (settings.getStringForKey(setting::kShouldUpdate).empty()) {
    settings.setStringForKey(setting::kShouldUpdate, kFlagClear);
    settings.flush();
  }
  return report.online ? checkOnline(settings, report) : checkOffline(settings, report);
}

}  // namespace dovrin
