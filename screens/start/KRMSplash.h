// The first screen: the coffee house picture with the game's name, and one button that starts the app.
// While it shows, it downloads the list of game locations (kept in the stored settings and handed to the
// member model), checks whether the installed version must be updated, and records the push notification
// from which the app was opened.
#pragma once

#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/backend/http/HttpRequest.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMSplash : public KRMBaseView, public ResponderDelegate {
 public:
  static constexpr const char* kSplashPicture = "splash.png";
  static constexpr const char* kButtonShade = "button_shade.png";
  static constexpr engine::Vec2 kShadePosition{240, 67.2f};
  /// The start button stands on its shade, between the picture and the line of words under it.
  static constexpr engine::Vec2 kStartPosition = kShadePosition;
  static constexpr engine::Size kStartFrame{100, 50};
  static constexpr const char* kLocationsHeader = "Content-Type: application/json; charset=utf-8";

  void buildView() override;
  void arrange() override;
  void registerEvents() override;

  /// The version check and the push notification's ids; runs once, on the frame after the view is built.
  void startProgress();
  /// Asks the locations' service for the list of game locations.
  void LoadLocationsData();
  /// The locations' reply: a successful one is stored and handed to the member model.
  void locationsDataRecieved(engine::Node* node, const engine::HttpResponse& response);

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int /*code*/) override {}
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::Splash; }

  KRMButton* getStartButton() const { return startButton_.get(); }

 private:
  engine::Ref<engine::Sprite> splash_;
  engine::Ref<KRMButton> startButton_;
};

}  // namespace dovrin
