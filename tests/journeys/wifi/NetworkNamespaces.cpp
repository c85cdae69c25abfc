#include "tests/journeys/wifi/NetworkNamespaces.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace dovrin::test {
namespace {

/// A subnet of the test's own, inside its namespaces only, picked by the process id so that tests run
/// side by side do not share one.
std::string subnetOf(int id) { return "10.213." + std::to_string(id % 250) + "."; }

}  // namespace

NetworkNamespaces::NetworkNamespaces(Layout layout) {
  const std::string id = std::to_string(::getpid());
  first_ = "dovrin-a" + id;
  if (layout == Layout::kOneAlone) {
    if (!run("ip netns add " + first_) || !run("ip -n " + first_ + " link set lo up")) {
      error_ = "no network namespace: making one needs root and the ip tool";
    }
    return;
  }
  second_ = "dovrin-b" + id;
  const std::string subnet = subnetOf(::getpid());
  firstAddress_ = subnet + "1";
  secondAddress_ = subnet + "2";
  const std::string cableA = "dva" + id, cableB = "dvb" + id;
  const std::string steps[] = {
      "ip netns add " + first_,
      "ip netns add " + second_,
      "ip link add " + cableA + " netns " + first_ + " type veth peer name " + cableB + " netns " + second_,
      "ip -n " + first_ + " addr add " + firstAddress_ + "/24 dev " + cableA,
      "ip -n " + second_ + " addr add " + secondAddress_ + "/24 dev " + cableB,
      "ip -n " + first_ + " link set lo up",
      "ip -n " + second_ + " link set lo up",
      "ip -n " + first_ + " link set " + cableA + " up",
      "ip -n " + second_ + " link set " + cableB + " up",
  };
  for (const std::string& step : steps) {
    if (!run(step)) {
      error_ = "\"" + step + "\" failed: making network namespaces needs root and the ip tool";
      return;
    }
  }
}

NetworkNamespaces::~NetworkNamespaces() {
  // Deleting a namespace takes its end of the cable with it, and the other end goes too.
  run("ip netns del " + first_);
  if (!second_.empty()) run("ip netns del " + second_);
}

bool NetworkNamespaces::run(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace dovrin::test
