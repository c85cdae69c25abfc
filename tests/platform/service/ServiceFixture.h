// A test that talks to a running dovrin-service over its own data folder: sends requests as the app does,
// reads replies of any JSON shape, registers members, and restarts the program over the same data.
#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/service/Json.h"
#include "tests/platform/service/ServiceProcess.h"

namespace dovrin::service::test {

/// A reply's status and its body read as JSON (null when it is not).
struct Reply {
  int status = -1;
  std::string body;
  JsonPtr json;

  const json_t* at(const char* key) const { return json ? json_object_get(json.get(), key) : nullptr; }
  std::size_t count(const char* key) const { return json_array_size(at(key)); }
  const json_t* item(const char* key, std::size_t index) const { return json_array_get(at(key), index); }
  std::string text(const char* key) const;
};

/// The text member `key` of `object`; "" when it is absent or not a text.
std::string textOf(const json_t* object, const char* key);

class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  void start();
  void restart();
  std::string dataDir() const { return folder_.path() + "/data"; }

  Reply post(const std::string& path, const std::string& body = "");
  /// As the app sends a PUT without fields: the body "{}".
  Reply put(const std::string& path, const std::string& body = "{}");
  Reply get(const std::string& path);
  /// As the app sends a DELETE: the body "{}".
  Reply remove(const std::string& path);

  /// A new member with an e-mail account; its id.
  std::string registerMember(const std::string& name);
  /// The member's private profile.
  Reply profile(const std::string& id);

  TempFolder folder_;
  std::optional<ServiceProcess> service_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace dovrin::service::test
