package com.vq.dovrin.platform;

/** The Java side's log: lines of the form "I/tag: text" on standard error, as the game's own. */
public final class Log {
  private Log() {}

  /** Only with the debug setting on. */
  public static void debug(String tag, String text) {
    if (Settings.flag(Settings.DEBUG, false)) write('D', tag, text);
  }

  public static void info(String tag, String text) {
    write('I', tag, text);
  }

  public static void warn(String tag, String text) {
    write('W', tag, text);
  }

  public static void warn(String tag, String text, Throwable cause) {
    write('W', tag, text + ": " + cause);
  }

  private static void write(char level, String tag, String text) {
    System.err.println(level + "/" + tag + ": " + text);
  }
}
