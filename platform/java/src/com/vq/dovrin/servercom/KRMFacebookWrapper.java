package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.Desktop;
import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;
import com.vq.dovrin.platform.Settings;

/**
 * Social-network login. A desktop has no social network: unless the settings supply an identity, every
 * request says so and ends in onFbError. With an identity, requests are answered from the settings.
 */
public final class KRMFacebookWrapper {
  static {
    NativeLibrary.load();
  }

  static final String NOT_AVAILABLE = "Social login is not available on this computer";
  private static final String[] NONE = new String[0];

  private KRMFacebookWrapper() {}

  public static void getUserId() {
    final String id = identity();
    if (id != null) MainLoop.post(() -> onUserIdReceived(id));
  }

  public static void getUserName() {
    final String id = identity();
    if (id == null) return;
    final String name = Settings.text(Settings.SOCIAL_NAME, id);
    MainLoop.post(() -> onUserNameReceived(name));
  }

  /** Gender, first name, last name and e-mail, separated by ";". */
  public static void getUserPersonalData() {
    final String id = identity();
    if (id == null) return;
    final String data = Settings.text(Settings.SOCIAL_PERSONAL_DATA, ";" + Settings.text(Settings.SOCIAL_NAME, id) + ";;");
    MainLoop.post(() -> onUserPersonalDataReceived(data));
  }

  public static void getFriendsList() {
    if (identity() == null) return;
    final String[] friends = friends();
    MainLoop.post(() -> onFriendsListReceived(friends));
  }

  public static void getFriendsListID() {
    if (identity() == null) return;
    final String[] friends = friends();
    MainLoop.post(() -> onFriendsListIDReceived(friends));
  }

  /** Puts the text on the clipboard to be posted by hand. */
  public static boolean postOnWall(String text) {
    if (identity() == null) return false;
    Desktop.copyToClipboard(text);
    Desktop.showToast("Copied to the clipboard");
    return true;
  }

  /** The identity's id, or null after saying that there is none. */
  private static String identity() {
    final String id = Settings.text(Settings.SOCIAL_ID, null);
    if (id == null) {
      Log.info("Social", NOT_AVAILABLE);
      Desktop.showToast(NOT_AVAILABLE);
      MainLoop.post(KRMFacebookWrapper::onFbError);
    }
    return id;
  }

  private static String[] friends() {
    final String list = Settings.text(Settings.SOCIAL_FRIENDS, "");
    return list.isBlank() ? NONE : list.trim().split("\\s*,\\s*");
  }

  static native void onUserIdReceived(String id);

  static native void onUserNameReceived(String name);

  static native void onUserPersonalDataReceived(String data);

  static native void onFriendsListReceived(String[] friends);

  static native void onFriendsListIDReceived(String[] ids);

  static native void onFbError();
}
