/*
 * Drives the HTTP client against small servers on this machine, covering replies, redirects,
 * refusals, size limits, timeouts, cancellation and certificates. Requests are handed over with
 * send, answered in the background, and their callbacks run only when the test calls
 * dispatchPending, as a frame loop would. Each callback writes into an Outcome owned by the test,
 * which counts the calls so that a lost or doubled callback shows. Most tests send everything
 * first and then call drain, which alternates waiting and dispatching until nothing is open.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/backend/http/HttpClient.h"
#include "tests/platform/engine/services/LoopbackServer.h"
#include "tests/platform/engine/services/TlsServer.h"

namespace engine {
namespace {

using testing::LoopbackServer;
using testing::TlsServer;
using Method = HttpRequest::Method;

// An upper bound for a stuck test, not a delay: the waits end as soon as replies arrive.
constexpr std::chrono::seconds kPatience{20};

/// What one request's callbacks saw.
struct Outcome {
  // Counted rather than flagged, so a second call for the same request is noticed.
  int calls = 0;
  HttpResponse response;
};

// The callback keeps a reference to outcome, so the outcome must outlive the request and stay at
// the same address until the callback has run.
Ref<HttpRequest> makeRequest(const std::string& url, Outcome& outcome, Method method = Method::Get,
                             std::string body = {}) {
  Ref<HttpRequest> request = create<HttpRequest>();
  request->setUrl(url);
  request->setMethod(method);
  request->setBody(std::move(body));
  request->setCallback([&outcome](const HttpResponse& response) {
    ++outcome.calls;
    outcome.response = response;
  });
  return request;
}

/// Runs the frame loop's part until no request is open.
void drain(HttpClient& client) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The deadline ends the loop when a reply never comes. Requests sent from inside a callback
  // count as open too, so the loop goes on for them.
  while (client.openRequests() > 0 && std::chrono::steady_clock::now() < deadline) {
    client.waitForReplies(std::chrono::milliseconds(500));
    client.dispatchPending();
  }
  // A failed ASSERT returns from this helper only; the calling test continues with its own checks.
  ASSERT_EQ(client.openRequests(), 0);
}

// Members are destroyed in reverse order, so the client goes first and its connections are closed
// before the server joins its threads.
class HttpClientTest : public ::testing::Test {
 protected:
  LoopbackServer server;
  Ref<HttpClient> client = create<HttpClient>();
};

TEST_F(HttpClientTest, RepliesAreDeliveredOnlyByTheFrameLoop) {
  Outcome outcome;
  std::thread::id calledOn;
  Ref<HttpRequest> request = makeRequest(server.url("/hello"), outcome);
  request->setTag("/data/42.jpg");
  // Replaces the callback set by makeRequest, to record the calling thread as well.
  request->setCallback([&](const HttpResponse& response) {
    ++outcome.calls;
    outcome.response = response;
    calledOn = std::this_thread::get_id();
  });
  client->send(request);
  ASSERT_TRUE(client->waitForReplies(kPatience));
  // The reply has arrived by now, but waiting alone must not run the callback.
  EXPECT_EQ(outcome.calls, 0);
  client->dispatchPending();
  ASSERT_EQ(outcome.calls, 1);
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_TRUE(outcome.response.succeeded());
  EXPECT_EQ(outcome.response.statusCode, 200);
  EXPECT_EQ(outcome.response.body, "hello");
  EXPECT_EQ(outcome.response.request, request);
  EXPECT_EQ(outcome.response.request->tag(), "/data/42.jpg");
  // The reply was used up by the first dispatch, so a second one must not deliver it again.
  client->dispatchPending();
  EXPECT_EQ(outcome.calls, 1);
}

TEST_F(HttpClientTest, MethodsHeadersBodiesStatusesAndRedirects) {
  struct Case {
    std::string path;
    Method method;
    std::string body;
    long status;
    std::string reply;
  } cases[] = {
      {"/hello", Method::Get, "", 200, "hello"},
      {"/echo", Method::Post, "{\"FriendsList\":[1,2]}", 200, "POST:{\"FriendsList\":[1,2]}"},
      {"/echo", Method::Put, "name=ali", 200, "PUT:name=ali"},
      {"/echo", Method::Delete, "", 200, "DELETE:"},
      {"/probe", Method::Get, "", 200, "seven"},
      {"/missing", Method::Get, "", 404, "nope"},
      {"/to-hello", Method::Get, "", 200, "hello"},
  };
  // Sized once before any request is sent, because the callbacks hold references to the elements
  // and growing the vector would move them.
  std::vector<Outcome> outcomes(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Ref<HttpRequest> request =
        makeRequest(server.url(cases[i].path), outcomes[i], cases[i].method, cases[i].body);
    // Every request carries both headers, but only the "/probe" route sends the X-Probe value
    // back.
    request->setHeaders({"X-Probe: seven", "Content-Type: application/json; charset=utf-8"});
    client->send(request);
  }
  drain(*client);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const HttpResponse& response = outcomes[i].response;
    EXPECT_EQ(outcomes[i].calls, 1) << c.path;
    EXPECT_EQ(response.statusCode, c.status) << c.path;
    EXPECT_EQ(response.body, c.reply) << c.path;
    // A 404 is a complete reply with its body, "nope", yet it counts as failed and has an error
    // text.
    EXPECT_EQ(response.succeeded(), c.status == 200) << c.path;
    EXPECT_EQ(response.error.empty(), c.status == 200) << c.path;
  }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFollowed) {
  constexpr const char* kOurs = "only http and https";
  // The first five are refused for their own address, including one without a scheme and an empty
  // one. The last two start as valid http requests and fail only when the redirect is followed, so
  // their error names the other scheme.
  const std::pair<std::string, std::string> cases[] = {
      // the address, and what the error must mention: our own refusal, or the scheme a redirect asked for
      {"file:///etc/hostname", kOurs},
      {"ftp://127.0.0.1:1/x", kOurs},
      {"gopher://127.0.0.1/", kOurs},
      {"127.0.0.1/hello", kOurs},
      {"", kOurs},
      {server.url("/to-file"), "\"file\""},
      {server.url("/to-ftp"), "\"ftp\""},
  };
  std::vector<Outcome> outcomes(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) client->send(makeRequest(cases[i].first, outcomes[i]));
  drain(*client);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const HttpResponse& response = outcomes[i].response;
    EXPECT_EQ(outcomes[i].calls, 1) << cases[i].first;
    EXPECT_FALSE(response.succeeded()) << cases[i].first;
    // Checking the text as well as the failure tells a refusal from an ordinary connection error,
    // which the unreachable addresses could also give.
    EXPECT_NE(response.error.find(cases[i].second), std::string::npos)
        << cases[i].first << ": " << response.error;
    EXPECT_TRUE(response.body.empty()) << cases[i].first;
  }
}

TEST_F(HttpClientTest, RepliesOverTheLimitFail) {
  // One byte below the size of the big reply: 65535 allowed against 65536 sent.
  client->setMaxReplyBytes(LoopbackServer::kBigReplyBytes - 1);
  Outcome announced, unannounced, small;
  client->send(makeRequest(server.url("/big"), announced));
  // This reply has no Content-Length, so its size shows only while the body arrives and the limit
  // must also be applied to the bytes received.
  client->send(makeRequest(server.url("/big-unannounced"), unannounced));
  client->send(makeRequest(server.url("/hello"), small));
  drain(*client);
  for (const Outcome* outcome : {&announced, &unannounced}) {
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->response.succeeded());
    EXPECT_NE(outcome->response.error.find("larger"), std::string::npos) << outcome->response.error;
    EXPECT_TRUE(outcome->response.body.empty());
  }
  EXPECT_EQ(small.response.body, "hello");
  // A reply of exactly the limit is still accepted.
  client->setMaxReplyBytes(LoopbackServer::kBigReplyBytes);
  Outcome exact;
  client->send(makeRequest(server.url("/big"), exact));
  drain(*client);
  EXPECT_EQ(exact.response.body.size(), LoopbackServer::kBigReplyBytes);
}

TEST_F(HttpClientTest, TimeOutsAndRefusedConnectionsEndInOneCallback) {
  client->setTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
  Outcome slow, refused;
  // The server holds this reply until release, so the request can end only by timing out.
  client->send(makeRequest(server.url("/slow"), slow));
  client->send(makeRequest("http://127.0.0.1:1/", refused));
  drain(*client);
  server.release();
  for (const Outcome* outcome : {&slow, &refused}) {
    EXPECT_EQ(outcome->calls, 1);
    // No HTTP reply was received, so there is no status to report, only an error text.
    EXPECT_EQ(outcome->response.statusCode, 0);
    EXPECT_FALSE(outcome->response.error.empty());
  }
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatIsOpen) {
  Outcome slow, refused;
  client->send(makeRequest(server.url("/slow"), slow));
  client->send(makeRequest("ftp://127.0.0.1/", refused));
  // There was no dispatch before this, so both callbacks must run during destruction: the held
  // request as cancelled, and the refused one with its pending failure.
  client.reset();
  EXPECT_EQ(slow.calls, 1);
  EXPECT_EQ(slow.response.error, "cancelled");
  EXPECT_EQ(refused.calls, 1);
}

TEST_F(HttpClientTest, CallbacksMaySendFurtherRequests) {
  Outcome second;
  Outcome first;
  Ref<HttpRequest> request = makeRequest(server.url("/hello"), first);
  // Runs inside dispatchPending, so the client has to accept a new request while it is delivering
  // replies.
  request->setCallback([&](const HttpResponse&) {
    ++first.calls;
    client->send(makeRequest(server.url("/echo"), second, Method::Post, "again"));
  });
  client->send(request);
  drain(*client);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.response.body, "POST:again");
}

TEST(HttpsClient, ChecksCertificates) {
  TlsServer server;
  ASSERT_TRUE(server.ready());
  Ref<HttpClient> client = create<HttpClient>();
  Outcome untrusted, trusted;
  client->send(makeRequest(server.url(), untrusted));
  // No certificate bundle has been set yet, so the server's certificate is not accepted and the
  // request fails.
  drain(*client);
  EXPECT_EQ(untrusted.calls, 1);
  EXPECT_FALSE(untrusted.response.succeeded());
  EXPECT_FALSE(untrusted.response.error.empty());

  // The same client takes the bundle for later requests, so the same address now succeeds.
  client->setCertificateBundle(server.certificate());
  client->send(makeRequest(server.url(), trusted));
  drain(*client);
  EXPECT_TRUE(trusted.response.succeeded()) << trusted.response.error;
  EXPECT_NE(trusted.response.body.find("<HTML>"), std::string::npos);
}

}  // namespace
}  // namespace engine
