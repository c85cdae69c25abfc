#include "tests/journeys/social/SocialJourney.h"

namespace dovrin::test {
namespace {

/// The free seat whose sit button the newcomer taps, as its own table numbers the seats.
constexpr int kRamiSeat = 2;

std::unique_ptr<DeviceProcess> memberOn(int port, const std::string& name, long seed) {
  return std::make_unique<DeviceProcess>(DeviceProcess::Options{.name = name, .port = port, .seed = seed});
}

}  // namespace

void SocialJourney::SetUp() {
  service_ = std::make_unique<ServiceOnPorts>(folder_ / "data", folder_ / "service.log");
  ASSERT_TRUE(service_->running()) << "the service did not start";
  ledger_ = std::make_unique<ServiceLedger>(service_->port(), folder_ / "data");
  nadia_ = memberOn(service_->port(), "Nadia", 31);
  rami_ = memberOn(service_->port(), "Rami", 32);
  both("register nadia@example.com Nadia", std::string("register rami@example.com ") + kArabicName);
  nadiaId_ = nadia_->ask("member");
  ramiId_ = rami_->ask("member");
}

void SocialJourney::both(const std::string& nadiaStep, const std::string& ramiStep) {
  if (HasFailure()) return;
  nadia_->send(nadiaStep);
  rami_->ask(ramiStep);
  nadia_->answer();
}

void SocialJourney::seatBoth() {
  nadia_->ask("create");
  rami_->ask("instant");
  rami_->ask("sit " + std::to_string(kRamiSeat));
}

}  // namespace dovrin::test
