// The typed message popup that the router shows for status, errors and questions: a panel with a title and
// up to two buttons, each posting the navigation action its creator gives, with the join message of a seat
// request when there is one. It swallows every touch while shown; once closing is enabled, any tap posts
// the close action.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/TouchPriority.h"
#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMPopupView : public KRMBaseView {
 public:
  /// The kinds of popup; any other number shows the title alone.
  enum Type : int {
    kActivity = 0,
    kYesNo = 1,
    kOk = 3,
    kClose = 5,
    kReconnectOrOffline = 6,
    kTitleOnly = 7,
  };
  static constexpr const char* kPanel = "GameSettings/settings_panel.png";
  static constexpr const char* kCloseButton = "GameSettings/close_button.png";
  static constexpr engine::Vec2 kPanelPosition{240, 160};
  static constexpr engine::Vec2 kTitlePosition{240, 193};
  /// A seat request's popup closes itself after this long.
  static constexpr float kMemberRequestSeconds = 10;

  static engine::Ref<KRMPopupView> create(int type, std::string_view title, std::string_view action1 = {},
                                          std::string_view action2 = {});
  bool initWithType(int type, std::string_view title, std::string_view action1, std::string_view action2);

  /// Shows the close button; from now on any tap posts `action` (the text is not shown).
  void enableClose(std::string_view text, std::string_view action);
  /// Keeps the request's text for the answer and closes the popup after ten seconds.
  void setMemberRequest(std::string_view text);
  void closePopup();

  virtual engine::Dictionary* getData() const { return data_.get(); }
  virtual void setData(engine::Dictionary* data) { data_ = engine::Ref<engine::Dictionary>(data); }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }

  int getType() const { return type_; }
  KRMButton* getButton1() const { return button1_.get(); }
  KRMButton* getButton2() const { return button2_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Sprite* getPanel() const { return panel_.get(); }
  KRMWorkingIndicator* getIndicator() const { return indicator_.get(); }

  bool onTouchBegan(engine::Touch& touch) override;

 private:
  void buildTitle(std::string_view title);
  void buildElements();
  /// Adds a button of the localized picture at the offset from the panel's centre.
  engine::Ref<KRMButton> addTypeButton(ImageId image, engine::Vec2 offset, int which);
  void buttonTapped(int which);
  void backTapInside();

  engine::Ref<KRMButton> button1_;
  engine::Ref<KRMButton> button2_;
  engine::Ref<KRMButton> close_;
  std::string action1_;
  std::string action2_;
  engine::Ref<engine::LayerColor> inner_;
  bool closeEnabled_ = false;
  std::string closeAction_;
  engine::Ref<engine::Label> title_;
  engine::Ref<KRMWorkingIndicator> indicator_;
  engine::Ref<engine::Sprite> panel_;
  int type_ = kTitleOnly;
  std::string joinMessage_;
  bool hasJoinMessage_ = false;
  engine::Ref<engine::Dictionary> data_;
  int index_ = 0;
};

}  // namespace dovrin
