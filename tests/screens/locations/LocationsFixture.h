// The app booted offscreen with the location picker alone on a layer above the stage, placed as the
// create-game screen places it, and a responder that records what the picker tells it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Layer.h"
#include "screens/setup/KRMBackgroundSelectorResponder.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {

/// The create-game screen's nine locations, with their names in the app's language.
engine::Ref<engine::Array> wizardLocations();
/// A location list as the splash stores it: record i has entry fee `fees[i]` and average wins `wins[i]`.
engine::Ref<engine::Dictionary> locationRecords(const std::vector<int>& fees, const std::vector<int>& wins);

class LocationsTest : public ::testing::Test {
 protected:
  struct Responder : engine::Object, KRMBackgroundSelectorResponder {
    bool init() { return true; }
    void onBackgroundSelected(int index) override { selected.push_back(index); }
    void onBackgroundCancelled() override { ++cancelled; }
    std::vector<int> selected;
    int cancelled = 0;
  };

  /// English unless the test asks for Arabic.
  explicit LocationsTest(const std::string& language = "en");
  ~LocationsTest() override;

  /// Builds the picker over the list and records, as the create-game screen does, and shows it.
  KRMBackgroundSelectorView& show(const engine::Array* list, const engine::Dictionary* records);
  KRMBackgroundSelector& strip() { return *view_->getSelector(); }
  KRMBackgroundSelectorElement& card(std::size_t index) { return *strip().getItems().at(index); }
  /// The middle of the card's picture, in design space.
  engine::Vec2 middleOf(const KRMBackgroundSelectorElement& card) const;
  /// Steps until the strip rests; false when it is still moving after five seconds.
  bool settle();

  App app_;
  NavigationLog log_;
  engine::Ref<Responder> responder_;
  engine::Ref<KRMBackgroundSelectorView> view_;

 private:
  engine::Ref<engine::Layer> stage_;
};

}  // namespace dovrin::test
