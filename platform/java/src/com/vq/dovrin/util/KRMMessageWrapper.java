package com.vq.dovrin.util;

import com.vq.dovrin.platform.Desktop;
import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;

/**
 * Messages to others: a desktop sends no SMS, e-mail or wall post, so the text goes on the clipboard, a
 * toast says so, and the game hears that the message went out. Toasts are drawn by the host.
 */
public final class KRMMessageWrapper {
  static {
    NativeLibrary.load();
  }

  static final String COPIED = "Copied to the clipboard";

  private KRMMessageWrapper() {}

  public static void sendMessage(String text) {
    copy(text);
  }

  public static void sendEmail(String text) {
    copy(text);
  }

  public static void postOnFacebookFriendWall(String text) {
    copy(text);
  }

  public static void sendToastMessage(String text) {
    Desktop.showToast(text);
  }

  public static void rateTheApp() {
    Log.debug("Dovrin", "open the rating page");
  }

  private static void copy(String text) {
    Desktop.copyToClipboard(text);
    Desktop.showToast(COPIED);
    MainLoop.post(KRMMessageWrapper::onMsgSent);
  }

  static native void onMsgSent();
}
