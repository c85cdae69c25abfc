/*
 * Sends replies of many shapes through a real loader and checks the exact line its delegate
 * records. Each reply is served under its own path, loaded with the slot and status of its case,
 * and must produce "start" followed by one data or error line. Error -1 stands for an empty reply,
 * -2 for one that cannot be read, and an HTTP failure carries its status. The friend list loader,
 * which has its own delegate type, is checked once for the same result.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "services/rest/KRMFriendListURLLoader.h"
#include "services/rest/KRMURLLoader.h"
#include "tests/services/rest/RestFixture.h"

namespace dovrin {
namespace {

using test::HttpStub;
using test::LoaderRecorder;

/// `count` flat objects, as the service writes them and as the delegate should hear them.
std::pair<std::string, std::string> hugeArray(int count) {
  // Builds both texts side by side so that they cannot drift apart. For i = 1 the reply gains
  // ,{"Id":1,"ScreenName":"player 1","Wins":"1"} and the expected line gains
  // ,{Id:"1",ScreenName:"player 1",Wins:"1"}: the number is heard as text.
  std::string text = "[";
  std::string heard = "data:{data:[";
  for (int i = 0; i < count; ++i) {
    const char* comma = i ? "," : "";
    text += fmt::format(R"({}{{"Id":{},"ScreenName":"player {}","Wins":"{}"}})", comma, i, i, i);
    heard += fmt::format(R"({}{{Id:"{}",ScreenName:"player {}",Wins:"{}"}})", comma, i, i, i);
  }
  // The delegate gets a dictionary, so an array is wrapped under "data" and the expected line
  // needs the extra closing brace.
  return {text + "]", heard + "]}"};
}

class ReplyShapes : public test::RestTest {};

TEST_F(ReplyShapes, EachShapeReachesTheDelegateAsADictionaryOrAnError) {
  struct Case {
    std::string reply;
    std::string heard;
    LoaderSlot slot = LoaderSlot::Login;
    int status = 200;
  };
  const auto [huge, hugeHeard] = hugeArray(20000);
  // The brackets are balanced, yet 3000 levels are expected to be refused, and there is no object
  // inside that could be rescued.
  const std::string deep = std::string(3000, '[') + std::string(3000, ']');
  // Fractions are cut toward zero (12.9 gives "12") and values too large for 64 bits stop at the
  // limit (1e300 gives 9223372036854775807). A broken array keeps its flat objects: in the
  // unclosed list of a, n and c, the n entry is lost because it holds another object. With nothing
  // to rescue, as in "[1,2", the result is -2. The store slot differs: it wraps objects and bare
  // numbers under "data" too, and gets -2 for a cut-off array.
  const Case cases[] = {
      // JSON objects: numbers as the decimal text of their integer value, 64 bits kept.
      {R"({"Id":9007199254740993,"Score":12.9,"Low":-3.5e2,"Zero":-0,"Big":1e300,"Ok":true,"No":null,)"
       R"("Social":"100012345678901","Items":[{"a":"}"}]})",
       R"(data:{Id:"9007199254740993",Score:"12",Low:"-350",Zero:"0",Big:"9223372036854775807",Ok:true,)"
       R"(No:null,Social:"100012345678901",Items:[{a:"}"}]})"},
      {R"(  {"ScreenName":"\u0639\u0644\u064a","Quote":"say \"hi\""}  )",
       R"(data:{ScreenName:"علي",Quote:"say "hi""})"},
      // JSON arrays, whole: nested objects and "}" inside a text survive.
      {R"([{"a":{"b":"1"}},{"t":"x}y"},{"u":[1,{"v":"2"}]}])",
       R"(data:{data:[{a:{b:"1"}},{t:"x}y"},{u:["1",{v:"2"}]}]})"},
      {"[]", "data:{data:[]}"},
      {R"([{"a":"1"},{"b":"2"}])", R"(data:{data:[{a:"1"},{b:"2"}]})"},
      {"[1,\"two\",false]", R"(data:{data:["1","two",false]})"},
      // Arrays that do not parse: the objects that do, one by one.
      {R"([{"a":"1"},{"b":"2"},{"c":)", R"(data:{data:[{a:"1"},{b:"2"}]})"},
      {R"([{"a":"1"},{"n":{"x":"1"}},{"c":"3"})", R"(data:{data:[{a:"1"},{c:"3"}]})"},
      {"[]junk", "data:{data:[]}"},
      {deep, "error:-2"},
      {"[1,2", "error:-2"},
      // Objects that do not parse are errors.
      {R"({"a":"1","b":)", "error:-2"},
      {R"({"a":"1"} trailing)", "error:-2"},
      {"{", "error:-2"},
      // XML, by its elements.
      {"<Member><Id>5</Id><Friends><Friend><Name>A</Name></Friend><Friend><Name>B</Name></Friend></Friends>"
       "<Note/></Member>",
       R"(data:{Member:[{Id:"5",Friends:[{Friend:[{Name:"A"},{Name:"B"}]}],Note:""}],RegisterStatusId:"1"})"},
      {"<string>5678</string>", R"(data:{string:"5678",RegisterStatusId:"1"})"},
      {"<a><b>", R"(data:{RegisterStatusId:"1"})"},
      // A bare text is a member id.
      {"5678", R"(data:{MemberId:"5678",RegisterStatusId:"0"})"},
      {"\"quoted\"", R"(data:{MemberId:""quoted"",RegisterStatusId:"0"})"},
      // Nothing at all.
      {"", "error:-1"},
      {" \r\n ", "error:-1"},
      // The store hears any JSON value under "data".
      {"[1,2]", R"(data:{data:["1","2"]})", LoaderSlot::Store},
      {R"({"a":[{"b":"}"}]})", R"(data:{data:{a:[{b:"}"}]}})", LoaderSlot::Store},
      {"5678", R"(data:{data:"5678"})", LoaderSlot::Store},
      {"[1,", "error:-2", LoaderSlot::Store},
      // Huge.
      {huge, hugeHeard},
      // HTTP failures carry their status.
      {"{}", "error:404", LoaderSlot::Login, 404},
      {"gone", "error:500", LoaderSlot::Login, 500},
  };
  std::map<std::string, HttpStub::Answer> answers;
  // The index is part of the path, so one server can answer every case and the loop below finds
  // its reply again.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    answers["/shape/" + std::to_string(i)] = {cases[i].status, cases[i].reply};
  }
  serve(answers);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto owner = engine::create<LoaderRecorder>(cases[i].slot);
    auto loader = KRMURLLoader::Create(owner.get());
    loader->LoadPostData(stub_->url("/shape/" + std::to_string(i)), nullptr);
    ASSERT_TRUE(waitForAnswer(*owner)) << cases[i].reply.substr(0, 80);
    // Stops the test before heard[1] is read if a line is missing, and also catches a second
    // answer.
    ASSERT_EQ(owner->heard.size(), 2U);
    EXPECT_EQ(owner->heard[0], "start");
    const std::string& heard = owner->heard[1];
    // Compares with EXPECT_TRUE because EXPECT_EQ would print both texts in full, and the huge
    // case has 20000 objects. The message shows the first 200 characters of each.
    EXPECT_TRUE(heard == cases[i].heard)
        << "reply: " << cases[i].reply.substr(0, 200) << "\nheard: " << heard.substr(0, 200)
        << "\nwanted: " << cases[i].heard.substr(0, 200);
  }
}

// The nested Id arrives as the number 77 and must be heard as the text "77", as with the other
// loader.
TEST_F(ReplyShapes, TheFriendListLoaderParsesAlike) {
  serve({{"/friends", {200, R"({"Items":[{"Member":{"Id":77,"Level":"3"},"ScreenName":"Ali"}]})"}}});
  auto owner = engine::create<test::FriendListRecorder>();
  auto loader = KRMFriendListURLLoader::Create(owner.get());
  loader->LoadPostData(stub_->url("/friends"), nullptr);
  ASSERT_TRUE(waitForAnswer(*owner));
  EXPECT_EQ(owner->heard, (std::vector<std::string>{
                              "start", R"(data:{Items:[{Member:{Id:"77",Level:"3"},ScreenName:"Ali"}]})"}));
}

}  // namespace
}  // namespace dovrin
