/*
 * Puts a picker on a stage of its own above the app's hidden screens and supplies the lists that
 * it shows. The constructor starts the app and builds the stage, show() places a new picker there,
 * and settle() steps the app until the strip rests. wizardLocations() gives the cards and
 * locationRecords() the fees and wins, as two separate inputs that a test may leave out.
 */
#include "tests/screens/locations/LocationsFixture.h"

#include <array>
#include <string>

#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextId.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"

namespace dovrin::test {
namespace {

constexpr int kOnTop = 1000;
constexpr const char* kBackgroundPattern = "bg_pattern.jpg";
constexpr engine::Vec2 kMiddle{240, 160};
/// The create-game screen puts the picker over its bottom bar, in a transparent view of this size.
constexpr engine::Size kPickerSize{480, 200};
constexpr float kBottomBarHeight = 56;
constexpr float kSettleSeconds = 5;

struct Location {
  int number;
  TextId name;
};
// The order here is the order of the cards. The numbers have gaps, so a card's index is not its
// number less one: the card at index 1 has number 3.
constexpr std::array<Location, 9> kLocations{{
    {1, TextId::LocationRooftop},
    {3, TextId::LocationSubway},
    {5, TextId::LocationSheesha},
    {7, TextId::LocationStadium},
    {8, TextId::LocationPyramids},
    {10, TextId::LocationBeach},
    {12, TextId::LocationF1},
    {16, TextId::LocationYacht},
    {19, TextId::LocationCastle},
}};

/// An app that starts in `language`: the choice of a language button that an earlier app of this process
/// stored would be applied over it as the app launches.
App::Options speaking(const std::string& language) {
  App::storedSettings().removeKey(setting::kLanguageButton);
  return App::Options{.language = language};
}

}  // namespace

// The pictures follow from the number: 3 gives Thumb3.jpg, Background3.jpg and 3.jpg. The names
// are looked up during the call, so call this while the app runs in the language wanted.
engine::Ref<engine::Array> wizardLocations() {
  engine::Ref<engine::Array> list = engine::Array::create();
  for (const Location& location : kLocations) {
    const std::string n = std::to_string(location.number);
    list->add(engine::Dictionary::create({{"thumb", "Thumb" + n + ".jpg"},
                                          {"background", "Background" + n + ".jpg"},
                                          {"ident", n + ".jpg"},
                                          {"bgNumber", n},
                                          {"name", localizedText(location.name)}}));
  }
  return list;
}

// Pairs the two lists by position and stops at the shorter: three fees and two wins give two
// records. A record holds no location number, so its place in "data" is all that ties it to a
// location.
engine::Ref<engine::Dictionary> locationRecords(const std::vector<int>& fees, const std::vector<int>& wins) {
  engine::Ref<engine::Array> data = engine::Array::create();
  for (std::size_t i = 0; i < fees.size() && i < wins.size(); ++i) {
    data->add(engine::Dictionary::create(
        {{"EntryGL", std::to_string(fees[i])}, {"WinGL", std::to_string(wins[i])}, {"Name", "place"}}));
  }
  engine::Ref<engine::Dictionary> records = engine::Dictionary::create();
  records->set("data", data);
  return records;
}

LocationsTest::LocationsTest(const std::string& language)
    : app_(speaking(language)), responder_(engine::create<Responder>()), stage_(engine::Layer::create()) {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  // Hides what is in the scene before the stage is added; done afterwards, it would hide the stage
  // too.
  for (const engine::Ref<engine::Node>& child : scene->getChildren()) child->setVisible(false);
  // The pattern is mere background, so the stage goes on without it if the picture cannot be made.
  if (engine::Ref<engine::Sprite> pattern = engine::Sprite::create(kBackgroundPattern)) {
    pattern->setPosition(kMiddle);
    stage_->addChild(pattern);
  }
  scene->addChild(stage_, kOnTop);
}

// The destructor's body runs before the members are destroyed, so the stage leaves the scene while
// the app still exists.
LocationsTest::~LocationsTest() { stage_->removeFromParent(); }

// Replaces the picker of an earlier call, so a test can show one per round, but must not keep a
// strip or card from the round before. The responder is set before the list, so a choice reported
// while the list is being set reaches it.
KRMBackgroundSelectorView& LocationsTest::show(const engine::Array* list, const engine::Dictionary* records) {
  if (view_) view_->removeFromParent();
  view_ = KRMBackgroundSelectorView::create();
  EXPECT_TRUE(view_->initWithColor(engine::Color4B(0, 0, 0, 0), kPickerSize.width, kPickerSize.height));
  view_->setPosition({0, kBottomBarHeight});
  view_->setMessage(localizedText(TextId::ChooseYourLocation));
  view_->setResponder(responder_.get());
  view_->setList(list, 0, records);
  stage_->addChild(view_);
  app_.step();
  return *view_;
}

// The point is in world coordinates as of this call. Once the strip moves it is out of date, so
// take it at rest.
engine::Vec2 LocationsTest::middleOf(const KRMBackgroundSelectorElement& card) const {
  const engine::Size size = card.getContentSize();
  return card.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Returns false if the strip is still moving after kSettleSeconds, which callers check with
// ASSERT_TRUE before they compare positions.
bool LocationsTest::settle() {
  return app_.stepUntil([this] { return !strip().isMoving(); }, kSettleSeconds);
}

}  // namespace dovrin::test
