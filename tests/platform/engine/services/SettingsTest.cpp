/*
 * Checks that settings keep their types and values across a reload, that damaged files are set
 * aside, and that a crash during saving leaves the previous file intact. A Settings object reads
 * its file when constructed and writes changes on flush or when destroyed, so tests reopen the
 * same path to see what reached the disk. The crash test does its saving in a child process that
 * the kernel stops partway.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Settings.h"
#include "tests/platform/engine/services/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using dovrin::test::TempFolder;
using testing::LogCapture;

TEST(Settings, EveryTypeSurvivesAReload) {
  TempFolder folder;
  const std::string path = folder / "settings.txt";
  // Tabs and line ends separate fields and entries in the file, so they have to be escaped, and so
  // does the backslash; the rest is text outside ASCII.
  const std::string awkward = "tab\there\nnew line \\ back slash, \u0627\u0644\u0639\u0628";
  {
    Settings settings(path);
    settings.setBoolForKey("musicMuted", true);
    settings.setIntegerForKey("language", -7);
    settings.setFloatForKey("volume", 0.1f);
    settings.setDoubleForKey("ratio", 1.0 / 3);
    settings.setStringForKey("password", awkward);
    settings.setStringForKey("key with\ttab", "");
    ASSERT_TRUE(settings.flush());
  }
  Settings settings(path);
  EXPECT_TRUE(settings.getBoolForKey("musicMuted"));
  EXPECT_EQ(settings.getIntegerForKey("language"), -7);
  // Compared exactly, so the file must hold enough digits to restore the same float, and likewise
  // the same double below.
  EXPECT_EQ(settings.getFloatForKey("volume"), 0.1f);
  EXPECT_EQ(settings.getDoubleForKey("ratio"), 1.0 / 3);
  EXPECT_EQ(settings.getStringForKey("password"), awkward);
  EXPECT_TRUE(settings.hasKey("key with\ttab"));
}

TEST(Settings, MissingOrMistypedKeysReadAsTheDefault) {
  TempFolder folder;
  Settings settings(folder / "settings.txt");
  settings.setStringForKey("memberID", "42");
  settings.setIntegerForKey("count", 3);
  // A stored string is not converted: "42" read as an integer gives the caller's default of 9.
  EXPECT_EQ(settings.getIntegerForKey("memberID", 9), 9);
  EXPECT_EQ(settings.getStringForKey("count"), "");
  EXPECT_FALSE(settings.getBoolForKey("count"));
  EXPECT_EQ(settings.getIntegerForKey("absent"), 0);
  EXPECT_EQ(settings.getStringForKey("absent", "fallback"), "fallback");
  settings.removeKey("count");
  EXPECT_FALSE(settings.hasKey("count"));
}

TEST(Settings, UnflushedChangesAreWrittenWhenTheSettingsClose) {
  TempFolder folder;
  { Settings(folder / "settings.txt").setIntegerForKey("score", 31); }
  // The temporary above was destroyed at the end of its statement, which wrote the file without a
  // flush.
  EXPECT_EQ(Settings(folder / "settings.txt").getIntegerForKey("score"), 31);
}

TEST(Settings, ADamagedFileIsSetAsideWithALogLine) {
  TempFolder folder;
  const std::string path = folder / "settings.txt";
  {
    Settings settings(path);
    settings.setIntegerForKey("score", 21);
    settings.setStringForKey("username", "ali");
    ASSERT_TRUE(settings.flush());
  }
  const std::string whole = *FileUtils::getInstance().readFile(path);
  // A valid file has a first line "settings 1", one line per entry with type, key and value, and a
  // last line "end" with the number of entries. Each case breaks one of these rules or the file as
  // a whole.
  const std::string damaged[] = {
      whole.substr(0, whole.size() / 2),                   // cut short
      whole.substr(0, whole.rfind("end")),                 // the closing line lost
      "settings 1\nx\tscore\t21\nend\t1\n",                // an unknown type
      "settings 1\ni\tscore\ttwenty\nend\t1\n",            // not a number
      "settings 1\ni\tscore\t21\ni\tscore\t22\nend\t2\n",  // a key twice
      std::string("\0\0\0\0", 4),                          // zeros, as after a power cut
  };
  for (const std::string& content : damaged) {
    // Written anew each time, because the previous round moved the file away.
    folder.write("settings.txt", content);
    // Must exist before the Settings object, which reads the file and logs in its constructor.
    LogCapture capture;
    Settings settings(path);
    EXPECT_FALSE(settings.hasKey("score"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(path), std::string::npos);
    // The damaged content is kept unchanged under another name, so nothing is lost.
    EXPECT_EQ(FileUtils::getInstance().readFile(path + ".damaged"), content);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

/// Runs `save` in a child process that the kernel kills once it has written `limit` bytes to any file, as
/// a crash in the middle of a write would. Returns whether the child died that way.
template <class Save>
bool diesWritingAfter(std::size_t limit, Save save) {
  // The size limit cannot be raised again by an ordinary process, so it is set in a child and the
  // test process keeps its own.
  const pid_t child = ::fork();
  if (child == 0) {
    // The child is meant to die by a signal, and this keeps it from leaving a core file.
    const rlimit noCore{0, 0};
    const rlimit fileSize{limit, limit};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    // If the save returns normally, the child leaves through _exit, which runs no destructors, so
    // its copy of the TempFolder does not delete the parent's files.
    save();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default; any other ending
  // means the save was not interrupted as planned.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

TEST(Settings, ACrashWhileSavingLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder / "settings.txt";
  constexpr int kKeys = 200;
  const auto writeGeneration = [&path](int generation) {
    Settings settings(path);
    settings.setIntegerForKey("generation", generation);
    for (int key = 0; key < kKeys; ++key) settings.setIntegerForKey("k" + std::to_string(key), generation);
    settings.flush();
  };
  writeGeneration(1);
  const std::size_t size = std::filesystem::file_size(path);
  // The limits stop the write before the first byte, after it, halfway and one byte before the
  // end. Generations 1 and 2 are both one digit, so the new file is as long as the old one and
  // size - 1 still cuts it.
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, size / 2, size - 1}) {
    ASSERT_TRUE(diesWritingAfter(limit, [&] { writeGeneration(2); })) << limit;
    LogCapture capture;
    Settings settings(path);
    // No log line means the old file was read as whole, not set aside as damaged.
    EXPECT_TRUE(capture.lines().empty()) << limit;
    ASSERT_EQ(settings.getIntegerForKey("generation"), 1) << limit;
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(settings.getIntegerForKey("k" + std::to_string(key)), 1);
  }
  // A save must still work after the interrupted ones, whatever partial files they left behind.
  writeGeneration(2);
  EXPECT_EQ(Settings(path).getIntegerForKey("generation"), 2);
}

}  // namespace
}  // namespace engine
