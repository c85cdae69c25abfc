package com.vq.dovrin.platform;

import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;

/**
 * What the desktop host shows or does for the Java side, which has no window of its own: toasts to draw
 * over the game, text for the clipboard and the request to close. The host takes them each frame.
 */
public final class Desktop {
  private static final ConcurrentLinkedQueue<String> toasts = new ConcurrentLinkedQueue<>();
  private static final AtomicReference<String> clipboard = new AtomicReference<>();
  private static final AtomicBoolean closeRequested = new AtomicBoolean();

  private Desktop() {}

  public static void showToast(String text) {
    Log.info("Toast", text);
    toasts.add(text);
  }

  /** The oldest toast not yet shown, or null. */
  public static String takeToast() {
    return toasts.poll();
  }

  public static void copyToClipboard(String text) {
    clipboard.set(text);
  }

  /** The text put on the clipboard last and not yet taken, or null. */
  public static String takeClipboardText() {
    return clipboard.getAndSet(null);
  }

  public static void requestClose() {
    closeRequested.set(true);
  }

  /** Whether a close was requested since the last look; the next app of this machine starts afresh. */
  public static boolean takeCloseRequest() {
    return closeRequested.getAndSet(false);
  }
}
