/*
 * Routes the Java loader's callbacks into the slot-based bridge, where the slot number tells which
 * request is being answered. A reply is copied to native text first; an error carries just its
 * code.
 */
#include "services/bridges/KRMFriendListFetcherBridge.h"

#include <jni.h>

#include "services/jni/JavaString.h"

using dovrin::KRMFriendListFetcherBridge;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFriendListFetcher_onResponseRecieved(
    JNIEnv* env, jclass /*type*/, jstring text, jint slot) {
  KRMFriendListFetcherBridge::onResponse(dovrin::jni::fromJava(env, text), slot);
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMFriendListFetcher_onHTTPError(
    JNIEnv* /*env*/, jclass /*type*/, jint code, jint slot) {
  KRMFriendListFetcherBridge::onError(code, slot);
}
