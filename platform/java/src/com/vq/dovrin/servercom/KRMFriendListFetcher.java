package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.NativeLibrary;

/** The friend list's HTTP transport: the same requests as the REST bridge, on a thread and an order of their own. */
public final class KRMFriendListFetcher {
  static {
    NativeLibrary.load();
  }

  private static final HttpPoster poster = new HttpPoster("friend-list", new HttpPoster.Replies() {
    @Override
    public void onReply(String text, int slot) {
      onResponseRecieved(text, slot);
    }

    @Override
    public void onError(int code, int slot) {
      onHTTPError(code, slot);
    }
  });

  private KRMFriendListFetcher() {}

  public static void postData(String url, String body, int slot) {
    poster.send("POST", url, body, slot);
  }

  public static void putData(String url, String body, int slot) {
    poster.send("PUT", url, body, slot);
  }

  public static void deleteData(String url, String body, int slot) {
    poster.send("DELETE", url, body, slot);
  }

  static native void onResponseRecieved(String text, int slot);

  static native void onHTTPError(int code, int slot);
}
