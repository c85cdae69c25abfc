// The Java TCP server of the WiFi host under the socket facade, with loopback peers.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/socket/KRMEFSocket.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/platform/java/support/Loopback.h"
#include "tests/platform/java/support/SocketRecorder.h"

namespace dovrin::test {
namespace {

/// The host's view of one peer: its stream and the label its texts arrive under.
struct Peer {
  LoopbackStream stream;
  std::string label;
};

class TcpServer : public JavaTest {
 protected:
  void SetUp() override {
    JavaTest::SetUp();
    server_ = KRMEFSocket::createServer(recorder_.get(), "", /*port=*/0);
    server_->SetIsLocal(true);
    ASSERT_TRUE(server_->Connect());
    ASSERT_TRUE(drainUntil([this] { return recorder_->connections == 1; }));
    port_ = jni::JavaStaticMethod(java_class::kTcpServer, "getLocalPort", "()I").callInt();
    ASSERT_GT(port_, 0);
  }

  /// Connects a peer and learns its label from a first text.
  Peer join() {
    Peer peer{LoopbackStream::connectTo(port_), ""};
    EXPECT_TRUE(peer.stream.write(frame("hello")));
    EXPECT_TRUE(drainUntil([this] { return recorder_->texts.size() > seen_; }));
    const std::string text = recorder_->texts.at(seen_++);
    EXPECT_TRUE(text.ends_with(",hello")) << text;
    peer.label = text.substr(0, text.find(','));
    return peer;
  }

  /// Drains until the text has arrived.
  bool await(const std::string& text) {
    return drainUntil([&] { return recorder_->heard(text); });
  }

  engine::Ref<SocketRecorder> recorder_ = engine::create<SocketRecorder>();
  engine::Ref<KRMEFSocket> server_;
  int port_ = 0;
  std::size_t seen_ = 0;
};

TEST_F(TcpServer, LabelsEveryConnectionUniquelyAndNeverAsLoopback) {
  Peer first = join();
  Peer second = join();
  for (const Peer* peer : {&first, &second}) {
    EXPECT_TRUE(peer->label.starts_with("/")) << peer->label;
    EXPECT_FALSE(peer->label.starts_with("/127")) << peer->label;
  }
  EXPECT_NE(first.label, second.label);
  ASSERT_TRUE(first.stream.write(frame("62,5001,2*")));
  EXPECT_TRUE(await(first.label + ",62,5001,2*"));
}

TEST_F(TcpServer, DeliversOneTextPerFrameHoweverTcpCutsThem) {
  Peer peer = join();
  for (const char byte : frame("200,Ali,1")) ASSERT_TRUE(peer.stream.write(std::string(1, byte)));
  ASSERT_TRUE(peer.stream.write(frame("64,1*") + frame("\xF0\x9F\x98\x80") + frame("end")));
  ASSERT_TRUE(await(peer.label + ",end"));
  const std::vector<std::string> expected = {peer.label + ",hello", peer.label + ",200,Ali,1",
                                             peer.label + ",64,1*", peer.label + ",\xF0\x9F\x98\x80",
                                             peer.label + ",end"};
  EXPECT_EQ(recorder_->texts, expected);
}

TEST_F(TcpServer, BroadcastsReachEveryPeerAndComeBackToTheHost) {
  Peer first = join();
  Peer second = join();
  server_->SendData("71,12345,5000;");
  server_->SendData("-10,550,CreateGameGranted,12345;");
  for (Peer* peer : {&first, &second}) {
    EXPECT_EQ(peer->stream.readFrame(), "71,12345,5000;");
    EXPECT_EQ(peer->stream.readFrame(), "-10,550,CreateGameGranted,12345;");
  }
  // The host's own texts come back behind "/127.0.0.1,", which the WiFi rule removes except for 200 and 71.
  ASSERT_TRUE(await("-10,550,CreateGameGranted,12345;"));
  EXPECT_TRUE(recorder_->heard("/127.0.0.1,71,12345,5000;"));
}

TEST_F(TcpServer, UnicastReachesOnlyItsPeer) {
  Peer first = join();
  Peer second = join();
  server_->SendUnicastData(second.label, "-10,553,12345,Seat1;");
  server_->SendData("sentinel");
  EXPECT_EQ(first.stream.readFrame(), "sentinel");
  EXPECT_EQ(second.stream.readFrame(), "-10,553,12345,Seat1;");
  EXPECT_EQ(second.stream.readFrame(), "sentinel");
}

TEST_F(TcpServer, DropsAPeerThatSendsAFrameOver64KiB) {
  Peer greedy = join();
  Peer polite = join();
  ASSERT_TRUE(greedy.stream.write(frameHeader(64 * 1024 + 1)));
  EXPECT_TRUE(greedy.stream.closedByPeer());
  ASSERT_TRUE(polite.stream.write(frame("still here")));
  ASSERT_TRUE(await(polite.label + ",still here"));
  EXPECT_EQ(recorder_->errors, 0);
}

TEST_F(TcpServer, ClosesOnePeerOnRequest) {
  Peer leaving = join();
  Peer staying = join();
  jni::JavaStaticMethod(java_class::kWifiPlay, "closeClient", "(Ljava/lang/String;)V")
      .callVoid(leaving.label);
  EXPECT_TRUE(leaving.stream.closedByPeer());
  server_->SendData("sentinel");
  EXPECT_EQ(staying.stream.readFrame(), "sentinel");
}

TEST_F(TcpServer, APeerWhoseConnectionDropsIsHeardToQuit) {
  Peer leaving = join();
  leaving.stream.close();
  EXPECT_TRUE(await(leaving.label + ",71*"));
}

TEST_F(TcpServer, ReleasingTheHostClosesEveryPeer) {
  Peer first = join();
  Peer second = join();
  server_.reset();
  EXPECT_TRUE(first.stream.closedByPeer());
  EXPECT_TRUE(second.stream.closedByPeer());
  // The server no longer listens. (A connection attempt would not show it: once the port is free, a test
  // running beside this one may take it.)
  EXPECT_EQ(jni::JavaStaticMethod(java_class::kTcpServer, "getLocalPort", "()I").callInt(), -1);
}

}  // namespace
}  // namespace dovrin::test
