/*
 * Checks what a KRMEFSocket passes on to its delegate and what happens when the delegate, the
 * socket or an older socket goes away. The first tests call the socket's callbacks directly and
 * need no connection. The later ones connect through the Java bridge to a loopback listener, where
 * callbacks wait in a queue until the test drains it. That queue lets a test destroy a socket
 * between an event and its delivery.
 */
#include <gtest/gtest.h>

#include "services/bridges/KRMAndroidTCPClient.h"
#include "services/jni/JavaMainLoop.h"
#include "services/socket/KRMEFSocket.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/platform/java/support/Loopback.h"
#include "tests/platform/java/support/SocketRecorder.h"

namespace dovrin {
namespace {

using test::SocketRecorder;

/// A socket that only filters: no bridge is asked for anything.
engine::Ref<KRMEFSocket> filteringSocket(SocketRecorder* recorder, bool isLocal) {
  engine::Ref<KRMEFSocket> socket = engine::create<KRMEFSocket>();
  socket->InitWithDelegate(recorder, "", 0);
  socket->SetIsLocal(isLocal);
  return socket;
}

TEST(KRMEFSocket, AppliesTheWifiReceiveRuleOnLocalSocketsOnly) {
  struct Case {
    const char* text;
    const char* local;  // null: dropped
  };
  const Case cases[] = {
      {"/127.0.0.1,62,5001,2*", "62,5001,2*"},
      {"/127.0.0.1,200,Ali,1", "/127.0.0.1,200,Ali,1"},
      {"/127.0.0.1,71,7,5000;", "/127.0.0.1,71,7,5000;"},
      {"/127.0.0.1", nullptr},
      {"/127.0.0.1,", nullptr},
      {"/127.0.0.1,,x", ",x"},
      {"/192.168.1.5,62,5001,2*", "/192.168.1.5,62,5001,2*"},
      {"-10,550,CreateGameGranted,12345;", "-10,550,CreateGameGranted,12345;"},
  };
  for (const Case& c : cases) {
    auto local = engine::create<SocketRecorder>();
    auto online = engine::create<SocketRecorder>();
    // The temporary reference keeps the socket alive until the end of the statement, so OnData
    // runs on a live object.
    filteringSocket(local.get(), true)->OnData(c.text);
    filteringSocket(online.get(), false)->OnData(c.text);
    EXPECT_EQ(local->texts, c.local ? std::vector<std::string>{c.local} : std::vector<std::string>{})
        << c.text;
    EXPECT_EQ(online->texts, std::vector<std::string>{c.text});
  }
}

TEST(KRMEFSocket, ADestroyedDelegateHearsNothing) {
  auto recorder = engine::create<SocketRecorder>();
  engine::Ref<KRMEFSocket> socket = filteringSocket(recorder.get(), false);
  recorder.reset();
  // The socket must not keep its delegate alive, and must notice when it dies. The three callbacks
  // below then have to run without one.
  EXPECT_EQ(socket->GetDelegate(), nullptr);
  socket->OnConnected();
  socket->OnData("102,ok");
  socket->OnError();
}

TEST(KRMEFSocket, TheCurrentSocketIsTheLastOneMadeWhileItLives) {
  engine::Ref<KRMEFSocket> older = engine::create<KRMEFSocket>();
  engine::Ref<KRMEFSocket> newer = engine::create<KRMEFSocket>();
  EXPECT_EQ(KRMEFSocket::currentSocket(), newer.get());
  // Destroying a socket may clear the current one only if it is that socket; otherwise the newer
  // one would be lost here.
  older.reset();
  EXPECT_EQ(KRMEFSocket::currentSocket(), newer.get());
  newer.reset();
  EXPECT_EQ(KRMEFSocket::currentSocket(), nullptr);
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name.
class KRMEFSocketOverJava : public test::JavaTest {};

TEST_F(KRMEFSocketOverJava, DestroyingAnOldSocketLeavesTheNewerOneConnected) {
  test::LoopbackListener service;
  auto oldRecorder = engine::create<SocketRecorder>();
  auto newRecorder = engine::create<SocketRecorder>();
  engine::Ref<KRMEFSocket> old = KRMEFSocket::Create(oldRecorder.get(), "127.0.0.1", service.port(), true);
  engine::Ref<KRMEFSocket> newer = KRMEFSocket::Create(newRecorder.get(), "127.0.0.1", service.port(), true);
  ASSERT_TRUE(newer->Connect());
  test::LoopbackStream stream = service.accept();
  // Connect() only starts things off as far as the delegate is concerned: the connection is
  // counted when the queued callback is drained.
  ASSERT_TRUE(test::drainUntil([&] { return newRecorder->connections == 1; }));

  // The old socket was never connected, yet its destruction runs while the newer one holds the
  // shared client. The checks below cover the client's owner and then traffic in both directions.
  old.reset();
  EXPECT_EQ(tcpClient::KRMAndroidTCPClient::socket(), newer.get());
  ASSERT_TRUE(stream.write(test::frame("still yours")));
  ASSERT_TRUE(test::drainUntil([&] { return newRecorder->heard("still yours"); }));
  newer->SendData("thanks");
  EXPECT_EQ(stream.readFrame(), "thanks");
  EXPECT_EQ(oldRecorder->texts, std::vector<std::string>{});
}

TEST_F(KRMEFSocketOverJava, ADestroyedSocketClosesItsConnectionAndHearsNoLateCallbacks) {
  test::LoopbackListener service;
  auto recorder = engine::create<SocketRecorder>();
  engine::Ref<KRMEFSocket> socket = KRMEFSocket::Create(recorder.get(), "127.0.0.1", service.port(), true);
  ASSERT_TRUE(socket->Connect());
  test::LoopbackStream stream = service.accept();
  ASSERT_TRUE(stream.write(test::frame("queued before the end")));
  ASSERT_TRUE(jni::JavaMainLoop::await(10'000));  // the connection's callbacks wait in the queue
  // Nothing may be drained before this line, or the callbacks would reach a live socket and the
  // test would prove nothing.
  socket.reset();
  EXPECT_TRUE(stream.closedByPeer());
  // Runs the callbacks that were queued for the destroyed socket; neither the connection nor the
  // text may reach the recorder, which is still alive.
  test::drainQuiet();
  EXPECT_EQ(recorder->connections, 0);
  EXPECT_EQ(recorder->texts, std::vector<std::string>{});
  EXPECT_EQ(recorder->errors, 0);
}

}  // namespace
}  // namespace dovrin
