/*
 * Checks the engine's reference-counted value types: a dictionary that remembers insertion order,
 * an array, and a string that reads as a number or a flag. Values go in through the typed setters
 * or as objects, and come back through typed getters that answer with an empty value instead of
 * failing. Containers hold references, so a nested object stays shared with whoever else holds it.
 */
#include <gtest/gtest.h>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"

namespace engine {
namespace {

TEST(Dictionary, KeepsInsertionOrderAndAReplacedKeyKeepsItsPlace) {
  Ref<Dictionary> d = Dictionary::create({{"action", "showHint"}, {"message", "8"}, {"width", "0"}});
  // Replacing a value leaves its key in place while a new key goes to the end, so removing
  // "action" leaves message, width, height.
  d->set("message", "9");
  d->set("height", "0");
  d->remove("action");
  EXPECT_EQ(d->keys(), (std::vector<std::string>{"message", "width", "height"}));
  EXPECT_EQ(d->getString("message"), "9");
  d->set("width", Ref<Object>());  // null removes
  EXPECT_EQ(d->keys(), (std::vector<std::string>{"message", "height"}));
  EXPECT_EQ(d->getString("height"), "0");
}

TEST(Dictionary, MissingKeysAndWrongTypesReadAsAbsent) {
  Ref<Dictionary> d = Dictionary::create();
  d->set("id", "1234");
  d->set("name", "Lina");
  d->setBool("online", true);
  d->set("none", Null::create());
  d->set("friends", Array::create());

  struct Case {
    const char* key;
    std::string text;
    int number;
    bool flag;
  };
  // The getters convert text only: "1234" reads as a number and as true, but the boolean under
  // "online" gives neither text nor a number. A stored Null is present for has() yet reads like a
  // missing key.
  const Case cases[] = {
      {"id", "1234", 1234, true}, {"name", "Lina", 0, false}, {"online", "", 0, true},
      {"none", "", 0, false},     {"friends", "", 0, false},  {"missing", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(d->getString(c.key), c.text);
    EXPECT_EQ(d->getInt(c.key), c.number);
    EXPECT_EQ(d->getBool(c.key), c.flag);
  }
  EXPECT_FALSE(d->getDictionary("friends"));
  EXPECT_TRUE(d->getArray("friends"));
  EXPECT_FALSE(d->getArray("name"));
  EXPECT_TRUE(d->has("none"));
  EXPECT_FALSE(d->has("missing"));
}

TEST(Dictionary, IsSharedByReferenceAndHoldsItsOwnKind) {
  Ref<Dictionary> inner = Dictionary::create({{"score", "31"}});
  Ref<Dictionary> outer = Dictionary::create();
  outer->set("table", inner);
  inner->set("score", "51");  // seen through the outer dictionary
  EXPECT_EQ(outer->getDictionary("table")->getString("score"), "51");
  // One reference is the local variable and the other is held by outer. The temporary from
  // getDictionary has already gone at the end of its statement.
  EXPECT_EQ(inner->referenceCount(), 2);
  outer->remove("table");
  EXPECT_EQ(inner->referenceCount(), 1);
}

TEST(Array, ReadsOutsideOrOfTheWrongTypeAreAbsent) {
  Ref<Array> a = Array::create();
  a->add("7");
  a->add(Dictionary::create({{"k", "v"}}));
  a->add(Boolean::create(false));
  EXPECT_EQ(a->getInt(0), 7);
  EXPECT_EQ(a->getString(1), "");
  EXPECT_EQ(a->getDictionary(1)->getString("k"), "v");
  EXPECT_FALSE(a->get(3));
  EXPECT_EQ(a->getInt(9), 0);
  // This reference keeps the object alive after its removal, so the pointer given to indexOf still
  // names a real object.
  Ref<Object> second = a->get(1);
  a->remove(second.get());
  EXPECT_EQ(a->size(), 2u);
  EXPECT_EQ(a->indexOf(second.get()), -1);
  a->removeAt(5);  // outside: nothing
  EXPECT_EQ(a->size(), 2u);
}

TEST(String, NumbersReadFromTextOrZero) {
  struct Case {
    const char* text;
    int number;
    bool flag;
  };
  // Leading digits count and the rest is dropped, so "12abc" gives 12, and values beyond 32 bits
  // stop at the nearest limit. The flag is not simply a nonzero number: "true" reads as 0 but is
  // true.
  const Case cases[] = {{"42", 42, true},
                        {" -3", -3, true},
                        {"12abc", 12, true},
                        {"abc", 0, false},
                        {"", 0, false},
                        {"0", 0, false},
                        {"true", 0, true},
                        {"99999999999", INT32_MAX, true},
                        {"-99999999999", INT32_MIN, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Ref<String> text = String::create(c.text);
    EXPECT_EQ(text->intValue(), c.number);
    EXPECT_EQ(text->boolValue(), c.flag);
  }
}

}  // namespace
}  // namespace engine
