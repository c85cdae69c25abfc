// The popup of a free seat, opened from the seat's name plate: the local player sits down there or, as
// the room owner, puts the computer player in the seat, chooses one of its stronger levels, or opens the
// friends list to invite someone. It is also the base of the seated player's profile popup.
#pragma once

#include <string>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/text/ImageId.h"

namespace dovrin {

class KRMPlayerOptions;

class KRMSeatOptionsPopup : public KRMBasePopup {
 public:
  enum Kind : int { kAddOrvek = 0, kSitHere = 1 };
  /// The computer player's member ids of the levels 2 to 5 that the level chooser offers.
  static constexpr int kGeniusOrveks[] = {505, 606, 707, 808};

  static engine::Ref<KRMSeatOptionsPopup> create(KRMPlayerOptions* plate) {
    return engine::create<KRMSeatOptionsPopup>(plate);
  }
  ~KRMSeatOptionsPopup() override;
  using KRMBasePopup::init;
  bool init(KRMPlayerOptions* plate);

  /// Fills the popup for `seat`; `redSide` picks the side icon.
  void popupContent(bool redSide, int kind, int seat, const std::string& message);
  /// The main button: the computer player or the local player in the seat.
  virtual void optionHandler();
  /// Opens the level chooser; the popup waits hidden for the chosen level.
  void addGeniusOrvekClicked();
  void addFriendClicked();
  /// The chosen level ("level" 1 to 5), taken only while this popup waits for one.
  void orvekSelected(engine::Object* info);
  void buttonHandler() override;

  engine::Sprite* getSideIcon() const { return sideIcon_.get(); }
  KRMButton* getMainButton() const { return mainButton_.get(); }
  KRMButton* getSecondButton() const { return secondButton_.get(); }
  int getKind() const { return kind_; }
  int getSeat() const { return seat_; }
  bool isWaitingForLevel() const { return waitingForLevel_; }
  KRMPlayerOptions* getPlate() const;

 protected:
  /// Tells the plate that the popup is gone and takes it off the scene.
  virtual void closePopup();
  void setPlate(KRMPlayerOptions* plate);
  void placeSideIcon(bool redSide, engine::Vec2 position);
  /// A button of the localized picture on the panel, at the popup buttons' priority.
  engine::Ref<KRMButton> makeButton(ImageId image, engine::Vec2 position,
                                    void (KRMSeatOptionsPopup::*handler)());
  void setKind(int kind) { kind_ = kind; }
  void setSeat(int seat) { seat_ = seat; }
  engine::Ref<KRMButton>& mainButton() { return mainButton_; }
  engine::Ref<KRMButton>& secondButton() { return secondButton_; }

 private:
  void fillAddOrvek();
  void fillSitHere();
  void placeMainButton();
  void setSeatTitle();

  engine::Ref<engine::Sprite> sideIcon_;
  engine::Ref<KRMButton> mainButton_;
  engine::Ref<KRMButton> secondButton_;
  int seat_ = 0;
  int kind_ = kAddOrvek;
  bool waitingForLevel_ = false;
  engine::WeakRef<KRMPlayerOptions> plate_;
};

}  // namespace dovrin
