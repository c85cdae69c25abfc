// One person a table has seen, seated or watching: the computer player, a player of this device or of the
// WiFi room, or a member whose public profile the roster fetches. The table's widgets read names, levels,
// scores, pictures and the worn table item from it. It also downloads the member's picture into the
// writable path.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMUserValueObject : public engine::Object {
 public:
  using Text = std::string;

  /// `announceStatus` values: the table announces the member's arrival, or departure, once the name is
  /// known.
  static constexpr int kAnnounceJoin = 1;
  static constexpr int kAnnounceLeave = -1;
  static constexpr int kNoSeat = -1;
  static constexpr int kNoGender = -1;
  static constexpr int kNoItem = -1;

  static engine::Ref<KRMUserValueObject> create() { return engine::create<KRMUserValueObject>(); }
  /// A spectator with no name, no picture, no seat, no gender and no item.
  bool init();

  /// Takes a public profile of the service. Only values that are texts are used (numbers arrive as
  /// texts); the ident stays, since the roster and the seats know the member by it. Starts the download of
  /// the picture when its file does not hold it yet.
  void setData(const engine::Dictionary& member);

  /// Whether the ident is one of the computer player's (its basic level or one of its four higher ones).
  bool isOrvek() const;
  /// "ORVEK-" followed by I, II, III or IV for seats 0 to 3; just "ORVEK-" for any other seat.
  static std::string getNumberedOrvek(int seat);
  /// The computer player is named by its seat, everyone else by the user name.
  std::string getDisplayName() const;

  /// A player of this device or of the WiFi room: the service holds no profile of it.
  bool isLocal() const { return local_; }
  void setLocal(bool local) { local_ = local; }
  /// Whether a download of the picture is under way.
  bool isPictureLoading() const { return !loadingPicture_.empty(); }

  const Text& getUsername() const { return username_; }
  void setUsername(Text value) { username_ = std::move(value); }

  virtual const Text& getIdent() const { return ident_; }
  virtual void setIdent(Text value) { ident_ = std::move(value); }
  /// Where the picture is fetched from: a single blank when there is none, or the name of a picture of
  /// the app's own for the computer player and the players of the WiFi room.
  virtual const Text& getImageURL() const { return imageUrl_; }
  virtual void setImageURL(Text value) { imageUrl_ = std::move(value); }
  virtual const Text& getDescription() const { return description_; }
  virtual void setDescription(Text value) { description_ = std::move(value); }
  virtual const Text& getCountryName() const { return countryName_; }
  virtual void setCountryName(Text value) { countryName_ = std::move(value); }
  virtual int getGrapeLeaves() const { return grapeLeaves_; }
  virtual void setGrapeLeaves(int value) { grapeLeaves_ = value; }
  virtual int getPrestige() const { return prestige_; }
  virtual void setPrestige(int value) { prestige_ = value; }
  virtual int getScore() const { return score_; }
  virtual void setScore(int value) { score_ = value; }
  /// 0 female, 1 male, 2 the computer player.
  virtual int getGender() const { return gender_; }
  virtual void setGender(int value) { gender_ = value; }
  virtual int getSeatNumber() const { return seatNumber_; }
  virtual void setSeatNumber(int value) { seatNumber_ = value; }
  virtual int getBetScore() const { return betScore_; }
  virtual void setBetScore(int value) { betScore_ = value; }
  virtual int getAnnounceStatus() const { return announceStatus_; }
  virtual void setAnnounceStatus(int value) { announceStatus_ = value; }
  virtual bool getIsSpectator() const { return isSpectator_; }
  virtual void setIsSpectator(bool value) { isSpectator_ = value; }
  /// The file in the writable path that keeps the picture; empty when there is none.
  virtual const Text& getImagePath() const { return imagePath_; }
  virtual void setImagePath(Text value) { imagePath_ = std::move(value); }
  virtual const Text& getGamesWon() const { return gamesWon_; }
  virtual void setGamesWon(Text value) { gamesWon_ = std::move(value); }
  virtual const Text& getGamesPlayed() const { return gamesPlayed_; }
  virtual void setGamesPlayed(Text value) { gamesPlayed_ = std::move(value); }
  virtual int getLevel() const { return level_; }
  virtual void setLevel(int value) { level_ = value; }
  virtual int getRank() const { return rank_; }
  virtual void setRank(int value) { rank_ = value; }
  /// The app the member last played from.
  virtual const Text& getDevice() const { return device_; }
  virtual void setDevice(Text value) { device_ = std::move(value); }
  /// The product id of the table item the member wears, or `kNoItem`.
  virtual int getSheeshaID() const { return sheeshaId_; }
  virtual void setSheeshaID(int value) { sheeshaId_ = value; }
  virtual const Text& getSheeshaAttributes() const { return sheeshaAttributes_; }
  virtual void setSheeshaAttributes(Text value) { sheeshaAttributes_ = std::move(value); }

 private:
  void setNumbers(const engine::Dictionary& member);
  void setWornItem(const engine::Dictionary& member);
  void setPicture(const engine::Dictionary& member);
  /// The end of a picture download; the widgets take the file up when they next load the picture.
  void imageDataRecieved(const std::string& path, bool saved);

  Text ident_;
  Text username_;
  Text imageUrl_;
  Text description_;
  int grapeLeaves_ = 0;
  int prestige_ = 0;
  int score_ = 0;
  int gender_ = kNoGender;
  int seatNumber_ = kNoSeat;
  int betScore_ = 0;
  int announceStatus_ = 0;
  bool isSpectator_ = true;
  Text imagePath_;
  Text countryName_;
  Text gamesWon_;
  Text gamesPlayed_;
  Text sheeshaAttributes_;
  int sheeshaId_ = kNoItem;
  int level_ = 0;
  int rank_ = 0;
  Text device_;
  bool local_ = false;
  /// The file that a download under way fills.
  Text loadingPicture_;
};

}  // namespace dovrin
