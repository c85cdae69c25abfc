#include "services/bridges/KRMFriendListFetcherBridge.h"

#include <jni.h>

#include "services/bridges/HttpLoaderSlots.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"

namespace dovrin {
namespace {

HttpLoaderSlots& slots() {
  static HttpLoaderSlots slots(java_class::kFriendListFetcher, KRMFriendListFetcherBridge::kSlotCount,
                               /*logs=*/false);
  return slots;
}

}  // namespace

void KRMFriendListFetcherBridge::initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot) {
  slots().initWithDelegate(loader, slot);
}

void KRMFriendListFetcherBridge::close(int slot) { slots().close(slot); }

bool KRMFriendListFetcherBridge::isLoading() { return slots().isLoading(); }

void KRMFriendListFetcherBridge::postHttpData(const std::string& url, const std::optional<std::string>& body,
                                              int slot) {
  slots().send("postData", url, body, slot);
}

void KRMFriendListFetcherBridge::putHttpData(const std::string& url, const std::optional<std::string>& body,
                                             int slot) {
  slots().send("putData", url, body, slot);
}

void KRMFriendListFetcherBridge::deleteHttpData(const std::string& url,
                                                const std::optional<std::string>& body, int slot) {
  slots().send("deleteData", url, body, slot);
}

}  // namespace dovrin

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFriendListFetcher_onResponseRecieved(
    JNIEnv* env, jclass /*type*/, jstring text, jint slot) {
  dovrin::slots().onResponse(dovrin::jni::fromJava(env, text), slot);
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFriendListFetcher_onHTTPError(
    JNIEnv* /*env*/, jclass /*type*/, jint code, jint slot) {
  dovrin::slots().onError(code, slot);
}
