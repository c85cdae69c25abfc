/*
 * Receives the outcome of an HTTP request from Java and passes it to the shared slots, where the
 * slot number picks the loader. JNI finds these functions by names spelling the Java package,
 * class and method, so both sides must change together.
 */
#include "services/bridges/KRMAndHttpClient.h"

#include <jni.h>

#include "services/jni/JavaString.h"

using dovrin::KRMAndHttpClient;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMHTTPPostWrapper_onResponseRecieved(
    JNIEnv* env, jclass /*type*/, jstring text, jint slot) {
  KRMAndHttpClient::onResponse(dovrin::jni::fromJava(env, text), slot);
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMHTTPPostWrapper_onHTTPError(JNIEnv* /*env*/,
                                                                                              jclass /*type*/,
                                                                                              jint code,
                                                                                              jint slot) {
  KRMAndHttpClient::onError(code, slot);
}
