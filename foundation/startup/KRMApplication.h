// The app's application object: at launch it adapts to the screen, records the facts of a first launch,
// applies the stored language choice on later launches and runs the first scene, which holds the stage.
// Going to the background stops the frame loop's drawing and pauses the sounds; coming back resumes them,
// the music only when it was playing.
#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Node.h"

namespace dovrin {

class KRMApplication : public engine::Application {
 public:
  static constexpr double kFrameInterval = 1.0 / 60;
  /// The stored language choices that are applied again at launch.
  static constexpr int kStoredEnglish = 0;
  static constexpr int kStoredArabic = 1;

  KRMApplication() = default;
  ~KRMApplication() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  /// The node that the first scene holds.
  engine::Node* getStageView() const { return stageView_.get(); }

 private:
  void recordLaunch();
  void runStage();

  engine::Ref<engine::Object> stageController_;
  engine::Ref<engine::Node> stageView_;
  bool musicWasPlaying_ = false;
};

}  // namespace dovrin
