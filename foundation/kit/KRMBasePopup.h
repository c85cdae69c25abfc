// The base of the table's popups and of several screen popups: a dimmed layer with a panel, a title, a
// message and a close button, above everything at the popup priority. It swallows every touch while it is
// shown, and any tap closes it, or quits the table when the popup is told to. Buttons inside it with a
// lower priority than the popup's get their touches first; the full-window backdrop button has no picture
// and so takes none of them.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/TouchPriority.h"

namespace dovrin {

class KRMBasePopup : public KRMAbstractView {
 public:
  static constexpr const char* kPanel = "Misc/pop_up_panel.png";
  static constexpr const char* kCloseButton = "PlayerOptionsScreen/close.png";
  static constexpr engine::Vec2 kPanelPosition{240, 160};
  /// The close button sits this far inside the panel's top-right corner.
  static constexpr float kCloseInset = 25;
  static constexpr uint8_t kDimOpacity = 200;
  static constexpr uint8_t kBackdropOpacity = 12;
  /// How a popup that ends the game quits the table; the table installs it.
  using TableQuit = std::function<void(KRMDovrinFacade* facade)>;

  static engine::Ref<KRMBasePopup> newInstance() { return engine::create<KRMBasePopup>(); }
  static void setTableQuit(TableQuit quit);

  using KRMAbstractView::init;
  /// Builds the popup: backdrop, dim layer, panel, title, message and close button.
  bool init(engine::Color4B color, float width, float height) override;

  void show();
  /// Also resumes the director, which game screens pause under some popups.
  void hide();
  void animateIn();
  /// A tap on the popup: quits the table when told to, else hides the popup.
  virtual void buttonHandler();
  /// Makes the panel picture; popups choose their own.
  virtual engine::Ref<engine::Sprite> createPopupBack();

  void setPopupback(std::string_view path);
  void setMessage(std::string_view text);
  void setMessage(std::string_view text, float size);
  void setLeftAlignedMessage(std::string_view text);
  void setLeftAlignedMessageWithFontSize(std::string_view text, float size);
  void setHTMLMessage(std::string_view text);
  /// Gives the close and backdrop buttons another priority.
  void setChildNodesPriority(int priority);
  void setQuitOnClose(bool quit) { quitOnClose_ = quit; }
  bool getQuitOnClose() const { return quitOnClose_; }

  engine::Label* getMessageLabel() const { return message_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Sprite* getPanel() const { return panel_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }
  engine::LayerColor* getDimLayer() const { return dim_.get(); }

  bool onTouchBegan(engine::Touch& touch) override;

 private:
  void buildBackdrop();
  void buildPanel();
  KRMButton::Callback tapHandler();

  engine::Ref<engine::Label> message_;
  engine::Ref<KRMButton> close_;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Label> title_;
  engine::Ref<KRMButton> backdrop_;
  bool quitOnClose_ = false;
  engine::Ref<engine::LayerColor> dim_;
};

}  // namespace dovrin
