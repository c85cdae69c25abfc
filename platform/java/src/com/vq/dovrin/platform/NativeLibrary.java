package com.vq.dovrin.platform;

/** Loads the game library once, from the path that the host sets or else from java.library.path. */
public final class NativeLibrary {
  private static final String NAME = "dovrin";
  private static boolean loaded;

  private NativeLibrary() {}

  /** Every class with native callbacks calls this before its first callback can run. */
  public static synchronized void load() {
    if (loaded) return;
    loaded = true;
    final String path = Settings.text(Settings.LIBRARY, null);
    try {
      if (path != null) {
        System.load(path);
      } else {
        System.loadLibrary(NAME);
      }
    } catch (UnsatisfiedLinkError e) {
      Log.warn("Java", "cannot load the game library", e);
    }
  }
}
