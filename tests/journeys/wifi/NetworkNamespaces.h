// Network namespaces of a test's own, made with `ip`, which needs the right to administer networks;
// `error()` says why they could not be made. They are removed with the object.
//
// Two, joined by a virtual cable, each with an address of its own on it: two devices in two rooms of the
// same building. Or one with its loopback interface alone: a room where the test's devices meet nobody
// else's, with every port free.
#pragma once

#include <string>

namespace dovrin::test {

class NetworkNamespaces {
 public:
  enum class Layout { kTwoJoined, kOneAlone };

  explicit NetworkNamespaces(Layout layout = Layout::kTwoJoined);
  ~NetworkNamespaces();
  NetworkNamespaces(const NetworkNamespaces&) = delete;
  NetworkNamespaces& operator=(const NetworkNamespaces&) = delete;

  /// Empty when both namespaces are up; else what went wrong.
  const std::string& error() const { return error_; }
  const std::string& first() const { return first_; }
  /// Empty for `kOneAlone`.
  const std::string& second() const { return second_; }
  /// The address of each namespace's end of the cable.
  const std::string& firstAddress() const { return firstAddress_; }
  const std::string& secondAddress() const { return secondAddress_; }

 private:
  bool run(const std::string& command);

  std::string first_;
  std::string second_;
  std::string firstAddress_;
  std::string secondAddress_;
  std::string error_;
};

}  // namespace dovrin::test
