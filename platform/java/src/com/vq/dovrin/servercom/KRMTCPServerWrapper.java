package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.NativeLibrary;
import com.vq.dovrin.platform.Threads;
import com.vq.dovrin.wifiplay.KRMWifiPlayHelper;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The WiFi host's TCP server. Each peer's texts reach the game behind "/", the peer's label and ","; the
 * label is unique per connection and never begins with "127", so two games on one computer can play each
 * other. The host's own broadcasts come back to it behind "/127.0.0.1,".
 */
public final class KRMTCPServerWrapper {
  static {
    NativeLibrary.load();
  }

  static final String HOST_PREFIX = "/127.0.0.1,";
  private static final String LOOPBACK_LABEL = "local";
  private static final AtomicInteger connections = new AtomicInteger();

  private static int port = -1;
  /** The server whose callbacks still reach the game; changed on the frame thread only. */
  private static volatile Listening current;

  private KRMTCPServerWrapper() {}

  public static void createTCPServer(int port) {
    closeConnection();
    KRMTCPServerWrapper.port = port;
  }

  /** Starts listening (closing any earlier server); false when no server was created. */
  public static boolean startConnection() {
    if (port < 0) return false;
    final Listening previous = current;
    if (previous != null) previous.close();
    final Listening listening = new Listening(port);
    current = listening;
    Threads.start("tcp-server", listening::run);
    return true;
  }

  /** To every peer; the host hears its own text back behind {@link #HOST_PREFIX}. */
  public static void sendMessage(String text) {
    final Listening listening = current;
    final byte[] payload = refuseLong(text);
    if (listening == null || payload == null) return;
    for (Peer peer : listening.peers.values()) peer.connection.send(payload);
    final byte[] echo = (HOST_PREFIX + text).getBytes(StandardCharsets.UTF_8);
    listening.post(() -> onMessageRecieved(echo));
  }

  /** To the one peer of the label (with or without its "/"). */
  public static void sendMessage(String peer, String text) {
    final Listening listening = current;
    final byte[] payload = refuseLong(text);
    if (listening == null || payload == null) return;
    final Peer target = listening.peers.get(label(peer));
    if (target == null) {
      Log.info("TCP", "no peer " + peer);
    } else {
      target.connection.send(payload);
    }
  }

  public static void closeConnection() {
    final Listening listening = current;
    current = null;
    if (listening != null) listening.close();
  }

  /** Disconnects the peer of the label. */
  public static void closeClient(String peer) {
    final Listening listening = current;
    final Peer target = listening == null ? null : listening.peers.remove(label(peer));
    if (target != null) target.connection.close();
  }

  /** The port the server listens on, or -1 before it does. */
  public static int getLocalPort() {
    final Listening listening = current;
    return listening == null ? -1 : listening.boundPort;
  }

  static native void onMessageRecieved(byte[] bytes);

  static native void onConnected();

  static native void onError();

  private static byte[] refuseLong(String text) {
    final byte[] payload = Frames.payload(text);
    if (payload == null) Log.warn("TCP", "refused to send a text over " + Frames.MAX_PAYLOAD + " bytes");
    return payload;
  }

  private static String label(String peer) {
    return peer.startsWith("/") ? peer.substring(1) : peer;
  }

  /** A peer's label: its address and the connection's number; a peer on this computer is "local". */
  private static String labelFor(InetAddress address) {
    final String host = address.isLoopbackAddress() ? LOOPBACK_LABEL : address.getHostAddress();
    return host + "#" + connections.incrementAndGet();
  }

  /** One listening socket and its peers. */
  private static final class Listening {
    final Map<String, Peer> peers = new ConcurrentHashMap<>();
    volatile int boundPort = -1;
    private final int port;
    private final long started = System.nanoTime();
    private final ServerSocket server;
    private volatile boolean closed;

    Listening(int port) {
      this.port = port;
      ServerSocket socket = null;
      try {
        socket = new ServerSocket();
        socket.setReuseAddress(true);
      } catch (IOException e) {
        Log.warn("TCP", "cannot make a server socket", e);
      }
      server = socket;
    }

    void run() {
      try {
        server.bind(new InetSocketAddress(port));
        boundPort = server.getLocalPort();
      } catch (IOException | RuntimeException e) {
        Log.info("TCP", "cannot listen on port " + port + ": " + e.getMessage());
        fail();
        return;
      }
      post(KRMTCPServerWrapper::onConnected);
      acceptLoop();
    }

    private void acceptLoop() {
      try {
        while (!closed) admit(server.accept());
      } catch (IOException e) {
        if (!closed) fail();
      }
    }

    private void admit(Socket socket) throws IOException {
      socket.setTcpNoDelay(true);
      final Peer peer = new Peer(this, labelFor(socket.getInetAddress()));
      peers.put(peer.label, peer);
      peer.connection.start(socket);
      if (closed) {
        peers.remove(peer.label);
        peer.connection.close();
        return;
      }
      final String label = "/" + peer.label;
      post(() -> KRMWifiPlayHelper.clientConnected(label));
    }

    void close() {
      closed = true;
      try {
        if (server != null) server.close();
      } catch (IOException e) {
        Log.debug("TCP", "server closed with " + e);
      }
      for (Peer peer : peers.values()) peer.connection.close();
      peers.clear();
    }

    private void fail() {
      final long elapsed = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - started);
      MainLoop.postAfter(KRMTCPClientWrapper.FAILURE_FLOOR_MILLIS - elapsed, guarded(KRMTCPServerWrapper::onError));
    }

    void post(Runnable callback) {
      MainLoop.post(guarded(callback));
    }

    /** Runs the callback only while this server is still the current one. */
    private Runnable guarded(Runnable callback) {
      return () -> {
        if (current == this) callback.run();
      };
    }
  }

  /** One connected peer; its texts reach the game behind its label. */
  private static final class Peer implements FramedConnection.Listener {
    private static final byte[] QUIT = "71*".getBytes(StandardCharsets.UTF_8);
    final String label;
    final FramedConnection connection;
    private final Listening listening;
    private final byte[] prefix;

    Peer(Listening listening, String label) {
      this.listening = listening;
      this.label = label;
      this.prefix = ("/" + label + ",").getBytes(StandardCharsets.UTF_8);
      this.connection = new FramedConnection("tcp-peer-" + label, this);
    }

    @Override
    public void onFrame(byte[] payload) {
      final byte[] text = new byte[prefix.length + payload.length];
      System.arraycopy(prefix, 0, text, 0, prefix.length);
      System.arraycopy(payload, 0, text, prefix.length, payload.length);
      listening.post(() -> onMessageRecieved(text));
    }

    /** A connection that drops counts as that player's quit, which the room hears behind its label. */
    @Override
    public void onEnded() {
      listening.peers.remove(label);
      onFrame(QUIT);
      listening.post(KRMWifiPlayHelper::clientDisconnected);
    }
  }
}
