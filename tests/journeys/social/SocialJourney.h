// The web service of one journey and two members' apps pointed at it, each a process of its own running
// the whole app and registered by touches: Nadia, and a friend-to-be whose nickname is Arabic. The service
// is checked and set up through its REST requests (`ServiceLedger`).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/journeys/social/ServiceLedger.h"
#include "tests/journeys/tables/ServiceOnPorts.h"
#include "tests/journeys/wifi/DeviceProcess.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {

class SocialJourney : public ::testing::Test {
 protected:
  /// The second member's nickname.
  static constexpr const char* kArabicName = "رامي";

  void SetUp() override;

  /// Both take their steps at once; the answers are awaited once the test has not failed.
  void both(const std::string& nadiaStep, const std::string& ramiStep);
  /// Nadia's table, with Rami at it by instant play, seated.
  void seatBoth();

  TempFolder folder_;
  std::unique_ptr<ServiceOnPorts> service_;
  std::unique_ptr<ServiceLedger> ledger_;
  std::unique_ptr<DeviceProcess> nadia_;
  std::unique_ptr<DeviceProcess> rami_;
  std::string nadiaId_;
  std::string ramiId_;
};

}  // namespace dovrin::test
