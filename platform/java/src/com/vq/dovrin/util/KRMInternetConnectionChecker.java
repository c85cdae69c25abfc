package com.vq.dovrin.util;

import com.vq.dovrin.platform.Settings;

/** Connectivity: a desktop counts as connected, to the network and to WiFi, unless a setting says not. */
public final class KRMInternetConnectionChecker {
  private KRMInternetConnectionChecker() {}

  public static boolean isNetworkAvailable() {
    return Settings.flag(Settings.NETWORK, true);
  }

  public static boolean isWifiAvailable() {
    return Settings.flag(Settings.WIFI, true);
  }
}
