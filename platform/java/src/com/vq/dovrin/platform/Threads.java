package com.vq.dovrin.platform;

import java.util.concurrent.ThreadFactory;
import java.util.concurrent.atomic.AtomicInteger;

/** The Java side's threads are daemons, so that they never hold the process up when the game ends. */
public final class Threads {
  private static final AtomicInteger count = new AtomicInteger();

  private Threads() {}

  public static Thread start(String name, Runnable body) {
    final Thread thread = new Thread(body, name + "-" + count.incrementAndGet());
    thread.setDaemon(true);
    thread.start();
    return thread;
  }

  public static ThreadFactory daemon(String name) {
    return body -> {
      final Thread thread = new Thread(body, name + "-" + count.incrementAndGet());
      thread.setDaemon(true);
      return thread;
    };
  }
}
