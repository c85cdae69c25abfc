package com.vq.dovrin;

import com.vq.dovrin.platform.NativeLibrary;

/**
 * The drawing surface's renderer as the game sees it. The host calls it on the frame thread when the GL
 * surface is created (again after a lost context, with the same size) and when it goes away for good.
 */
public final class KRMDovrinRenderer {
  static {
    NativeLibrary.load();
  }

  private KRMDovrinRenderer() {}

  public static void onSurfaceCreated(int width, int height) {
    nativeInit(width, height);
  }

  public static void onSurfaceDestroyed() {
    nativeDestroy();
  }

  static native void nativeInit(int width, int height);

  static native void nativeDestroy();
}
