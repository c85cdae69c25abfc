// A test against a loopback HTTP server through the Java side: the REST service's address points at the
// server, and each request waits for its delegate to hear an answer.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/platform/java/support/HttpStub.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/rest/RestRecorders.h"

namespace dovrin::test {

inline constexpr char kRestAddressSetting[] = "dovrin.rest.address";

class RestTest : public JavaTest {
 protected:
  /// Serves `answers` (by path and query) and points the REST service's address at them.
  void serve(std::map<std::string, HttpStub::Answer> answers) {
    stub_ = std::make_unique<HttpStub>(std::move(answers));
    JavaTestVm::setProperty(kRestAddressSetting, stub_->url(""));
  }
  void TearDown() override {
    JavaTestVm::clearProperty(kRestAddressSetting);
    stub_.reset();
    JavaTest::TearDown();
  }

  template <class Recorder>
  static bool waitForAnswer(const Recorder& recorder) {
    return drainUntil([&recorder] { return recorder.answered(); });
  }

  std::unique_ptr<HttpStub> stub_;
};

}  // namespace dovrin::test
