package com.vq.dovrin.wifiplay;

import com.vq.dovrin.platform.Json;
import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;
import com.vq.dovrin.platform.Settings;
import com.vq.dovrin.platform.Threads;
import com.vq.dovrin.servercom.KRMTCPServerWrapper;
import com.vq.dovrin.util.KRMInternetConnectionChecker;
import java.io.IOException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * WiFi play: discovery and advertising of hosted games (on a worker thread, answered through the frame
 * loop), the host's peers, and the room's poller, which counts the room's broadcasts while it is open.
 */
public final class KRMWifiPlayHelper {
  static {
    NativeLibrary.load();
  }

  /** The port that hosted games listen on, unless the settings name another. */
  public static final int GAME_PORT = 9600;

  private static final ExecutorService worker = Executors.newSingleThreadExecutor(Threads.daemon("wifi"));
  private static final Discovery discovery = new Discovery();
  private static final AtomicInteger broadcasts = new AtomicInteger();

  private KRMWifiPlayHelper() {}

  /** Answers onWifiReady once discovery runs, or onWifiError. */
  public static void initiateWifiPlay() {
    if (!KRMInternetConnectionChecker.isWifiAvailable()) {
      MainLoop.post(KRMWifiPlayHelper::onWifiError);
      return;
    }
    worker.execute(() -> {
      try {
        discovery.open();
        MainLoop.post(KRMWifiPlayHelper::onWifiReady);
      } catch (IOException | RuntimeException e) {
        Log.warn("WiFi", "cannot start discovery", e);
        MainLoop.post(KRMWifiPlayHelper::onWifiError);
      }
    });
  }

  public static void closeWifiPlay() {
    worker.execute(discovery::close);
  }

  public static void stopServer() {
    worker.execute(discovery::stopAdvertising);
  }

  /** Advertises a hosted game under the name, on the game port. */
  public static void createServer(String name) {
    worker.execute(() -> {
      try {
        discovery.advertise(name, gamePort());
      } catch (IOException | RuntimeException e) {
        Log.warn("WiFi", "cannot advertise " + name, e);
      }
    });
  }

  public static void closeClient(String peer) {
    KRMTCPServerWrapper.closeClient(peer);
  }

  /** The port that this computer's hosted game listens on. */
  public static int gamePort() {
    return Settings.integer(Settings.WIFI_PORT, GAME_PORT);
  }

  /**
   * The discovered hosts whose name contains the prefix: a JSON object from name to where the game listens,
   * "address:port" (an IPv6 address in brackets), or the address alone when the game gave no port.
   */
  public static String getJSONServerList(String prefix) {
    return Json.object(discovery.hostsNamed(prefix));
  }

  public static void startPoller() {
    broadcasts.set(0);
    Log.debug("WiFi", "room open");
  }

  public static void updatePoller() {
    broadcasts.incrementAndGet();
  }

  public static void endPoller() {
    Log.debug("WiFi", "room closed after " + broadcasts.get() + " broadcasts");
  }

  /** From the TCP server: a peer connected, under its label. */
  public static void clientConnected(String peer) {
    onClientConnected(peer);
  }

  /** From the TCP server: a peer went away. */
  public static void clientDisconnected() {
    onClientDisconnected();
  }

  static native void onServerCreated(String address, int port);

  static native void onWifiReady();

  static native void onWifiError();

  static native void onClientConnected(String peer);

  static native void onClientDisconnected();
}
