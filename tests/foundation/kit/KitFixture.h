// The app booted offscreen, with a layer on top of its stage where a test puts the widgets it touches, and
// a record of the navigation requests posted meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Layer.h"
#include "tests/support/App.h"

namespace dovrin::test {

class KitTest : public ::testing::Test {
 protected:
  /// English unless the test asks for Arabic.
  explicit KitTest(std::string language = "en");
  ~KitTest() override;

  /// The layer that the widgets of the test go on, above the stage.
  engine::Layer& stage() { return *stage_; }
  /// The "action" of every navigation request posted since the test began, in order.
  const std::vector<std::string>& actions() const { return actions_->list; }
  /// The whole last navigation request, as "key=value" texts in the order of its keys.
  const std::vector<std::string>& lastRequest() const { return actions_->last; }
  /// Removes the layer's widgets and forgets the requests.
  void clear();
  /// Saves what is drawn under the test output folder; fails the test when it cannot.
  void screenshot(const std::string& name);

  App app_;

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::vector<std::string> list;
    std::vector<std::string> last;
  };

  engine::Ref<engine::Layer> stage_;
  engine::Ref<Recorder> actions_;
};

}  // namespace dovrin::test
