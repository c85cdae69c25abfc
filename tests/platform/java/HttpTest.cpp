// The Java HTTP transport under the REST bridge, against a loopback server.
#include <gtest/gtest.h>

#include <chrono>

#include "services/bridges/KRMAndHttpClient.h"
#include "tests/platform/java/support/HttpStub.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/platform/java/support/Loopback.h"
#include "tests/services/bridges/Recorders.h"

namespace dovrin::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int kSlot = 3;

class Http : public JavaTest {
 protected:
  void SetUp() override {
    JavaTest::SetUp();
    KRMAndHttpClient::initWithDelegate(loader_.get(), kSlot);
  }

  /// Drains until the loader has heard `count` answers.
  bool awaitAnswers(std::size_t count) {
    return drainUntil([&] { return loader_->heard.size() >= count; }, std::chrono::seconds(30));
  }

  engine::Ref<HttpRecorder> loader_ = engine::create<HttpRecorder>();
};

TEST_F(Http, SendsEachMethodWithItsBodyAndAnswersInOrder) {
  HttpStub stub({{"/v0.1/members", {200, "echo"}}, {"/v0.1/empty", {200, ""}}, {"/v0.1/id", {200, "5678"}}});
  const std::string arabic = "{\"name\":\"\xD8\xB9\xD9\x84\xD9\x8A \xF0\x9F\x98\x80\"}";
  KRMAndHttpClient::postHttpData(stub.url("/v0.1/members"), arabic, kSlot);
  KRMAndHttpClient::putHttpData(stub.url("/v0.1/members"), "{\"IsRead\":\"true\"}", kSlot);
  KRMAndHttpClient::deleteHttpData(stub.url("/v0.1/members"), "{}", kSlot);
  // An empty reply reaches the loader too, which reports it as no data.
  KRMAndHttpClient::postHttpData(stub.url("/v0.1/empty"), std::nullopt, kSlot);
  KRMAndHttpClient::postHttpData(stub.url("/v0.1/id"), std::nullopt, kSlot);
  ASSERT_TRUE(awaitAnswers(5));
  EXPECT_EQ(loader_->heard,
            (Lines{"data:" + arabic, "data:{\"IsRead\":\"true\"}", "data:{}", "data:", "data:5678"}));
  EXPECT_FALSE(KRMAndHttpClient::isLoading());

  const std::vector<HttpStub::Request> requests = stub.requests();
  ASSERT_EQ(requests.size(), 5U);
  const char* methods[] = {"POST", "PUT", "DELETE", "POST", "POST"};
  for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].method, methods[i]);
  EXPECT_EQ(requests[4].body, "");
}

TEST_F(Http, EveryFailureEndsInOneErrorInItsTurn) {
  // Long enough that an answered request never runs out of time on a loaded machine, short enough that the
  // unanswered one does within the test.
  JavaTestVm::setProperty("dovrin.http.timeoutMillis", "5000");
  HttpStub stub({{"/ok", {200, "{\"a\":\"1\"}"}}, {"/missing", {404, "no"}}, {"/broken", {500, ""}}});
  const std::string requests[] = {
      stub.url("/missing"),                                      // the status
      "http://127.0.0.1:" + std::to_string(unusedPort()) + "/",  // refused: no answer
      stub.url("/unanswered"),                                   // times out: no answer
      "ftp://127.0.0.1/file",                                    // not HTTP: refused at once
      "not a url at all",
      stub.url("/broken"),
      stub.url("/ok"),
  };
  for (const std::string& url : requests) KRMAndHttpClient::postHttpData(url, "{}", kSlot);
  ASSERT_TRUE(awaitAnswers(std::size(requests)));
  EXPECT_EQ(loader_->heard, (Lines{"error:404", "error:0", "error:0", "error:0", "error:0", "error:500",
                                   "data:{\"a\":\"1\"}"}));
}

}  // namespace
}  // namespace dovrin::test
