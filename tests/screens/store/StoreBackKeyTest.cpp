// The back key in the store steps back to the screen that opened it, as the store's close button does.

#include <gtest/gtest.h>

#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

TEST_F(StoreTest, TheBackKeyLeavesTheStoreForTheScreenBefore) {
  serve(fullStore());
  openStore();
  ASSERT_EQ(rootOf().getCurrentController(), &store());
  const std::size_t history = rootOf().getHistorySize();
  app_.pressBack();
  EXPECT_TRUE(app_.stepUntil([&] { return rootOf().getCurrentController() != &store(); }, 2));
  EXPECT_EQ(rootOf().getHistorySize(), history - 1);
}

}  // namespace
}  // namespace dovrin::test
