// Starting a program of the build as a process of its own, as a person starts it: its wall time from the
// start to its end, its peak resident memory, and its processor time while it runs.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

/// Where this program lies, beside the others of the build.
inline std::string programDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

/// A started process; it is waited for by `finish`.
struct Process {
  pid_t pid = -1;
  std::chrono::steady_clock::time_point started;
};

/// Starts `program` (beside this one) with `arguments`; a pid of -1 when it could not be started.
inline Process start(const std::string& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), programDir() + "/" + program);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& text : arguments) argv.push_back(text.data());
  argv.push_back(nullptr);
  Process process;
  process.started = std::chrono::steady_clock::now();
  if (::posix_spawn(&process.pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) process.pid = -1;
  return process;
}

/// What a finished process took. Its peak counts this process's own as it was when the child started, so
/// a child whose peak matters is started while this one is small.
struct Finished {
  bool ok = false;
  double milliseconds = 0;
  double peakMebibytes = 0;
};

inline Finished finish(const Process& process) {
  constexpr double kKibibytesPerMebibyte = 1024;
  Finished finished;
  int status = 0;
  rusage usage{};
  if (process.pid < 0 || ::wait4(process.pid, &status, 0, &usage) != process.pid) return finished;
  finished.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - process.started).count();
  finished.peakMebibytes = static_cast<double>(usage.ru_maxrss) / kKibibytesPerMebibyte;
  finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return finished;
}

/// The processor time, in seconds, that a running process and all its threads have used so far; -1 when it
/// cannot be read.
inline double processorSeconds(pid_t pid) {
  // The fields after the command's name, which is in brackets and may hold blanks: utime and stime are
  // the 12th and 13th of them.
  constexpr int kUserField = 11;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 0; i < kUserField && fields >> field; ++i) {
  }
  long user = 0, system = 0;
  if (!(fields >> user >> system)) return -1;
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace bench
