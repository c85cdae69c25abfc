/*
 * Carries out the named steps of a WiFi game on one device, from the splash screen through hosting
 * or joining to the table, its chat and its end. `run` looks the name up in a table of member
 * functions, and each step checks that the screen it needs is there, taps, and waits for the
 * effect. Steps build on each other: `host` and `join` need the menu that `start` reaches, and the
 * seat, chat and trick steps need a table. Playing is a switch that `frame()` reads, so cards are
 * played while other steps wait and between steps.
 */
#include "tests/journeys/wifi/device/DeviceSteps.h"

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/text/ImageId.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/widgets/TextField.h"
#include "rules/cards/EUtilities.h"
#include "screens/menus/KRMJoinWifiList.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMJoinGameView.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "services/model/KRMModel.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/chat/KRMChatHistory.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"

namespace dovrin::test {
namespace {

/// Real time within which a screen follows a tap or another device answers.
constexpr double kStepSeconds = 60;
/// Real time within which a whole game ends.
constexpr double kGameSeconds = 1200;
/// The list of games is read again this often while the wanted one is missing, as a player would.
constexpr double kRefreshSeconds = 3;
// A game's row in the list is this prefix and the host's name, so "join Anna" looks for "Dovrin
// Game At Anna".
constexpr const char* kAdvertisedPrefix = "Dovrin Game At ";
constexpr const char* kChatPicture = "Misc/Chat_button.png";

}  // namespace

// A new step needs a row here and a member with the same signature. The name must match the first
// word of the line exactly.
const DeviceSteps::Command DeviceSteps::kCommands[] = {
    {"start", &DeviceSteps::start},
    {"host", &DeviceSteps::host},
    {"join", &DeviceSteps::join},
    {"admit", &DeviceSteps::admit},
    {"robot", &DeviceSteps::robot},
    {"sit", &DeviceSteps::sit},
    {"ready", &DeviceSteps::ready},
    {"play", &DeviceSteps::play},
    {"pause", &DeviceSteps::pause},
    {"await-over", &DeviceSteps::awaitOver},
    {"await-cards", &DeviceSteps::awaitCards},
    {"await-tricks", &DeviceSteps::awaitTricks},
    {"await-lost", &DeviceSteps::awaitLost},
    {"chat", &DeviceSteps::chat},
    {"await-chat", &DeviceSteps::awaitChat},
    {"record", &DeviceSteps::record},
    {"seat", &DeviceSteps::seat},
    {"texts", &DeviceSteps::texts},
};

// Stored choices are cleared before the `Journey` is built, so that the app does not start from
// what an earlier run left behind.
DeviceSteps::DeviceSteps(const Options& options) : name_(options.name) {
  Journey::forgetStoredChoices();
  App::Options app{.language = options.language, .settings = {{"dovrin.wifi.port", options.port}}};
  // The address setting is left out altogether when none was given, so the app finds no entry
  // instead of an empty one.
  if (!options.address.empty()) app.settings["dovrin.wifi.address"] = options.address;
  journey_ = std::make_unique<Journey>(std::move(app));
  journey_->player().reseed(options.seed);
}

DeviceSteps::~DeviceSteps() = default;

DeviceSteps::Reply DeviceSteps::run(const std::string& line) {
  const auto [name, argument] = split(line);
  for (const Command& command : kCommands) {
    if (name == command.name) return (this->*command.step)(argument);
  }
  return failedStep("no such step: " + name);
}

// The app moves first, so the player acts on the new state and the record sees the result of both.
// A hint that had to be closed takes the place of the player's move in that frame. The record is
// fed whether or not the device plays.
void DeviceSteps::frame() {
  journey_->app().step();
  if (playing_ && !journey_->closeHint()) journey_->player().act();
  record_.observe(journey_->scene());
}

DeviceSteps::Reply DeviceSteps::start(const std::string&) {
  journey_->startFromSplash();
  journey_->skipSignUp();
  // A player known by name, as after signing in once; a guest plays as "Guest".
  if (!name_.empty()) KRMDovrinUILayer::sharedModel()->getuserModel()->setDisplayName(name_);
  // Nothing is awaited here: the settings page has to be the current view as soon as the sign-up
  // is skipped.
  auto* settings = currentView<KRMOfflineSettingsView>();
  if (settings == nullptr || !shown(settings->getWifiButton())) return failedStep("no WiFi tile");
  journey_->app().tap(*settings->getWifiButton()->getMenuItem());
  if (!settle([] { return currentView<KRMMainMenuView>() != nullptr; }, kStepSeconds)) {
    return failedStep("the WiFi tile led nowhere");
  }
  return {};
}

// Goes from the main menu through the create wizard to the table, so it needs `start` to have come
// first. It is done when the table is there; the host still has to sit down with `sit`.
DeviceSteps::Reply DeviceSteps::host(const std::string&) {
  auto* menu = currentView<KRMMainMenuView>();
  if (menu == nullptr || !shown(menu->getCreateButton())) return failedStep("no create button");
  journey_->app().tap(*menu->getCreateButton()->getMenuItem());
  if (!settle([] { return currentView<KRMCreateGameView>() != nullptr; }, kStepSeconds)) {
    return failedStep("the create button led nowhere");
  }
  // The view is fetched on each call, since a wizard held from before could be gone by then. While
  // another view is current the answer is null and the walk goes on.
  const bool walked = walkWizard(
      []() -> engine::Node* {
        auto* wizard = currentView<KRMCreateGameView>();
        return wizard && shown(wizard->getCreateButton()) ? wizard->getCreateButton()->getMenuItem()
                                                          : nullptr;
      },
      kStepSeconds);
  if (!walked) return failedStep("the wizard never offered its create button");
  if (!settle([this] { return journey_->atTable(); }, kStepSeconds)) return failedStep("no table came");
  return {};
}

// A refusal by the host is a valid outcome and answers "ok refused"; an error means that neither a
// table nor a refusal came in time.
DeviceSteps::Reply DeviceSteps::join(const std::string& host) {
  auto* menu = currentView<KRMMainMenuView>();
  if (menu == nullptr || !shown(menu->getJoinButton())) return failedStep("no join button");
  journey_->app().tap(*menu->getJoinButton()->getMenuItem());
  if (!findGame(kAdvertisedPrefix + host)) return failedStep("the list never showed " + host + "'s game");
  journey_->app().tap(kAdvertisedPrefix + host);
  if (!settle([] { return currentView<KRMJoinGameView>() != nullptr; }, kStepSeconds)) {
    return failedStep("the game in the list led nowhere");
  }
  const bool walked = walkWizard(
      []() -> engine::Node* {
        auto* wizard = currentView<KRMJoinGameView>();
        return wizard && shown(wizard->getJoinButton()) ? wizard->getJoinButton()->getMenuItem() : nullptr;
      },
      kStepSeconds);
  if (!walked) return failedStep("the wizard never offered its join button");
  const std::string refused = localizedText(TextId::RejectedByHost);
  // The device steps on here until one of the two shows, so whoever drives the host must answer
  // its question while this step is still running.
  if (!settle([&] { return journey_->atTable() || journey_->app().shows(refused); }, kStepSeconds)) {
    return failedStep("neither a table nor a refusal came");
  }
  // The refusal is looked at first, so it decides the answer even if a table is there too.
  return {.text = journey_->app().shows(refused) ? "refused" : "table"};
}

/// The list reads the games again by itself only a few times, on the frame clock; discovery takes real
/// time, so the player presses Refresh until the game shows.
bool DeviceSteps::findGame(const std::string& row) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
  // The first press comes after three seconds, which leaves the freshly opened list time to find
  // the game by itself.
  auto refreshAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRefreshSeconds);
  while (!journey_->app().shows(row)) {
    const auto now = std::chrono::steady_clock::now();
    if (now > end) return false;
    auto* menu = currentView<KRMMainMenuView>();
    KRMJoinWifiList* list = menu ? menu->getWifiList() : nullptr;
    if (now > refreshAt && list != nullptr && shown(list->getRefreshButton())) {
      journey_->app().tap(*list->getRefreshButton()->getMenuItem());
      // The time moves on only after a press. If the button is hidden when a refresh is due, it is
      // pressed on the first frame that shows it.
      refreshAt = now + std::chrono::duration<double>(kRefreshSeconds);
    }
    frame();
  }
  return true;
}

// Takes the answer and the newcomer's name, as in "yes Anna". The name is read as one word, and it
// must be the one in the question, so a question about somebody else is left alone.
DeviceSteps::Reply DeviceSteps::admit(const std::string& argument) {
  std::istringstream words(argument);
  std::string answer;
  std::string newcomer;
  words >> answer >> newcomer;
  const std::string question =
      localizedText(TextId::Allow) + " " + newcomer + " " + localizedText(TextId::ToJoinQuestion);
  if (!settle([&] { return journey_->app().shows(question); }, kStepSeconds)) {
    return failedStep("the host was never asked about " + newcomer);
  }
  // Anything but exactly "yes" taps the No button.
  journey_->app().tap(localizedImagePath(answer == "yes" ? ImageId::YesButton : ImageId::NoButton));
  return {};
}

DeviceSteps::Reply DeviceSteps::robot(const std::string& argument) {
  return seatComputerPlayer(argument, kStepSeconds);
}

// Stricter than `sitDown`: being given another seat is an error. Both sides are compared as plain
// numbers, so "02" matches a reply of "2". On success the seat is left out and the answer is a
// bare "ok".
DeviceSteps::Reply DeviceSteps::sit(const std::string& argument) {
  const Reply seated = sitDown(argument, kStepSeconds);
  if (seated.ok && seated.text != std::to_string(std::atoi(argument.c_str())))
    return failedStep("not seated");
  return seated.ok ? Reply{} : seated;
}

DeviceSteps::Reply DeviceSteps::ready(const std::string&) { return sayReady(kStepSeconds); }

// Returns at once; the moves are made by later calls of `frame()`, until `pause` clears the flag.
// Pausing stops the player alone, while the app's clock runs on.
DeviceSteps::Reply DeviceSteps::play(const std::string&) {
  playing_ = true;
  return {};
}

DeviceSteps::Reply DeviceSteps::pause(const std::string&) {
  playing_ = false;
  return {};
}

// Waits for the end but does not make the device play, so `play` has to come before it if this
// player's moves are needed. The winner is red if that text is on screen at that moment, and blue
// otherwise.
DeviceSteps::Reply DeviceSteps::awaitOver(const std::string&) {
  TouchPlayer& player = journey_->player();
  if (!settle([&] { return player.sawGameOver(); }, kGameSeconds)) return failedStep("the game did not end");
  return {.text = journey_->app().shows(localizedText(TextId::RedWonGame)) ? "red" : "blue"};
}

DeviceSteps::Reply DeviceSteps::awaitCards(const std::string& argument) {
  const int count = std::atoi(argument.c_str());
  TouchPlayer& player = journey_->player();
  // Compares with the player's running count, so cards played before this step count too, and a
  // number already reached answers at once.
  if (!settle([&] { return player.cardsPlayed >= count; }, kGameSeconds))
    return failedStep("too few cards played");
  return {};
}

DeviceSteps::Reply DeviceSteps::awaitTricks(const std::string& argument) {
  // Text without a number gives 0, which any record satisfies, so the step then succeeds at once.
  const std::size_t count = std::strtoul(argument.c_str(), nullptr, 10);
  if (!settle([&] { return record_.tricks().size() >= count; }, kGameSeconds))
    return failedStep("too few tricks");
  return {};
}

/// The room is gone: its message is read and closed, and the menus under it take touches again.
DeviceSteps::Reply DeviceSteps::awaitLost(const std::string&) {
  // Either of two messages can tell of the loss, and the reply says which one it was.
  const std::string dropped = localizedText(TextId::YouGotDisconnected);
  const std::string ended = localizedText(TextId::GameDisconnected);
  App& app = journey_->app();
  if (!settle([&] { return app.shows(dropped) || app.shows(ended); }, kStepSeconds)) {
    return failedStep("nobody said that the room was gone");
  }
  // Noted before the popup is closed, because the text leaves the screen with it.
  const std::string said = app.shows(dropped) ? "295" : "126";
  KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  // The first button is preferred and the close button is the fallback. With neither shown nothing
  // is tapped, and the wait below decides whether the message went by itself.
  if (popup != nullptr && shown(popup->getButton1())) {
    app.tap(*popup->getButton1()->getMenuItem());
  } else if (popup != nullptr && shown(popup->getCloseButton())) {
    app.tap(*popup->getCloseButton()->getMenuItem());
  }
  // A menu controller alone is not enough: the popup must be gone and the holder of the menus
  // visible, or the next step would tap on something that cannot take it.
  const auto onMenus = [] {
    KRMDovrinUILayer& root = rootOf();
    const bool menu = dynamic_cast<KRMMainMenuViewController*>(root.getCurrentController()) != nullptr ||
                      dynamic_cast<KRMMainScreenController*>(root.getCurrentController()) != nullptr;
    return menu && root.getCurrentMessagePopup() == nullptr && root.getUIHolder()->isVisible();
  };
  if (!settle(onMenus, kStepSeconds)) return failedStep("no menu after the message");
  // Tells the two accepted places apart: the main screen gives an answer like "295 home", the main
  // menu "295 menu".
  const bool home = dynamic_cast<KRMMainScreenController*>(rootOf().getCurrentController()) != nullptr;
  return {.text = said + (home ? " home" : " menu")};
}

DeviceSteps::Reply DeviceSteps::chat(const std::string& text) {
  App& app = journey_->app();
  KRMDovrinGameLayer* scene = journey_->scene();
  if (scene == nullptr || !app.shows(kChatPicture)) return failedStep("no chat button");
  app.tap(kChatPicture);
  KRMChatHistory* history = scene->getChatHistory();
  // Typing waits until the field has the keyboard, so that the text has somewhere to go.
  if (!settle([&] { return history->getTextField()->isAttachedToKeyboard(); }, kStepSeconds)) {
    return failedStep("the chat field took no keyboard");
  }
  app.type(text);
  app.pressEnter();
  // Sent: the player closes the chat, which leaves the table as it was.
  if (shown(history->getCloseButton())) app.tap(*history->getCloseButton()->getMenuItem());
  // Success means that the text was entered and the chat closed on this device. Whether it arrived
  // is for `await-chat` on another device to tell.
  if (!settle([&] { return !drawn(history); }, kStepSeconds)) return failedStep("the chat stayed open");
  return {};
}

// Searches the whole history on each frame, so a line that came before this step counts as well.
DeviceSteps::Reply DeviceSteps::awaitChat(const std::string& text) {
  KRMDovrinGameLayer* scene = journey_->scene();
  if (scene == nullptr) return failedStep("no table");
  const auto heard = [&] {
    for (const std::string& line : scene->getChatHistory()->getLines()) {
      // Only the end of a line has to match, so "Anna: hello" is found by "hello" whatever stands
      // before it. The size is compared first because the subtraction would wrap around on a
      // shorter line.
      if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) {
        return true;
      }
    }
    return false;
  };
  if (!settle(heard, kStepSeconds)) return failedStep("no chat line ends with " + text);
  // The reply carries the full history and not just the match, so the order of the lines can be
  // checked as well.
  return {.text = joined(scene->getChatHistory()->getLines(), " | ")};
}

// Two tricks A and B with no scores yet give "tricks=A;B scores=", so both labels are there even
// when a list is empty.
DeviceSteps::Reply DeviceSteps::record(const std::string&) {
  return {.text = "tricks=" + joined(record_.tricks(), ";") + " scores=" + joined(record_.scores(), ";")};
}

// Reads the seat as it stands, without waiting; before sitting down it is a negative number, which
// is still an ok reply.
DeviceSteps::Reply DeviceSteps::seat(const std::string&) {
  KRMDovrinGameLayer* scene = journey_->scene();
  if (scene == nullptr) return failedStep("no table");
  return {.text = std::to_string(scene->getFacade()->getGameEngine()->getOwnSeat())};
}

// Gives on request the same screen text that is otherwise added to errors.
DeviceSteps::Reply DeviceSteps::texts(const std::string&) { return {.text = onScreen()}; }

}  // namespace dovrin::test
