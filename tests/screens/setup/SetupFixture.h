// The app booted offscreen with a layer of its own above whatever the stage shows, where a test puts the
// screen it builds from a model of its own, and a record of the navigation requests posted meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Layer.h"
#include "services/model/KRMModel.h"
#include "tests/support/App.h"

namespace dovrin::test {

class SetupTest : public ::testing::Test {
 protected:
  using Request = std::map<std::string, std::string>;

  /// English unless the test asks for Arabic; the stored gender is cleared.
  explicit SetupTest(const std::string& language = "en");
  ~SetupTest() override;

  /// Builds the controller's view, activates it and shows it alone, over the background pattern.
  KRMBaseView& show(KRMBaseController& controller);
  /// Every navigation request posted since the test began, in order.
  const std::vector<Request>& requests() const { return recorder_->requests; }
  KRMUserModel& member() { return *model_->getuserModel(); }

  App app_;
  engine::Ref<KRMModel> model_;

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::vector<Request> requests;
  };

  engine::Ref<engine::Layer> stage_;
  engine::Ref<Recorder> recorder_;
  KRMBaseController* shown_ = nullptr;
};

}  // namespace dovrin::test
