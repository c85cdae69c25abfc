/*
 * Turns one-line commands into touches on a running app and answers each with a text or a failure.
 * `run` finds the step in the command table; the step taps and then waits until the screen or the
 * table's state shows the result. `frame` moves the app on, lets the touch player act while
 * `playing_` is set and feeds `record_`, from which the waits for tricks and hands and the
 * `record` step read. `play` and `pause` therefore only flip a flag, and the moves are made in the
 * frames that follow. `register` ends on the online menu, from which `create` and `instant` set
 * out for a table.
 */
#include "tests/journeys/tables/device/OnlineDeviceSteps.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/text/ImageId.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Label.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMLoginView.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMJoinGameView.h"
#include "services/bridges/KRMAndHttpClient.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/chat/KRMGenericMessagePopup.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/sheet/KRMWinningsTab.h"
#include "tests/support/Screens.h"
#include "tests/support/TouchPlayer.h"

namespace dovrin::test {
namespace {

/// Real time within which a screen follows a tap, or the service or another app answers.
constexpr double kStepSeconds = 60;
/// Real time within which a whole game ends.
constexpr double kGameSeconds = 1200;
// The app setting through which the constructor tells the app where the web service listens.
constexpr const char* kRestSetting = "dovrin.rest.address";

// A missing or hidden popup reads as empty text, so callers can compare the result without a null
// check.
std::string messageShown() {
  const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  return popup && popup->isVisible() ? popup->getTitleLabel()->getString() : std::string();
}

}  // namespace

// The word sent by the test is compared whole with these names. A new step needs a row here and a
// member that takes the argument text and gives a Reply.
const OnlineDeviceSteps::Command OnlineDeviceSteps::kCommands[] = {
    {"register", &OnlineDeviceSteps::registerMember},
    {"create", &OnlineDeviceSteps::create},
    {"instant", &OnlineDeviceSteps::instant},
    {"robot", &OnlineDeviceSteps::robot},
    {"sit", &OnlineDeviceSteps::sit},
    {"ready", &OnlineDeviceSteps::ready},
    {"play", &OnlineDeviceSteps::play},
    {"pause", &OnlineDeviceSteps::pause},
    {"await-tricks", &OnlineDeviceSteps::awaitTricks},
    {"await-hands", &OnlineDeviceSteps::awaitHands},
    {"ask-draw", &OnlineDeviceSteps::askDraw},
    {"vote", &OnlineDeviceSteps::vote},
    {"await-new-game", &OnlineDeviceSteps::awaitNewGame},
    {"await-over", &OnlineDeviceSteps::awaitOver},
    {"await-lost", &OnlineDeviceSteps::awaitLost},
    {"reconnect", &OnlineDeviceSteps::reconnect},
    {"played", &OnlineDeviceSteps::played},
    {"seat", &OnlineDeviceSteps::seat},
    {"record", &OnlineDeviceSteps::record},
    {"texts", &OnlineDeviceSteps::texts},
    {"picture", &OnlineDeviceSteps::picture},
};

OnlineDeviceSteps::OnlineDeviceSteps(const std::string& servicePort, long seed) {
  // The stored choices must go before the journey builds the app, so that it starts without those
  // of an earlier run.
  Journey::forgetStoredChoices();
  journey_ = std::make_unique<Journey>(
      App::Options{.settings = {{kRestSetting, "http://127.0.0.1:" + servicePort}}});
  journey_->player().reseed(seed);
}

OnlineDeviceSteps::~OnlineDeviceSteps() = default;

OnlineDeviceSteps::Reply OnlineDeviceSteps::run(const std::string& line) {
  // "await-tricks 2" gives the name "await-tricks" and the argument "2"; steps that need no
  // argument ignore it.
  const auto [name, argument] = split(line);
  for (const Command& command : kCommands) {
    if (name == command.name) return (this->*command.step)(argument);
  }
  return failedStep("no such step: " + name);
}

void OnlineDeviceSteps::frame() {
  // While a request is under way the frame still runs, but with no time passing: the app's own
  // clocks stand still however long the service takes in real time. Nothing is drawn, which spares
  // the work in the many frames of a game.
  journey_->app().host().frame(KRMAndHttpClient::isLoading() ? 0 : App::kFrame, /*draw=*/false);
  // A frame that closes a hint makes no move, so the player does not touch a screen that has just
  // changed. Without `playing_` hints are left alone here, and the steps that need them gone close
  // them.
  if (playing_ && !journey_->closeHint()) journey_->player().act();
  // Watched in every frame, playing or not, so that the tricks of a paused member are recorded
  // too.
  record_.observe(journey_->scene());
}

// Waits until the app is on the given controller's screen, closing hints at each poll; false when
// the limit passes first.
template <class Controller>
bool OnlineDeviceSteps::reach() {
  return settle(
      [this] {
        journey_->closeHint();
        return journey_->on<Controller>();
      },
      kStepSeconds);
}

void OnlineDeviceSteps::typeInto(engine::EditBox& box, const std::string& text) {
  // Emptied first, so that the box ends up with this text alone.
  box.setText("");
  journey_->app().tap(box);
  // The assertion leaves only this helper: the failure is recorded, and the calling step goes on
  // to its next wait.
  ASSERT_TRUE(box.isEditing()) << "the box took no keyboard";
  journey_->app().type(text);
  journey_->app().pressEnter();
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::registerMember(const std::string& argument) {
  std::istringstream words(argument);
  std::string email;
  std::string nickname;
  words >> email >> nickname;
  App& app = journey_->app();
  // Buttons that are pictures are found by their localized path, so the step follows the app's
  // language.
  const std::string start = localizedImagePath(ImageId::LetsPlayButton);
  if (!settle([&] { return app.shows(start); }, kStepSeconds)) return failedStep("no start button");
  app.tap(start);
  if (!reach<KRMSignUpScreenController>()) return failedStep("the start button led nowhere");
  app.tap(localizedImagePath(ImageId::SignUpButton));
  if (!reach<KRMLoginController>()) return failedStep("no e-mail form");
  // The controller is dereferenced without a check, which relies on `reach` having just seen the
  // form on screen. The avatar step below does the same.
  KRMLoginView& form = *rootOf().getEmailSignUpController()->getLoginView();
  typeInto(*form.getEmailBox(), email);
  typeInto(*form.getPasswordBox(), "Pw-" + nickname);
  app.tap(*itemOf(form.getNextButton()));
  if (!reach<KRMGenderSelectionViewController>()) return failedStep("no avatar step");
  KRMGenderSelectionView& step = *rootOf().getGenderSelectionController()->getGenderSelectionView();
  app.tap(*itemOf(step.getSecondAvatar()));
  typeInto(*step.getNicknameBox(), nickname);
  app.tap(*itemOf(step.getPlayButton()));
  const std::string welcome = localizedText(TextId::RegistrationSucceeded);
  // Only the exact welcome counts; any other message, such as a refusal, leaves the step waiting
  // until it fails.
  if (!settle([&] { return messageShown() == welcome; }, kStepSeconds)) return failedStep("no welcome");
  app.tap(localizedImagePath(ImageId::OkButton));
  if (!reach<KRMMainMenuViewController>()) return failedStep("no online menu");
  return {};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::toTable(bool create) {
  // The menu slides in and hints come up over it: the button is tapped again until the wizard shows.
  int framesSinceTap = kPageFrames;
  // The count of frames starts full, so the button is tapped in the first poll that shows it.
  // After a tap or a closed hint it restarts from 0, and the next tap comes at the poll numbered
  // `kPageFrames` at the earliest.
  const bool opened = settle(
      [&] {
        // This accepts the join wizard as well, which passes for a create view; the walk below
        // tells the two apart.
        if (currentView<KRMCreateGameView>() != nullptr) return true;
        if (journey_->closeHint()) framesSinceTap = 0;
        auto* menu = currentView<KRMMainMenuView>();
        KRMButton* button = menu ? (create ? menu->getCreateButton() : menu->getJoinButton()) : nullptr;
        if (++framesSinceTap >= kPageFrames && shown(button)) {
          journey_->app().tap(*button->getMenuItem());
          framesSinceTap = 0;
        }
        return false;
      },
      kStepSeconds);
  if (!opened) return failedStep("the menu's button opened no wizard");
  // The function given names the button at which the walk is to end; null means that the current
  // page does not offer it yet.
  const bool walked = walkWizard(
      [create]() -> engine::Node* {
        if (create) {
          auto* wizard = currentView<KRMCreateGameView>();
          // A join wizard would otherwise be taken for the create wizard, and its last button
          // sought in the wrong place.
          if (dynamic_cast<KRMJoinGameView*>(wizard) != nullptr) return nullptr;
          return wizard && shown(wizard->getCreateButton()) ? wizard->getCreateButton()->getMenuItem()
                                                            : nullptr;
        }
        auto* wizard = currentView<KRMJoinGameView>();
        return wizard && shown(wizard->getJoinButton()) ? wizard->getJoinButton()->getMenuItem() : nullptr;
      },
      kStepSeconds);
  if (!walked) return failedStep("the wizard never offered its last button");
  if (!settle([this] { return journey_->atTable(); }, kStepSeconds)) return failedStep("no table came");
  return {};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::create(const std::string&) { return toTable(true); }

// Instant play goes through the menu's join button and the join wizard.
OnlineDeviceSteps::Reply OnlineDeviceSteps::instant(const std::string&) { return toTable(false); }

OnlineDeviceSteps::Reply OnlineDeviceSteps::robot(const std::string& argument) {
  return seatComputerPlayer(argument, kStepSeconds);
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::sit(const std::string& argument) {
  return sitDown(argument, kStepSeconds);
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::ready(const std::string&) { return sayReady(kStepSeconds); }

OnlineDeviceSteps::Reply OnlineDeviceSteps::play(const std::string&) {
  // The reply comes at once; the first move is made in a later frame, when the player acts.
  playing_ = true;
  return {};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::pause(const std::string&) {
  // The member stays at the table and the record goes on; only the touches stop.
  playing_ = false;
  return {};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::awaitTricks(const std::string& argument) {
  const std::size_t count = std::strtoul(argument.c_str(), nullptr, 10);
  // Counts from the start of the record, not from this call. The list also holds an entry for each
  // hand's end, which counts too: after a hand of 13 tricks it has 14 entries, so 16 is reached
  // with the second trick of the next hand.
  if (!settle([&] { return record_.tricks().size() >= count; }, kGameSeconds))
    return failedStep("too few tricks");
  return {};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::awaitHands(const std::string& argument) {
  const long count = std::strtol(argument.c_str(), nullptr, 10);
  const auto ended = [&] {
    const std::vector<std::string>& tricks = record_.tricks();
    // Each ended hand leaves one entry equal to the mark, so counting the marks counts the hands,
    // including those that ended before this step.
    return std::count(tricks.begin(), tricks.end(), std::string(TableRecord::kHandEnd)) >= count;
  };
  if (!settle(ended, kGameSeconds)) return failedStep("too few hands ended");
  return {};
}

/// The table's settings, then its draw button: the member asks the table to end the game in a draw.
OnlineDeviceSteps::Reply OnlineDeviceSteps::askDraw(const std::string&) {
  KRMSettingsPopup* settings = journey_->openTableSettings();
  if (settings == nullptr || !shown(settings->getDrawButton())) return failedStep("no draw button");
  // The step ends with the tap. The question appears in the other members' apps, where their
  // `vote` step waits for it.
  journey_->app().tap(*settings->getDrawButton()->getMenuItem());
  return {};
}

/// Waits for the table's question about a vote and answers it "yes" or "no"; the question asked.
OnlineDeviceSteps::Reply OnlineDeviceSteps::vote(const std::string& answer) {
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMGenericMessagePopup* popup = scene ? scene->getMessagePopup() : nullptr;
  // The scene has its message popup before any question, so the yes button coming into sight is
  // the sign that a vote was asked.
  if (popup == nullptr || !settle([&] { return shown(popup->getYesButton()); }, kStepSeconds)) {
    return failedStep("no vote was asked");
  }
  const std::string question = popup->getMessageLabel()->getString();
  // Every answer other than "yes" taps the no button.
  journey_->app().tap(*(answer == "yes" ? popup->getYesButton() : popup->getNoButton())->getMenuItem());
  return {.text = question};
}

/// A game ended by a vote shows no game-over sheet, and the next game scores from nothing: in the first
/// score sheet that comes after the vote, every row before the last is a hand of passes, and the last row's
/// totals are its own scores.
OnlineDeviceSteps::Reply OnlineDeviceSteps::awaitNewGame(const std::string&) {
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMDovrinFacade* facade = scene ? scene->getFacade() : nullptr;
  KRMDataLocator* state = facade ? facade->getDataLocator() : nullptr;
  if (state == nullptr) return failedStep("no table");
  // Held as a copy, because the comparison below needs the scores as they were when the step
  // began.
  const std::vector<KRMDataLocator::ScoreRow> before = state->getScores();
  // A sheet that was merely emptied is a change but not yet a result, so both conditions are
  // needed. They also guarantee the last row that is read further down.
  const auto sheetCame = [&] { return !state->getScores().empty() && state->getScores() != before; };
  if (!settle(sheetCame, kGameSeconds)) return failedStep("no hand ended after the vote");
  if (journey_->player().sawGameOver()) return failedStep("the game-over sheet came");
  const std::vector<KRMDataLocator::ScoreRow>& rows = state->getScores();
  const auto passed = [](const KRMDataLocator::ScoreRow& row) { return row[0] == "0" && row[2] == "0"; };
  if (!std::all_of(rows.begin(), rows.end() - 1, passed)) return failedStep("the old game's hands stayed");
  const KRMDataLocator::ScoreRow& last = rows.back();
  // A last row of "16", "16", "0", "0" passes, as each total equals its own score. With "16",
  // "40", "0", "25" the totals still carry points from the game before, and the step fails.
  if (last[0] != last[1] || last[2] != last[3]) return failedStep("the old game's totals stayed");
  return {};
}

/// The game-over sheet opens on its winnings tab, whose grape-leaves total the service's figures fill.
OnlineDeviceSteps::Reply OnlineDeviceSteps::awaitOver(const std::string&) {
  TouchPlayer& player = journey_->player();
  if (!settle([&] { return player.sawGameOver(); }, kGameSeconds)) return failedStep("the game did not end");
  // Only the red side's text is looked for; when it is absent, the winner is reported as blue.
  const std::string winner = journey_->app().shows(localizedText(TextId::RedWonGame)) ? "red" : "blue";
  KRMWinningsTab* winnings = nullptr;
  if (!settle([&] { return (winnings = journey_->findShown<KRMWinningsTab>()) != nullptr; }, kStepSeconds)) {
    return failedStep("no winnings shown");
  }
  // The winner comes first and a blank follows, as in "red 120"; the test cuts the reply at that
  // blank.
  return {.text = winner + " " + winnings->getTotalGL()->getString()};
}

/// The connection is gone: the table closes and the popup offers Reconnect or offline play.
OnlineDeviceSteps::Reply OnlineDeviceSteps::awaitLost(const std::string&) {
  const auto offered = [this] {
    KRMPopupView* popup = journey_->findShown<KRMPopupView>();
    // Other popups may be in sight, so the type decides and not the mere presence of one.
    return popup != nullptr && popup->getType() == KRMPopupView::kReconnectOrOffline;
  };
  if (!settle(offered, kStepSeconds)) return failedStep("nobody offered to reconnect");
  return {.text = journey_->atTable() ? "table" : "menu"};
}

/// Reconnect, tapped again while the service has not come back, until a popup offers it no more.
OnlineDeviceSteps::Reply OnlineDeviceSteps::reconnect(const std::string&) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
  // The limit is checked between rounds only, so a round begun just before it still runs its own
  // wait to the end.
  while (std::chrono::steady_clock::now() < end) {
    KRMPopupView* popup = journey_->findShown<KRMPopupView>();
    // No popup, or one of another type, means that the offer is over. That alone is no success:
    // the online menu must be reached as well.
    if (popup == nullptr || popup->getType() != KRMPopupView::kReconnectOrOffline) {
      if (reach<KRMMainMenuViewController>()) return {};
      return failedStep("no online menu after reconnecting");
    }
    if (shown(popup->getButton1())) journey_->app().tap(*popup->getButton1()->getMenuItem());
    // The old popup is only compared by address and never read after the tap. Its going away or
    // being replaced starts the next round, where a new offer is tapped again.
    settle([&] { return journey_->findShown<KRMPopupView>() != popup; }, kStepSeconds);
  }
  return failedStep("reconnecting never took");
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::played(const std::string&) {
  // Counts the cards that this device's touch player laid, so turns that the table played for the
  // member leave it at 0.
  return {.text = std::to_string(journey_->player().cardsPlayed)};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::seat(const std::string&) {
  KRMDovrinGameLayer* scene = journey_->scene();
  if (scene == nullptr) return failedStep("no table");
  // The seat as this app's own table numbers it: "0" for the member who created the table, "-1"
  // for one who is still watching.
  return {.text = std::to_string(scene->getFacade()->getGameEngine()->getOwnSeat())};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::record(const std::string&) {
  // The test compares the replies of two devices as whole texts, so only what every seat sees
  // alike belongs in here.
  return {.text = "tricks=" + joined(record_.tricks(), ";") + " scores=" + joined(record_.scores(), ";")};
}

OnlineDeviceSteps::Reply OnlineDeviceSteps::texts(const std::string&) { return {.text = onScreen()}; }

OnlineDeviceSteps::Reply OnlineDeviceSteps::picture(const std::string& path) {
  return journey_->app().savePng(path) ? Reply{} : failedStep("no picture at " + path);
}

}  // namespace dovrin::test
