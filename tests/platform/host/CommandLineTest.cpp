// The `dovrin` program's command line and its ways of refusing to start: each ends with one clear line and
// a non-zero exit. The program runs as a process of its own.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "tests/support/App.h"

// POSIX leaves this declaration to the program; runProgram() copies the test process's own
// environment from it.
extern char** environ;

namespace dovrin::host {
namespace {

// The exit code stays -1 when the program could not be spawned or was ended by a signal, so
// neither can pass for the 0, 1 or 2 that the tests expect.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Reads up to end of file, which a pipe gives only once its write ends are closed everywhere.
// runProgram() therefore has to close its own copies before calling this, or the read would wait
// for ever.
std::string readAll(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

/// Runs the program with `arguments`, the environment changed by `changes` (no value removes a variable).
Outcome runProgram(const std::vector<std::string>& arguments,
                   const std::map<std::string, std::optional<std::string>>& changes) {
  // Keyed by name, so that a change replaces the inherited variable and does not stand beside it
  // as a duplicate.
  std::map<std::string, std::string> variables;
  for (char** each = environ; *each; ++each) {
    const std::string entry = *each;
    // Split at the first '=' only, since a value may hold more of them: "A=b=c" gives the name "A"
    // and the value "b=c".
    variables[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
  }
  // Read only by a program built with AddressSanitizer. A leak report could change the exit code
  // and the error text compared below, and the Java machine uses SIGSEGV itself, so the sanitizer
  // must leave that signal alone. Set before the changes, so that a case can still override it.
  variables["ASAN_OPTIONS"] = "detect_leaks=0:handle_segv=0";
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> texts = {DOVRIN_PROGRAM};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment;
  environment.reserve(variables.size());
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  // The list points into the strings' own storage, so `texts` and `environment` must outlive the
  // spawn and stay unchanged from here on. The null at the end is how posix_spawn finds the end of
  // both lists.
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    list.reserve(strings.size() + 1);
    for (std::string& text : strings) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(texts);
  std::vector<char*> envp = pointers(environment);

  int out[2], err[2];
  EXPECT_EQ(::pipe(out), 0);
  EXPECT_EQ(::pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child: the write ends become its output and error streams, and it
  // drops the read ends, which belong to the test.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = -1;
  Outcome outcome;
  // posix_spawn returns the error number itself, hence the comparison with 0 below. It takes
  // argv[0] as a path and does not search PATH.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned == 0) {
    outcome.out = readAll(out[0]);  // the program is small enough to fill no pipe before it ends
    outcome.err = readAll(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit; death by a signal is reported as -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(out[0]);
  ::close(err[0]);
  return outcome;
}

// Counts line ends, so an unfinished last line does not count: "a\nb" is 1.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// `line` is the start of the expected message, not the whole of it, and a nullopt in `environment`
// removes that variable for the run.
struct RefusalCase {
  const char* what;
  std::map<std::string, std::optional<std::string>> environment;
  const char* line;
};

TEST(CommandLine, WithoutDisplayGlOrJavaTheProgramSaysWhyInOneLine) {
  // The last two cases choose SDL's offscreen driver, which needs no display, so that the program
  // gets as far as the GL library or the Java machine before it refuses.
  const RefusalCase cases[] = {
      {"no display",
       {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
       "dovrin: cannot open a window (no display"},
      {"no display, and SDL would draw offscreen",
       {{"SDL_VIDEODRIVER", std::nullopt},
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"XDG_RUNTIME_DIR", std::nullopt}},
       "dovrin: cannot open a window (no display"},
      {"no GL",
       {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so"}},
       "dovrin: cannot open a window (no GL library"},
      {"no Java machine",
       {{"SDL_VIDEODRIVER", "offscreen"}, {"JAVA_HOME", "/nonexistent"}},
       "dovrin: no Java machine"},
  };
  for (const RefusalCase& each : cases) {
    const Outcome outcome = runProgram({"--frames", "1"}, each.environment);
    EXPECT_EQ(outcome.exitCode, 1) << each.what;
    EXPECT_TRUE(outcome.err.ends_with("\n") && outcome.err.find(each.line) != std::string::npos)
        << each.what << ": " << outcome.err;
    // Libraries may add words of their own before it; ours is the last, and the only one.
    EXPECT_EQ(lines(outcome.err.substr(outcome.err.find("dovrin:"))), 1) << each.what << ": " << outcome.err;
  }
}

TEST(CommandLine, HelpListsTheSettingsAndAnUnknownOptionPrintsTheUsage) {
  const Outcome help = runProgram({"--help"}, {});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option :
       {"--data DIR", "--network on|off", "--dpi N", "--social-id ID", "--rest-address URL",
        "--game-host HOST", "--images-address URL", "--locations-address URL", "--wifi-port N"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // Exit code 2 sets a bad command line apart from a failed start, which ends with 1. The usage
  // goes to the error stream here, while --help prints to the output stream.
  const Outcome unknown = runProgram({"--colour", "blue"}, {});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.starts_with("dovrin: unknown option --colour\nUsage: dovrin")) << unknown.err;
}

struct ParseCase {
  std::vector<std::string> arguments;
  ParsedCommandLine::Outcome outcome;
  std::string error;
};

TEST(CommandLine, OptionsTakeTheirValueAfterABlankOrAnEqualsSign) {
  using Outcome = ParsedCommandLine::Outcome;
  // The first case mixes both forms, "--data /tmp/d" and "--dpi=240", and must stay first because
  // cases[0] is parsed again below. In the second, --help wins over the unknown option after it.
  const ParseCase cases[] = {
      {{"--data", "/tmp/d", "--dpi=240", "--network", "off", "--wifi-port", "9701"}, Outcome::Run, ""},
      {{"--help", "--bogus"}, Outcome::Help, ""},
      {{"--dpi"}, Outcome::Error, "--dpi wants a value"},
      {{"--frames", "0"}, Outcome::Error, "--frames wants a positive whole number"},
      {{"--language", "fr"}, Outcome::Error, "--language is en or ar"},
      {{"stray"}, Outcome::Error, "unknown option stray"},
  };
  for (const ParseCase& each : cases) {
    const ParsedCommandLine parsed = parseCommandLine(each.arguments, "/opt/dovrin");
    // The first argument names the case in a failure, so a case needs at least one argument.
    EXPECT_EQ(parsed.outcome, each.outcome) << each.arguments[0];
    EXPECT_EQ(parsed.error, each.error);
  }
  const HostOptions options = parseCommandLine(cases[0].arguments, "/opt/dovrin").options;
  EXPECT_EQ(options.dataDir, "/tmp/d");
  // No --assets was given, so the folder is derived from the second parameter: "/opt/dovrin"
  // becomes "/opt/dovrin/assets".
  EXPECT_EQ(options.assetsDir, "/opt/dovrin/assets");
  // The whole map is compared, so a property that nobody asked for fails the test as well as a
  // missing one.
  EXPECT_EQ(options.properties,
            (std::map<std::string, std::string>{
                {"dovrin.dpi", "240"}, {"dovrin.network", "off"}, {"dovrin.wifi.port", "9701"}}));
}

TEST(CommandLine, AMinimisedStartRunsTheGameButNoFrameUntilTheWindowIsRestored) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  const ParsedCommandLine parsed = parseCommandLine(
      {"--minimised", "--data", test::App::dataDir(), "--assets", DOVRIN_TEST_ASSETS}, DOVRIN_TEST_PROGRAMS);
  ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.error;
  std::string error;
  std::unique_ptr<Host> host = Host::boot(parsed.options, {}, &error);
  ASSERT_NE(host, nullptr) << error;
  EXPECT_NE(engine::Application::getInstance(), nullptr) << "the game started";
  const engine::Director& director = engine::Director::getInstance();
  host->pollInput();
  // Drawing is asked for, so it is the background state and not the caller that holds the frame
  // back. The game itself has started by now, but no scene may be running yet.
  host->frame(test::App::kFrame, /*draw=*/true);
  EXPECT_TRUE(host->isInBackground());
  EXPECT_EQ(director.getRunningScene(), nullptr) << "a frame ran the start scene";
  // The event goes straight to handle(), so the test does not depend on a window system to restore
  // the window.
  engine::InputEvent restored;
  restored.type = engine::InputEvent::Type::Shown;
  host->handle(restored);
  host->frame(test::App::kFrame, /*draw=*/true);
  EXPECT_FALSE(host->isInBackground());
  EXPECT_NE(director.getRunningScene(), nullptr);
}

TEST(CommandLine, TheDesktopReportsTheDensityAndSizeClassOfItsWindow) {
  EXPECT_EQ(Host::densityFor(1), 160);
  EXPECT_EQ(Host::densityFor(2), 320);
  // The last entry is the first one turned on its side: 640 x 960 has class 3 just as 960 x 640
  // does, so the class must not depend on orientation.
  const std::pair<engine::Size, int> classes[] = {{{960, 640}, 3}, {{1280, 800}, 4}, {{800, 480}, 3},
                                                  {{480, 320}, 2}, {{400, 300}, 1},  {{640, 960}, 3}};
  for (const auto& [points, sizeClass] : classes) {
    EXPECT_EQ(Host::sizeClassFor(points), sizeClass) << points.width << " x " << points.height;
  }
}

}  // namespace
}  // namespace dovrin::host
