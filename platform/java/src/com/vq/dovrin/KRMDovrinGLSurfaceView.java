package com.vq.dovrin;

import com.vq.dovrin.platform.Log;

/** The drawing surface's own calls. A desktop has no market: opening the app's page is a debug line. */
public final class KRMDovrinGLSurfaceView {
  private KRMDovrinGLSurfaceView() {}

  public static boolean gotoPlayStore() {
    Log.debug("Dovrin", "open the app's page in the market");
    return true;
  }
}
