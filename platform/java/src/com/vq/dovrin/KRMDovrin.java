package com.vq.dovrin;

import com.vq.dovrin.platform.Desktop;
import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.Settings;

/**
 * The app's window as the game sees it: closing, version, vibration, advertisements, support and the push
 * notification that opened it. On a desktop the version is always current, no notification opened the
 * app, and advertisements, vibration and support are debug log lines.
 */
public final class KRMDovrin {
  /** The version-check status that means up to date. */
  static final double VERSION_CURRENT = 1.0;
  static final double INSTALLED_VERSION = 1.04;
  /** No push notification opened the app. */
  static final int NO_NOTIFICATION = -1;

  private KRMDovrin() {}

  public static void onClose() {
    Log.info("Dovrin", "closing");
    Desktop.requestClose();
  }

  public static double support() {
    Log.debug("Dovrin", "support contact requested");
    return 0;
  }

  public static double checkVersion() {
    return VERSION_CURRENT;
  }

  public static double getCurrentVersion() {
    return Settings.number(Settings.VERSION, INSTALLED_VERSION);
  }

  public static double startVibrator() {
    Log.debug("Dovrin", "vibrate");
    return 0;
  }

  public static int checkNotifClick() {
    return NO_NOTIFICATION;
  }

  public static int checkNotifClickMember() {
    return NO_NOTIFICATION;
  }

  public static void showChartBoostAdEvent1() {
    advertisement(1);
  }

  public static void showChartBoostAdEvent2() {
    advertisement(2);
  }

  public static void showChartBoostAdEvent3() {
    advertisement(3);
  }

  public static void showChartBoostAdEvent4() {
    advertisement(4);
  }

  public static void showChartBoostAdEvent5() {
    advertisement(5);
  }

  private static void advertisement(int moment) {
    Log.debug("Ads", "advertisement at moment " + moment);
  }
}
