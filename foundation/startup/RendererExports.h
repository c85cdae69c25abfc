// The way in from the Java side's renderer. `nativeInit` is called on the frame thread with the drawing
// surface's size in pixels whenever the surface is created: the first time it starts the app, after a lost
// GL context it restores the drawing state and tells the app. `nativeDestroy` ends the app for good when
// the surface goes away with the program (a desktop host, or a test that starts the host again).
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_vq_dovrin_KRMDovrinRenderer_nativeInit(JNIEnv* env, jclass type, jint width,
                                                                       jint height);
JNIEXPORT void JNICALL Java_com_vq_dovrin_KRMDovrinRenderer_nativeDestroy(JNIEnv* env, jclass type);

}  // extern "C"
