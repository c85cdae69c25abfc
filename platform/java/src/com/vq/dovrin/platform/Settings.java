package com.vq.dovrin.platform;

/**
 * The settings that the host hands to the Java side, as system properties, by name. They are read when
 * used, so a host (or a test) may change one while the game runs.
 */
public final class Settings {
  /** Path of the game library; without it the library is looked up on java.library.path. */
  public static final String LIBRARY = "dovrin.library";
  /** "off" makes the network count as unavailable. */
  public static final String NETWORK = "dovrin.network";
  /** "off" makes WiFi count as unavailable. */
  public static final String WIFI = "dovrin.wifi";
  /** The address of the interface on which WiFi games are advertised and discovered. */
  public static final String WIFI_ADDRESS = "dovrin.wifi.address";
  /** The port that hosted WiFi games listen on, so that games run side by side need not share one. */
  public static final String WIFI_PORT = "dovrin.wifi.port";
  /** The screen density in dpi that the game is told. */
  public static final String DPI = "dovrin.dpi";
  /** The screen-size class that the game is told: 1 small, 2 normal, 3 large, 4 extra large. */
  public static final String SCREEN_LAYOUT = "dovrin.screenLayout";
  /** The installed version, as a decimal number. */
  public static final String VERSION = "dovrin.version";
  /** The social-network identity: its id; without it social login is not available. */
  public static final String SOCIAL_ID = "dovrin.social.id";
  /** The identity's display name. */
  public static final String SOCIAL_NAME = "dovrin.social.name";
  /** The identity's personal data: gender, first name, last name and e-mail, separated by ";". */
  public static final String SOCIAL_PERSONAL_DATA = "dovrin.social.personalData";
  /** The identity's friends' ids, separated by ",". */
  public static final String SOCIAL_FRIENDS = "dovrin.social.friends";
  /** The time-out of each HTTP request, in milliseconds. */
  public static final String HTTP_TIMEOUT = "dovrin.http.timeoutMillis";
  /** "on" writes debug lines to the log. */
  public static final String DEBUG = "dovrin.debug";

  private static final String[] NO_WORDS = {"off", "false", "no", "0"};
  private static final String[] YES_WORDS = {"on", "true", "yes", "1"};

  private Settings() {}

  /** The setting's text, or the fallback when it is not set. */
  public static String text(String name, String fallback) {
    final String value = System.getProperty(name);
    return value == null || value.isEmpty() ? fallback : value;
  }

  /** The setting as a switch; an unknown word reads as the fallback. */
  public static boolean flag(String name, boolean fallback) {
    final String value = text(name, "").trim().toLowerCase(java.util.Locale.ROOT);
    for (String word : NO_WORDS) if (word.equals(value)) return false;
    for (String word : YES_WORDS) if (word.equals(value)) return true;
    return fallback;
  }

  /** The setting as a whole number; a text that is none reads as the fallback. */
  public static int integer(String name, int fallback) {
    try {
      return Integer.parseInt(text(name, Integer.toString(fallback)).trim());
    } catch (NumberFormatException e) {
      return fallback;
    }
  }

  /** The setting as a number; a text that is none reads as the fallback. */
  public static double number(String name, double fallback) {
    try {
      return Double.parseDouble(text(name, Double.toString(fallback)).trim());
    } catch (NumberFormatException e) {
      return fallback;
    }
  }
}
