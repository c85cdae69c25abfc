package com.vq.dovrin.platform;

import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The hand-over from the Java side's threads to the frame loop. Socket, HTTP and discovery threads never
 * call the game: they post their callbacks here, and the frame loop runs them with {@link #drain} once a
 * frame, on its own thread.
 */
public final class MainLoop {
  private static final ConcurrentLinkedQueue<Runnable> queue = new ConcurrentLinkedQueue<>();
  private static final Object signal = new Object();
  private static final ScheduledExecutorService timer =
      Executors.newSingleThreadScheduledExecutor(Threads.daemon("dovrin-timer"));

  private MainLoop() {}

  /** Queues a callback for the next drain; any thread may post. */
  public static void post(Runnable callback) {
    queue.add(callback);
    synchronized (signal) {
      signal.notifyAll();
    }
  }

  /** Queues a callback once the delay has passed. */
  public static void postAfter(long millis, Runnable callback) {
    if (millis <= 0) {
      post(callback);
    } else {
      timer.schedule(() -> post(callback), millis, TimeUnit.MILLISECONDS);
    }
  }

  /**
   * Runs the callbacks queued before this call, in order; those that they post wait for the next drain.
   * Returns how many ran.
   */
  public static int drain() {
    final int waiting = queue.size();
    int ran = 0;
    for (; ran < waiting; ++ran) {
      final Runnable callback = queue.poll();
      if (callback == null) break;
      try {
        callback.run();
      } catch (RuntimeException | Error e) {
        Log.warn("MainLoop", "a callback failed", e);
      }
    }
    return ran;
  }

  /** Waits up to the given time for a queued callback; true when one is waiting. */
  public static boolean await(long millis) {
    final long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(millis);
    synchronized (signal) {
      while (queue.isEmpty()) {
        final long left = deadline - System.nanoTime();
        if (left <= 0) return false;
        try {
          TimeUnit.NANOSECONDS.timedWait(signal, left);
        } catch (InterruptedException e) {
          Thread.currentThread().interrupt();
          return !queue.isEmpty();
        }
      }
    }
    return true;
  }
}
