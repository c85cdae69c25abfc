// What the roster's tests share: a table that writes down what the roster tells it, the roster's tick
// stepped by hand, a way to wait for the Java side's replies and the picture downloads together, and a
// small picture to serve.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/scene/Director.h"
#include "services/roster/KRMUsersList.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/rest/WritableFolder.h"

namespace dovrin::test {

inline constexpr char kImagesSetting[] = "dovrin.images.address";

/// A table state that writes down each call as "view", "join:<name>" or "left:<name>".
class TableRecorder : public engine::Object, public UsersListListener {
 public:
  bool init() { return true; }
  void notifyView() override { heard.emplace_back("view"); }
  void announceMemberJoin(const std::string& name) override { heard.push_back("join:" + name); }
  void announceMemberLeft(const std::string& name) override { heard.push_back("left:" + name); }

  std::vector<std::string> heard;
};

/// One period of the roster's tick.
inline void tick() { engine::Director::getInstance().getScheduler().update(KRMUsersList::kLoadInterval); }

/// Runs the Java side's callbacks and the picture downloads' until `done` holds.
inline bool dispatchUntil(const std::function<bool()>& done) {
  return drainUntil([&done] {
    engine::HttpClient::getInstance().dispatchPending();
    return done();
  });
}

inline void writePicture(const std::string& path) {
  engine::Image image(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, 0x3366CCFF);
  }
  engine::ImageCodec::writePng(image, path);
}

/// The bytes of a small PNG picture.
inline std::string pngBytes() {
  const std::string path = writableFolder() + "source.png";
  writePicture(path);
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

}  // namespace dovrin::test
