// The `dovrin-service` command line: the loopback port to listen on, the folder of its database and the
// game service's port that it names to the app.
#pragma once

#include <string>
#include <vector>

namespace dovrin::service {

struct ServiceOptions {
  /// 0 lets the system pick a free port; the program prints the one it got.
  int port = 0;
  /// Where the database file lives.
  std::string dataDir;
  /// The game service's port, as the web service names it to the app.
  int gamePort = 0;
};

/// What the command line asked for: to run, the usage, or a mistake (with its one-line reason).
struct ParsedServiceCommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  ServiceOptions options;
  std::string error;
};

/// Reads the arguments after the program's name.
ParsedServiceCommandLine parseServiceCommandLine(const std::vector<std::string>& arguments);

/// The usage text, one line per option.
std::string serviceUsage();

}  // namespace dovrin::service
