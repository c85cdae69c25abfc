/*
 * Turns a split table message, or a direct request from the table, into a text with or without yes
 * and no buttons. showWith takes the kind and the target seats out of the fields, and applyKind
 * looks the kind up in two tables: notices need no answer, while votes go on to showVote, which
 * asks the question. mode_ carries the question over to yesHandler and noHandler, which pass the
 * answer to the game engine, leave the table or open the app rating. Whatever shows the buttons
 * must therefore also set mode_.
 */
#include "table/chat/KRMGenericMessagePopup.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "services/roster/KRMUsersList.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

// Both points lie in the dim layer's coordinates, since init adds the buttons to that layer and
// not to the panel.
constexpr engine::Vec2 kYesPosition{150, 100};
constexpr engine::Vec2 kNoPosition{335, 100};
/// The field of a generic message that holds its kind, and the first of its target seats.
constexpr std::size_t kKindField = 1;
constexpr std::size_t kFirstTarget = 3;
/// Ends the target seats; the requester's member id follows it.
constexpr std::string_view kListEnd = "|";
/// The figure that speaks for a requester who is not in the room.
constexpr int kFallbackSeat = 0;

struct Notice {
  int kind;
  TextId text;
  bool quitsOnClose;
};

// A kind listed here hides the buttons left by an earlier question. No kind stands both here and
// in kVotes, which lets applyKind walk both tables without stopping at a match.
constexpr Notice kNotices[] = {
    {KRMGenericMessagePopup::kIdle, TextId::IdleDisconnected, true},
    {KRMGenericMessagePopup::kOnlyHuman, TextId::OnlyHumanCannotStand, false},
    {KRMGenericMessagePopup::kCannotChangeSeat, TextId::CannotChangeSeat, false},
    {KRMGenericMessagePopup::kServerDown, TextId::ServerDown, true},
    {KRMGenericMessagePopup::kDrawFailed, TextId::DrawRequestFailed, false},
    {KRMGenericMessagePopup::kRestartDealFailed, TextId::RestartFattiyehFailed, false},
    {KRMGenericMessagePopup::kRestartGameFailed, TextId::RestartGameFailed, false},
};

}  // namespace

// Defined outside the unnamed namespace because the header declares it as a nested type. kVotes
// needs the complete type, so the definition has to stand above that table.
struct KRMGenericMessagePopup::Vote {
  int kind;
  Mode mode;
  TextId question;
  TextId speech;
  /// The question names the requester by his user name rather than by his member id.
  bool byName;
  bool stopsTimers;
};

namespace {

// A draw request names the requester and leaves the timers running; a request to restart the deal
// shows his member id and stops them.
constexpr KRMGenericMessagePopup::Vote kVotes[] = {
    {KRMGenericMessagePopup::kDrawRequest, KRMGenericMessagePopup::kDrawVote, TextId::RequestsDraw,
     TextId::DrawQuestion, true, false},
    {KRMGenericMessagePopup::kRestartDealRequest, KRMGenericMessagePopup::kRestartDealVote,
     TextId::RequestsRestartFattiyeh, TextId::RestartFattiyehQuestion, false, true},
    {KRMGenericMessagePopup::kRestartGameRequest, KRMGenericMessagePopup::kRestartGameVote,
     TextId::RequestsRestartGame, TextId::RestartGameQuestion, true, true},
};

}  // namespace

// The base init has to succeed first, as the panel and the dim layer are used right after it. The
// buttons are made once and stay hidden until a question needs them.
bool KRMGenericMessagePopup::init(engine::Color4B color, float width, float height) {
  if (!KRMBasePopup::init(color, width, height)) return false;
  setContentSize(getPanel()->getContentSize());
  yes_ = engine::Ref(addButton(
      *getDimLayer(), ImageId::YesButton, kYesPosition, [this](engine::MenuItem*) { yesHandler(); },
      TouchPriority::PopupButtons));
  no_ = engine::Ref(addButton(
      *getDimLayer(), ImageId::NoButton, kNoPosition, [this](engine::MenuItem*) { noHandler(); },
      TouchPriority::PopupButtons));
  showButtons(false);
  return true;
}

engine::Ref<engine::Sprite> KRMGenericMessagePopup::createPopupBack() {
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(kPanel);
  return panel ? panel : KRMBasePopup::createPopupBack();
}

void KRMGenericMessagePopup::showButtons(bool shown) {
  for (KRMButton* button : {yes_.get(), no_.get()}) {
    if (button) button->setVisible(shown);
  }
}

// Null also after the facade's quitGame, which drops the engine; the vote answers then reach
// nobody and the handlers just close the popup.
KRMGameEngine* KRMGenericMessagePopup::gameEngine() const {
  return getFacade() ? getFacade()->getGameEngine() : nullptr;
}

void KRMGenericMessagePopup::showWith(const std::vector<std::string>& fields, const std::string& localSeat) {
  if (fields.empty() || localSeat.empty()) return;
  // The min keeps the start of the search inside a short message. With the fields {t, 7, t, 1, 2,
  // |, 845} the targets are 1 and 2 and the requester is 845. Without the bar the targets run to
  // the end and the requester is empty.
  const auto listEnd =
      std::find(fields.begin() + std::min(kFirstTarget, fields.size()), fields.end(), kListEnd);
  const bool addressed =
      std::find(fields.begin() + std::min(kFirstTarget, fields.size()), listEnd, localSeat) != listEnd;
  const std::string requester = listEnd != fields.end() && listEnd + 1 != fields.end() ? *(listEnd + 1) : "";
  // atoi gives 0 for text that does not start with a number, the same as for a missing field, and
  // neither table lists kind 0.
  const int kind = fields.size() > kKindField ? std::atoi(fields[kKindField].c_str()) : 0;
  if (addressed && !applyKind(kind, requester)) return;
  show();
  animateIn();
}

bool KRMGenericMessagePopup::applyKind(int kind, const std::string& requester) {
  if (kind == kSilent) return false;
  for (const Notice& notice : kNotices) {
    if (notice.kind != kind) continue;
    setMessage(localizedText(notice.text));
    showButtons(false);
    if (notice.quitsOnClose) setQuitOnClose(true);
  }
  for (const Vote& vote : kVotes) {
    if (vote.kind != kind) continue;
    // A vote that names nobody cannot be answered.
    if (requester.empty()) return false;
    showVote(vote, requester);
  }
  return true;
}

void KRMGenericMessagePopup::showVote(const Vote& vote, const std::string& requester) {
  KRMDovrinFacade* facade = getFacade();
  KRMDataLocator* locator = facade ? facade->getDataLocator() : nullptr;
  const engine::Ref<KRMUserValueObject> user =
      locator && locator->getUsersList() ? locator->getUsersList()->userByIdent(requester) : nullptr;
  // A requester who has left the room, or whose name has not come yet, is shown by his member id.
  const std::string name =
      vote.byName && user && !user->getUsername().empty() ? user->getUsername() : requester;
  setMessage(name + " " + localizedText(vote.question));
  // Set before the buttons appear, so that the answer goes to this vote and not to an earlier
  // question.
  mode_ = vote.mode;
  showButtons(true);
  if (user && locator) locator->setVoteRequester(user->getSeatNumber());
  KRMDovrinGameLayer* scene = facade ? facade->getDovrinGame() : nullptr;
  // Without a scene the question still stands; just the spoken line and the stopping of the timers
  // are left out.
  if (!scene) return;
  scene->playerSays(user ? user->getSeatNumber() : kFallbackSeat, localizedText(vote.speech));
  if (vote.stopsTimers) scene->stopAllTimers();
}

void KRMGenericMessagePopup::showWithQuitControl(const std::string& message, bool animate) {
  mode_ = kQuitTable;
  setMessage(message);
  showButtons(true);
  show();
  if (animate) animateIn();
}

void KRMGenericMessagePopup::showAppRatingRequest() {
  mode_ = kAppRating;
  setMessage(localizedText(TextId::RateAppRequest));
  showButtons(true);
  show();
}

void KRMGenericMessagePopup::yesHandler() {
  KRMGameEngine* engine = gameEngine();
  switch (mode_) {
    case kDrawVote:
      if (engine) engine->drawConfirmed();
      break;
    case kRestartDealVote:
      if (engine) engine->restartFatteyehConfirmed();
      break;
    case kRestartGameVote:
      if (engine) engine->restartGameConfirmed();
      break;
    case kQuitTable:
      quitTable();
      // Returns at once, so that the popup is not touched after the scene was told to quit.
      return;
    case kAppRating:
      navigate(action::kShowAppRating);
      // Written and flushed on yes only; noHandler leaves the flag as it was.
      engine::Settings::getInstance().setBoolForKey(setting::kShowedRating, true);
      engine::Settings::getInstance().flush();
      break;
  }
  showButtons(false);
  hide();
}

void KRMGenericMessagePopup::quitTable() {
  KRMDovrinFacade* facade = getFacade();
  if (!facade) return;
  if (facade->getGameSettings().isOffline) KRMSoundManager::getInstance()->playMusic(kMenuMusic);
  if (KRMDovrinGameLayer* scene = facade->getDovrinGame()) scene->forceQuit();
}

// Only the three votes report a refusal to the engine; declining to leave the table or to rate the
// app just closes the popup.
void KRMGenericMessagePopup::noHandler() {
  if (KRMGameEngine* engine = gameEngine()) {
    if (mode_ == kDrawVote) engine->drawCanceled();
    if (mode_ == kRestartDealVote) engine->restartFatteyehCanceled();
    if (mode_ == kRestartGameVote) engine->restartGameCanceled();
  }
  showButtons(false);
  hide();
}

}  // namespace dovrin
