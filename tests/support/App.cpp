/*
 * Boots a host for each App, feeds it input events and runs its frames by hand. Input calls run at
 * least one frame before they return, so a test can look at the screen straight after. Lookups
 * walk the running scene in drawing order and keep the last match, which is the topmost. The data
 * folder and the collected Java output are shared by the whole process, so each App remembers how
 * long the output was when it started and judges only what came later.
 */
#include "tests/support/App.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// A program that tests one part of the app by itself has the screens ignore the navigation requests that
/// the part posts.
#ifdef DOVRIN_TEST_ALONE
constexpr bool kRouting = false;
#else
constexpr bool kRouting = true;
#endif

using Type = engine::InputEvent::Type;

constexpr char kJniWarning[] = "JNI";
// Down, move and up carry the same id, so they belong to one finger; the driver has no
// multi-touch.
constexpr int kTouchId = 0;

/// What the Java machine printed, kept to look for JNI warnings.
struct JavaOutput {
  std::mutex mutex;
  std::string text;
};

JavaOutput& javaOutput() {
  // Never freed, so the Java machine can still print while the process destroys its static
  // objects.
  static JavaOutput* const output = new JavaOutput();
  return *output;
}

jint JNICALL keepJavaOutput(FILE* stream, const char* format, va_list arguments) {
  char line[4096];
  // A print longer than 4095 characters is cut, in the stream and in the kept text, but the
  // returned length is that of the whole print.
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  std::fputs(line, stream);
  JavaOutput& output = javaOutput();
  const std::lock_guard lock(output.mutex);
  // Prints are appended as they come, since one print need not be a whole line; lines are split
  // only when warnings are looked for.
  output.text += line;
  return length;
}

std::size_t javaOutputSize() {
  JavaOutput& output = javaOutput();
  const std::lock_guard lock(output.mutex);
  return output.text.size();
}

std::vector<std::string> jniWarningsSince(std::size_t offset) {
  JavaOutput& output = javaOutput();
  const std::lock_guard lock(output.mutex);
  // substr throws when the offset lies beyond the end, so the offset is clamped to the size.
  std::istringstream lines(output.text.substr(std::min(offset, output.text.size())));
  std::vector<std::string> warnings;
  for (std::string line; std::getline(lines, line);) {
    // Any line containing "JNI" counts as a warning, so an ordinary message with these letters
    // fails the test too.
    if (line.find(kJniWarning) != std::string::npos) warnings.push_back(line);
  }
  return warnings;
}

/// A folder for the process's data, removed as the process ends.
struct DataFolder {
  std::string path;
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dovrin-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why the pattern is a modifiable string. On
    // failure the path stays empty.
    path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    engine::FileUtils::getInstance().setWritablePath(path);
  }
  ~DataFolder() {
    std::error_code error;
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(path, error);
  }
};

const DataFolder& dataFolder() {
  static const DataFolder folder;
  return folder;
}

/// Visits the nodes on screen in drawing order.
void forEachShown(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
  // A hidden node hides its whole subtree, so visible children of a hidden parent are not visited.
  if (!node.isVisible()) return;
  visit(node);
  for (const engine::Ref<engine::Node>& child : node.getChildren()) forEachShown(*child, visit);
}

// The walk does not stop at a match: a later node is drawn over an earlier one, so the last match
// wins. Null when nothing matches or no scene is running.
engine::Node* lastShown(const std::function<bool(engine::Node&)>& wanted) {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  engine::Node* found = nullptr;
  if (scene) {
    forEachShown(*scene, [&](engine::Node& node) {
      if (wanted(node)) found = &node;
    });
  }
  return found;
}

}  // namespace

engine::Settings& App::storedSettings() {
  // Makes the folder and sets the writable path before the settings are first reached through
  // here.
  dataFolder();
  return engine::Settings::getInstance();
}

const std::string& App::dataDir() { return dataFolder().path; }

App::App() : App(Options()) {}

App::App(const Options& options) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  host::HostOptions hostOptions;
  hostOptions.programDir = DOVRIN_TEST_PROGRAMS;
  hostOptions.dataDir = dataDir();
  hostOptions.assetsDir = options.assetsDir.empty() ? DOVRIN_TEST_ASSETS : options.assetsDir;
  hostOptions.language = options.language.empty() ? "en" : options.language;
  hostOptions.properties = options.settings;
  // Kept so that the destructor can clear these properties; otherwise they would carry over to the
  // next App in the process.
  settings_ = options.settings;
  // Taken before the boot, so that warnings printed while the host starts count as well.
  javaOutputSeen_ = javaOutputSize();
  std::string error;
  host_ = host::Host::boot(hostOptions, {{"-Xcheck:jni", "-Xmx256m", "-XX:+UseSerialGC"}, &keepJavaOutput},
                           &error);
  // Nothing in a test can go on without the host; the exception fails the test.
  if (!host_) throw std::runtime_error("the host did not start: " + error);
  if (!kRouting) engine::NotificationCenter::getInstance().removeObserver(&rootOf(), kNavigation);
  // The first frame runs here, so a new App has already been stepped once when the test gets it.
  step();
}

App::~App() {
  // The host goes first: its shutdown still sees the test's properties, and warnings it prints on
  // the way out are included in the check below.
  host_.reset();
  for (const auto& [name, value] : settings_) host::JavaMachine::clearProperty(name);
  EXPECT_EQ(jniWarningsSince(javaOutputSeen_), std::vector<std::string>{});
}

void App::step(int frames) {
  for (int i = 0; i < frames; ++i) host_->frame(kFrame, /*draw=*/false);
}

// Rounds up to whole frames: 0.02 s is 1.2 frames, so 2 are run.
void App::advance(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrame))); }

bool App::stepUntil(const std::function<bool()>& done, float seconds) {
  // The condition is checked before the first frame and again after the last, so success on the
  // final frame still counts. With 0 seconds it is checked once and no frame runs. The limit is
  // clock time of the game, not real time.
  for (float passed = 0; !done(); passed += kFrame) {
    if (passed >= seconds) return false;
    step();
  }
  return true;
}

engine::Image App::draw() { return host_->capture(); }

bool App::savePng(const std::string& path) { return draw().saveToFile(path); }

bool App::saveScreenshot(const std::string& name) {
  const char* chosen = std::getenv("DOVRIN_SCREENSHOTS");
  const std::filesystem::path folder =
      chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(dataDir()) / "screenshots";
  std::error_code error;
  // An error here is not reported by itself; the save that follows then returns false.
  std::filesystem::create_directories(folder, error);
  return savePng((folder / (name + ".png")).string());
}

engine::Node* App::findPicture(std::string_view name) const {
  return lastShown([name](engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->showsPicture(name);
  });
}

engine::Node* App::findText(std::string_view text) const {
  return lastShown([text](engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label && label->getString() == text;
  });
}

engine::Node* App::find(std::string_view pictureOrText) const {
  engine::Node* picture = findPicture(pictureOrText);
  return picture ? picture : findText(pictureOrText);
}

std::vector<std::string> App::texts() const {
  std::vector<std::string> found;
  // The predicate never matches, so lastShown serves only as a walk over the visible nodes and its
  // result is ignored.
  lastShown([&found](engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) found.push_back(label->getString());
    return false;
  });
  return found;
}

void App::tap(std::string_view pictureOrText) {
  const engine::Node* node = find(pictureOrText);
  if (!node) {
    // Marks the test as failed without ending it; no touch is sent and the test goes on.
    ADD_FAILURE() << "nothing on screen shows \"" << pictureOrText << "\"";
    return;
  }
  tap(*node);
}

void App::tap(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  // The middle is computed in the node's own coordinates and converted, so the tap follows the
  // node's position and its parents' transforms.
  tapAt(node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

void App::tapAt(engine::Vec2 point) {
  sendTouch(Type::TouchBegan, point);
  step();
  sendTouch(Type::TouchEnded, point);
  step();
}

void App::drag(engine::Vec2 from, engine::Vec2 to, int moves) {
  sendTouch(Type::TouchBegan, from);
  step();
  // The parts run from 1/moves to 1: with 8 moves from x = 0 to x = 80 the finger stops at 10, 20
  // and so on up to 80, so it has reached the end before it lifts. With 0 moves it goes down at
  // one point and up at the other. Down and up add a frame each.
  for (int i = 1; i <= moves; ++i) {
    const float part = static_cast<float>(i) / static_cast<float>(moves);
    sendTouch(Type::TouchMoved, from + (to - from) * part);
    step();
  }
  sendTouch(Type::TouchEnded, to);
  step();
}

void App::type(const std::string& text) { send(Type::Text, {}, text); }

void App::pressBackspace() { send(Type::Backspace); }

void App::paste(const std::string& text) { send(Type::Paste, {}, text); }

void App::pressEnter() { send(Type::Enter); }

void App::pressBack() { send(Type::Back); }

void App::goToBackground() { send(Type::Hidden); }

void App::comeToForeground() { send(Type::Shown); }

bool App::loseContext() { return host_->loseContext(); }

// For events other than touches: the point is passed on unconverted, and a frame is run. Touches
// use sendTouch, which converts the point and leaves the frame to its caller.
void App::send(Type type, engine::Vec2 point, std::string text) {
  engine::InputEvent event;
  event.type = type;
  event.touchId = kTouchId;
  event.point = point;
  event.text = std::move(text);
  host_->handle(event);
  step();
}

/// Touches arrive as the window gives them: in frame pixels, from the top left.
void App::sendTouch(Type type, engine::Vec2 point) {
  engine::InputEvent event;
  event.type = type;
  event.touchId = kTouchId;
  event.point = engine::Director::getInstance().convertToFrame(point);
  host_->handle(event);
}

}  // namespace dovrin::test
