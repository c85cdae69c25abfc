// A player's profile card: picture, name, online state, level, score, games played, games won and country,
// with the buttons that fit where it was opened: none on the member's own profile, inviting (and joining,
// when the friend sits at a table) from the list opened at the table, removing the friend from the main
// menu's strip. The root object fills the labels after building it.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMButton.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMFriendsListItemPopUp : public engine::LayerColor {
 public:
  /// Whose profile, seen from where.
  enum FRIEND_LIST_ITEM_TYPE : int { kOwnProfile = 1, kFriendAtTable = 2, kFriendInMenu = 3 };
  static constexpr int kTouchPriority = -242;
  static constexpr int kButtonPriority = -243;
  static constexpr int kTag = 55;
  static constexpr const char* kPanel = "Misc/pop_up_panel.png";
  static constexpr const char* kMask = "Misc/pop_up_panel_mask.png";
  static constexpr const char* kPlaceholder = "Profile/Profile_image.png";
  static constexpr const char* kStatPanel = "Profile/Offline_panel.png";
  static constexpr const char* kOnlineIcon = "Profile/Online_icon.png";
  static constexpr const char* kOfflineIcon = "Profile/offline_icon.png";
  static constexpr const char* kCloseButton = "ProfilePreview/close_button.png";

  /// The card of the friend at `index` (-1 for the member's own), built over the whole screen.
  static engine::Ref<KRMFriendsListItemPopUp> create(int index, int kind, const std::string& pictureFile,
                                                     bool inGame, engine::Dictionary* gameInfo);

  bool initWithColor(engine::Color4B color, float width, float height, int index, int kind,
                     const std::string& pictureFile, bool inGame, engine::Dictionary* gameInfo);

  virtual bool getIsInGame() const { return inGame_; }
  virtual void setIsInGame(bool inGame) { inGame_ = inGame; }
  virtual engine::Dictionary* getGameInfo() const { return gameInfo_.get(); }
  virtual void setGameInfo(engine::Dictionary* info) { gameInfo_ = engine::Ref<engine::Dictionary>(info); }

  void setPlayerName(std::string_view text) { setText(name_, text); }
  void setPlayerLevel(std::string_view text) { setText(level_, text); }
  void setPlayerScore(std::string_view text) { setText(score_, text); }
  void setGamesPlayed(std::string_view text) { setText(gamesPlayed_, text); }
  void setPlayerWins(std::string_view text) { setText(gamesWon_, text); }
  void setPlayerCountry(std::string_view text) { setText(country_, text); }
  void setTitle(std::string_view text) { setText(title_, text); }
  /// "1" is online; anything else offline.
  void setPlayerStatus(std::string_view status);
  /// The picture takes that sprite's texture.
  void setPlayerImage(engine::Sprite* sprite);
  /// The friend's member id, which a removal names beside the index.
  void setMemberId(const std::string& id) { memberId_ = id; }
  const std::string& getMemberId() const { return memberId_; }

  void closePopUp();
  void sendMessage();
  void deleteFriend();
  void joinGame();

  /// Every touch is the popup's.
  bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

  int getKind() const { return kind_; }
  int getIndex() const { return index_; }
  engine::Sprite* getPanel() const { return panel_.get(); }
  engine::Sprite* getMask() const { return mask_.get(); }
  engine::Sprite* getPicture() const { return picture_.get(); }
  engine::Sprite* getStatusIcon() const { return statusIcon_.get(); }
  engine::Label* getStatusLabel() const { return status_.get(); }
  engine::Label* getNameLabel() const { return name_.get(); }
  engine::Label* getLevelLabel() const { return level_.get(); }
  engine::Label* getScoreLabel() const { return score_.get(); }
  engine::Label* getGamesPlayedLabel() const { return gamesPlayed_.get(); }
  engine::Label* getGamesWonLabel() const { return gamesWon_.get(); }
  engine::Label* getCountryLabel() const { return country_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }
  KRMButton* getMessageButton() const { return message_.get(); }
  KRMButton* getJoinButton() const { return join_.get(); }
  KRMButton* getDeleteButton() const { return delete_.get(); }

 private:
  void buildPicture(const std::string& pictureFile);
  void buildHeader();
  void buildStats();
  void buildButtons();
  engine::Label* addText(std::string_view text, engine::Vec2 at, float size);
  engine::Label* addValue(std::string_view text, engine::Vec2 at);
  KRMButton::Callback call(void (KRMFriendsListItemPopUp::*handler)());
  static void setText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (label) label->setString(text);
  }
  /// Removes the popup after one of its action buttons.
  void leave();

  int kind_ = kOwnProfile;
  int index_ = -1;
  bool inGame_ = false;
  std::string memberId_;
  engine::Ref<engine::Dictionary> gameInfo_;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Sprite> mask_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Sprite> statusIcon_;
  engine::Ref<engine::Label> status_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Label> level_;
  engine::Ref<engine::Label> score_;
  engine::Ref<engine::Label> gamesPlayed_;
  engine::Ref<engine::Label> gamesWon_;
  engine::Ref<engine::Label> country_;
  engine::Ref<engine::Label> title_;
  engine::Ref<KRMButton> close_;
  engine::Ref<KRMButton> message_;
  engine::Ref<KRMButton> join_;
  engine::Ref<KRMButton> delete_;
};

}  // namespace dovrin
