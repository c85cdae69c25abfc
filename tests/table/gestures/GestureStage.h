// The app booted offscreen with a layer on top of its running scene for the gesture widgets of a test,
// and a record of the notifications of the names it is given.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/Layer.h"
#include "tests/support/App.h"

namespace dovrin::test {

class GestureStage {
 public:
  explicit GestureStage(const std::vector<std::string>& names, std::string language = "en");
  ~GestureStage();
  GestureStage(const GestureStage&) = delete;
  GestureStage& operator=(const GestureStage&) = delete;

  App& app() { return app_; }
  engine::Layer& layer() { return *layer_; }
  /// The payloads posted under `name` since the stage was made (an empty dictionary for none).
  const std::vector<engine::Ref<engine::Dictionary>>& posts(const std::string& name) const;
  /// The "action" of every navigation request posted.
  std::vector<std::string> actions() const;
  void forget();
  /// Saves what is drawn under the test output folder; fails the test when it cannot.
  void screenshot(const std::string& name) { saveScreenshot(app_, name); }
  /// The same for any app: $DOVRIN_SCREENSHOTS, else a folder in the working directory.
  static void saveScreenshot(App& app, const std::string& name);

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::map<std::string, std::vector<engine::Ref<engine::Dictionary>>> posts;
  };

  App app_;
  engine::Ref<engine::Layer> layer_;
  engine::Ref<Recorder> recorder_;
};

}  // namespace dovrin::test
