/*
 * Sends login and friend requests to the Java wrapper and passes the answers to a single shared
 * receiver. The three user queries replace that receiver before they call Java, while the friend
 * queries and wall posts leave it as it is. Answers come back through the JNI entry points, where
 * Java strings are copied to native text before the receiver is notified. Because there is one
 * receiver, an answer still due to an earlier query goes to whoever asked last.
 */
#include "services/bridges/KRMFacebookBridge.h"

#include <jni.h>

#include <algorithm>
#include <utility>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;
constexpr const char* kClass = java_class::kFacebook;
/// The friend count is reported as at most nine digits.
constexpr std::size_t kMaxCount = 999'999'999;

DelegateRef<FacebookListener> gDelegate;

void ask(DelegateRef<FacebookListener> delegate, const char* method) {
  // Stored before the call, so that an answer raised during it already finds the new receiver.
  gDelegate = std::move(delegate);
  JavaStaticMethod(kClass, method, "()V").callVoid();
}

/// Calls the receiver with the string's text; a null string reaches nobody.
template <class Call>
void answer(JNIEnv* env, jstring text, Call&& call) {
  if (!text) return;
  const std::string copy = jni::fromJava(env, text);
  // The text is captured by reference, which relies on notify making the call before it returns.
  gDelegate.notify([&](FacebookListener& listener) { call(listener, copy); });
}

}  // namespace

void KRMFacebookBridge::getUserId(DelegateRef<FacebookListener> delegate) {
  ask(std::move(delegate), "getUserId");
}

void KRMFacebookBridge::getUserName(DelegateRef<FacebookListener> delegate) {
  ask(std::move(delegate), "getUserName");
}

void KRMFacebookBridge::getUserPersonalData(DelegateRef<FacebookListener> delegate) {
  ask(std::move(delegate), "getUserPersonalData");
}

void KRMFacebookBridge::getFriendsList() { JavaStaticMethod(kClass, "getFriendsList", "()V").callVoid(); }

void KRMFacebookBridge::getFriendsListID() { JavaStaticMethod(kClass, "getFriendsListID", "()V").callVoid(); }

bool KRMFacebookBridge::postOnWall(const std::string& text) {
  JavaStaticMethod(kClass, "postOnWall", "(Ljava/lang/String;)Z").callBoolean(text);
  return false;
}

}  // namespace dovrin

using dovrin::FacebookListener;

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onUserIdReceived(JNIEnv* env, jclass /*type*/, jstring id) {
  dovrin::answer(env, id, [](FacebookListener& l, const std::string& text) { l.onFbUserIdReceived(text); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onUserNameReceived(
    JNIEnv* env, jclass /*type*/, jstring name) {
  dovrin::answer(env, name,
                 [](FacebookListener& l, const std::string& text) { l.onFbUserNameReceived(text); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onUserPersonalDataReceived(
    JNIEnv* env, jclass /*type*/, jstring data) {
  dovrin::answer(env, data,
                 [](FacebookListener& l, const std::string& text) { l.onFbUserPersonalDataReceived(text); });
}

// This array is ignored; of the two friend lists, only the IDs below reach the receiver.
extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onFriendsListReceived(
    JNIEnv* /*env*/, jclass /*type*/, jobjectArray /*friends*/) {}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onFriendsListIDReceived(
    JNIEnv* env, jclass /*type*/, jobjectArray ids) {
  const std::vector<std::string> copies = dovrin::jni::stringsFromJava(env, ids);
  // Each ID is reported by its own call and the count follows as the end of the list: IDs "7" and
  // "9" give two calls and then "2". An empty list gives only "0".
  dovrin::gDelegate.notify([&copies](FacebookListener& listener) {
    for (const std::string& id : copies) listener.onFBFriendsListIDReceived(id);
    listener.onFBFriendsListIDReceived1(std::to_string(std::min(copies.size(), dovrin::kMaxCount)));
  });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFacebookWrapper_onFbError(JNIEnv* /*env*/,
                                                                                            jclass /*type*/) {
  // The callback carries no detail, so the receiver learns that something failed but not which
  // request.
  dovrin::gDelegate.notify([](FacebookListener& listener) { listener.onFbError(); });
}
