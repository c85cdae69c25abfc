// The Java TCP client under the socket facade, against a loopback listener that plays the game service
// or a WiFi host.
#include <gtest/gtest.h>

#include <chrono>

#include "services/socket/KRMEFSocket.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/platform/java/support/Loopback.h"
#include "tests/platform/java/support/SocketRecorder.h"

namespace dovrin::test {
namespace {

// Counts the payload only, without the frame's header.
constexpr std::size_t kMaxPayload = 64 * 1024;

class TcpClient : public JavaTest {
 protected:
  /// Connects a client socket to the listener and accepts its connection.
  void connect(bool isLocal) {
    // Returns nothing because the ASSERT macros need a void function. The wait below expects
    // exactly one connection, so a test that connects again through this helper needs a fresh
    // recorder first.
    socket_ = KRMEFSocket::Create(recorder_.get(), "127.0.0.1", listener_.port(), isLocal);
    socket_->SetIsLocal(isLocal);
    ASSERT_TRUE(socket_->Connect());
    service_ = listener_.accept();
    ASSERT_TRUE(service_.isOpen());
    ASSERT_TRUE(drainUntil([this] { return recorder_->connections == 1; }));
  }

  /// Drains until the text has arrived; false when an error came instead.
  bool await(const std::string& text) {
    // Errors are counted from here, so an earlier one does not end the wait. A new one ends it at
    // once instead of letting it run out, and the last check still gives true if the text came as
    // well.
    const int errors = recorder_->errors;
    return drainUntil([&] { return recorder_->heard(text) || recorder_->errors > errors; }) &&
           recorder_->heard(text);
  }

  engine::Ref<SocketRecorder> recorder_ = engine::create<SocketRecorder>();
  LoopbackListener listener_;
  engine::Ref<KRMEFSocket> socket_;
  LoopbackStream service_;
};

TEST_F(TcpClient, DeliversOneTextPerFrameHoweverTcpCutsThem) {
  connect(/*isLocal=*/true);
  const std::string split = frame("62,5001,2*");
  // One byte per write cuts the frame at every possible place, header included. The next write
  // does the opposite and puts four frames, one of them empty, into a single piece.
  for (const char byte : split) ASSERT_TRUE(service_.write(std::string(1, byte)));
  ASSERT_TRUE(service_.write(frame("16,1;") + frame("") + frame("\xD9\x85\xF0\x9F\x98\x80") + frame("end")));
  ASSERT_TRUE(await("end"));
  EXPECT_EQ(recorder_->texts,
            (std::vector<std::string>{"62,5001,2*", "16,1;", "", "\xD9\x85\xF0\x9F\x98\x80", "end"}));
}

TEST_F(TcpClient, AppliesTheReceiveRulesOfItsKind) {
  struct Case {
    bool isLocal;
    std::string bytes;
    std::string text;
  };
  // The zero byte needs the explicit length 3, or the string would end at "a". The byte 0xFF
  // cannot occur in UTF-8 and comes out as U+FFFD, the bytes EF BF BD.
  const Case cases[] = {
      {false, "X102,ok", "102,ok"},           // the service's leading byte is dropped
      {true, "X102,ok", "X102,ok"},           // a WiFi host's is not
      {true, std::string("a\0b", 3), "aab"},  // a zero byte becomes 'a'
      {true, "bad\xFF", "bad\xEF\xBF\xBD"},   // invalid UTF-8 is replaced
      {true, "/127.0.0.1,62,5001,2*", "62,5001,2*"},
  };
  for (const Case& c : cases) {
    recorder_ = engine::create<SocketRecorder>();
    connect(c.isLocal);
    ASSERT_TRUE(service_.write(frame(c.bytes)));
    ASSERT_TRUE(drainUntil([&] { return !recorder_->texts.empty(); }));
    EXPECT_EQ(recorder_->texts, std::vector<std::string>{c.text}) << c.bytes;
  }
}

TEST_F(TcpClient, SendsEachTextAsOneFrameOfUtf8) {
  connect(/*isLocal=*/true);
  const std::string texts[] = {"102,5001,Ali,2026,12,29,14,0,0,7*",
                               "\xD8\xB9\xD9\x84\xD9\x8A \xF0\x9F\x83\x8F", ""};
  for (const std::string& text : texts) socket_->SendData(text);
  // 0xC3 opens a two-byte character that never follows, so it goes out as U+FFFD.
  socket_->SendData("x\xC3");
  for (const std::string& text : texts) EXPECT_EQ(service_.readFrame(), text);
  EXPECT_EQ(service_.readFrame(), "x\xEF\xBF\xBD");
}

TEST_F(TcpClient, RefusesFramesOver64KiB) {
  connect(/*isLocal=*/true);
  const std::string largest(kMaxPayload, 'w');
  // Frames arrive in order, so reading `largest` first shows that the longer text was left out.
  socket_->SendData(largest + "w");  // refused, never sent
  socket_->SendData(largest);
  EXPECT_EQ(service_.readFrame(), largest);

  ASSERT_TRUE(service_.write(frame(largest)));
  ASSERT_TRUE(await(largest));
  // The header announces 65,537 bytes but only 65,536 follow, so the client has to refuse on the
  // header alone. The one text counted below is the allowed frame from before.
  ASSERT_TRUE(service_.write(frameHeader(kMaxPayload + 1) + largest));
  ASSERT_TRUE(drainUntil([this] { return recorder_->errors == 1; }));
  EXPECT_EQ(recorder_->texts.size(), 1U);
  EXPECT_TRUE(service_.closedByPeer());
}

TEST_F(TcpClient, ReportsAFailedConnectionNoSoonerThanOneSecondAfterTheAttempt) {
  socket_ = KRMEFSocket::Create(recorder_.get(), "127.0.0.1", unusedPort(), false);
  // Taken before Connect(), which returns true even though nobody listens; the failure arrives
  // later through the recorder.
  const auto began = std::chrono::steady_clock::now();
  ASSERT_TRUE(socket_->Connect());
  ASSERT_TRUE(drainUntil([this] { return recorder_->errors > 0; }));
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
  EXPECT_EQ(recorder_->errors, 1);
  EXPECT_EQ(recorder_->connections, 0);
}

TEST_F(TcpClient, ReportsALostConnectionOnceAndReconnects) {
  connect(/*isLocal=*/true);
  service_.close();
  ASSERT_TRUE(drainUntil([this] { return recorder_->errors == 1; }));
  ASSERT_TRUE(socket_->Connect());
  service_ = listener_.accept();
  ASSERT_TRUE(drainUntil([this] { return recorder_->connections == 2; }));
  ASSERT_TRUE(service_.write(frame("again")));
  ASSERT_TRUE(await("again"));
  // Still 1 after the reconnection and a further text, so the loss was not reported a second time.
  EXPECT_EQ(recorder_->errors, 1);
}

}  // namespace
}  // namespace dovrin::test
