// The shared state of one table that several widgets read: the room roster, the identity and the user of
// each of the four seats, the rows of the score sheet and a few table values. The table client fills it from
// the messages it receives; the scene and its widgets read it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/text/TextId.h"
#include "platform/engine/base/Ref.h"
#include "services/roster/KRMUserValueObject.h"
#include "services/roster/KRMUsersList.h"
#include "services/roster/UsersListListener.h"

namespace dovrin {

class KRMDovrinFacade;

class KRMDataLocator : public engine::Object, public UsersListListener {
 public:
  static constexpr int kSeats = 4;
  /// One score-sheet row: the red side's points of the hand, the red total, the blue points, the blue total.
  using ScoreRow = std::array<std::string, 4>;

  static engine::Ref<KRMDataLocator> create(KRMDovrinFacade* facade) {
    return engine::create<KRMDataLocator>(facade);
  }
  ~KRMDataLocator() override;

  bool init(KRMDovrinFacade* facade) { return initWithFacade(facade); }
  /// Keeps the facade (not retained), makes the roster and the empty score rows.
  bool initWithFacade(KRMDovrinFacade* facade);

  void setSeatNumber(int seat) { seatNumber_ = seat; }
  int getSeatNumber() const { return seatNumber_; }
  /// Refreshes the seats' users from their identities, then redraws the seats.
  void updatePlayingUsers();

  // The roster's listener.
  void notifyView() override;
  void announceMemberJoin(const std::string& name) override;
  void announceMemberLeft(const std::string& name) override;

  KRMUsersList* getUsersList() const { return usersList_.get(); }
  std::array<std::string, kSeats>& getPlayingUsersIdentifiers() { return playingUsersIdentifiers_; }
  std::vector<ScoreRow>& getScores() { return scores_; }
  std::array<engine::Ref<KRMUserValueObject>, kSeats>& getPlayingUsers() { return playingUsers_; }
  /// The user at a seat, or null for an empty seat or a seat outside 0..3.
  KRMUserValueObject* userAt(int seat) const;
  bool hasAllPlayingUsers() const;
  /// The display name of the seat's user (whose seat number it also sets), "" for an empty seat.
  std::string getPlayingUserNameAt(int seat);
  /// The player in seat 0 hosts the table.
  bool isRoomOwner() const { return seatNumber_ == 0; }
  KRMDovrinFacade* getFacade() const;

  virtual bool getIsDovrinOwner() const { return isDovrinOwner_; }
  virtual void setIsDovrinOwner(bool owner) { isDovrinOwner_ = owner; }
  virtual int getUserID() const { return userID_; }
  virtual void setUserID(int id) { userID_ = id; }
  virtual int getVoteRequester() const { return voteRequester_; }
  virtual void setVoteRequester(int seat) { voteRequester_ = seat; }
  virtual int getScoreToWin() const { return scoreToWin_; }
  virtual void setScoreToWin(int score) { scoreToWin_ = score; }

 private:
  void announce(TextId text, const std::string& name);

  engine::Ref<KRMUsersList> usersList_;
  std::array<std::string, kSeats> playingUsersIdentifiers_;
  std::array<engine::Ref<KRMUserValueObject>, kSeats> playingUsers_;
  std::vector<ScoreRow> scores_;
  /// Not retained: the facade owns this state.
  engine::WeakRef<KRMDovrinFacade> facade_;
  int seatNumber_ = -1;
  bool isDovrinOwner_ = false;
  int userID_ = 0;
  int voteRequester_ = 0;
  int scoreToWin_ = 0;
};

}  // namespace dovrin
