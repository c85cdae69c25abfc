/*
 * Turns the command line into options, or into a request for help or an error text.
 * `parseServiceCommandLine` sets the defaults, walks the arguments and hands each option with its
 * value to `takeOption`, which writes straight into the options. The first mistake or `--help`
 * ends the walk, so later arguments are not looked at.
 */
#include "platform/service/ServiceOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace dovrin::service {
namespace {

constexpr int kDefaultPort = 9651;
constexpr int kDefaultGamePort = 9650;
constexpr int kLargestPort = 65535;
constexpr char kAppFolder[] = "dovrin-service";

constexpr std::string_view kPort = "--port";
constexpr std::string_view kData = "--data";
constexpr std::string_view kGamePort = "--game-port";
constexpr std::string_view kHelp = "--help";

// The whole text must be a number: "80x" and " 80" fail. `port` is written only on success, so a
// bad value leaves the default in place.
bool parsePort(std::string_view text, int& port) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kLargestPort)
    return false;
  port = value;
  return true;
}

/// $XDG_DATA_HOME/dovrin-service, else ~/.local/share/dovrin-service, else the current folder.
std::string defaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the path would start at the root
  // folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fmt::format("{}/{}", xdg, kAppFolder);
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fmt::format("{}/.local/share/{}", home, kAppFolder);
  }
  return ".";
}

/// Takes one option and its value; false with the reason in `error`.
bool takeOption(std::string_view option, std::string_view value, ServiceOptions& options,
                std::string& error) {
  if (option == kData) {
    options.dataDir = std::string(value);
    return true;
  }
  // Picks the field that the option fills; null means the name is none of the known ones.
  int* port = option == kPort ? &options.port : option == kGamePort ? &options.gamePort : nullptr;
  if (!port) {
    error = fmt::format("unknown option {}", option);
    return false;
  }
  if (parsePort(value, *port)) return true;
  error = fmt::format("{} takes a port from 0 to {}, not \"{}\"", option, kLargestPort, value);
  return false;
}

}  // namespace

ParsedServiceCommandLine parseServiceCommandLine(const std::vector<std::string>& arguments) {
  ParsedServiceCommandLine parsed;
  parsed.options.port = kDefaultPort;
  parsed.options.gamePort = kDefaultGamePort;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& option = arguments[at];
    if (option == kHelp) {
      parsed.outcome = ParsedServiceCommandLine::Outcome::Help;
      return parsed;
    }
    const bool known = option == kPort || option == kData || option == kGamePort;
    // Checked before the value is read, since `arguments[++at]` would otherwise run past the end.
    if (known && at + 1 == arguments.size()) {
      parsed.error = fmt::format("{} needs a value", option);
    } else if (known || option.starts_with("--")) {
      // An unknown option goes in with an empty value, just to get its error text. For a known one
      // `++at` consumes the value, so in `--data --help` the second word is the folder's name and
      // not a request for help.
      if (takeOption(option, known ? arguments[++at] : "", parsed.options, parsed.error)) continue;
    } else {
      parsed.error = fmt::format("unexpected argument \"{}\"", option);
    }
    parsed.outcome = ParsedServiceCommandLine::Outcome::Error;
    return parsed;
  }
  // Filled in last, so an empty `--data` value gets the default folder too.
  if (parsed.options.dataDir.empty()) parsed.options.dataDir = defaultDataDir();
  return parsed;
}

std::string serviceUsage() {
  return fmt::format(
      "Usage: dovrin-service [options]\n"
      "Serves the game's web service on 127.0.0.1 only: its requests carry no login token.\n"
      "  --port N       the port to listen on ({}; 0 picks a free one)\n"
      "  --data DIR     where the members' database lives ($XDG_DATA_HOME/{}, ~/.local/share/{})\n"
      "  --game-port N  the game service's port, as named to the app ({})\n"
      "  --help         this text\n"
      "Once listening it prints \"listening on 127.0.0.1:PORT\"; SIGTERM or SIGINT stops it.\n",
      kDefaultPort, kAppFolder, kAppFolder, kDefaultGamePort);
}

}  // namespace dovrin::service
