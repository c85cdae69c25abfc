/*
 * Shows the splash picture and start button and does the start-up work behind them. Building the
 * view sends the locations request and schedules startProgress, so the two run independently of
 * each other and of the button. The locations reply goes to the stored settings and, when there is
 * one, to the member model. The version check may take the player to the update screen without a
 * press of the button.
 */
#include "screens/start/KRMSplash.h"

#include "foundation/kit/KRMBaseController.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/platform/Settings.h"
#include "screens/start/Picture.h"
#include "screens/start/VersionCheck.h"
#include "services/bridges/KRMDpiCalculatorBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/model/KRMModel.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kStartProgress[] = "startProgress";

}  // namespace

void KRMSplash::buildView() {
  KRMBaseView::buildView();
  engine::LayerColor& content = *getContentLayer();
  splash_ = engine::Ref<engine::Sprite>(addPicture(content, kSplashPicture));
  splash_->setPosition({kWidth / 2, kHeight - splash_->getContentSize().height / 2});
  addPicture(content, kButtonShade)->setPosition(kShadePosition);
  engine::Sprite* words = addPicture(content, localizedImagePath(ImageId::SplashText));
  words->setPosition({kWidth / 2, words->getContentSize().height});
  const std::string button = localizedImagePath(ImageId::LetsPlayButton);
  startButton_ = createUIButtonView(button, button, nullptr, "", kStartFrame, actionHandler());
  if (startButton_) content.addChild(startButton_);
  LoadLocationsData();
  // A delay of zero still puts the work off until after buildView has returned, so a navigation
  // from startProgress cannot happen while the view is half built.
  scheduleOnce(
      kStartProgress, [this](float) { startProgress(); }, 0);
  setTouchEnabled(true);
}

void KRMSplash::arrange() {
  if (startButton_) startButton_->setPosition(kStartPosition);
}

void KRMSplash::registerEvents() {
  if (startButton_) registerButtonEventNotifName(*startButton_, action::kStartGame);
}

void KRMSplash::startProgress() {
  engine::Settings& settings = engine::Settings::getInstance();
  const VersionReport report{.installed = KRMDpiCalculatorBridge::getCurrentVersion(),
                             .status = KRMDpiCalculatorBridge::checkVersion(),
                             .online = KRMNetworkConnectionBridge::isNetworkConnected()};
  // Both ids are stored before the version check, so they are already in the settings if that
  // check navigates away.
  settings.setIntegerForKey(setting::kGameIdPush, KRMDpiCalculatorBridge::checkNotifClick());
  settings.setIntegerForKey(setting::kMemberIdPush, KRMDpiCalculatorBridge::checkNotifClickMember());
  if (versionNeedsUpdate(settings, report)) navigate(action::kVersionNeedsUpdate);
}

void KRMSplash::LoadLocationsData() {
  engine::Ref<engine::HttpRequest> request = engine::create<engine::HttpRequest>();
  request->setUrl(endpointUrl(endpoint::kGameLocations));
  request->setMethod(engine::HttpRequest::Method::Get);
  request->setHeaders({kLocationsHeader});
  // The captured reference keeps the splash alive until the reply has been handled, even if the
  // player has left the screen by then.
  request->setCallback([splash = engine::Ref<KRMSplash>(this)](const engine::HttpResponse& response) {
    splash->locationsDataRecieved(splash.get(), response);
  });
  engine::HttpClient::getInstance().send(request);
}

void KRMSplash::locationsDataRecieved(engine::Node* /*node*/, const engine::HttpResponse& response) {
  // A failed request leaves the list stored by an earlier run untouched.
  if (!response.succeeded()) return;
  engine::Settings::getInstance().setStringForKey(setting::kLocationsData, response.body);
  // Controller, model and member model may each be absent; the raw reply is in the settings by
  // now, so only the hand-over is skipped.
  KRMBaseController* controller = getController();
  KRMModel* model = controller ? controller->getModel() : nullptr;
  if (model && model->getuserModel())
    model->getuserModel()->setLocations(KRMUserModel::getDictionaryFromJsonArray(response.body));
}

void KRMSplash::OnLoadData(ResponderDelegate* /*sender*/, const engine::Ref<engine::Dictionary>& /*reply*/) {
  KRMDpiCalculatorBridge::checkVersion();
}

}  // namespace dovrin
