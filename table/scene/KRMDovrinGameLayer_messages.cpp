/*
 * Turns messages into what the scene shows: answers spoken at the seats, a timed notice, the
 * shared popup, or lines of chat. displayGenericMessage reads a kind from a list of fields and
 * either handles it here or passes the whole list to the popup when the player's own seat is
 * listed. The popup, the chat history and the history tab are scene members, so their build
 * methods must run before the methods that show or append something.
 */
#include <algorithm>
#include <cstdlib>

#include "foundation/kit/KRMTimeOutPopupMessage.h"
#include "foundation/text/LocalizedText.h"
#include "table/client/KRMDataLocator.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kHistoryTabPosition{0, -6};
constexpr int kHistoryTabZ = 223;
constexpr int kPopupZ = 300;
const engine::Color4B kChatDim{0, 0, 0, 100};
constexpr engine::Size kWindow{480, 320};
constexpr int kSuddenDeathZ = 229;
constexpr float kSuddenDeathSeconds = 3;

/// The kinds of generic message that the scene handles itself.
constexpr int kVoteAnswers = 13;
constexpr int kSuddenDeath = 19;
constexpr int kQuietKinds[] = {17, 18};
/// Kinds that first hide the speech bubbles.
constexpr int kBubbleClearingKinds[] = {3, 14, 15, 16};
constexpr std::size_t kKindField = 1;
constexpr std::size_t kFirstListed = 3;
constexpr std::string_view kListEnd = "|";
/// The queue waits this many ticks after the answers of a vote.
constexpr int kVoteAnswerSleep = 10;
constexpr std::string_view kAgreed = "1";
/// A spectator hears vote answers only when they are addressed to this value.
constexpr std::string_view kSpectators = "4";

bool contains(const int* begin, const int* end, int kind) { return std::find(begin, end, kind) != end; }

}  // namespace

// The kind stands at index 1 and the listed values run from index 3 up to a "|"; the field after
// the bar carries the result of a vote. For example {"x", "13", "y", "0", "2", "|", "1"} gives
// kind 13, the list "0", "2" and an agreed vote.
void KRMDovrinGameLayer::displayGenericMessage(const std::vector<std::string>& fields) {
  if (fields.size() <= kKindField) return;
  // Text that is no number reads as 0, which matches none of the special kinds and goes on to the
  // seat check.
  const int kind = std::atoi(fields[kKindField].c_str());
  // The minimum keeps the iterator inside a message of only two fields, whose list is then empty.
  const auto first = fields.begin() + std::min(kFirstListed, fields.size());
  const auto listEnd = std::find(first, fields.end(), kListEnd);
  const std::vector<std::string> listed(first, listEnd);
  // The bar may be missing or be the last field; a vote then counts as not agreed.
  const std::string after = listEnd != fields.end() && listEnd + 1 != fields.end() ? *(listEnd + 1) : "";
  KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
  // Without a locator the player is treated as having no seat, which makes a vote take the
  // spectator's path.
  const int ownSeat = locator ? locator->getSeatNumber() : -1;
  if (kind == kVoteAnswers) {
    showVoteAnswers(listed, after == kAgreed, ownSeat < 0);
    return;
  }
  // These kinds return before the bubbles are touched or the popup is asked.
  if (contains(std::begin(kQuietKinds), std::end(kQuietKinds), kind)) return;
  if (kind == kSuddenDeath) {
    showSuddenDeathNotice();
    return;
  }
  // There is no return here: kind 14, for instance, clears the bubbles and can still open the
  // popup.
  if (contains(std::begin(kBubbleClearingKinds), std::end(kBubbleClearingKinds), kind)) hideBubbles();
  // Seats are compared as text, so "02" would not match seat 2.
  const std::string own = std::to_string(ownSeat);
  if (std::find(listed.begin(), listed.end(), own) != listed.end()) messagePopup_->showWith(fields, own);
}

/// Every listed seat but the requester's says the answer; the queue waits for the bubbles to be read.
void KRMDovrinGameLayer::showVoteAnswers(const std::vector<std::string>& listed, bool agreed,
                                         bool spectator) {
  // The wait is added before the spectator check, so the queue pauses even when a spectator sees
  // no answer.
  if (KRMGameEngine* engine = getFacade() ? getFacade()->getGameEngine() : nullptr)
    engine->addSleepFor(kVoteAnswerSleep);
  const std::string answer = localizedText(agreed ? TextId::Yes : TextId::No);
  if (spectator && std::find(listed.begin(), listed.end(), kSpectators) == listed.end()) return;
  KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
  const int requester = locator ? locator->getVoteRequester() : -1;
  for (const std::string& value : listed) {
    char* end = nullptr;
    const long seat = std::strtol(value.c_str(), &end, 10);
    // Only a whole number below kSeats speaks: "2" passes, "2x" does not. The empty check is
    // needed because strtol would read an empty text as seat 0. The spectator value "4" lies past
    // the last seat and is dropped here.
    if (value.empty() || *end != '\0' || seat < 0 || seat >= kSeats || seat == requester) continue;
    playerSays(static_cast<int>(seat), answer);
  }
}

void KRMDovrinGameLayer::showSuddenDeathNotice() {
  engine::Ref<KRMTimeOutPopupMessage> notice = KRMTimeOutPopupMessage::create();
  notice->setFacade(getFacade());
  // At z 229 the notice lies under the popup and the chat history, which are both at 300.
  addChild(notice, kSuddenDeathZ);
  notice->showWithmessagetimeout(localizedText(TextId::SuddenDeath),
                                 localizedText(TextId::SuddenDeathTriggered), kSuddenDeathSeconds);
}

void KRMDovrinGameLayer::showMessage(const std::string& text) {
  messagePopup_->setMessage(text);
  messagePopup_->show();
}

void KRMDovrinGameLayer::requestQuitGame(const std::string& question, bool flag) {
  messagePopup_->showWithQuitControl(question, flag);
}

void KRMDovrinGameLayer::showAppRatingMessage() { messagePopup_->showAppRatingRequest(); }

// Each line goes to both the full history and the tab, so the two stay in step; addSystemMessage
// does the same.
void KRMDovrinGameLayer::addChatMessage(const std::string& name, const std::string& text) {
  chatHistory_->addChatMessage(name, text);
  historyTab_->addChatMessage(name, text);
}

void KRMDovrinGameLayer::addSystemMessage(const std::string& text) {
  chatHistory_->addSystemMessage(text);
  historyTab_->addSystemMessage(text);
}

void KRMDovrinGameLayer::buildHistoryTab() {
  historyTab_ = KRMHistoryTab::create();
  historyTab_->setFacade(getFacade());
  historyTab_->setPosition(kHistoryTabPosition);
  addChild(historyTab_, kHistoryTabZ);
}

// One popup is kept in the scene and reused. It starts hidden and with touches off so that it does
// not take taps meant for the table below.
void KRMDovrinGameLayer::buildMessagePopup() {
  messagePopup_ = KRMGenericMessagePopup::create();
  messagePopup_->setFacade(getFacade());
  messagePopup_->setPosition({0, 0});
  messagePopup_->setVisible(false);
  messagePopup_->setTouchEnabled(false);
  addChild(messagePopup_, kPopupZ);
}

void KRMDovrinGameLayer::buildChatHistory() {
  chatHistory_ = KRMChatHistory::create(kChatDim, kWindow.width, kWindow.height);
  chatHistory_->setFacade(getFacade());
  chatHistory_->setPosition({0, 0});
  chatHistory_->setVisible(false);
  chatHistory_->setTouchEnabled(false);
  addChild(chatHistory_, kPopupZ);
}

// The history is built invisible, so it is shown before its entrance is animated.
void KRMDovrinGameLayer::openChatHandler() {
  chatHistory_->show();
  chatHistory_->animateIn();
}

}  // namespace dovrin
