/*
 * Checks how file names become full paths, and how files are read and written, against two
 * temporary folders. One folder is the resource root and the other lies outside it, reachable only
 * as an absolute search path. FileUtils is one shared instance, so whatever a test sets there must
 * be undone before the next test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/platform/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using dovrin::test::TempFolder;

/// Points the shared instance at a fresh resource tree and restores an empty one afterwards.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.setResourceRoot(root.path());
    root.write("only-root.txt", "root");
    root.write("both.txt", "root copy");
    root.write("large/both.txt", "large copy");
    root.write("large/Sounds/tap.wav", "wave");
    extra.write("extra.txt", "absolute search path");
  }
  void TearDown() override {
    // The folders are deleted after this, so the shared instance must not keep paths into them.
    files.setSearchPaths({});
    files.setResourceRoot("");
  }

  FileUtils& files = FileUtils::getInstance();
  TempFolder root;
  TempFolder extra;
};

TEST_F(FileUtilsTest, ResolvesThroughSearchPathsThenTheRoot) {
  // "large" is relative and is looked up under the resource root, while the second entry is
  // absolute and already ends in a slash.
  files.setSearchPaths({"large", extra.path() + "/"});
  struct Case {
    std::string name;
    std::string expected;  // empty: not found
  } cases[] = {
      {"both.txt", root / "large/both.txt"},  // the first search path wins
      {"Sounds/tap.wav", root / "large/Sounds/tap.wav"},
      {"extra.txt", extra / "extra.txt"},         // an absolute search path
      {"only-root.txt", root / "only-root.txt"},  // the resource root comes last
      {root / "only-root.txt", root / "only-root.txt"},
      {"missing.txt", ""},
      {"large", ""},  // a folder is not a file
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
  }
  files.addSearchPath(extra.path(), /*front=*/true);
  // The empty list also drops the path just added at the front, so both.txt now resolves to the
  // copy in the root.
  files.setSearchPaths({});
  EXPECT_EQ(files.fullPathForFilename("both.txt"), root / "both.txt");
}

TEST_F(FileUtilsTest, AddedSearchPathsKeepTheirPlace) {
  files.addSearchPath("large");
  files.addSearchPath(extra.path(), /*front=*/true);
  // Both entries were added without a trailing slash and are stored with one.
  EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{extra.path() + "/", "large/"}));
  // Both search folders now hold a both.txt, so the content read back shows which one was searched
  // first.
  extra.write("both.txt", "front");
  EXPECT_EQ(files.readFile("both.txt"), "front");
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingZeroBytes) {
  // The explicit length keeps all four bytes; built from the literal alone, the string would end
  // at the zero byte after "a".
  const std::string binary("a\0b\xff", 4);
  root.write("binary.bin", binary);
  EXPECT_EQ(files.readFile("binary.bin"), binary);
  EXPECT_EQ(files.readFile("missing.bin"), std::nullopt);
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsInASlash) {
  const std::string wanted = root / "data/deeper";
  files.setWritablePath(wanted);
  EXPECT_EQ(files.getWritablePath(), wanted + "/");
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  ASSERT_TRUE(FileUtils::writeFileAtomically(files.getWritablePath() + "note.txt", "first"));
  ASSERT_TRUE(FileUtils::writeFileAtomically(files.getWritablePath() + "note.txt", "second"));
  EXPECT_EQ(files.readFile(files.getWritablePath() + "note.txt"), "second");
  // The second write replaced the first one's content, and no temporary file may remain beside the
  // result.
  EXPECT_FALSE(std::filesystem::exists(files.getWritablePath() + "note.txt.new"));
  // Missing parent folders make the write fail; only setWritablePath creates folders.
  EXPECT_FALSE(FileUtils::writeFileAtomically(root.path() + "/no/such/folder/file", "x"));
  // TearDown does not reset the writable path, so it is done here.
  files.setWritablePath("");
}

}  // namespace
}  // namespace engine
