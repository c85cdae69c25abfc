/*
 * Turns the program's arguments into HostOptions and writes the usage text, both from the same two
 * tables. One table maps options to Java system properties, the other to string fields of
 * HostOptions; --frames, --minimised and --help are handled by name. parseCommandLine fills in the
 * defaults, then for each argument nextOption splits off the value and takeOption stores it.
 * Reading ends at the first mistake or at --help.
 */
#include "platform/host/HostOptions.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace dovrin::host {
namespace {

constexpr char kAppFolder[] = "dovrin";
/// Where the build renders the pictures, sounds and fonts, beside the program.
constexpr char kAssetsFolder[] = "assets";

/// An option that becomes a Java system property.
struct PropertyOption {
  std::string_view option;
  std::string_view property;
  std::string_view value;
  std::string_view help;
};

// Values are stored as typed, without a check here: "--wifi off" sets dovrin.wifi to "off". The
// defaults in brackets are help text; an option that is not given adds no property in this file.
constexpr PropertyOption kProperties[] = {
    {"--network", "dovrin.network", "on|off", "whether the network counts as available (on)"},
    {"--wifi", "dovrin.wifi", "on|off", "whether WiFi counts as available (on)"},
    {"--wifi-address", "dovrin.wifi.address", "IP", "the interface that WiFi games are found on"},
    {"--wifi-port", "dovrin.wifi.port", "N", "the port that a WiFi game hosted here listens on (9600)"},
    {"--dpi", "dovrin.dpi", "N", "the screen density told to the game (the display's)"},
    {"--screen-layout", "dovrin.screenLayout", "1..4", "the screen-size class told to the game (3, large)"},
    {"--version", "dovrin.version", "N", "the installed version, as a decimal number (1.04)"},
    {"--social-id", "dovrin.social.id", "ID", "a social-network identity; without it, no social login"},
    {"--social-name", "dovrin.social.name", "NAME", "that identity's display name"},
    {"--social-data", "dovrin.social.personalData", "TEXT", "gender;first name;last name;e-mail"},
    {"--social-friends", "dovrin.social.friends", "IDS", "that identity's friends' ids, separated by ,"},
    {"--http-timeout", "dovrin.http.timeoutMillis", "MS", "the time-out of each web request"},
    {"--debug", "dovrin.debug", "on|off", "write the Java side's debug lines (off)"},
    {"--rest-address", "dovrin.rest.address", "URL", "the web service's address"},
    {"--locations-address", "dovrin.locations.address", "URL", "the address of the game locations' service"},
    {"--images-address", "dovrin.images.address", "URL", "the base address of the members' pictures"},
    {"--game-host", "dovrin.game.host", "HOST", "the game service's host when the web service names none"},
    {"--social-pictures-address", "dovrin.social.pictures.address", "URL",
     "the social network's picture service"},
};

/// An option that the host itself takes.
struct HostOption {
  std::string_view option;
  std::string_view value;
  std::string_view help;
  // Points to the field that receives the value. It can name string fields alone, which is why the
  // frame count and the minimised flag are not in this table.
  std::string HostOptions::*text;
};

constexpr HostOption kHostOptions[] = {
    {"--data", "DIR", "where the game keeps its files ($XDG_DATA_HOME/dovrin, ~/.local/share/dovrin)",
     &HostOptions::dataDir},
    {"--assets", "DIR", "where pictures, sounds and fonts are read (assets beside the program)",
     &HostOptions::assetsDir},
    {"--language", "en|ar", "the language at start (the locale's)", &HostOptions::language},
    {"--screenshot", "FILE", "save the last frame drawn as a PNG picture on the way out",
     &HostOptions::screenshot},
};

constexpr std::string_view kFrames = "--frames";
constexpr std::string_view kHelp = "--help";
// Also a row of kHostOptions; the name is needed here because its value is checked after being
// stored.
constexpr std::string_view kLanguage = "--language";
constexpr std::string_view kMinimised = "--minimised";

const PropertyOption* findProperty(std::string_view option) {
  for (const PropertyOption& each : kProperties) {
    if (each.option == option) return &each;
  }
  return nullptr;
}

const HostOption* findHostOption(std::string_view option) {
  for (const HostOption& each : kHostOptions) {
    if (each.option == option) return &each;
  }
  return nullptr;
}

bool parseFrames(const std::string& text, long& frames) {
  char* end = nullptr;
  frames = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number above zero: "60" passes, while "60x", "0", "-5" and an empty
  // text fail.
  return !text.empty() && *end == '\0' && frames > 0;
}

bool isLanguage(std::string_view value) { return value == "en" || value == "ar"; }

/// Takes one option and its value; false, with the reason, on a mistake.
bool takeOption(std::string_view option, const std::string& value, HostOptions& options, std::string& error) {
  if (const PropertyOption* property = findProperty(option)) {
    // An option given twice keeps its last value.
    options.properties[std::string(property->property)] = value;
  } else if (const HostOption* own = findHostOption(option)) {
    options.*(own->text) = value;
    // The value is already stored by now, but the error makes parseCommandLine report a mistake
    // instead of a run.
    if (option == kLanguage && !isLanguage(value)) error = "--language is en or ar";
  } else if (option == kMinimised) {
    options.minimised = true;
  } else if (option == kFrames) {
    if (!parseFrames(value, options.frames)) error = fmt::format("{} wants a positive whole number", option);
  } else {
    error = fmt::format("unknown option {}", option);
  }
  // Success is read from the error text, so it must be empty on entry. That holds because parsing
  // stops at the first error.
  return error.empty();
}

// Tells which options use up the next argument. Flags and unknown options do not, so an unknown
// one is reported under its own name.
bool takesValue(std::string_view option) {
  return findProperty(option) || findHostOption(option) || option == kFrames;
}

/// The option at `arguments[i]` and its value, after "=" or in the next argument (then `i` moves on to it).
bool nextOption(const std::vector<std::string>& arguments, std::size_t& i, std::string& option,
                std::string& value, std::string& error) {
  option = arguments[i];
  // Splits at the first equals sign, so "--frames=60" gives "--frames" and "60", and a URL value
  // may contain further equals signs.
  if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
    // The value is copied out before the option is cut short, since both come from the same
    // string.
    value = option.substr(equals + 1);
    option.resize(equals);
  } else if (takesValue(option)) {
    if (i + 1 == arguments.size()) {
      error = fmt::format("{} wants a value", option);
      return false;
    }
    // Moves the caller's index onto the value; the caller's loop then steps past it.
    value = arguments[++i];
  }
  return true;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, const std::string& programDir) {
  using Outcome = ParsedCommandLine::Outcome;
  ParsedCommandLine parsed;
  // Defaults go in first, so that options read later replace them.
  parsed.options.dataDir = defaultDataDir();
  parsed.options.programDir = programDir;
  parsed.options.assetsDir = programDir + "/" + kAssetsFolder;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string option, value;
    // --help skips takeOption, which would call it unknown.
    if (!nextOption(arguments, i, option, value, parsed.error) ||
        (option != kHelp && !takeOption(option, value, parsed.options, parsed.error))) {
      parsed.outcome = Outcome::Error;
      return parsed;
    }
    if (option == kHelp) {
      // Help ends the reading, so mistakes after it go unnoticed, while one before it has already
      // been returned as an error.
      parsed.outcome = Outcome::Help;
      return parsed;
    }
  }
  // The outcome is still Run, its initial value. An empty argument list ends here with the
  // defaults.
  return parsed;
}

std::string usage() {
  std::string text = "Usage: dovrin [OPTION VALUE]...\nPlays Dovrin in a window.\n\n";
  const auto line = [&text](std::string_view option, std::string_view value, std::string_view help) {
    // Option and value are joined first and then padded to 34 columns, so the help texts line up:
    // "--frames N" takes 10 and gets 24 spaces.
    text += fmt::format("  {:<34}{}\n", fmt::format("{} {}", option, value), help);
  };
  // Walking the tables means that a new row shows up in the usage without a change here.
  for (const HostOption& each : kHostOptions) line(each.option, each.value, each.help);
  line(kFrames, "N", "stop after N frames");
  line(kMinimised, "", "start with the window minimised");
  for (const PropertyOption& each : kProperties) line(each.option, each.value, each.help);
  line(kHelp, "", "show this text");
  return text;
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset; otherwise the folder would land at the root
  // as "/dovrin".
  if (xdg && *xdg) return fmt::format("{}/{}", xdg, kAppFolder);
  const char* home = std::getenv("HOME");
  // Without a home either, the path starts at the current directory: "./.local/share/dovrin".
  return fmt::format("{}/.local/share/{}", home && *home ? home : ".", kAppFolder);
}

}  // namespace dovrin::host
