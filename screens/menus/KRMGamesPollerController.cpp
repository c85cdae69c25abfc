/*
 * A repeating scheduler task sends the request through the loader, which reports back to this
 * object, and a reply goes out as a notification.
 */
#include "screens/menus/KRMGamesPollerController.h"

#include <string>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {

KRMGamesPollerController::KRMGamesPollerController() = default;

KRMGamesPollerController::~KRMGamesPollerController() {
  // The scheduled callback holds a bare pointer to this object, so it must be gone before the
  // object is. The null checks cover a controller that was never initialised.
  if (scheduler_) scheduler_->unschedule(this, kPollKey);
  if (loader_) loader_->Close();
}

void KRMGamesPollerController::initialize() {
  loader_ = KRMURLLoader::Create(this);
  scheduler_ = &engine::Director::getInstance().getScheduler();
  scheduler_->schedule(
      this, kPollKey, [this](float) { startPolling(); }, kInterval);
}

void KRMGamesPollerController::startPolling() {
  if (loader_->GetIsLoading()) return;
  loader_->Load(restRequest(endpoint::API_LOBBYSTATS_URL));
}

void KRMGamesPollerController::OnLoadData(ResponderDelegate* /*sender*/,
                                          const engine::Ref<engine::Dictionary>& reply) {
  engine::NotificationCenter::getInstance().post(notification::kGamesStats, reply.get());
}

// Nothing is rescheduled here: the repeating task goes on and asks again at its next turn.
void KRMGamesPollerController::OnLoadError(int /*code*/) {}

void KRMGamesPollerController::OnLoadStart() {}

}  // namespace dovrin
