/*
 * Runs HTTP transfers on one worker thread and hands their replies back on the frame thread. send
 * files the request under a number and queues a copy of its data; the worker turns jobs into curl
 * transfers and queues a reply for each that ends; dispatchPending matches replies to requests by
 * number and calls the callbacks. The mutex guards the two queues, the limits and the stop flag,
 * and nothing else is shared while the worker runs. Callbacks therefore run only when
 * dispatchPending is called or during destruction.
 */
#include "platform/engine/backend/http/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/engine/backend/http/HttpTransfer.h"
#include "platform/engine/platform/Log.h"

namespace engine {
namespace {

// The longest the worker sleeps with nothing to do; new jobs and shutdown cut it short through
// curl_multi_wakeup.
constexpr int kIdlePollMilliseconds = 1000;
constexpr const char* kCancelled = "cancelled";

void initCurlOnce() {
  // The static makes the global start happen once, however often this is called.
  static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!done) log("the HTTP library failed to start");
}

}  // namespace

/// The worker thread and what it shares with the frame thread. Requests themselves, being reference counted
/// without atomics, stay on the frame thread in `open`; the worker sees only copies.
struct HttpClient::Worker {
  // Frame thread only.
  std::map<std::uint64_t, Ref<HttpRequest>> open;
  std::uint64_t nextId = 1;

  // Shared, under `mutex`.
  std::mutex mutex;
  std::condition_variable repliesReady;
  std::deque<HttpJob> jobs;
  std::deque<HttpReply> replies;
  HttpLimits limits{kDefaultConnectTimeout.count(), kDefaultTimeout.count(), kDefaultMaxReplyBytes, {}};
  bool stopping = false;

  // Worker thread only.
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<HttpTransfer>> transfers;
  std::thread thread;

  void run();
  void startJobs(std::deque<HttpJob> newJobs, const HttpLimits& limitsNow);
  void collectFinished();
  void post(HttpReply reply);
};

void HttpClient::Worker::run() {
  for (;;) {
    std::deque<HttpJob> newJobs;
    HttpLimits limitsNow;
    {
      std::lock_guard lock(mutex);
      if (stopping) break;
      // Jobs and limits are taken in one short lock, so no transfer work holds up the frame
      // thread. Limits set later count for jobs taken later.
      newJobs.swap(jobs);
      limitsNow = limits;
    }
    startJobs(std::move(newJobs), limitsNow);
    int running = 0;
    curl_multi_perform(multi, &running);
    collectFinished();
    // A wakeup sent before this call is not lost: curl then lets the next poll return at once. So
    // a job queued just after the swap does not wait out the full interval.
    curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
  // Transfers cut off here post no reply; the destructor answers for them once the thread has
  // ended.
  for (auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi, handle);
  transfers.clear();
}

void HttpClient::Worker::startJobs(std::deque<HttpJob> newJobs, const HttpLimits& limitsNow) {
  for (HttpJob& job : newJobs) {
    HttpReply refusal;
    std::unique_ptr<HttpTransfer> transfer = HttpTransfer::prepare(std::move(job), limitsNow, refusal);
    if (!transfer) {
      // A job that cannot be started still gets a reply, or its request would stay open.
      post(std::move(refusal));
      continue;
    }
    // Read before the transfer is moved into the map, where the handle serves as its key.
    auto* handle = static_cast<CURL*>(transfer->handle());
    curl_multi_add_handle(multi, handle);
    transfers.emplace(handle, std::move(transfer));
  }
}

void HttpClient::Worker::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = transfers.find(message->easy_handle);
    if (found == transfers.end()) continue;
    // The result is read first, because curl's message is no longer valid once its handle is
    // removed. Only after the removal is the transfer destroyed.
    HttpReply reply = found->second->finish(message->data.result);
    curl_multi_remove_handle(multi, message->easy_handle);
    transfers.erase(found);
    post(std::move(reply));
  }
}

void HttpClient::Worker::post(HttpReply reply) {
  {
    std::lock_guard lock(mutex);
    replies.push_back(std::move(reply));
  }
  repliesReady.notify_all();
}

HttpClient& HttpClient::getInstance() {
  // Never deleted, so the shared client and its thread last until the process ends.
  static const Ref<HttpClient>* instance = new Ref<HttpClient>(create<HttpClient>());
  assert(*instance);
  return **instance;
}

HttpClient::HttpClient() = default;

bool HttpClient::init() {
  initCurlOnce();
  worker_ = std::make_unique<Worker>();
  worker_->multi = curl_multi_init();
  if (!worker_->multi) return false;
  worker_->thread = std::thread([worker = worker_.get()] { worker->run(); });
  return true;
}

HttpClient::~HttpClient() {
  if (!worker_) return;
  if (worker_->thread.joinable()) {
    {
      std::lock_guard lock(worker_->mutex);
      worker_->stopping = true;
    }
    // The flag is set before the wakeup, so the worker sees it on its next pass and does not sleep
    // out the poll.
    curl_multi_wakeup(worker_->multi);
    worker_->thread.join();
  }
  // After the join, as the worker uses this handle until it ends.
  curl_multi_cleanup(worker_->multi);
  // Replies that did arrive are delivered first; what remains open is then cancelled.
  dispatchPending();
  // A loop, since a callback may send again. With the stop flag set, such a request gets a
  // cancelled reply at once and stays open for the next round; if that round adds a second reply,
  // dispatchPending skips it.
  while (!worker_->open.empty()) {
    std::vector<HttpReply> cancelled;
    for (const auto& [id, request] : worker_->open) cancelled.push_back({id, 0, {}, kCancelled});
    {
      std::lock_guard lock(worker_->mutex);
      worker_->replies.insert(worker_->replies.end(), cancelled.begin(), cancelled.end());
    }
    dispatchPending();
  }
}

void HttpClient::send(const Ref<HttpRequest>& request) {
  assert(request);
  const std::uint64_t id = worker_->nextId++;
  // Filed before the job is queued, so a reply finds its request however fast it comes.
  worker_->open.emplace(id, request);
  const bool allowed = HttpTransfer::isAllowedUrl(request->url());
  {
    std::lock_guard lock(worker_->mutex);
    if (!allowed) {
      // A refusal takes the same way as any reply, so the callback never runs inside send.
      worker_->replies.push_back({id, 0, {}, "only http and https addresses are allowed"});
    } else if (worker_->stopping) {
      worker_->replies.push_back({id, 0, {}, kCancelled});
    } else {
      worker_->jobs.push_back({id, request->url(), request->method(), request->headers(), request->body()});
    }
  }
  if (allowed) curl_multi_wakeup(worker_->multi);
  if (!allowed) log("HTTP request refused: {}", request->url());
}

void HttpClient::dispatchPending() {
  std::deque<HttpReply> ready;
  {
    std::lock_guard lock(worker_->mutex);
    // The queue is emptied under the lock and the callbacks run without it; a callback that calls
    // send would otherwise lock the same mutex twice.
    ready.swap(worker_->replies);
  }
  for (HttpReply& reply : ready) {
    const auto found = worker_->open.find(reply.id);
    // No open request means it has been answered already, so a callback runs at most once per
    // send.
    if (found == worker_->open.end()) continue;
    HttpResponse response{std::move(found->second), reply.statusCode, std::move(reply.body),
                          std::move(reply.error)};
    // Erased before the callback, which may change the map by sending. The response now holds the
    // request and keeps it alive.
    worker_->open.erase(found);
    if (response.request->callback()) response.request->callback()(response);
  }
}

bool HttpClient::waitForReplies(std::chrono::milliseconds timeout) {
  std::unique_lock lock(worker_->mutex);
  // Returns at once if a reply is already waiting and false on timeout. It delivers nothing;
  // dispatchPending has to follow.
  return worker_->repliesReady.wait_for(lock, timeout, [this] { return !worker_->replies.empty(); });
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  std::lock_guard lock(worker_->mutex);
  worker_->limits.connectTimeoutMilliseconds = static_cast<long>(connect.count());
  worker_->limits.timeoutMilliseconds = static_cast<long>(total.count());
}

void HttpClient::setMaxReplyBytes(std::size_t bytes) {
  std::lock_guard lock(worker_->mutex);
  worker_->limits.maxReplyBytes = bytes;
}

void HttpClient::setCertificateBundle(const std::string& path) {
  std::lock_guard lock(worker_->mutex);
  worker_->limits.certificateBundle = path;
}

// Counts requests whose reply has not been dispatched, including transfers that are finished.
// Takes no lock, so it belongs on the frame thread.
int HttpClient::openRequests() const { return static_cast<int>(worker_->open.size()); }

}  // namespace engine
