package com.vq.dovrin.util;

import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;

/** The keyboard coming and going. The host calls these when typing starts and ends. */
public final class KRMEditTextWrapper {
  static {
    NativeLibrary.load();
  }

  private KRMEditTextWrapper() {}

  public static void keyboardShown() {
    MainLoop.post(KRMEditTextWrapper::onKeyBoardShow);
  }

  public static void keyboardHidden() {
    MainLoop.post(KRMEditTextWrapper::onKeyBoardHide);
  }

  static native void onKeyBoardHide();

  static native void onKeyBoardShow();
}
