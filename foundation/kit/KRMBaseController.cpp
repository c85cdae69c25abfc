/*
 * Holds a screen's model and view by counted reference and posts navigation requests for the
 * controllers derived from it.
 */
#include "foundation/kit/KRMBaseController.h"

#include "foundation/kit/KRMBaseView.h"
#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "services/model/KRMModel.h"

namespace dovrin {

KRMBaseController::KRMBaseController() = default;

KRMBaseController::~KRMBaseController() = default;

bool KRMBaseController::initWithModel(KRMModel* model) {
  // The model comes first so that an overridden initialize can already read it.
  setModel(model);
  initialize();
  return true;
}

// The view holds its controller by Ref too, so the pair keep each other alive until this runs.
void KRMBaseController::deconstructView() { view_.reset(); }

void KRMBaseController::setModel(KRMModel* model) {
  if (model_.get() != model) model_ = engine::Ref<KRMModel>(model);
}

void KRMBaseController::setView(KRMBaseView* view) {
  if (view_.get() != view) view_ = engine::Ref<KRMBaseView>(view);
}

void KRMBaseController::sendNotification(engine::Dictionary* request) {
  engine::NotificationCenter::getInstance().post(kNavigation, request);
}

}  // namespace dovrin
