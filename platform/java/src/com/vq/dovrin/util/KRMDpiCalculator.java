package com.vq.dovrin.util;

import com.vq.dovrin.platform.Settings;

/** The screen density and size class that the host reports; the defaults select the large pictures. */
public final class KRMDpiCalculator {
  static final int DEFAULT_DPI = 320;
  static final int DEFAULT_LAYOUT = 2;

  private KRMDpiCalculator() {}

  public static int calculateDPIValue() {
    return Settings.integer(Settings.DPI, DEFAULT_DPI);
  }

  public static int calculateScreenLayout() {
    return Settings.integer(Settings.SCREEN_LAYOUT, DEFAULT_LAYOUT);
  }
}
