// The `dovrin` program's command line: where its files are, what the Java side and the game are told
// (network, WiFi, screen, identity, service addresses) and, for checks and measurements, how many frames
// to draw, where to save the last one and whether to start minimised.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dovrin::host {

struct HostOptions {
  /// Where the program lies, beside the game's jar and library.
  std::string programDir;
  /// Where the game keeps its settings and pictures.
  std::string dataDir;
  /// Where the pictures, sounds and fonts are read from.
  std::string assetsDir;
  /// The language at start, "en" or "ar"; empty follows the locale.
  std::string language;
  /// Java system properties, by name: the settings of the Java side and of the game.
  std::map<std::string, std::string> properties;
  /// Stop after this many frames; 0 runs until the window closes.
  long frames = 0;
  /// Save the last frame drawn to this PNG file on the way out.
  std::string screenshot;
  /// Start as a minimised window: the game starts, then nothing runs or draws until the window is restored.
  bool minimised = false;
};

/// What the command line asked for: to run, the usage, or a mistake (with its one-line reason).
struct ParsedCommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  HostOptions options;
  std::string error;
};

/// Reads the arguments after the program's name. `programDir` is where the program lies, the default
/// for the assets.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, const std::string& programDir);

/// The usage text, one line per option.
std::string usage();

/// The data folder when none is given: $XDG_DATA_HOME/dovrin, else ~/.local/share/dovrin.
std::string defaultDataDir();

}  // namespace dovrin::host
