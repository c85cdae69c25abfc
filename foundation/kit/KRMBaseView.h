// The base of the screen views. A view builds its nodes in a fixed order of hooks (build, arrange, the
// post-build hook, event registration), adds them to its content layer, and turns its buttons' taps into
// navigation requests: the tag of a registered button is the index of the action it posts. It also shows
// the activity indicator in place of its content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/KRMSprite.h"
#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/text/ImageId.h"
#include "platform/engine/widgets/TextField.h"

namespace dovrin {

class KRMBaseController;

class KRMBaseView : public KRMSprite, public engine::TextFieldDelegate {
 public:
  static constexpr float kWidth = 480;
  static constexpr float kHeight = 320;
  static constexpr engine::Size kIndicatorSize{300, 100};
  static constexpr float kFieldSize = 18;

  KRMBaseView();
  ~KRMBaseView() override;

  /// A screen's view of its controller, built and arranged.
  template <class View>
  static engine::Ref<View> createWithController(KRMBaseController* controller) {
    engine::Ref<View> view(new View());
    return view->initWithController(controller, engine::Color4B(0, 0, 0, 0), kWidth, kHeight) ? view
                                                                                              : nullptr;
  }

  using KRMSprite::init;
  /// A view without a controller.
  bool init() override { return initWithColor(engine::Color4B(0, 0, 0, 0), 0, 0); }
  /// A screen's view; the width and height are not used, a view is as large as the design space.
  bool initWithController(KRMBaseController* controller, engine::Color4B color, float width, float height);
  bool initWithColor(engine::Color4B color, float width, float height);

  // The hooks, in the order `performInitialization` runs them.
  /// Makes the outer and content layers; a screen's `buildView` calls this first.
  virtual void buildView();
  virtual void arrange() {}
  virtual void initAfterBuildAndArrange() {}
  virtual void registerEvents() {}
  /// Run by the destructor of this class only: a screen that registers undoes it in its own destructor.
  virtual void unregisterEvents() {}

  virtual void activate() { active_ = true; }
  virtual void deactivate() { active_ = false; }
  bool isActive() const { return active_; }

  /// The button's tag becomes the index of `action`, which its taps post through `buttonHandler`.
  virtual void registerButtonEventNotifName(engine::Node& button, std::string_view action);
  /// Posts "navigation" {"action": the action of the sender's button}.
  virtual void buttonHandler(engine::MenuItem* sender);
  /// A handler for a button's item that calls `buttonHandler` while this view lives.
  KRMButton::Callback actionHandler();
  /// Adds a button of the localized picture, centred on `position`, posting `action` when tapped.
  KRMButton* addActionButton(engine::Node& parent, ImageId image, engine::Vec2 position,
                             std::string_view action);

  /// A label of the text (`isLabel`), or a text field with it as placeholder and text.
  virtual engine::Ref<engine::Node> createTextField(float width, float height, std::string_view text,
                                                    bool isLabel);
  virtual void focusField(engine::TextField* /*field*/) {}
  virtual void unfocusField(engine::TextField* /*field*/) {}

  /// Hides the content and shows one indicator with the message at the middle of the screen.
  virtual void showActivity(std::string_view message);
  virtual void removeActivity();
  virtual bool getshowingActivity() const { return showingActivity_; }
  virtual void setshowingActivity(bool showing) { showingActivity_ = showing; }

  virtual KRMBaseController* getController() const { return controller_.get(); }
  virtual void setController(KRMBaseController* controller);

  engine::LayerColor* getOuterLayer() const { return outer_.get(); }
  engine::LayerColor* getContentLayer() const { return content_.get(); }
  KRMWorkingIndicator* getActivityIndicator() const { return indicator_.get(); }
  const std::vector<std::string>& getActionNames() const { return actions_; }

 protected:
  virtual void performInitialization();

 private:
  engine::Ref<KRMBaseController> controller_;
  engine::Ref<engine::LayerColor> outer_;
  engine::Ref<engine::LayerColor> content_;
  std::vector<std::string> actions_;
  bool active_ = false;
  bool showingActivity_ = false;
  engine::Ref<KRMWorkingIndicator> indicator_;
};

}  // namespace dovrin
