// One tile of the friends strip: the friend's picture in a round mask, a dot that is green while the friend
// is online with the level on it, and a name plate. The strip places and fills the tiles; a tapped tile
// asks the root object for the friend's profile popup, naming its place in the strip.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMFriendsListItem : public engine::Sprite {
 public:
  static constexpr const char* kBackground = "OnlineScreen/button_dark.png";
  static constexpr const char* kPlaceholder = "OnlineScreen/addprofile_button.png";
  static constexpr const char* kMask = "OnlineScreen/button_mask.png";
  static constexpr const char* kGreyPlate = "OnlineScreen/addprofile_panel-grey.png";
  static constexpr const char* kGreenPlate = "OnlineScreen/addprofile_panel-green.png";
  static constexpr const char* kGreyDot = "OnlineScreen/circle_grey.png";
  static constexpr const char* kGreenDot = "OnlineScreen/circle_green.png";
  static constexpr const char* kOnline = "ONLINE";
  static constexpr const char* kOffline = "OFFLINE";
  /// Where the strip stands: the main menu, the list opened at the table, or not yet told.
  enum FRIEND_LIST_TYPE : int { kMainMenu = 0, kInGame = 1, kUnplaced = 2 };

  /// A tile of the picture for the friend at `index` of the strip; null when the picture cannot be loaded.
  static engine::Ref<KRMFriendsListItem> create(std::string_view image, int index, int placement);

  bool initWithBackgroundImage(std::string_view image, int index);

  void setFriendListType(int placement) { placement_ = placement; }
  int getFriendListType() const { return placement_; }
  virtual bool getIsInGame() const { return inGame_; }
  virtual void setIsInGame(bool inGame) { inGame_ = inGame; }
  virtual engine::Dictionary* getGameData() const { return gameData_.get(); }
  virtual void setGameData(engine::Dictionary* data) { gameData_ = engine::Ref<engine::Dictionary>(data); }

  /// "ONLINE" turns the dot and the plate green; anything else grey.
  void updatePlayerStatus(std::string_view status);
  void updatePlayerLevel(std::string_view level);
  /// The name, when given, and the picture file, when given.
  void updatePlayerImage(const std::string* name, const std::string* pictureFile);
  /// The picture of the file, centred on the tile.
  void updatePlayerImage(std::string_view pictureFile);
  /// The same with the texture in hand; a null texture changes nothing.
  void updatePlayerImageTexture(engine::Ref<engine::Texture2D> texture);
  engine::Size getSize() const { return boundingBox().size; }
  /// Asks the root object for the friend's profile popup.
  void displayDetailedInfo();
  void updateDetailedInfo() {}

  int getIndex() const { return index_; }
  engine::Sprite* getPicture() const { return picture_.get(); }
  engine::Sprite* getStatusDot() const { return dot_.get(); }
  engine::Sprite* getNamePlate() const { return plate_.get(); }
  engine::Label* getNameLabel() const { return name_.get(); }
  engine::Label* getLevelLabel() const { return level_.get(); }

 private:
  void buildPicture();
  void buildStatusDot();
  void buildLevelBadge();

  int index_ = 0;
  int placement_ = kUnplaced;
  bool inGame_ = false;
  /// The width that every picture is shown at: the placeholder's.
  float pictureWidth_ = 0;
  engine::Ref<engine::Dictionary> gameData_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Sprite> dot_;
  engine::Ref<engine::Sprite> plate_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Label> level_;
};

}  // namespace dovrin
