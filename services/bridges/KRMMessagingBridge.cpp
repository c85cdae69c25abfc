/*
 * Passes texts to the Java message wrapper and reports back one thing, that a message went out, to
 * a single shared listener. SMS, e-mail and wall posts go through one helper that replaces the
 * listener before calling Java. Toasts and the rating page leave the listener alone.
 */
#include "services/bridges/KRMMessagingBridge.h"

#include <jni.h>

#include <utility>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;
constexpr const char* kClass = java_class::kMessage;
constexpr char kTextSignature[] = "(Ljava/lang/String;)V";

DelegateRef<MessageSentListener> gDelegate;

void send(const char* method, const std::string& text, DelegateRef<MessageSentListener> layer) {
  // Set before the call, so that a confirmation raised during it goes to the new listener.
  gDelegate = std::move(layer);
  JavaStaticMethod(kClass, method, kTextSignature).callVoid(text);
}

}  // namespace

void KRMMessagingBridge::sendSMS(const std::string& text, DelegateRef<MessageSentListener> layer) {
  send("sendMessage", text, std::move(layer));
}

void KRMMessagingBridge::sendEmail(const std::string& text, DelegateRef<MessageSentListener> layer) {
  send("sendEmail", text, std::move(layer));
}

void KRMMessagingBridge::postOnFBFreindWall(const std::string& text, DelegateRef<MessageSentListener> layer) {
  send("postOnFacebookFriendWall", text, std::move(layer));
}

void KRMMessagingBridge::sendToastMessage(const std::string& text) {
  JavaStaticMethod(kClass, "sendToastMessage", kTextSignature).callVoid(text);
}

void KRMMessagingBridge::launchRatingApp() { JavaStaticMethod(kClass, "rateTheApp", "()V").callVoid(); }

}  // namespace dovrin

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_util_KRMMessageWrapper_onMsgSent(JNIEnv* /*env*/,
                                                                                      jclass /*type*/) {
  // The callback does not say which text went out: after two quick sends, both confirmations can
  // reach the later listener.
  dovrin::gDelegate.notify([](dovrin::MessageSentListener& listener) { listener.onMessageSent(); });
}
