// The seats under test: a stage for a figure or a name plate on its own, and an online table whose
// scripted service seats the player, so that taps on the plates reach the real table client and what it
// sends can be read back.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"
#include "table/seats/KRMPlayerOptions.h"
#include "tests/support/App.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {

/// The frames of the clock in one tick of a turn timer.
inline constexpr int kFramesPerTimerTick = 12;

/// The app with an empty layer on top of its stage for widgets on their own.
class SeatStage : public ::testing::Test {
 protected:
  static constexpr int kOnTop = 1000;

  explicit SeatStage(std::string language = "en")
      : app_(App::Options{.language = std::move(language)}), stage_(engine::Layer::create()) {
    engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
  }
  ~SeatStage() override { stage_->removeFromParent(); }

  engine::Layer& stage() { return *stage_; }

  App app_;

 private:
  engine::Ref<engine::Layer> stage_;
};

/// A room record as the roster makes one.
inline engine::Ref<KRMUserValueObject> makeUser(const std::string& ident, const std::string& name, int gender,
                                                int sheesha = KRMUserValueObject::kNoItem) {
  engine::Ref<KRMUserValueObject> user = KRMUserValueObject::create();
  user->setIdent(ident);
  user->setUsername(name);
  user->setGender(gender);
  user->setSheeshaID(sheesha);
  user->setIsSpectator(false);
  return user;
}

/// An online table at which the service has granted game 9001 to member 77 and answered the join.
class OnlineSeats : public ::testing::Test {
 protected:
  static constexpr int kSpectatorId = 555;

  explicit OnlineSeats(const OnlineTable::Options& options = {.memberName = "Ali", .guest = true})
      : table_(options) {
    facade_ = table_.grant();
  }

  void SetUp() override {
    ASSERT_NE(facade_, nullptr) << "the service's grant opened no table";
    ASSERT_EQ(next(), "101,-1,77,9001") << "the first join";
  }

  KRMGameEngine& engine() { return *table_.gameEngine(); }
  KRMDovrinGameLayer& scene() { return *table_.scene(); }
  KRMDataLocator& state() { return *table_.state(); }
  KRMPlayerOptions& plate(int seat) { return *scene().getSeatOptions(seat); }
  App& app() { return table_.app(); }

  /// The service's messages for the game, as one batch.
  void say(const std::vector<std::string>& messages) {
    std::string batch;
    for (const std::string& message : messages) batch += "9001," + message + ";";
    ASSERT_TRUE(table_.send(batch));
  }
  /// Says the messages and waits until the client has handled them: a hand number behind them marks it.
  void sayAndWait(std::vector<std::string> messages) {
    const int mark = ++marks_;
    messages.push_back("2," + std::to_string(mark));
    say(messages);
    ASSERT_TRUE(table_.waitFor([&] { return engine().getHandNumber() == mark; }));
  }
  /// The client's next message for the game, without the game id.
  std::string next() {
    const std::optional<std::string> message = table_.nextStartingWith("9001,");
    return message ? message->substr(5) : "(nothing)";
  }
  /// The client's next message once the service asks for its fast-play count: shows that nothing came
  /// before it.
  std::string nextBeforeProbe() {
    say({"105"});
    return next();
  }
  /// Joins as the first spectator, whose request for seat 0 the service answers with these identities.
  void seat(const std::string& identities) {
    say({"81," + std::to_string(kSpectatorId)});
    EXPECT_EQ(next().substr(0, 8), "101,555,");
    EXPECT_EQ(next(), "62,555,0");
    sayAndWait({"6," + identities});
  }
  /// Names the seat's record, which the roster would fetch from the member service.
  void name(int seat, const std::string& username) {
    KRMUserValueObject* user = state().userAt(seat);
    ASSERT_NE(user, nullptr) << seat;
    user->setUsername(username);
    scene().drawGameRoomUsers();
  }
  /// A real touch on the plate.
  void tapPlate(int seat) { app().tap(*plate(seat).getOptionButton()->getMenuItem()); }

  OnlineTable table_;
  KRMDovrinFacade* facade_ = nullptr;
  int marks_ = 2000;
};

}  // namespace dovrin::test
