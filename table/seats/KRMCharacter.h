// The figure at one seat: the seated player's character seen from behind (the near seats) or from the
// front (the far seats), the speech bubble in which the seat's bids and short texts appear, the loading
// figure shown while a seat is being filled, the worn sheesha beside the figure, and the seat's name plate.
// While a gesture waits for its target, tapping an occupied figure names that seat.
#pragma once

#include <string>

#include "foundation/kit/KRMAbstractView.h"
#include "platform/engine/actions/Action.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/seats/KRMSheeshaObject.h"

namespace dovrin {

class KRMUserValueObject;

class KRMCharacter : public KRMAbstractView {
 public:
  enum PlayerType : int { kNoPlayer = -1, kFemale = 0, kMale = 1, kComputer = 2 };
  static constexpr int kNoSeat = -1;
  static constexpr int kNoGesture = -1;
  static constexpr int kBasicOrvek = 404;
  static constexpr engine::Size kSize{220, 220};
  static constexpr int kBubbleZ = 227;
  static constexpr float kBubbleTextSize = 12;
  /// A hidden bubble keeps its place at this scale.
  static constexpr float kHiddenBubbleScale = 0.01f;
  static constexpr const char* kBubblePicture = "Bubble.png";
  static constexpr const char* kLoadingSheet = "animation.plist";
  static constexpr int kLoadingFrames = 29;
  static constexpr float kLoadingFrameSeconds = 0.05f;

  static engine::Ref<KRMCharacter> newInstance() { return engine::create<KRMCharacter>(); }
  static engine::Ref<KRMCharacter> create() { return newInstance(); }
  ~KRMCharacter() override;
  using KRMAbstractView::init;
  bool init() override;

  void setPlayerSeat(int seat);
  int getPlayerSeat() const { return seat_; }
  /// Redraws only when the type changes.
  void setPlayerType(int type);
  int getPlayerType() const { return playerType_; }
  /// The computer player's member id, which picks its picture.
  void setOrvekType(int memberId) { orvekType_ = memberId; }
  int getOrvekType() const { return orvekType_; }
  /// The seat from its room record, or an empty seat for null.
  void drawWithData(KRMUserValueObject* user);

  void showOptionNone();
  void showSitDown();
  void showStandUp();
  void showAddOrvek();
  void showRemoveOrvek();
  void showKickPlayer();

  /// The text in the bubble, shown at full size where the bubble stands.
  void says(const std::string& text);
  void hideBubble();
  void showLoadingAnimation();
  void hideLoadingAnimation();
  /// The worn item of that id beside the figure; -1 or an unknown id shows none.
  void showSheesha(int itemId);
  /// Takes the item off the figure; a later `showSheesha` puts it back.
  void removeSheesha();

  /// Names this seat as the pending gesture's target.
  void characterClicked();
  void gestureSelection(engine::Object* info);
  void gestureSelectedPlayer(engine::Object* info);
  void gestureCancel(engine::Object* info);

  KRMPlayerOptions* getPlayerOptions() const { return options_.get(); }
  KRMSheeshaObject* getSheesha() const { return sheesha_.get(); }
  engine::Sprite* getAvatar() const { return avatar_.get(); }
  engine::Node* getBubble() const { return bubble_.get(); }
  engine::Label* getBubbleText() const { return bubbleText_.get(); }
  engine::Sprite* getLoadingSprite() const { return loading_.get(); }
  engine::MenuItemSprite* getTapItem() const { return tapItem_.get(); }
  bool isOccupied() const { return occupied_; }
  int getGestureId() const { return gestureId_; }
  const std::string& getUserName() const { return userName_; }
  /// The picture of a type at a seat: "" when the seat shows no figure.
  static std::string pictureFor(int seat, int type, int orvekType);

 private:
  void buildBubble();
  void buildTapItem();
  void observeGestures();
  void takePlayerType(const KRMUserValueObject& user);
  void updatePlayerTexture();
  void updateLabel();
  void arrangePlayeOptions();
  void arrange();
  void setOccupied(bool occupied);
  void updateTapItem();

  engine::Ref<engine::Sprite> avatar_;
  engine::Ref<KRMPlayerOptions> options_;
  int seat_ = kNoSeat;
  int playerType_ = kNoPlayer;
  engine::Ref<engine::LayerColor> bubble_;
  engine::Ref<engine::Label> bubbleText_;
  engine::Ref<engine::Sprite> bubblePicture_;
  engine::Ref<engine::Sprite> loading_;
  engine::Ref<engine::Action> loadingAction_;
  engine::Ref<KRMSheeshaObject> sheesha_;
  engine::Ref<engine::Menu> tapMenu_;
  engine::Ref<engine::MenuItemSprite> tapItem_;
  std::string userName_;
  bool occupied_ = false;
  int gestureId_ = kNoGesture;
  int orvekType_ = kBasicOrvek;
};

}  // namespace dovrin
