// The program's command line.

#include <gtest/gtest.h>

#include "platform/service/ServiceOptions.h"

namespace dovrin::service {
namespace {

using Outcome = ParsedServiceCommandLine::Outcome;

// Runs each argument list through parseServiceCommandLine and compares the result with its row.
// The outcome is checked first, then that an error text is present exactly when the outcome is
// Error, and the options only for a Run.
TEST(ServiceOptions, ReadsPortsAndFolderAndRejectsMistakes) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
    int port;
    int gamePort;
  };
  // The first row leaves out --game-port, so 9650 is the default; 65536 is one past the largest
  // port.
  const Case kCases[] = {
      {{"--port", "0", "--data", "/d"}, Outcome::Run, 0, 9650},
      {{"--port", "8080", "--game-port", "7000", "--data", "/d"}, Outcome::Run, 8080, 7000},
      {{"--data", "/d", "--help"}, Outcome::Help, 0, 0},
      {{"--port", "65536"}, Outcome::Error, 0, 0},
      {{"--port", "-1"}, Outcome::Error, 0, 0},
      {{"--port", "80x"}, Outcome::Error, 0, 0},
      {{"--port"}, Outcome::Error, 0, 0},
      {{"--host", "0.0.0.0"}, Outcome::Error, 0, 0},
      {{"stray"}, Outcome::Error, 0, 0},
  };
  for (const Case& each : kCases) {
    const std::string shown = ::testing::PrintToString(each.arguments);
    const ParsedServiceCommandLine parsed = parseServiceCommandLine(each.arguments);
    ASSERT_EQ(parsed.outcome, each.outcome) << shown;
    EXPECT_EQ(parsed.error.empty(), each.outcome != Outcome::Error) << shown;
    // The ports in Help and Error rows are fillers and are not compared.
    if (each.outcome != Outcome::Run) continue;
    EXPECT_EQ(parsed.options.port, each.port) << shown;
    EXPECT_EQ(parsed.options.gamePort, each.gamePort) << shown;
    EXPECT_EQ(parsed.options.dataDir, "/d") << shown;
  }
}

}  // namespace
}  // namespace dovrin::service
