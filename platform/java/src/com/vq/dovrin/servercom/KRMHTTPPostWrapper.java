package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.NativeLibrary;

/** The REST bridge's HTTP transport: POST, PUT and DELETE of JSON bodies, answered in the loader's slot. */
public final class KRMHTTPPostWrapper {
  static {
    NativeLibrary.load();
  }

  private static final HttpPoster poster = new HttpPoster("http", new HttpPoster.Replies() {
    @Override
    public void onReply(String text, int slot) {
      onResponseRecieved(text, slot);
    }

    @Override
    public void onError(int code, int slot) {
      onHTTPError(code, slot);
    }
  });

  private KRMHTTPPostWrapper() {}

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
