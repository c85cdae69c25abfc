// The seeded monkey through the whole app: signed out, then as a member registered at a dovrin-service that
// the test starts on fixed loopback ports, which the monkey kills by its pid and starts again now and then.
// After every event the app must show a way out (see WayOut.h); a quit by the back key's question starts the
// app again, as a person would. DOVRIN_MONKEY_SEED and DOVRIN_MONKEY_EVENTS choose a longer run; a failure,
// or a death, prints the seed and the last events to replay it.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>
#include <utility>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/settings/SettingKeys.h"
#include "screens/account/AccountValues.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/UserModelKeys.h"
#include "table/client/KRMDovrinFacade.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/monkey/Monkey.h"
#include "tests/journeys/monkey/WayOut.h"
#include "tests/journeys/tables/ServiceOnPorts.h"
#include "tests/journeys/wifi/DeviceProcess.h"
#include "tests/support/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace dovrin::test {
namespace {

constexpr unsigned long kSeed = 12;
constexpr long kEvents = 10000;
/// The odds, in a thousand events, that the service is killed when it runs, or started when it does not.
constexpr unsigned kServiceOdds = 3;
/// The odds, in a thousand events, that the person closes the app and opens it again: a table plays on
/// for ever, and the rest of the app deserves its share.
constexpr unsigned kReopenOdds = 1;
constexpr long kProgressEvery = 50000;
constexpr char kRestSetting[] = "dovrin.rest.address";
/// A WiFi game that the monkey hosts or looks for stays on the loopback interface.
constexpr char kWifiAddressSetting[] = "dovrin.wifi.address";
constexpr char kWifiPortSetting[] = "dovrin.wifi.port";
constexpr char kEmail[] = "monkey@example.com";
constexpr char kPassword[] = "Banana-7-peel";
constexpr char kMemberRegistration[] =
    R"({"LanguageId":"1","ScreenName":"Monkey","ReceiveEmails":"false","Email":"monkey@example.com",)"
    R"("Gender":"1","Location":"India","SourceAppId":"7","Password":"Banana-7-peel","FacebookId":"-1"})";

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atol(value) : fallback;
}

/// What a dying run says: the seed and the last events.
struct DeathNote {
  unsigned long seed = 0;
  const Monkey* monkey = nullptr;
};
DeathNote deathNote;

void sayLastWords() {
  if (deathNote.monkey == nullptr) return;
  const std::string words = "monkey died: DOVRIN_MONKEY_SEED=" + std::to_string(deathNote.seed) +
                            " DOVRIN_MONKEY_EVENTS=" + std::to_string(deathNote.monkey->events()) +
                            " replays it; the last events:\n" + deathNote.monkey->lastEvents();
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, words.data(), words.size());
}

extern "C" void onAbort(int signal) {
  sayLastWords();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Registers the member at the service, as another device would have, and returns its id.
std::string registerMember(int port) {
  httplib::Client client("127.0.0.1", port);
  const auto reply = client.Post("/v0.1/members/", kMemberRegistration, "application/json");
  std::smatch id;
  const std::string body = reply ? reply->body : std::string();
  return std::regex_search(body, id, std::regex(R"("MemberId":"?(\d+))")) ? id[1].str() : std::string();
}

/// The stored sign-in of the member, as a login leaves it, so that the next app starts signed in.
void storeSignIn(const std::string& memberId) {
  engine::Settings& stored = App::storedSettings();
  stored.setStringForKey(setting::kMemberId, memberId);
  stored.setStringForKey(setting::kUsername, kEmail);
  stored.setStringForKey(setting::kPassword, account::passwordDigest(kPassword));
  // The member's profile as a login keeps it, its id first.
  stored.setStringForKey(setting::kUserId, memberId);
  stored.flush();
}

class MonkeyRun {
 public:
  MonkeyRun(unsigned long seed, ServiceOnPorts& service) : seed_(seed), monkey_(seed), service_(service) {
    monkey_.addEvent("service killed", kServiceOdds, [this] {
      if (!service_.running()) return false;
      service_.kill();
      return true;
    });
    monkey_.addEvent("service started", kServiceOdds,
                     [this] { return !service_.running() && service_.start(); });
    monkey_.addEvent("the app closed and opened again", kReopenOdds, [this] { return reopen_ = true; });
    deathNote = {seed, &monkey_};
    hookSanitizerDeath();
    std::signal(SIGABRT, onAbort);
  }
  ~MonkeyRun() {
    std::signal(SIGABRT, SIG_DFL);
    deathNote = {};
  }

  /// Runs events on new apps until `until` are done; false when a screen had no way out.
  bool runUntil(long until) {
    App::Options options{.settings = {{kRestSetting, "http://127.0.0.1:" + std::to_string(service_.port())},
                                      {kWifiAddressSetting, "127.0.0.1"},
                                      {kWifiPortSetting, std::to_string(wifiPort_)}}};
    auto app = std::make_unique<App>(options);
    while (monkey_.events() < until) {
      monkey_.act(*app);
      if (app->host().isClosing() || std::exchange(reopen_, false)) {
        if (app->host().isClosing()) monkey_.note("the app closed and starts again");
        app.reset();
        app = std::make_unique<App>(options);
        ++starts_;
      }
      if (const std::optional<std::string> stuck = findWayOut(*app)) {
        ADD_FAILURE() << *stuck << "; on screen: " << testing::PrintToString(app->texts())
                      << "\nDOVRIN_MONKEY_SEED=" << seed_ << " DOVRIN_MONKEY_EVENTS=" << monkey_.events()
                      << " replays it; the last events:\n"
                      << monkey_.lastEvents();
        return false;
      }
      noteScreen();
      if (monkey_.events() % kProgressEvery == 0) report();
    }
    return true;
  }

  void report() const {
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begun_;
    std::cout << "monkey: " << monkey_.events() << " events in " << static_cast<long>(seconds.count())
              << " s, the app started again " << starts_ << " times; events by screen:";
    for (const auto& [screen, count] : screens_) std::cout << " " << screen << " " << count;
    std::cout << std::endl;
  }

 private:
  static void hookSanitizerDeath() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&sayLastWords);
#endif
  }

  /// Counts the event under the screen it left the app on; a table counts as one.
  void noteScreen() {
    const KRMLobby* lobby = rootOf().getLobby();
    if (lobby && lobby->getFacade() && lobby->getFacade()->getDovrinGame()) {
      ++screens_["table"];
    } else if (const KRMBaseController* current = rootOf().getCurrentController()) {
      ++screens_[typeid(*current).name()];
    }
  }

  unsigned long seed_;
  Monkey monkey_;
  ServiceOnPorts& service_;
  int wifiPort_ = freeLoopbackPort();
  bool reopen_ = false;
  long starts_ = 0;
  std::map<std::string, long> screens_;
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

TEST(MonkeyJourney, TapsDragsTypesAndPressesBackSignedOutAndInWithTheServiceComingAndGoing) {
  const auto seed = static_cast<unsigned long>(fromEnvironment("DOVRIN_MONKEY_SEED", kSeed));
  const long events = fromEnvironment("DOVRIN_MONKEY_EVENTS", kEvents);
  std::cout << "monkey: seed " << seed << ", " << events << " events" << std::endl;
  Journey::forgetStoredChoices();
  TempFolder folder;
  ServiceOnPorts service(folder / "service", folder / "service.log");
  ASSERT_TRUE(service.running()) << "the service did not start";
  MonkeyRun run(seed, service);

  ASSERT_TRUE(run.runUntil(events / 2)) << "signed out";
  ASSERT_TRUE(service.start()) << "the service did not start again";
  const std::string memberId = registerMember(service.port());
  ASSERT_TRUE(account::isMemberId(memberId)) << "the member was not registered: " << memberId;
  Journey::forgetStoredChoices();
  storeSignIn(memberId);
  ASSERT_TRUE(run.runUntil(events)) << "signed in";
  run.report();
  Journey::forgetStoredChoices();
}

}  // namespace
}  // namespace dovrin::test
