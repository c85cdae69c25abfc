/*
 * Runs versionNeedsUpdate over a table of stored states and version reports, with a settings file
 * in a fresh temporary folder for each row. The stored version and flag are written and flushed
 * first, then the call's answer is compared. A second Settings object opened on the same path then
 * shows what reached the disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/settings/SettingKeys.h"
#include "screens/start/VersionCheck.h"
#include "tests/support/TempFolder.h"

namespace dovrin {
namespace {

struct Case {
  const char* name;
  std::optional<std::string> storedVersion;  // none: the first launch
  std::optional<std::string> storedFlag;
  VersionReport report;
  bool needsUpdate;
  std::string versionAfter;
  std::string flagAfter;
};

constexpr double kInstalled = 1.04;
constexpr VersionReport online(double status) { return {kInstalled, status, true}; }
// The status is 0 here just as in online(0.0), so the last field alone tells the two apart:
// online, 0 demands the update, while offline the outcome follows from the stored version and
// flag.
constexpr VersionReport offline(double installed = kInstalled) { return {installed, 0, false}; }

const Case kCases[] = {
    {"first launch offline", {}, {}, offline(), false, "1.040000", "0"},
    {"first launch online and current", {}, {}, online(1.0), false, "1.040000", "0"},
    {"first launch online and outdated", {}, {}, online(3.0), true, "1.040000", "1"},
    {"status 1 lowers the flag", "1.000000", "1", online(1.0), false, "1.040000", "0"},
    {"status 6 lowers the flag", "1.000000", "1", online(6.0), false, "1.040000", "0"},
    {"status 1 in single precision", "1.000000", "0", online(1.00000001), false, "1.040000", "0"},
    {"status 0 demands the update", "1.000000", "0", online(0.0), true, "1.000000", "1"},
    {"status 2 demands the update", "1.040000", "0", online(2.0), true, "1.040000", "1"},
    {"offline unchanged version clears the flag", "1.040000", "1", offline(), false, "1.040000", "0"},
    {"offline newer version clears the flag", "1.000000", "1", offline(), false, "1.040000", "0"},
    {"offline older version keeps the demand", "2.000000", "1", offline(), true, "2.000000", "1"},
    {"offline without the flag asks nothing", "2.000000", "0", offline(), false, "2.000000", "0"},
    {"offline version finer than six decimals", "1.000001", "1", offline(1.0000006), false, "1.000001", "0"},
};

TEST(VersionCheck, TableOfCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const std::string path = folder / "settings.txt";
    engine::Settings settings(path);
    if (c.storedVersion) settings.setStringForKey(setting::kCurrentAppVersion, *c.storedVersion);
    if (c.storedFlag) settings.setStringForKey(setting::kShouldUpdate, *c.storedFlag);
    // With the starting values on disk before the call, an answer kept only in memory would leave
    // the old ones for the second reader to find.
    settings.flush();
    EXPECT_EQ(versionNeedsUpdate(settings, c.report), c.needsUpdate);
    // What the next launch reads, should this one end now: the answer is on disk already.
    const engine::Settings reread(path);
    EXPECT_EQ(reread.getStringForKey(setting::kCurrentAppVersion), c.versionAfter);
    EXPECT_EQ(reread.getStringForKey(setting::kShouldUpdate), c.flagAfter);
  }
}

}  // namespace
}  // namespace dovrin
