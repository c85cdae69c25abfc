// The profile card of an occupied seat, opened from the seat's name plate: the seated player's picture,
// name, description and statistics. For the local player's own seat it offers standing up; for another
// player's seat it offers adding that player as a friend, and the room owner may remove the player or the
// computer player from the table.
#pragma once

#include <string>

#include "platform/engine/widgets/ScrollView.h"
#include "table/seats/KRMSeatOptionsPopup.h"

namespace dovrin {

class KRMUserValueObject;

class KRMPlayerOptionsPopup : public KRMSeatOptionsPopup, public engine::ScrollViewDelegate {
 public:
  enum Kind : int { kKickPlayer = 0, kRemoveOrvek = 1, kStandUp = 2, kProfile = 3 };
  static constexpr float kPanelScale = 0.7f;

  static engine::Ref<KRMPlayerOptionsPopup> create(KRMPlayerOptions* plate) {
    return engine::create<KRMPlayerOptionsPopup>(plate);
  }
  using KRMSeatOptionsPopup::init;
  bool init(KRMPlayerOptions* plate);
  engine::Ref<engine::Sprite> createPopupBack() override;

  using KRMSeatOptionsPopup::popupContent;
  void popupContent(bool redSide, int kind, int seat, const std::string& message,
                    const std::string& imagePath);
  /// Removes the seated player or the computer player, or stands the local player up.
  void optionHandler() override;
  void addAsFriend();

  /// "%d%%" of the games won among those played, rounded; 0 % when none was played.
  static std::string winRatio(const std::string& won, const std::string& played);

  engine::Label* getNameLabel() const { return name_.get(); }
  engine::Sprite* getPictureFrame() const { return frame_.get(); }
  engine::Sprite* getAvatar() const { return avatar_.get(); }
  KRMButton* getAddFriendButton() const { return addFriend_.get(); }
  engine::Label* getRankValue() const { return rank_.get(); }
  engine::Label* getLeavesValue() const { return leaves_.get(); }
  engine::Label* getLevelValue() const { return level_.get(); }
  engine::Label* getGamesPlayedValue() const { return played_.get(); }
  engine::Label* getWinRatioValue() const { return ratio_.get(); }
  engine::Label* getCountryValue() const { return country_.get(); }
  engine::Label* getLocationValue() const { return location_.get(); }
  engine::ScrollView* getDescriptionView() const { return description_.get(); }

 protected:
  void closePopup() override;

 private:
  void buildHeader();
  void buildDescription();
  void buildStatistics();
  /// The text in the description box, from its top.
  void showDescription(const std::string& text, float size);
  engine::Ref<engine::Label> addText(const std::string& text, engine::Vec2 position, float size);
  void fillButtons(int kind);
  void fillMember(const KRMUserValueObject& user, const std::string& imagePath);
  void fillOrvek(const KRMUserValueObject& user);
  /// The kick and remove buttons are the room owner's, and there is nobody to remove offline.
  bool mayRemovePlayers() const;

  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> frame_;
  engine::Ref<engine::Sprite> mask_;
  engine::Ref<engine::Sprite> avatar_;
  engine::Ref<KRMButton> addFriend_;
  engine::Ref<engine::ScrollView> description_;
  engine::Ref<engine::Label> rank_;
  engine::Ref<engine::Label> leaves_;
  engine::Ref<engine::Label> level_;
  engine::Ref<engine::Label> played_;
  engine::Ref<engine::Label> ratio_;
  engine::Ref<engine::Label> country_;
  engine::Ref<engine::Label> location_;
};

}  // namespace dovrin
