/*
 * Runs the game in a desktop window: boot opens the window, starts the Java machine with what the
 * window measures, then tells the Java renderer that a surface exists, which starts the game. From
 * then on the caller alternates pollInput, which turns window events into touches, typing, back
 * presses and background changes, with frame, which handles Java's requests, ticks the director
 * and draws. Two flags steer both paths: closing_ ends the polling, and background_ makes frame
 * return at once.
 */
#include "platform/host/Host.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/widgets/TextInput.h"
#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaDesktop.h"
#include "services/jni/JavaMainLoop.h"

namespace dovrin::host {
namespace {

constexpr char kJar[] = "dovrin.jar";
constexpr char kLibrary[] = "libdovrin.so";
constexpr char kDpiProperty[] = "dovrin.dpi";
constexpr char kLayoutProperty[] = "dovrin.screenLayout";
constexpr float kBaseDensity = 160;
constexpr char kEnglish[] = "en";
constexpr char kArabic[] = "ar";

/// The platform's layout classes, by the smallest window (in screen units) of each.
struct SizeClass {
  int id;
  float width;
  float height;
};
// Largest class first, because sizeClassFor takes the first row that fits.
constexpr SizeClass kSizeClasses[] = {{4, 960, 720}, {3, 640, 480}, {2, 470, 320}};
constexpr int kSmallClass = 1;

/// SDL falls back to drawing offscreen when it finds no display; only a run that asks for that may have it.
bool lacksTheDisplayItWants() {
  // SDL names a driver once its video part is running, so this is asked after the window has been
  // opened.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const std::string_view current = driver ? driver : "";
  const bool headless = current == "offscreen" || current == "dummy";
  // The variable is searched rather than compared, so a list such as "x11,offscreen" also counts
  // as asking for offscreen.
  return headless && !(asked && std::string_view(asked).find(current) != std::string_view::npos);
}

std::unique_ptr<engine::Window> openWindow(std::string& why) {
  std::unique_ptr<engine::Window> window = engine::Window::open({}, &why);
  if (window && lacksTheDisplayItWants()) {
    window.reset();
    // This reason is wrapped by the next step like the window's own, giving "cannot open a window
    // (no display; ...)".
    why = "no display; SDL_VIDEODRIVER=offscreen draws without one";
  }
  if (!window) why = fmt::format("cannot open a window ({})", why);
  return window;
}

/// The game's jar and library beside the program, the settings, and the screen's density and size class
/// unless the command line set them.
JavaMachine::Config machineConfig(const HostOptions& options, const Host::MachineExtras& extras,
                                  const engine::Window& window) {
  // The values follow the order of the fields in Config: jar, library, properties, options,
  // output.
  JavaMachine::Config machine{options.programDir + "/" + kJar, options.programDir + "/" + kLibrary,
                              options.properties, extras.options, extras.output};
  const engine::Size points = window.windowSize();
  // A window that reports zero width is counted as one point wide, which avoids a division by
  // zero. A drawable of 2560 pixels over 1280 points gives 2, hence 320 dpi.
  const float pixelsPerPoint = window.drawableSize().width / std::max(points.width, 1.0f);
  // try_emplace leaves an existing entry alone, so a value from --dpi or --screen-layout wins over
  // the measured one.
  machine.properties.try_emplace(kDpiProperty, std::to_string(Host::densityFor(pixelsPerPoint)));
  machine.properties.try_emplace(kLayoutProperty, std::to_string(Host::sizeClassFor(points)));
  return machine;
}

/// The Java renderer's calls, which reach the game's start-up.
void surfaceCreated(engine::Size pixels) {
  // "(II)V" is the JNI signature for two ints and no result, so the float sizes are cast to match
  // it.
  jni::JavaStaticMethod(java_class::kRenderer, "onSurfaceCreated", "(II)V")
      .callVoid(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void surfaceDestroyed() {
  jni::JavaStaticMethod(java_class::kRenderer, "onSurfaceDestroyed", "()V").callVoid();
}

void setJavaLanguage(const std::string& code) {
  jni::JavaStaticMethod(java_class::kLanguageSettings, "setLanguage", "(Ljava/lang/String;)V").callVoid(code);
}

}  // namespace

int Host::sizeClassFor(engine::Size points) {
  // Sorting the sides makes the class independent of orientation: 720 by 1280 counts the same as
  // 1280 by 720.
  const float longer = std::max(points.width, points.height);
  const float shorter = std::min(points.width, points.height);
  for (const SizeClass& each : kSizeClasses) {
    // Both sides must reach the row. For 1000 by 500, class 4 fails on the shorter side (500 is
    // under 720) and class 3 fits; 400 by 300 fits no row and is small.
    if (longer >= each.width && shorter >= each.height) return each.id;
  }
  return kSmallClass;
}

int Host::densityFor(float pixelsPerPoint) {
  // Rounds to the nearest whole dpi: 1.5 pixels a point gives 240.
  return static_cast<int>(std::lround(kBaseDensity * pixelsPerPoint));
}

std::unique_ptr<Host> Host::boot(const HostOptions& options, const MachineExtras& extras,
                                 std::string* error) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  files.setResourceRoot(options.assetsDir);
  files.setWritablePath(options.dataDir);
  // Must come before startGame, which reads the current language to tell the Java side.
  if (!options.language.empty()) engine::Application::setLocale(options.language);
  std::string why;
  std::unique_ptr<engine::Window> window = openWindow(why);
  // machineConfig reads the window, so without one an empty configuration stands in; the test
  // below then stops before using it.
  const JavaMachine::Config machine =
      window ? machineConfig(options, extras, *window) : JavaMachine::Config();
  if (!window || !JavaMachine::start(machine, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<Host> host(new Host(std::move(window)));
  host->startGame();
  if (options.minimised) {
    // The window's own first events, its being shown among them, come before it is minimised.
    host->pollInput();
    host->goToBackground(true);
  }
  return host;
}

/// Typing raises the keyboard: on a desktop, text input on the window, and the Java side hears of it.
Host::Host(std::unique_ptr<engine::Window> window) : window_(std::move(window)) {
  window_->stopTextInput();
  // The callback captures this host and is kept by the shared TextInput, so the destructor has to
  // take it back.
  engine::TextInput::getInstance().setKeyboardSwitch([this](bool open) {
    if (open) {
      window_->startTextInput();
      jni::JavaDesktop::keyboardShown();
    } else {
      window_->stopTextInput();
      jni::JavaDesktop::keyboardHidden();
    }
  });
}

Host::~Host() {
  // The order matters: first the callback into this host goes, then the game hears that its
  // surface ends while the window still exists, and the window closes last.
  engine::TextInput::getInstance().setKeyboardSwitch(nullptr);
  surfaceDestroyed();
  window_.reset();
}

/// The Java side learns the language of the locale, then the game starts on the drawing surface.
void Host::startGame() {
  const bool arabic = engine::Application::getCurrentLanguage() == engine::language::kArabic;
  // Every language other than Arabic becomes English here.
  language_ = arabic ? kArabic : kEnglish;
  setJavaLanguage(language_);
  // Comes last, since this call sets the game going and the language must be known by then.
  surfaceCreated(window_->drawableSize());
}

bool Host::pollInput() {
  // Stops as soon as an event sets closing_, so input queued behind a Quit is not handled.
  engine::InputEvent event;
  while (!closing_ && window_->poll(event)) handle(event);
  return !closing_;
}

void Host::handle(const engine::InputEvent& event) {
  using Type = engine::InputEvent::Type;
  engine::Director& director = engine::Director::getInstance();
  switch (event.type) {
    case Type::Quit:
      closing_ = true;
      break;
    case Type::TouchBegan:
    case Type::TouchMoved:
    case Type::TouchEnded:
    case Type::TouchCancelled:
      touch(event);
      break;
    case Type::Back:
      back();
      break;
    case Type::Enter:
    case Type::Text:
    case Type::Backspace:
    case Type::Paste:
      type(event);
      break;
    case Type::Resized:
      // A resize event carries the new width and height in its point.
      director.setFrameSize({event.point.x, event.point.y});
      break;
    case Type::Hidden:
    case Type::Shown:
      goToBackground(event.type == Type::Hidden);
      break;
    default:
      break;
  }
}

void Host::touch(const engine::InputEvent& event) {
  using Type = engine::InputEvent::Type;
  engine::Director& director = engine::Director::getInstance();
  engine::TouchDispatcher& touches = director.getTouchDispatcher();
  // Touches reach the dispatcher in the director's coordinates, not the window's.
  const engine::Vec2 point = director.convertToGL(event.point);
  switch (event.type) {
    case Type::TouchBegan:
      return touches.touchBegan(event.touchId, point);
    case Type::TouchMoved:
      return touches.touchMoved(event.touchId, point);
    case Type::TouchEnded:
      return touches.touchEnded(event.touchId, point);
    // handle passes four touch types here, so what remains is TouchCancelled.
    default:
      return touches.touchCancelled(event.touchId, point);
  }
}

/// Escape ends typing, as Enter does; otherwise it is the back key.
void Host::back() {
  engine::TextInput& typing = engine::TextInput::getInstance();
  // An open keyboard uses up the key press, and the game does not see it.
  if (typing.isKeyboardOpen()) {
    typing.closeKeyboard();
  } else {
    engine::Director::getInstance().getKeypadDispatcher().dispatchBack();
  }
}

void Host::type(const engine::InputEvent& event) {
  using Type = engine::InputEvent::Type;
  engine::TextInput& typing = engine::TextInput::getInstance();
  switch (event.type) {
    case Type::Enter:
      return typing.pressReturn();
    case Type::Text:
      return typing.insertText(event.text);
    case Type::Backspace:
      return typing.deleteBackward();
    // Paste is the one type left of the four that handle sends here.
    default:
      return typing.paste(event.text);
  }
}

void Host::goToBackground(bool background) {
  engine::Application* application = engine::Application::getInstance();
  // Repeated Hidden or Shown events are dropped, so the game hears of a change once. Without an
  // application the flag stays as it was.
  if (background == background_ || !application) return;
  background_ = background;
  if (background) {
    application->applicationDidEnterBackground();
  } else {
    application->applicationWillEnterForeground();
  }
}

void Host::frame(float dt, bool draw) {
  engine::Director& director = engine::Director::getInstance();
  // The host's clock stands still here too, so a toast does not run out while the game is in the
  // background.
  if (background_ || !director.isAnimating()) return;
  clock_ += dt;
  // Callbacks run first, so that requests they make are picked up by followJavaSide in the same
  // frame, before the tick.
  jni::JavaMainLoop::drain();
  followJavaSide();
  director.tick(dt);
  toasts_.expire(clock_);
  // Without drawing, the clock, the tick and the toasts have still moved on.
  if (!draw) return;
  director.drawScene();
  window_->present();
}

/// What the Java side asked of the desktop since the last frame.
void Host::followJavaSide() {
  // An empty answer leaves the language as it is; comparing with language_ keeps the locale from
  // being set again on each frame.
  if (const std::string language = jni::JavaDesktop::language(); !language.empty() && language != language_) {
    language_ = language;
    engine::Application::setLocale(language);
  }
  // Takes toasts one by one until an empty text says there are no more. All get the same start
  // time.
  for (std::string toast = jni::JavaDesktop::takeToast(); !toast.empty();
       toast = jni::JavaDesktop::takeToast()) {
    toasts_.show(toast, clock_);
  }
  if (const std::string text = jni::JavaDesktop::takeClipboardText(); !text.empty()) {
    window_->setClipboardText(text);
  }
  // The frame still runs to its end; the next pollInput returns false.
  if (jni::JavaDesktop::takeCloseRequest()) closing_ = true;
}

engine::Image Host::capture() {
  // Draws afresh and reads the pixels without presenting, so the picture shows the scene as it is
  // now.
  engine::Director::getInstance().drawScene();
  return window_->renderer().readPixels();
}

bool Host::loseContext() {
  if (!window_->recreateContext()) return false;
  // The game gets the same call as at the start, now for the new context; if none could be made,
  // it is not told.
  surfaceCreated(window_->drawableSize());
  return true;
}

}  // namespace dovrin::host
