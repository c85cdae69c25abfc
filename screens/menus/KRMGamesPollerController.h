// Asks the web service every 15 seconds, for the whole run, how many players and games are online, and
// posts the answer as "gamesStats" for the home screen. A poll that falls due while any request of the
// service is in flight is skipped; without a network or a service a poll fails without a word. It has no
// screen.
#pragma once

#include "foundation/kit/KRMBaseController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace engine {
class Scheduler;
}

namespace dovrin {

class KRMGamesPollerController : public KRMBaseController, public ResponderDelegate {
 public:
  static constexpr float kInterval = 15.0f;
  static constexpr const char* kPollKey = "startPolling";

  KRMGamesPollerController();
  ~KRMGamesPollerController() override;
  /// Makes the loader and starts polling; the first poll comes one interval later.
  void initialize() override;

  /// Sends the lobby statistics request, unless a request is in flight.
  void startPolling();

  /// Posts "gamesStats" with the reply ({"PlayerCount", "GameCount"}).
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::GamesPoller; }

  KRMURLLoader* getLoader() const { return loader_.get(); }

 private:
  engine::Ref<KRMURLLoader> loader_;
  engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace dovrin
