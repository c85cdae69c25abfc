// The engine's writable path for the whole test program: one fresh folder, made before anything reads the
// stored settings from it, and removed when the program ends.
#pragma once

#include <string>

#include "platform/engine/platform/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {

/// The writable path, ending in "/".
inline const std::string& writableFolder() {
  static const dovrin::test::TempFolder folder;
  static const bool set = (engine::FileUtils::getInstance().setWritablePath(folder.path() + "/"), true);
  (void)set;
  return engine::FileUtils::getInstance().getWritablePath();
}

}  // namespace dovrin::test
