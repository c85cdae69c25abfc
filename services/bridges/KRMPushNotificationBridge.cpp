/*
 * Requests the registration ID or the server message from Java and passes each answer to one
 * shared listener. Both requests store their controller and then call Java; both answers are
 * copied to native text and then delivered. With a single listener, a second request also
 * redirects the answer that a first one is still waiting for.
 */
#include "services/bridges/KRMPushNotificationBridge.h"

#include <jni.h>

#include <utility>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"

namespace dovrin {
namespace {

DelegateRef<PushNotificationListener> gDelegate;

void ask(DelegateRef<PushNotificationListener> controller, const char* method) {
  // Stored first, so that an answer arriving during the Java call finds its receiver.
  gDelegate = std::move(controller);
  jni::JavaStaticMethod(java_class::kPushNotification, method, "()V").callVoid();
}

template <class Call>
void answer(JNIEnv* env, jstring text, Call&& call) {
  // A null string is dropped without telling the listener; an empty one is still delivered.
  if (!text) return;
  const std::string copy = jni::fromJava(env, text);
  // Capturing by reference relies on notify making the call before it returns, while the copy
  // still exists.
  gDelegate.notify([&](PushNotificationListener& listener) { call(listener, copy); });
}

}  // namespace

void KRMPushNotificationBridge::getRegId(DelegateRef<PushNotificationListener> controller) {
  ask(std::move(controller), "getRegistrationId");
}

void KRMPushNotificationBridge::getServerMsg(DelegateRef<PushNotificationListener> controller) {
  ask(std::move(controller), "getServerMessage");
}

}  // namespace dovrin

using dovrin::PushNotificationListener;

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_util_KRMPushNotificationWrapper_onRegIdReceived(JNIEnv* env, jclass /*type*/, jstring id) {
  dovrin::answer(env, id, [](PushNotificationListener& l, const std::string& text) {
    l.onRegistrationIdRecieved(text);
  });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_util_KRMPushNotificationWrapper_onServerMsgReceived(
    JNIEnv* env, jclass /*type*/, jstring message) {
  dovrin::answer(env, message,
                 [](PushNotificationListener& l, const std::string& text) { l.onPushMessageRecieved(text); });
}
