package com.vq.dovrin.analytics;

import com.vq.dovrin.platform.Log;

/** Analytics of screens and events: a debug log line each. */
public final class KRMGoogleAnalyticsHelper {
  private KRMGoogleAnalyticsHelper() {}

  public static void logScreens(String name) {
    Log.debug("Analytics", "screen " + name);
  }

  public static void logEvents(String label, String category) {
    Log.debug("Analytics", category + ": " + label);
  }
}
