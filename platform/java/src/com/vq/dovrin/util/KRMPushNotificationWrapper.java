package com.vq.dovrin.util;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.NativeLibrary;

/** Push notifications: a desktop registers with no push service, so requests are logged and not answered. */
public final class KRMPushNotificationWrapper {
  static {
    NativeLibrary.load();
  }

  private KRMPushNotificationWrapper() {}

  public static void getRegistrationId() {
    Log.debug("Push", "no push service: no registration id");
  }

  public static void getServerMessage() {
    Log.debug("Push", "no push service: no message");
  }

  static native void onRegIdReceived(String id);

  static native void onServerMsgReceived(String message);
}
