// The start-up script that every window of the game goes through: windows share one dovrin-service, the
// last one out stops it, and its accounts outlive it. A small stand-in plays the window: it writes the
// arguments it was given and stays open until the test closes it.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/service/ServiceFixture.h"
#include "tests/support/FreePort.h"

namespace dovrin::service::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(__FILE__).parent_path() / "../../../platform/service/run-with-service";
/// The longest a window or the service may take to open or close; only a broken script waits it.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPollEvery = std::chrono::milliseconds(20);

constexpr char kStandIn[] = R"(#!/usr/bin/env bash
printf '%s\n' "$@" > "$WINDOW_DIR/args.part" && mv "$WINDOW_DIR/args.part" "$WINDOW_DIR/args"
read -r _ < "$WINDOW_DIR/close"
exit 0
)";

bool eventually(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + kPatience;
       std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(kPollEvery);
  }
  return condition();
}

std::string fileText(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

using dovrin::test::freeLoopbackPort;

/// A running process that is not a zombie.
bool alive(pid_t pid) {
  const std::string state = fileText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t end = state.rfind(')');
  return end != std::string::npos && end + 2 < state.size() && state[end + 2] != 'Z';
}

/// One run of the script with the stand-in as its window.
class Window {
 public:
  Window(const fs::path& folder, const std::vector<std::string>& environment,
         const std::vector<std::string>& arguments)
      : folder_(folder) {
    fs::create_directories(folder_);
    mkfifo((folder_ / "close").c_str(), 0600);
    std::vector<std::string> command{"/bin/bash", kScript.string(), DOVRIN_SERVICE_PROGRAM,
                                     (folder_.parent_path() / "stand-in").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = environment;
    env.push_back("WINDOW_DIR=" + folder_.string());
    pid_ = fork();
    if (pid_ == 0) {
      // A group of its own, as a terminal gives a window, so that a hang-up reaches the run and its window.
      setpgid(0, 0);
      run(command, env);
    }
    if (pid_ > 0) setpgid(pid_, pid_);
  }
  ~Window() {
    if (pid_ > 0) closeWindow();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The arguments the window was started with, once it is open; none when it never opened.
  std::optional<std::vector<std::string>> arguments() const {
    if (!eventually([this] { return fs::exists(folder_ / "args"); })) return std::nullopt;
    std::vector<std::string> lines;
    std::ifstream file(folder_ / "args");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  /// Hangs up on the run and its window, as a closed terminal does, and waits for the run to end.
  void hangUp() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGHUP);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  /// Closes the window and waits for its run to end; the run's exit status.
  int closeWindow() {
    if (pid_ <= 0) return -1;
    // The stand-in opens its end once it has written its arguments; a run that never got there is ended.
    int fd = -1;
    const bool reached = eventually([&] {
      fd = open((folder_ / "close").c_str(), O_WRONLY | O_NONBLOCK);
      return fd >= 0;
    });
    if (reached) ::close(fd);
    if (!reached) kill(pid_, SIGTERM);
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, 0);
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  [[noreturn]] static void run(const std::vector<std::string>& command, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& each : command) argv.push_back(const_cast<char*>(each.c_str()));
    for (const std::string& each : env) envp.push_back(const_cast<char*>(each.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }

  fs::path folder_;
  pid_t pid_ = -1;
};

class SharedService : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    port_ = freeLoopbackPort();
    ASSERT_NE(port_, 0);
    std::ofstream(folder_ / "stand-in") << kStandIn;
    fs::permissions(folder_ / "stand-in", fs::perms::owner_all);
  }

  void TearDown() override {
    windows_.clear();
    if (const auto pid = servicePid(); pid && alive(*pid)) kill(*pid, SIGTERM);
  }

  Window& open(const std::string& name, const std::vector<std::string>& arguments = {}) {
    const std::vector<std::string> environment{
        "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
        "HOME=" + folder_.path(),
        "DOVRIN_SERVICE_PORT=" + std::to_string(port_),
        "DOVRIN_GAME_PORT=0",
        "DOVRIN_SERVICE_DATA=" + dataDir(),
    };
    windows_.push_back(std::make_unique<Window>(folder_ / name, environment, arguments));
    return *windows_.back();
  }

  std::string dataDir() const { return folder_.path() + "/data"; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::optional<pid_t> servicePid() const {
    const std::string text = fileText(dataDir() + "/service.pid");
    if (text.empty()) return std::nullopt;
    return static_cast<pid_t>(std::stol(text));
  }

  /// The reply to a request on the shared port when it is a 200; none when nothing answered or it is not.
  std::optional<std::string> ask(const std::string& path, const std::string& body = "") const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5, 0);
    const auto reply = client.Post(path, body, "application/json");
    if (!reply || reply->status != 200) return std::nullopt;
    return reply->body;
  }

  TempFolder folder_;
  int port_ = 0;
  std::vector<std::unique_ptr<Window>> windows_;
};

bool has(const std::vector<std::string>& list, const std::vector<std::string>& wanted) {
  return std::search(list.begin(), list.end(), wanted.begin(), wanted.end()) != list.end();
}

TEST_F(SharedService, WindowsShareOneServiceAndTheLastOneOutStopsIt) {
  Window& first = open("first", {"--language", "ar"});
  const auto arguments = first.arguments();
  ASSERT_TRUE(arguments);
  EXPECT_TRUE(has(*arguments, {"--rest-address", address()}));
  EXPECT_TRUE(has(*arguments, {"--locations-address", address()}));
  EXPECT_TRUE(has(*arguments, {"--images-address", address() + "/pictures"}));
  EXPECT_TRUE(has(*arguments, {"--language", "ar"}));
  const auto pid = servicePid();
  ASSERT_TRUE(pid && alive(*pid));
  const std::string member = R"({"ScreenName":"Ana","Email":"ana@example.org","Gender":"1","Password":"pw"})";
  const auto registered = ask("/v0.1/members/", member);
  ASSERT_TRUE(registered && registered->find(R"("RegisterStatusId":"0")") != std::string::npos);

  Window& second = open("second");
  ASSERT_TRUE(second.arguments());
  EXPECT_EQ(servicePid(), pid);
  EXPECT_EQ(first.closeWindow(), 0);
  EXPECT_TRUE(alive(*pid));
  EXPECT_TRUE(ask("/v0.1/ip/ipaddress"));

  EXPECT_EQ(second.closeWindow(), 0);
  EXPECT_TRUE(eventually([&] { return !alive(*pid); }));
  EXPECT_FALSE(servicePid());
  EXPECT_FALSE(ask("/v0.1/ip/ipaddress"));

  // A new window starts a new service over the same data.
  Window& third = open("third");
  ASSERT_TRUE(third.arguments());
  const auto again = servicePid();
  ASSERT_TRUE(again && alive(*again));
  const auto login = ask("/v0.1/authentication/", R"({"Email":"ana@example.org","Password":"pw"})");
  ASSERT_TRUE(login);
  EXPECT_GT(std::atoll(login->c_str()), 0) << *login;
  EXPECT_EQ(third.closeWindow(), 0);
  EXPECT_TRUE(eventually([&] { return !alive(*again); }));
}

TEST_F(SharedService, AWindowWhoseTerminalClosesStillStopsTheServiceWhenItIsTheLast) {
  Window& window = open("hung-up");
  ASSERT_TRUE(window.arguments());
  const auto pid = servicePid();
  ASSERT_TRUE(pid && alive(*pid));
  window.hangUp();
  EXPECT_TRUE(eventually([&] { return !alive(*pid); }));
  EXPECT_FALSE(servicePid());
}

TEST_F(SharedService, AWindowToldOfAnotherServiceStartsNone) {
  const std::vector<std::string> given{"--rest-address", "http://127.0.0.1:1", "--frames", "3"};
  Window& window = open("elsewhere", given);
  EXPECT_EQ(window.arguments(), given);
  EXPECT_FALSE(servicePid());
  EXPECT_FALSE(ask("/v0.1/ip/ipaddress"));
  EXPECT_EQ(window.closeWindow(), 0);
}

}  // namespace
}  // namespace dovrin::service::test
