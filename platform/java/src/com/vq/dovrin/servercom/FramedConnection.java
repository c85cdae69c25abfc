package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.Threads;
import java.io.BufferedInputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.net.Socket;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * One TCP connection that carries framed texts: a reader thread hands each received payload to the
 * listener, a writer thread sends queued frames in order. Frames queued before {@link #start} go out once
 * it runs. The listener hears of the end only when the other side or the network ended it.
 */
final class FramedConnection {
  interface Listener {
    void onFrame(byte[] payload);

    void onEnded();
  }

  private static final byte[] STOP = new byte[0];

  private final String name;
  private final Listener listener;
  private final LinkedBlockingQueue<byte[]> outbox = new LinkedBlockingQueue<>();
  private volatile Socket socket;
  private final AtomicBoolean closed = new AtomicBoolean();

  FramedConnection(String name, Listener listener) {
    this.name = name;
    this.listener = listener;
  }

  /** Starts reading and writing on the connected socket. */
  void start(Socket connected) {
    socket = connected;
    if (closed.get()) {
      closeQuietly();
      return;
    }
    Threads.start(name + "-reader", this::readLoop);
    Threads.start(name + "-writer", this::writeLoop);
  }

  /** Queues one payload; dropped once the connection is closed. */
  void send(byte[] payload) {
    if (!closed.get()) outbox.add(Frames.frame(payload));
  }

  /** Closes without telling the listener. */
  void close() {
    if (closed.compareAndSet(false, true)) shutDown();
  }

  private void readLoop() {
    try {
      final DataInputStream in = new DataInputStream(new BufferedInputStream(socket.getInputStream()));
      while (!closed.get()) listener.onFrame(Frames.read(in));
    } catch (Frames.RefusedFrame e) {
      Log.warn("TCP", name + " " + e.getMessage());
      end();
    } catch (IOException e) {
      end();
    }
  }

  private void writeLoop() {
    try {
      final OutputStream out = socket.getOutputStream();
      for (byte[] frame = outbox.take(); frame != STOP; frame = outbox.take()) {
        out.write(frame);
        out.flush();
      }
    } catch (IOException e) {
      end();
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  /** The connection ended on its own: the first of the two threads to see it tells the listener. */
  private void end() {
    if (!closed.compareAndSet(false, true)) return;
    shutDown();
    listener.onEnded();
  }

  private void shutDown() {
    outbox.add(STOP);
    closeQuietly();
  }

  private void closeQuietly() {
    final Socket current = socket;
    if (current == null) return;
    try {
      current.close();
    } catch (IOException e) {
      Log.debug("TCP", name + " closed with " + e);
    }
  }
}
