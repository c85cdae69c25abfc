/*
 * Drives KRMURLLoader against a local HTTP stub and checks both ends of a request: the method and
 * body the stub receives, and the lines the delegate records. A loader tells its own delegate
 * about the start and about a missing network, but a reply goes to whichever loader holds the
 * delegate's slot when it arrives. Several tests therefore register two loaders, then close,
 * replace or release one of them before the callbacks are drained. One test without a server pins
 * down the JSON text written for a request body.
 */
#include <gtest/gtest.h>

#include "services/bridges/KRMAndHttpClient.h"
#include "services/rest/JsonWriter.h"
#include "services/rest/KRMURLLoader.h"
#include "tests/services/rest/RestFixture.h"

namespace dovrin {
namespace {

using engine::Dictionary;
using test::LoaderRecorder;
using Lines = std::vector<std::string>;

class Loaders : public test::RestTest {};

// A marker counts when its value is the text "yes". In the third case deleteRequestType is "no",
// so it picks no method and travels as ordinary data, while putRequestType chooses PUT and is
// removed.
TEST_F(Loaders, MarkerKeysChooseTheMethodAndLeaveTheBody) {
  struct Case {
    engine::Ref<Dictionary> body;
    const char* method;
    const char* sent;
  };
  // Kept in a variable so that the same dictionary can be examined after it was sent.
  auto put = Dictionary::create({{"putRequestType", "yes"}, {"IsRead", "true"}});
  auto both = Dictionary::create({{"deleteRequestType", "no"}, {"putRequestType", "yes"}});
  auto notAMarker = Dictionary::create({{"a", "1"}});
  // A dictionary under the marker key is no marker: the request stays a POST and the key is sent
  // with an empty object.
  notAMarker->set("putRequestType", engine::Dictionary::create());
  const Case cases[] = {
      {put, "PUT", R"({"IsRead":"true"})"},
      {Dictionary::create({{"deleteRequestType", "yes"}}), "DELETE", "{}"},
      {both, "PUT", R"({"deleteRequestType":"no"})"},
      {notAMarker, "POST", R"({"a":"1","putRequestType":{}})"},
      {nullptr, "POST", ""},
  };
  serve({{"/m", {200, "{}"}}});
  for (const Case& c : cases) {
    auto owner = engine::create<LoaderRecorder>();
    auto loader = KRMURLLoader::Create(owner.get());
    loader->LoadPostData(stub_->url("/m"), c.body);
    // Waiting here keeps the requests in the order of the cases, which the comparison by index
    // below relies on.
    ASSERT_TRUE(waitForAnswer(*owner));
  }
  const auto heard = stub_->requests();
  ASSERT_EQ(heard.size(), std::size(cases));
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].method, cases[i].method);
    EXPECT_EQ(heard[i].body, cases[i].sent);
  }
  EXPECT_FALSE(put->has("putRequestType"));  // the caller's body lost its marker
}

TEST(JsonBodies, KeepTextsDictionariesAndArraysOnly) {
  auto body = Dictionary::create({{"name", "علي"}, {"emoji", "\xF0\x9F\x98\x80"}});
  body->setBool("flag", true);
  body->set("none", engine::Null::create());
  body->set("bad", std::string("\xC3"));  // not UTF-8
  auto list = engine::Array::create();
  list->add("1");
  list->add(engine::Boolean::create(false));
  list->add(Dictionary::create({{"k", "v\"/\n"}}));
  body->set("list", list);
  EXPECT_EQ(GetJsonFromObject(*body),
            R"({"name":"\u0639\u0644\u064A","emoji":"\uD83D\uDE00","list":["1",{"k":"v\"/\n"}]})");
}

TEST_F(Loaders, WithoutANetworkNothingIsSent) {
  serve({{"/m", {200, "{}"}}});
  test::JavaTestVm::setProperty("dovrin.network", "off");
  auto owner = engine::create<LoaderRecorder>();
  auto loader = KRMURLLoader::Create(owner.get());
  loader->LoadPostData(stub_->url("/m"), nullptr);
  // The error comes during the call itself, without a "start" before it and without draining any
  // callbacks.
  EXPECT_EQ(owner->heard, Lines{"error:0"});
  EXPECT_FALSE(loader->GetIsLoading());
  test::drainQuiet();
  EXPECT_TRUE(stub_->requests().empty());
}

// Both delegates use the default slot, so the second Create replaces the first loader there.
// Closing or destroying the replaced loader must not clear a slot it no longer holds, or the reply
// below would be lost.
TEST_F(Loaders, ClosingAnOldLoaderLeavesItsReplacementInTheSlot) {
  serve({{"/m", {200, R"({"n":"1"})"}}});
  auto oldOwner = engine::create<LoaderRecorder>();
  auto newOwner = engine::create<LoaderRecorder>();
  auto oldLoader = KRMURLLoader::Create(oldOwner.get());
  auto newLoader = KRMURLLoader::Create(newOwner.get());  // the same class: it takes the slot
  oldLoader->Close();
  oldLoader = nullptr;
  newLoader->LoadPostData(stub_->url("/m"), nullptr);
  EXPECT_TRUE(newLoader->GetIsLoading());
  ASSERT_TRUE(waitForAnswer(*newOwner));
  EXPECT_FALSE(newLoader->GetIsLoading());
  EXPECT_EQ(newOwner->heard, (Lines{"start", R"(data:{n:"1"})"}));
  EXPECT_EQ(oldOwner->heard, Lines{});

  newLoader->Close();  // the slot's own loader empties it
  newLoader->LoadPostData(stub_->url("/m"), nullptr);
  // waitForAnswer would not do here: with the slot empty no reply is recorded, the last line stays
  // "start" and answered() stays false. The loading flag still falls, so that is what the test
  // waits for.
  ASSERT_TRUE(test::drainUntil([&] { return !newLoader->GetIsLoading(); }));
  EXPECT_EQ(newOwner->heard.back(), "start");
}

TEST_F(Loaders, RepliesReachTheLoaderOfTheClassRegisteredLast) {
  serve({{"/m", {200, "{}"}}});
  auto first = engine::create<LoaderRecorder>();
  auto second = engine::create<LoaderRecorder>();
  auto other = engine::create<LoaderRecorder>(LoaderSlot::Profile);
  auto firstLoader = KRMURLLoader::Create(first.get());
  auto otherLoader = KRMURLLoader::Create(other.get());
  auto secondLoader = KRMURLLoader::Create(second.get());
  // The first loader sends, so its delegate hears "start"; the reply then goes to the second
  // loader, which took the slot later. The Profile loader registered in between is in another slot
  // and hears nothing.
  firstLoader->LoadPostData(stub_->url("/m"), nullptr);
  ASSERT_TRUE(waitForAnswer(*second));
  EXPECT_EQ(first->heard, Lines{"start"});
  EXPECT_EQ(second->heard, Lines{"data:{}"});
  EXPECT_EQ(other->heard, Lines{});
  EXPECT_EQ(otherLoader->slot(), static_cast<int>(LoaderSlot::Profile));
}

TEST_F(Loaders, AGoneDelegateHearsNothingAndAGoneLoaderIsNotCalled) {
  serve({{"/m", {200, "{}"}}});
  auto owner = engine::create<LoaderRecorder>();
  auto loader = KRMURLLoader::Create(owner.get());
  loader->LoadPostData(stub_->url("/m"), nullptr);
  owner = nullptr;
  // The request must still finish and lower the flag although its delegate is gone.
  ASSERT_TRUE(test::drainUntil([&] { return !loader->GetIsLoading(); }));

  auto second = engine::create<LoaderRecorder>();
  auto secondLoader = KRMURLLoader::Create(second.get());
  secondLoader->LoadPostData(stub_->url("/m"), nullptr);
  secondLoader = nullptr;  // its slot reads as empty from here on
  // No loader is left to ask, so the wait uses the client's own loading state.
  ASSERT_TRUE(test::drainUntil([] { return !KRMAndHttpClient::isLoading(); }));
  EXPECT_EQ(second->heard, Lines{"start"});
}

}  // namespace
}  // namespace dovrin
