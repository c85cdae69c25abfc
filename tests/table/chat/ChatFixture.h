// The app booted offscreen with a layer on top of its stage, where a test puts the table's chat widgets on
// their own, and a record of the navigation requests posted meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Layer.h"
#include "tests/support/App.h"

namespace dovrin::test {

/// Saves what the app draws under the test output folder ($DOVRIN_SCREENSHOTS, else "table_screenshots" in
/// the working directory); fails the test when it cannot.
void saveScreenshot(App& app, const std::string& name);

class ChatWidgetTest : public ::testing::Test {
 protected:
  explicit ChatWidgetTest(std::string language = "en");
  ~ChatWidgetTest() override;

  engine::Layer& stage() { return *stage_; }
  /// The "action" of every navigation request posted since the test began.
  const std::vector<std::string>& actions() const { return recorder_->actions; }
  void screenshot(const std::string& name) { saveScreenshot(app_, name); }

  App app_;

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::vector<std::string> actions;
  };

  engine::Ref<engine::Layer> stage_;
  engine::Ref<Recorder> recorder_;
};

}  // namespace dovrin::test
