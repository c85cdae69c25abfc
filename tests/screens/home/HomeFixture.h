// The app's home screen controller, its view shown alone over the running app, a loopback web service for its
// requests, and a record of the notifications that carry its lists.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Dictionary.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/menus/KRMMainScreenView.h"
#include "tests/screens/setup/SetupFixture.h"
#include "tests/screens/start/LoopbackRestService.h"

namespace dovrin::test {

inline constexpr char kMember[] = "7001";
inline constexpr char kFriendRequestsPath[] = "/v0.1/members/7001/friendrequests";
inline constexpr char kMissedGamesPath[] =
    "/v0.1/notifications/?MemberId=7001&RecordCount=10&TypeId=2&IsRead=false";
inline constexpr char kAcceptedFriendsPath[] =
    "/v0.1/notifications/?MemberId=7001&RecordCount=10&TypeId=9&IsRead=false";
/// A path that only the test asks for, to see that what was asked before it has gone out.
inline constexpr char kMarkerPath[] = "/marker";

/// Sets a Java system property, through which the app reads its settings while it runs.
void setJavaProperty(const std::string& name, const std::string& value);

class HomeTest : public SetupTest {
 protected:
  using Paths = std::vector<std::string>;

  explicit HomeTest(const std::string& language = "en");
  ~HomeTest() override;

  /// Starts the web service with these replies by path, and points the app at it.
  LoopbackRestService& serve(std::map<std::string, std::string> replies);
  KRMMainScreenView& showHome();
  /// Runs frames that take no time on the clock, so that replies come in and no timer moves; false when
  /// ten seconds of real time pass first.
  bool drainUntil(const std::function<bool()>& done);
  /// Sends the marker request from another owner and waits for its answer: every request asked before
  /// it has then reached the service.
  bool sendMarker();
  /// The requests for the member's lists, the row answers and the marker, in order; others left out.
  Paths listPaths() const;
  /// The objects posted with the notification so far.
  const std::vector<engine::Ref<engine::Dictionary>>& posted(std::string_view notification);

  engine::Ref<KRMMainScreenController> controller_;
  std::unique_ptr<LoopbackRestService> service_;

 private:
  struct Observer : engine::Object {
    bool init() { return true; }
    std::map<std::string, std::vector<engine::Ref<engine::Dictionary>>, std::less<>> posted;
  };
  engine::Ref<Observer> observer_;
  int markerAnswers_ = 0;
};

}  // namespace dovrin::test
