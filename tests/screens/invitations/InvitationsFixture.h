// The running app with the notifications popup opened through its root object, entries of each kind of
// row, and a record of the answers that the rows and the warning send.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {

/// One answer that went out: the notification's name and its dictionary.
struct Answer {
  std::string name;
  engine::Ref<engine::Dictionary> payload;
};

engine::Ref<engine::Dictionary> gameInvitation(const std::string& sender, const std::string& gameId);
engine::Ref<engine::Dictionary> friendRequest(const std::string& name, bool incoming);
/// A missed game invitation or an accepted request: its "Content" holds the name under `key`.
engine::Ref<engine::Dictionary> contentEntry(const std::string& key, const std::string& name);
engine::Ref<engine::Array> arrayOf(std::initializer_list<engine::Ref<engine::Dictionary>> entries);
/// The lobby's keeping of invitations: sender -> game -> entry.
engine::Ref<engine::Dictionary> invitationsOf(std::initializer_list<engine::Ref<engine::Dictionary>> entries);

class InvitationsTest : public ::testing::Test {
 protected:
  explicit InvitationsTest(const std::string& language = "en");
  ~InvitationsTest() override;

  /// Opens the popup as the bell does, and lets it settle.
  KRMInvitationPopup& open(bool insideGame = false);
  KRMInvitationPopup* popup() const { return rootOf().getInvitationPopup(); }
  void tapButton(const KRMButton* button);
  /// The answers posted as "gameInvitation", "friendInvitation", "gameMissedInvitation" and
  /// "friendRequestAcceptedInvitation", in order.
  const std::vector<Answer>& answers() const { return recorder_->answers; }

  App app_;
  NavigationLog navigation_;

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::vector<Answer> answers;
  };
  engine::Ref<Recorder> recorder_;
};

}  // namespace dovrin::test
