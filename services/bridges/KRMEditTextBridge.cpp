/*
 * Tells the registered engine object when the Java keyboard hides, provided it is a
 * KeyboardListener. The object is held weakly, so registering it does not keep it alive.
 */
#include "services/bridges/KRMEditTextBridge.h"

#include <jni.h>

#include "services/bridges/BridgeListeners.h"

namespace dovrin {
namespace {

engine::WeakRef<engine::Object> gDelegate;

}  // namespace

void KRMEditTextBridge::setDelegate(engine::Object* delegate) { gDelegate = delegate; }

}  // namespace dovrin

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_util_KRMEditTextWrapper_onKeyBoardHide(JNIEnv* /*env*/,
                                                                                            jclass /*type*/) {
  // The strong reference keeps the delegate alive through the call; a dead or unset one makes the
  // cast yield null and nothing happens.
  const engine::Ref<engine::Object> delegate = dovrin::gDelegate.lock();
  if (auto* chat = dynamic_cast<dovrin::KeyboardListener*>(delegate.get())) chat->moveDownUIPositions();
}

// Java binds native methods by name, so this one has to exist although showing the keyboard needs
// no action.
extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_util_KRMEditTextWrapper_onKeyBoardShow(JNIEnv* /*env*/,
                                                                                            jclass /*type*/) {
}
