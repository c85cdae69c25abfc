/*
 * Gives the notification tests an app, entries shaped like those the popup reads, and a record of
 * each answer sent. The constructor has a recorder observe the four answer notifications, so a
 * test can open the popup, tap a button and then read what was posted, in order. The bells' shared
 * counts are cleared at both ends of a test. The builders nest: single entries go into arrayOf()
 * or invitationsOf(), whose result is handed to the popup.
 */
#include "tests/screens/invitations/InvitationsFixture.h"

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "services/model/KRMModel.h"

namespace dovrin::test {
namespace {

constexpr std::string_view kAnswers[] = {notification::kGameInvitation, notification::kFriendInvitation,
                                         notification::kGameMissedInvitation,
                                         notification::kFriendRequestAcceptedInvitation};
/// Long enough for the popup to stand still.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

engine::Ref<engine::Dictionary> gameInvitation(const std::string& sender, const std::string& gameId) {
  return engine::Dictionary::create(
      {{"state", "pending"}, {"memberName", sender}, {"memberID", "77"}, {"gameID", gameId}});
}

// The misspelt key is the one in use; the flag decides whether the request gets a row and is
// counted.
engine::Ref<engine::Dictionary> friendRequest(const std::string& name, bool incoming) {
  engine::Ref<engine::Dictionary> entry =
      engine::Dictionary::create({{"ScreenName", name}, {"MemberId", "55"}});
  entry->setBool("IsIncomming", incoming);
  return entry;
}

// The content is JSON held as text, for example {\"acceptorName\":\"Huda\"}. Nothing is escaped,
// so a name must not contain quotes or backslashes.
engine::Ref<engine::Dictionary> contentEntry(const std::string& key, const std::string& name) {
  return engine::Dictionary::create({{"Id", "9"}, {"Content", "{\"" + key + "\":\"" + name + "\"}"}});
}

engine::Ref<engine::Array> arrayOf(std::initializer_list<engine::Ref<engine::Dictionary>> entries) {
  engine::Ref<engine::Array> array = engine::Array::create();
  for (const engine::Ref<engine::Dictionary>& entry : entries) array->add(entry);
  return array;
}

// Two levels, sender and then game id. Entries of one sender share the inner dictionary, and a
// repeated game id replaces the earlier entry.
engine::Ref<engine::Dictionary> invitationsOf(
    std::initializer_list<engine::Ref<engine::Dictionary>> entries) {
  engine::Ref<engine::Dictionary> bySender = engine::Dictionary::create();
  for (const engine::Ref<engine::Dictionary>& entry : entries) {
    const std::string sender = entry->getString("memberName");
    engine::Ref<engine::Dictionary> games = bySender->getDictionary(sender);
    if (!games) {
      games = engine::Dictionary::create();
      bySender->set(sender, games);
    }
    games->set(entry->getString("gameID"), entry);
  }
  return bySender;
}

InvitationsTest::InvitationsTest(const std::string& language)
    : app_(App::Options{.language = language}), recorder_(engine::create<Recorder>()) {
  KRMInvitationNotificator::resetAllValues();
  for (std::string_view name : kAnswers) {
    engine::NotificationCenter::getInstance().addObserver(
        recorder_.get(), std::string(name), [recorder = recorder_.get(), name](engine::Object* payload) {
          // A payload that is not a dictionary is still recorded, with a null in its place.
          recorder->answers.push_back(
              {std::string(name), engine::Ref(dynamic_cast<engine::Dictionary*>(payload))});
        });
  }
}

InvitationsTest::~InvitationsTest() {
  // The observers hold a bare pointer to the recorder, so they must go before it does.
  engine::NotificationCenter::getInstance().removeAllObservers(recorder_.get());
  KRMInvitationNotificator::resetAllValues();
}

KRMInvitationPopup& InvitationsTest::open(bool insideGame) {
  navigate(action::kShowInvitations, {{"isInsideGame", insideGame ? "true" : "false"}});
  app_.advance(kSettleSeconds);
  EXPECT_NE(popup(), nullptr);
  return *popup();
}

void InvitationsTest::tapButton(const KRMButton* button) {
  ASSERT_NE(button, nullptr);
  app_.tap(*itemOf(button));
  // One more step lets the app act on the tap before the caller looks at the result.
  app_.step();
}

}  // namespace dovrin::test
