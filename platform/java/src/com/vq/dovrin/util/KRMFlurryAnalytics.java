package com.vq.dovrin.util;

import com.vq.dovrin.platform.Log;

/** Analytics events by name: a debug log line each. */
public final class KRMFlurryAnalytics {
  private KRMFlurryAnalytics() {}

  public static void logEvent(String name) {
    Log.debug("Analytics", "event " + name);
  }
}
