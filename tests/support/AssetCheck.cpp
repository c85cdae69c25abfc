// Every test that links the driver fails when a picture or sound it asks for is missing or damaged.

#include <gtest/gtest.h>

#include "platform/engine/platform/Log.h"

namespace dovrin::test {
namespace {

class AssetCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    engine::setMissingAssetHook(
        [](std::string_view name) { ADD_FAILURE() << "missing or damaged asset: " << name; });
  }
  void TearDown() override { engine::setMissingAssetHook(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const kAssetCheck =
    ::testing::AddGlobalTestEnvironment(new AssetCheck());

}  // namespace
}  // namespace dovrin::test
