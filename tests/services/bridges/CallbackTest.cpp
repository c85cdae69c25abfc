// The bridges' callbacks as Java makes them: each test calls the Java class's own native method, so the
// exported names and signatures are checked as well.
#include <gtest/gtest.h>

#include "services/bridges/KRMAndHttpClient.h"
#include "services/bridges/KRMEditTextBridge.h"
#include "services/bridges/KRMFacebookBridge.h"
#include "services/bridges/KRMFriendListFetcherBridge.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaDesktop.h"
#include "services/jni/JavaMainLoop.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/bridges/Recorders.h"

namespace dovrin::test {
namespace {

using jni::JavaStaticMethod;
using Lines = std::vector<std::string>;

// A String and an int, returning nothing: the reply's text, then the slot it belongs to.
constexpr char kReplySignature[] = "(Ljava/lang/String;I)V";
// Two ints, returning nothing: the error code, then the slot.
constexpr char kErrorSignature[] = "(II)V";

class Callbacks : public JavaTest {};

TEST_F(Callbacks, HttpRepliesReachOnlyTheLoaderInTheirSlot) {
  // Both bridges have the same static functions, so a table of function pointers puts them through
  // one set of checks.
  struct Bridge {
    const char* javaClass;
    void (*initWithDelegate)(DelegateRef<HttpReplyListener>, int);
    void (*post)(const std::string&, const std::optional<std::string>&, int);
    bool (*isLoading)();
    int slots;
  };
  const Bridge bridges[] = {
      {java_class::kHttpPost, &KRMAndHttpClient::initWithDelegate, &KRMAndHttpClient::postHttpData,
       &KRMAndHttpClient::isLoading, KRMAndHttpClient::kSlotCount},
      {java_class::kFriendListFetcher, &KRMFriendListFetcherBridge::initWithDelegate,
       &KRMFriendListFetcherBridge::postHttpData, &KRMFriendListFetcherBridge::isLoading,
       KRMFriendListFetcherBridge::kSlotCount},
  };
  for (const Bridge& bridge : bridges) {
    const JavaStaticMethod reply(bridge.javaClass, "onResponseRecieved", kReplySignature);
    const JavaStaticMethod error(bridge.javaClass, "onHTTPError", kErrorSignature);
    auto loader = engine::create<HttpRecorder>();
    // The highest valid slot, used together with bridge.slots to test both sides of the upper
    // bound.
    const int last = bridge.slots - 1;
    bridge.initWithDelegate(loader.get(), last);
    bridge.initWithDelegate(loader.get(), bridge.slots);  // out of range: ignored
    bridge.post("http://127.0.0.1:1/", std::nullopt, last);
    EXPECT_TRUE(bridge.isLoading());
    // The escaped bytes are one character of four UTF-8 bytes, which Java holds as two chars.
    // JNI's modified UTF-8 would write it in six bytes, so the expected line also checks the
    // conversion of the text.
    reply.callVoid("{\"a\":\"\xF0\x9F\x98\x80\"}", last);
    EXPECT_FALSE(bridge.isLoading());
    // One slot past the end, a negative one, and a valid one in which this test put no loader.
    for (const int slot : {bridge.slots, -1, 0}) reply.callVoid("{}", slot);
    reply.callVoid("", last);  // an empty reply still reaches the loader, which reports it
    error.callVoid(404, last);
    error.callVoid(500, bridge.slots);
    // Seven callbacks were made and three may arrive, in this order: the first reply, the empty
    // one and the 404.
    EXPECT_EQ(loader->heard, (Lines{"data:{\"a\":\"\xF0\x9F\x98\x80\"}", "data:", "error:404"}))
        << bridge.javaClass;
  }
}

TEST_F(Callbacks, AClosedOrDestroyedLoaderHearsNothing) {
  const JavaStaticMethod reply(java_class::kHttpPost, "onResponseRecieved", kReplySignature);
  auto closed = engine::create<HttpRecorder>();
  KRMAndHttpClient::initWithDelegate(closed.get(), 3);
  KRMAndHttpClient::close(3);
  reply.callVoid("{}", 3);
  EXPECT_EQ(closed->heard, Lines{});
  // The temporary Ref is destroyed at the end of this statement and takes the recorder with it,
  // since the bridge does not keep its loader alive. The reply that follows has nobody left to
  // check; the test passes if the call does not touch the destroyed object.
  KRMAndHttpClient::initWithDelegate(engine::create<HttpRecorder>().get(), 4);  // gone at once
  reply.callVoid("{}", 4);
}

TEST_F(Callbacks, FriendIdsArriveOneByOneThenTheirCount) {
  auto controller = engine::create<FacebookRecorder>();
  JavaTestVm::setProperty("dovrin.social.id", "42");
  KRMFacebookBridge::getUserId(controller.get());  // makes it the receiver of the friend ids
  // Waits for the answer about the user's id, so that it cannot arrive among the friend ids later.
  ASSERT_TRUE(drainUntil([&] { return !controller->heard.empty(); }));
  // An empty list still ends with a count. In "7, 8" the blank after the comma is dropped, so the
  // second id is "8" and not " 8".
  const std::pair<std::string, Lines> cases[] = {
      {"", {"count:0"}},
      {"7, 8", {"friend:7", "friend:8", "count:2"}},
  };
  for (const auto& [friends, expected] : cases) {
    // Without this the last line would still be the count of the case before, and the wait below
    // would end at once.
    controller->heard.clear();
    JavaTestVm::setProperty("dovrin.social.friends", friends);
    KRMFacebookBridge::getFriendsListID();
    // The count comes after the ids, so once it is the last line the whole list has arrived.
    ASSERT_TRUE(drainUntil(
        [&] { return !controller->heard.empty() && controller->heard.back().starts_with("count:"); }));
    EXPECT_EQ(controller->heard, expected);
  }
}

TEST_F(Callbacks, TheLatestSocialRequestTakesTheAnswers) {
  JavaTestVm::setProperty("dovrin.social.id", "\xD8\xB9-42");
  JavaTestVm::setProperty("dovrin.social.personalData", "1;Ali;Hassan;ali@example.com");
  auto first = engine::create<FacebookRecorder>();
  auto second = engine::create<FacebookRecorder>();
  // Both requests go out before the queue is drained. The second one replaces the receiver, so the
  // answer to the first request also goes to the second controller, which therefore hears two
  // lines. The id holds a non-ASCII letter to check its conversion on the way.
  KRMFacebookBridge::getUserId(first.get());
  KRMFacebookBridge::getUserPersonalData(second.get());
  ASSERT_TRUE(drainUntil([&] { return second->heard.size() == 2; }));
  EXPECT_EQ(first->heard, Lines{});
  EXPECT_EQ(second->heard, (Lines{"id:\xD8\xB9-42", "data:1;Ali;Hassan;ali@example.com"}));
}

TEST_F(Callbacks, WithoutAnIdentitySocialLoginSaysSoAndFails) {
  JavaTestVm::clearProperty("dovrin.social.id");
  auto controller = engine::create<FacebookRecorder>();
  KRMFacebookBridge::getUserId(controller.get());
  ASSERT_TRUE(drainUntil([&] { return !controller->heard.empty(); }));
  EXPECT_EQ(controller->heard, Lines{"error"});
  // The user is told by a toast, in addition to the error that the controller hears.
  EXPECT_EQ(jni::JavaDesktop::takeToast(), "Social login is not available on this computer");
}

TEST_F(Callbacks, OnlyAChatHearsTheKeyboardHide) {
  const JavaStaticMethod hide(java_class::kEditText, "onKeyBoardHide", "()V");
  auto chat = engine::create<KeyboardRecorder>();
  // A plain recorder rather than a keyboard one: the bridge has to tell from the delegate's type
  // that it does not take keyboard news.
  auto other = engine::create<Recorder>();
  KRMEditTextBridge::setDelegate(other.get());
  hide.callVoid();
  KRMEditTextBridge::setDelegate(chat.get());
  hide.callVoid();
  JavaStaticMethod(java_class::kEditText, "onKeyBoardShow", "()V").callVoid();
  EXPECT_EQ(chat->heard, Lines{"down"});
  EXPECT_EQ(other->heard, Lines{});
  // Drops the test's reference while the bridge still has the chat set as its delegate.
  chat.reset();
  hide.callVoid();  // gone: nobody is called
}

TEST_F(Callbacks, WifiAnswersReachTheRootObject) {
  auto root = engine::create<WifiRecorder>();
  JavaTestVm::setProperty("dovrin.wifi", "off");
  KRMWifiPlayBridge::initiateWifiCom(root.get());
  // The error for the switched-off WiFi comes through the main loop's queue; waiting for it here
  // puts it ahead of the two callbacks made by hand below.
  ASSERT_TRUE(drainUntil([&] { return !root->heard.empty(); }));
  JavaStaticMethod(java_class::kWifiPlay, "onServerCreated", "(Ljava/lang/String;I)V")
      .callVoid("127.0.0.1", 9600);
  JavaStaticMethod(java_class::kWifiPlay, "onClientConnected", "(Ljava/lang/String;)V").callVoid("/local#1");
  EXPECT_EQ(root->heard, (Lines{"error", "server:127.0.0.1:9600", "client:/local#1"}));
  // With no device to list the Java side gives an empty JSON object, not an empty string.
  EXPECT_EQ(KRMWifiPlayBridge::getDeviceListJSONString("Dovrin Game At"), "{}");
}

}  // namespace
}  // namespace dovrin::test
