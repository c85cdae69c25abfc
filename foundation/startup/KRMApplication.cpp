/*
 * Drives the app's life cycle: launch prepares the director, screen adaptation and language, and
 * then puts the stage on screen, while the background and foreground calls halt and resume
 * animation and sound. The stage's view and controller are held in members, so they live until the
 * application is destroyed. musicWasPlaying_ carries the state of the music from one background
 * call to the next foreground call.
 */
#include "foundation/startup/KRMApplication.h"

#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/startup/GameUtils.h"
#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "screens/stage/KRMStageView.h"
#include "screens/stage/KRMStageViewController.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMLanguageSettingsBridge.h"

namespace dovrin {
namespace {

constexpr char kFirstLaunchLabel[] = "First Time App Launch";
constexpr char kLaunchCategory[] = "App_launch";

}  // namespace

KRMApplication::~KRMApplication() {
  // The view's reference is dropped before the controller's.
  stageView_ = nullptr;
  stageController_ = nullptr;
}

bool KRMApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::getInstance();
  engine::Window* view = engine::Window::getShared();
  // The renderer is set before the screen adaptation and the stage; without a shared window it is
  // set to null.
  director.setRenderer(view ? &view->renderer() : nullptr);
  GameUtils::SetUpContentScaleFactor();
  setAnimationInterval(kFrameInterval);
  recordLaunch();
  runStage();
  return true;
}

/// The first launch tells analytics and notes whether Arabic can be shown; later ones apply the language
/// that the player chose.
void KRMApplication::recordLaunch() {
  engine::Settings& settings = engine::Settings::getInstance();
  // The flag reads false until the first launch has stored true below, so this branch runs again
  // only if the stored settings are lost.
  if (!settings.getBoolForKey(setting::kFirstTimeAppLaunch, false)) {
    KRMGoogleAnalyticsBridge::logEvents(kFirstLaunchLabel, kLaunchCategory);
    settings.setIntegerForKey(setting::kArabicSupport, KRMLanguageSettingsBridge::isArabicSupported());
    settings.flush();
  } else if (settings.getBoolForKey(setting::kLanguageButton, false)) {
    // A missing language reads as English. A value that is neither English nor Arabic calls no
    // setter, so the language stays as it is.
    const int language = settings.getIntegerForKey(setting::kLanguage, kStoredEnglish);
    if (language == kStoredEnglish) KRMLanguageSettingsBridge::setLanguage("en");
    if (language == kStoredArabic) KRMLanguageSettingsBridge::setLanguage("ar");
  }
  settings.setBoolForKey(setting::kFirstTimeAppLaunch, true);
  settings.flush();
}

/// The stage is the app on screen: its view holds the root object of every screen.
void KRMApplication::runStage() {
  engine::Ref<engine::Scene> scene = engine::Scene::create();
  engine::Ref<KRMStageViewController> controller = KRMStageViewController::create();
  // The member takes its own reference to the view, apart from the one to the controller that
  // supplies it.
  stageView_ = engine::Ref<engine::Node>(controller->getView());
  stageController_ = controller;
  scene->addChild(stageView_);
  engine::Director::getInstance().runWithScene(scene);
}

void KRMApplication::applicationDidEnterBackground() {
  engine::Director::getInstance().stopAnimation();
  KRMSoundManager* sound = KRMSoundManager::getInstance();
  // Asked before the pause, so that it records whether music was playing when the app left the
  // screen.
  musicWasPlaying_ = sound->isMusicPlaying();
  sound->pauseMusic();
  engine::SoundEngine::getInstance().pauseAllEffects();
}

void KRMApplication::applicationWillEnterForeground() {
  engine::Director::getInstance().startAnimation();
  engine::SoundEngine& sounds = engine::SoundEngine::getInstance();
  // Music that was not playing on leaving is not resumed. Clearing the flag keeps a second
  // foreground call from resuming it again.
  if (musicWasPlaying_) {
    sounds.resumeBackgroundMusic();
    musicWasPlaying_ = false;
  }
  sounds.resumeAllEffects();
}

}  // namespace dovrin
