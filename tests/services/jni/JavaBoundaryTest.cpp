// Texts and calls across the boundary, against the Java machine's own classes.
#include <gtest/gtest.h>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaString.h"
#include "tests/platform/java/support/JavaTestVm.h"

namespace dovrin::jni {
namespace {

using test::JavaTest;

class JavaBoundary : public JavaTest {
 protected:
  /// The text after a trip into a Java string and back.
  std::string roundTrip(const std::string& text) {
    jstring java = toJava(env_, text);
    std::string back = fromJava(env_, java);
    env_->DeleteLocalRef(java);
    return back;
  }

  /// What Java counts in the text: UTF-16 units, code points.
  std::pair<int, int> javaLengths(const std::string& text) {
    jstring java = toJava(env_, text);
    jclass type = env_->FindClass("java/lang/String");
    const int units = env_->CallIntMethod(java, env_->GetMethodID(type, "length", "()I"));
    EXPECT_FALSE(env_->ExceptionCheck());
    const int points =
        env_->CallIntMethod(java, env_->GetMethodID(type, "codePointCount", "(II)I"), 0, units);
    EXPECT_FALSE(env_->ExceptionCheck());
    env_->DeleteLocalRef(type);
    env_->DeleteLocalRef(java);
    return {units, points};
  }
};

TEST_F(JavaBoundary, TextsArriveWholeInJavaAndBack) {
  struct Case {
    std::string text;
    int units;
    int points;
  };
  const Case cases[] = {
      {"Ali", 3, 3},
      {"\xD8\xB9\xD9\x84\xD9\x8A", 3, 3},          // Arabic
      {"\xF0\x9F\x98\x80 ok", 5, 4},               // an emoji is two UTF-16 units
      {std::string("a\0b", 3), 3, 3},              // a zero character is a character
      {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xAC", 4, 2},  // a flag: two supplementary characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundTrip(c.text), c.text);
    EXPECT_EQ(javaLengths(c.text), std::make_pair(c.units, c.points)) << c.text;
  }
}

TEST_F(JavaBoundary, InvalidBytesArriveReplaced) {
  EXPECT_EQ(roundTrip("x\xC3"), "x\xEF\xBF\xBD");
  EXPECT_EQ(javaLengths("x\xC3"), std::make_pair(2, 2));
}

TEST_F(JavaBoundary, JavaResultsComeBackAsUtf8) {
  const JavaStaticMethod valueOf("java/lang/String", "valueOf", "([C)Ljava/lang/String;");
  const JavaStaticMethod fromCodePoint("java/lang/Character", "toString", "(I)Ljava/lang/String;");
  EXPECT_EQ(fromCodePoint.callString(0x1F600), "\xF0\x9F\x98\x80");
  EXPECT_EQ(fromCodePoint.callString(0xD800), "\xEF\xBF\xBD");  // a lone surrogate from Java
  EXPECT_EQ(valueOf.callString(JavaNull{}), "");                // throws: neutral, cleared
}

TEST_F(JavaBoundary, ExceptionsAreClearedAndGiveNeutralResults) {
  const JavaStaticMethod parse("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
  EXPECT_EQ(parse.callInt("42"), 42);
  EXPECT_EQ(parse.callInt("forty-two"), 0);
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_EQ(parse.callInt("7"), 7);  // the next call is clean
}

TEST_F(JavaBoundary, MissingClassesAndMethodsGiveNeutralResults) {
  EXPECT_FALSE(JavaStaticMethod("com/vq/dovrin/Nowhere", "isThere", "()Z").callBoolean());
  EXPECT_EQ(JavaStaticMethod("java/lang/Math", "nothing", "()I").callInt(), 0);
  EXPECT_EQ(JavaStaticMethod("java/lang/Math", "abs", "(I)D").callDouble(), 0.0);  // wrong signature
  EXPECT_EQ(JavaStaticMethod("java/lang/System", "nothing", "()Ljava/lang/String;").callString(), "");
  EXPECT_FALSE(env_->ExceptionCheck());
}

}  // namespace
}  // namespace dovrin::jni
