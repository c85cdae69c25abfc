package com.vq.dovrin.util;

import com.vq.dovrin.platform.Log;

/** The app's language, "en" or "ar", which the host reads to tell the engine. Arabic can always be shown. */
public final class KRMLanguageSettings {
  private static volatile String language = "en";

  private KRMLanguageSettings() {}

  public static void setLanguage(String code) {
    Log.debug("Language", "language " + code);
    language = code;
  }

  public static String getLanguage() {
    return language;
  }

  public static int isArabicSupported() {
    return 1;
  }
}
