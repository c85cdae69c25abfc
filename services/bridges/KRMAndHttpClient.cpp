#include "services/bridges/KRMAndHttpClient.h"

#include <jni.h>

#include "services/bridges/HttpLoaderSlots.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"

namespace dovrin {
namespace {

HttpLoaderSlots& slots() {
  static HttpLoaderSlots slots(java_class::kHttpPost, KRMAndHttpClient::kSlotCount, /*logs=*/true);
  return slots;
}

}  // namespace

void KRMAndHttpClient::initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot) {
  slots().initWithDelegate(loader, slot);
}

void KRMAndHttpClient::close(int slot) { slots().close(slot); }

bool KRMAndHttpClient::isLoading() { return slots().isLoading(); }

void KRMAndHttpClient::postHttpData(const std::string& url, const std::optional<std::string>& body,
                                    int slot) {
  slots().send("postData", url, body, slot);
}

void KRMAndHttpClient::putHttpData(const std::string& url, const std::optional<std::string>& body, int slot) {
  slots().send("putData", url, body, slot);
}

void KRMAndHttpClient::deleteHttpData(const std::string& url, const std::optional<std::string>& body,
                                      int slot) {
  slots().send("deleteData", url, body, slot);
}

}  // namespace dovrin

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMHTTPPostWrapper_onResponseRecieved(
    JNIEnv* env, jclass /*type*/, jstring text, jint slot) {
  dovrin::slots().onResponse(dovrin::jni::fromJava(env, text), slot);
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMHTTPPostWrapper_onHTTPError(JNIEnv* /*env*/,
                                                                                              jclass /*type*/,
                                                                                              jint code,
                                                                                              jint slot) {
  dovrin::slots().onError(code, slot);
}
