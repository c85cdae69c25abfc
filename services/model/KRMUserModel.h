// The signed-in member's profile, as the screens read it. Filled from the member object of a login (and
// mirrored into the stored settings), filled back from those settings on an automatic login, and reset on
// logging out. Screens redraw when "userModelUpdate" is posted.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMUserModel : public engine::Object {
 public:
  using Text = std::string;
  template <class T>
  using Ref = engine::Ref<T>;
  using Dictionary = engine::Dictionary;
  using Array = engine::Array;

  static Ref<KRMUserModel> create() { return engine::create<KRMUserModel>(); }
  /// Every text a single blank, the rank none, the collections none, empty locations.
  bool init();

  /// Takes the member object of a login; every value also goes to its stored setting.
  void SetData(const Dictionary& member);
  void SetDataWithUserDefaults();
  /// Back to the values of `init`, except the picture's file, the gender and the rank.
  void Reset();
  /// Selects the location after the one at `index` in the list (the list's first entry is none); a
  /// location that the list lacks selects an empty one.
  void SetSelectedLocationsData(int index);
  /// Posts "userModelUpdate", then "updateCrystalsShop".
  void PostUpdateNotification();
  /// {"data": the array} of a JSON array text, or null.
  static Ref<Dictionary> getDictionaryFromJsonArray(std::string_view text);

  virtual const Text& getDisplayName() const { return displayName_; }
  virtual void setDisplayName(Text value) { displayName_ = std::move(value); }
  /// The social-network id; empty when the member has none.
  virtual const Text& getmyFbId() const { return myFbId_; }
  virtual void setmyFbId(Text value) { myFbId_ = std::move(value); }
  virtual const Text& getEmail() const { return email_; }
  virtual void setEmail(Text value) { email_ = std::move(value); }
  virtual const Text& getMemberID() const { return memberId_; }
  virtual void setMemberID(Text value) { memberId_ = std::move(value); }
  virtual const Text& getGrapeLeaves() const { return grapeLeaves_; }
  virtual void setGrapeLeaves(Text value) { grapeLeaves_ = std::move(value); }
  virtual const Text& getScore() const { return score_; }
  virtual void setScore(Text value) { score_ = std::move(value); }
  virtual const Text& getPrestige() const { return prestige_; }
  virtual void setPrestige(Text value) { prestige_ = std::move(value); }
  virtual const Text& getDescription() const { return description_; }
  virtual void setDescription(Text value) { description_ = std::move(value); }
  /// Where the member's picture is fetched from; a single blank when there is none.
  virtual const Text& getImageURL() const { return imageUrl_; }
  virtual void setImageURL(Text value) { imageUrl_ = std::move(value); }
  virtual const Text& getProgressTillNextLevel() const { return progress_; }
  virtual void setProgressTillNextLevel(Text value) { progress_ = std::move(value); }
  virtual const Text& getLocation() const { return location_; }
  virtual void setLocation(Text value) { location_ = std::move(value); }
  virtual const Text& getOnlineStatus() const { return onlineStatus_; }
  virtual void setOnlineStatus(Text value) { onlineStatus_ = std::move(value); }
  virtual const Text& getGamesWon() const { return gamesWon_; }
  virtual void setGamesWon(Text value) { gamesWon_ = std::move(value); }
  virtual const Text& getGamesPlayed() const { return gamesPlayed_; }
  virtual void setGamesPlayed(Text value) { gamesPlayed_ = std::move(value); }
  virtual const Text& getLevel() const { return level_; }
  virtual void setLevel(Text value) { level_ = std::move(value); }
  /// The file in the writable path that keeps the member's picture; empty when there is none.
  virtual const Text& getImagePath() const { return imagePath_; }
  virtual void setImagePath(Text value) { imagePath_ = std::move(value); }
  /// Empty until a member is known.
  virtual const Text& getRank() const { return rank_; }
  virtual void setRank(Text value) { rank_ = std::move(value); }
  virtual const Ref<Dictionary>& getFriendsInfo() const { return friendsInfo_; }
  virtual void setFriendsInfo(Ref<Dictionary> value) { friendsInfo_ = std::move(value); }
  virtual const Ref<Array>& getFriendInvitations() const { return friendInvitations_; }
  virtual void setFriendInvitations(Ref<Array> value) { friendInvitations_ = std::move(value); }
  virtual const Ref<Array>& getAcceptedFriendRequests() const { return acceptedFriendRequests_; }
  virtual void setAcceptedFriendRequests(Ref<Array> value) { acceptedFriendRequests_ = std::move(value); }
  virtual const Ref<Array>& getMissedGameInvitations() const { return missedGameInvitations_; }
  virtual void setMissedGameInvitations(Ref<Array> value) { missedGameInvitations_ = std::move(value); }
  virtual const Text& getGender() const { return gender_; }
  virtual void setGender(Text value) { gender_ = std::move(value); }
  virtual int getHighestOrvekLevel() const { return highestOrvekLevel_; }
  virtual void setHighestOrvekLevel(int value) { highestOrvekLevel_ = value; }
  virtual const Text& getCrystals() const { return crystals_; }
  virtual void setCrystals(Text value) { crystals_ = std::move(value); }
  /// The game-location list, {"data": [...]}.
  virtual const Ref<Dictionary>& getLocations() const { return locations_; }
  virtual void setLocations(Ref<Dictionary> value) { locations_ = std::move(value); }
  virtual const Ref<Dictionary>& getSelectedLocation() const { return selectedLocation_; }
  virtual void setSelectedLocation(Ref<Dictionary> value) { selectedLocation_ = std::move(value); }
  virtual const Text& getGameTypeID() const { return gameTypeId_; }
  virtual void setGameTypeID(Text value) { gameTypeId_ = std::move(value); }

 private:
  /// The values of `init` but for the rank, the picture's file and the gender.
  void clear();
  void setPicture(const Dictionary& member);

  Text displayName_, myFbId_, email_, memberId_, grapeLeaves_, score_, prestige_, description_, imageUrl_,
      progress_, location_, onlineStatus_, gamesWon_, gamesPlayed_, level_, imagePath_, rank_, gender_,
      crystals_, gameTypeId_;
  Ref<Dictionary> friendsInfo_;
  Ref<Array> friendInvitations_, acceptedFriendRequests_, missedGameInvitations_;
  int highestOrvekLevel_ = 0;
  Ref<Dictionary> locations_, selectedLocation_;
};

}  // namespace dovrin
