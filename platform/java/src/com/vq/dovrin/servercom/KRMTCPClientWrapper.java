package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;
import com.vq.dovrin.platform.Threads;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.util.concurrent.TimeUnit;

/**
 * The game's TCP client: one connection, to the game service or to a WiFi host, carrying framed texts.
 * Each received frame's payload reaches the game whole, through the frame loop; the game service puts
 * one byte before each of its texts, which the game drops. A failed attempt is reported no sooner than
 * one second after it began, so that attempts made one after another are spaced.
 */
public final class KRMTCPClientWrapper {
  static {
    NativeLibrary.load();
  }

  static final long FAILURE_FLOOR_MILLIS = 1000;
  private static final int CONNECT_TIMEOUT_MILLIS = 10_000;

  private static String host;
  private static int port;
  /** The attempt whose callbacks still reach the game; changed on the frame thread only. */
  private static volatile Attempt current;

  private KRMTCPClientWrapper() {}

  public static void createTCPClient(String host, int port) {
    closeConnection();
    KRMTCPClientWrapper.host = host;
    KRMTCPClientWrapper.port = port;
  }

  /** Starts a new attempt (closing any earlier connection); false when no client was created. */
  public static boolean startConnection() {
    if (host == null) return false;
    final Attempt previous = current;
    if (previous != null) previous.close();
    final Attempt attempt = new Attempt(host, port);
    current = attempt;
    Threads.start("tcp-client", attempt::run);
    return true;
  }

  public static void sendMessage(String text) {
    final Attempt attempt = current;
    final byte[] payload = Frames.payload(text);
    if (attempt == null) {
      Log.warn("TCP", "no connection to send on");
    } else if (payload == null) {
      Log.warn("TCP", "refused to send a text over " + Frames.MAX_PAYLOAD + " bytes");
    } else {
      attempt.connection.send(payload);
    }
  }

  /** A client reaches only its host, which passes the text on by its own rules. */
  public static void sendMessageThroughServer(String peer, String text) {
    sendMessage(text);
  }

  public static void closeConnection() {
    final Attempt attempt = current;
    current = null;
    if (attempt != null) attempt.close();
  }

  static native void onMessageRecieved(byte[] bytes);

  static native void onConnected();

  static native void onError();

  /** One connection attempt and, once it succeeds, its connection. */
  private static final class Attempt implements FramedConnection.Listener {
    private final String host;
    private final int port;
    private final long started = System.nanoTime();
    private final FramedConnection connection = new FramedConnection("tcp-client", this);
    private final Socket socket = new Socket();

    Attempt(String host, int port) {
      this.host = host;
      this.port = port;
    }

    void run() {
      try {
        socket.connect(new InetSocketAddress(host, port), CONNECT_TIMEOUT_MILLIS);
        socket.setTcpNoDelay(true);
      } catch (IOException | IllegalArgumentException e) {
        Log.info("TCP", "cannot connect to " + host + ":" + port + ": " + e.getMessage());
        onEnded();
        return;
      }
      post(KRMTCPClientWrapper::onConnected);
      connection.start(socket);
    }

    void close() {
      connection.close();
      try {
        socket.close();
      } catch (IOException e) {
        Log.debug("TCP", "closed with " + e);
      }
    }

    @Override
    public void onFrame(byte[] payload) {
      post(() -> onMessageRecieved(payload));
    }

    @Override
    public void onEnded() {
      final long elapsed = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - started);
      MainLoop.postAfter(FAILURE_FLOOR_MILLIS - elapsed, guarded(KRMTCPClientWrapper::onError));
    }

    private void post(Runnable callback) {
      MainLoop.post(guarded(callback));
    }

    /** Runs the callback only while this attempt is still the current one. */
    private Runnable guarded(Runnable callback) {
      return () -> {
        if (current == this) callback.run();
      };
    }
  }
}
