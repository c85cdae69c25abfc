#include "tests/screens/home/HomeFixture.h"

#include <chrono>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "screens/menus/KRMGamesPollerController.h"
#include "services/jni/JavaCall.h"
#include "services/rest/KRMURLLoader.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr double kRealSeconds = 10;
constexpr std::string_view kListNotifications[] = {notification::kFriendInvitationUpdate,
                                                   notification::kMissedGameInvitationUpdate,
                                                   notification::kFriendAcceptNotifUpdate};
constexpr std::string_view kListPrefixes[] = {"/v0.1/members/", "/v0.1/notifications/", kMarkerPath};

constexpr char kRestAddress[] = "dovrin.rest.address";

/// A REST owner in the room roster's slot, which no screen here uses: it sends the marker.
class MarkerSender : public engine::Object, public ResponderDelegate {
 public:
  bool init(int* answers) {
    answers_ = answers;
    return true;
  }
  void OnLoadData(ResponderDelegate*, const engine::Ref<engine::Dictionary>&) override { ++*answers_; }
  void OnLoadError(int) override { ++*answers_; }
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::UsersList; }

 private:
  int* answers_ = nullptr;
};

}  // namespace

void setJavaProperty(const std::string& name, const std::string& value) {
  jni::JavaStaticMethod("java/lang/System", "setProperty",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
      .callString(name, value);
}

HomeTest::HomeTest(const std::string& language) : SetupTest(language), observer_(engine::create<Observer>()) {
  engine::Settings::getInstance().setStringForKey(setting::kMemberId, kMember);
  // The app's own games poller would keep the service busy at moments of its own, which our polls skip.
  if (KRMGamesPollerController* poller = rootOf().getGamesPoller())
    engine::Director::getInstance().getScheduler().unschedule(poller, KRMGamesPollerController::kPollKey);
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  for (std::string_view name : kListNotifications) {
    Observer* observer = observer_.get();
    center.addObserver(observer, std::string(name), [observer, name](engine::Object* object) {
      observer->posted[std::string(name)].emplace_back(dynamic_cast<engine::Dictionary*>(object));
    });
  }
  controller_ = engine::Ref<KRMMainScreenController>(rootOf().getMainScreenController());
  EXPECT_NE(controller_, nullptr);
}

HomeTest::~HomeTest() {
  for (std::string_view name : kListNotifications)
    engine::NotificationCenter::getInstance().removeObserver(observer_.get(), name);
  engine::Settings::getInstance().removeKey(setting::kMemberId);
  setJavaProperty(kRestAddress, "");
}

LoopbackRestService& HomeTest::serve(std::map<std::string, std::string> replies) {
  replies.emplace(kMarkerPath, "{}");
  service_ = std::make_unique<LoopbackRestService>(std::move(replies));
  setJavaProperty(kRestAddress, service_->address());
  return *service_;
}

KRMMainScreenView& HomeTest::showHome() { return dynamic_cast<KRMMainScreenView&>(show(*controller_)); }

bool HomeTest::drainUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app_.host().frame(0, /*draw=*/false);
  }
  return true;
}

bool HomeTest::sendMarker() {
  const auto sender = engine::create<MarkerSender>(&markerAnswers_);
  const auto loader = KRMURLLoader::Create(sender.get());
  const int before = markerAnswers_;
  loader->LoadPostData(service_->address() + kMarkerPath, nullptr);
  const bool answered = drainUntil([&] { return markerAnswers_ > before; });
  loader->Close();
  return answered;
}

HomeTest::Paths HomeTest::listPaths() const {
  Paths kept;
  for (const std::string& path : service_->paths()) {
    for (std::string_view prefix : kListPrefixes)
      if (path.starts_with(prefix)) {
        kept.push_back(path);
        break;
      }
  }
  return kept;
}

const std::vector<engine::Ref<engine::Dictionary>>& HomeTest::posted(std::string_view notification) {
  return observer_->posted[std::string(notification)];
}

}  // namespace dovrin::test
