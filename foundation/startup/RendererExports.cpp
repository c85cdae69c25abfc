#include "foundation/startup/RendererExports.h"

#include <memory>

#include "foundation/navigation/Actions.h"
#include "foundation/startup/KRMApplication.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

/// The one application object, from the first surface to the end of the program.
std::unique_ptr<KRMApplication>& application() {
  static std::unique_ptr<KRMApplication> instance;
  return instance;
}

/// The window made the new context current and built the renderer's shaders on it; textures upload
/// themselves again when next drawn. What is left is to tell the app.
void restoreAfterContextLoss() {
  engine::NotificationCenter::getInstance().post(notification::kEventComeToForeground);
}

}  // namespace
}  // namespace dovrin

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_KRMDovrinRenderer_nativeInit(JNIEnv* /*env*/,
                                                                                  jclass /*type*/, jint width,
                                                                                  jint height) {
  engine::Director& director = engine::Director::getInstance();
  auto& application = dovrin::application();
  if (application || director.getRenderer()) {
    dovrin::restoreAfterContextLoss();
    return;
  }
  director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  application = std::make_unique<dovrin::KRMApplication>();
  application->run();
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_KRMDovrinRenderer_nativeDestroy(JNIEnv* /*env*/,
                                                                                     jclass /*type*/) {
  engine::Director& director = engine::Director::getInstance();
  director.reset();
  dovrin::application().reset();
  director.setRenderer(nullptr);
  engine::Settings::getInstance().flush();
}
