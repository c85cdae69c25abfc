package com.vq.dovrin.servercom;

import com.vq.dovrin.platform.Log;
import com.vq.dovrin.platform.MainLoop;
import com.vq.dovrin.platform.Settings;
import com.vq.dovrin.platform.Threads;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * The HTTP transport of one REST bridge. Requests run one after another on a thread of their own, so
 * replies come back in the order of the requests, each through the frame loop; every request ends in
 * exactly one reply or one error. An error carries the HTTP status, or 0 when no answer came.
 */
final class HttpPoster {
  interface Replies {
    void onReply(String text, int slot);

    void onError(int code, int slot);
  }

  static final int NO_ANSWER = 0;
  private static final int DEFAULT_TIMEOUT_MILLIS = 15_000;
  private static final int MAX_REPLY_BYTES = 4 * 1024 * 1024;
  private static final int SUCCESS_CLASS = 2;

  private final String name;
  private final Replies replies;
  private final ExecutorService worker;
  private HttpClient client;

  /** What one request came to: a reply text, or else an error code. */
  private static final class Outcome {
    final String text;
    final int code;

    Outcome(String text, int code) {
      this.text = text;
      this.code = code;
    }
  }

  HttpPoster(String name, Replies replies) {
    this.name = name;
    this.replies = replies;
    this.worker = Executors.newSingleThreadExecutor(Threads.daemon(name));
  }

  /** Queues a request; `body` is JSON text or null. */
  void send(String method, String url, String body, int slot) {
    worker.execute(() -> deliver(exchange(method, url, body), slot));
  }

  private void deliver(Outcome outcome, int slot) {
    MainLoop.post(() -> {
      if (outcome.text != null) {
        replies.onReply(outcome.text, slot);
      } else {
        replies.onError(outcome.code, slot);
      }
    });
  }

  private Outcome exchange(String method, String url, String body) {
    final int timeout = Settings.integer(Settings.HTTP_TIMEOUT, DEFAULT_TIMEOUT_MILLIS);
    CompletableFuture<HttpResponse<byte[]>> reply = null;
    try {
      reply = client(timeout).sendAsync(request(method, url, body, timeout), info -> new LimitedBody(MAX_REPLY_BYTES));
      final HttpResponse<byte[]> response = reply.get(timeout, TimeUnit.MILLISECONDS);
      if (response.statusCode() / 100 != SUCCESS_CLASS) return new Outcome(null, response.statusCode());
      return new Outcome(new String(response.body(), StandardCharsets.UTF_8), 0);
    } catch (TimeoutException e) {
      Log.info(name, method + " " + url + " timed out");
    } catch (ExecutionException e) {
      Log.info(name, method + " " + url + " failed: " + e.getCause());
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    } catch (RuntimeException e) {
      Log.warn(name, method + " " + url + " refused", e);
    }
    if (reply != null) reply.cancel(true);
    return new Outcome(null, NO_ANSWER);
  }

  private static HttpRequest request(String method, String url, String body, int timeout) {
    final URI uri = URI.create(url);
    final String scheme = uri.getScheme() == null ? "" : uri.getScheme();
    if (!scheme.equals("http") && !scheme.equals("https")) {
      throw new IllegalArgumentException("not an http or https address");
    }
    final HttpRequest.BodyPublisher content = body == null
        ? HttpRequest.BodyPublishers.noBody()
        : HttpRequest.BodyPublishers.ofString(body, StandardCharsets.UTF_8);
    return HttpRequest.newBuilder(uri)
        .timeout(Duration.ofMillis(timeout))
        .header("Content-Type", "application/json; charset=utf-8")
        .method(method, content)
        .build();
  }

  /** One client per bridge, made on first use, on the worker thread. */
  private HttpClient client(int timeout) {
    if (client == null) {
      client = HttpClient.newBuilder()
          .version(HttpClient.Version.HTTP_1_1)
          .connectTimeout(Duration.ofMillis(timeout))
          .followRedirects(HttpClient.Redirect.NORMAL)
          .build();
    }
    return client;
  }
}
