/*
 * Opens an SDL window with a GLES2 context, owns the renderer that draws into it and turns SDL
 * events into `InputEvent`s. `open` goes in a fixed order: video, GL driver, attributes, window,
 * context, renderer; a failure on the way returns null and the destructors release what was made
 * so far. `poll` pulls events from SDL's queue and passes each to `translate`, which hands keys
 * and window changes on to their own methods. Positions leave here in drawable pixels, whether
 * they came from the mouse or from a finger.
 */
#include "platform/engine/backend/window/Window.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;
constexpr int kGlesMajor = 2;
constexpr int kGlesMinor = 0;

// Does not own the window: `open` sets it and the destructor clears it.
Window* shared = nullptr;

}  // namespace

// Holds the SDL handles, so the header needs no SDL types. It is filled step by step in `open`, so
// either handle may still be null when it is destroyed.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool mouseDown = false;

  ~Impl() {
    // The context goes before the window it was made for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // Video and the GL driver stay up until the process ends (see `open`).
  }
  /// Window coordinates to drawable pixels.
  Vec2 toPixels(float x, float y) const;
  bool translate(const SDL_Event& sdl, InputEvent& event);
  bool translateKey(const SDL_KeyboardEvent& key, InputEvent& event) const;
  bool translateWindow(const SDL_WindowEvent& change, InputEvent& event) const;
};

std::unique_ptr<Window> Window::open(const Options& options, std::string* error) {
  // Adds SDL's own message to the given words, so it must be called before another SDL call can
  // replace that message. The caller may pass a null `error`.
  const auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  auto impl = std::make_unique<Impl>();
  // Loaded once for the whole run: a GL driver unloaded with its window takes with it the only references
  // to memory it keeps (which then reads as leaked), and the next window would load it all again.
  static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!driverLoaded) return fail("no GL library");
  // The attributes must be set before the window is created, because SDL picks the window's pixel
  // format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlesMinor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
  if (!impl->window) return fail("no window");
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return fail("no GLES2 context");
  SDL_GL_MakeCurrent(impl->window, impl->context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);  // a surface without a refresh refuses, which is fine
  std::unique_ptr<Window> window(new Window(std::move(impl)));
  // Needs the context made current above. On failure the local `window` is destroyed on return,
  // and `shared` still names whichever window it named before.
  if (!window->renderer_->init()) {
    if (error) *error = "GLES2 refused the shaders";
    return nullptr;
  }
  shared = window.get();
  return window;
}

Window* Window::getShared() { return shared; }

Window::Window(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)), renderer_(std::make_unique<Renderer>()) {}

Window::~Window() {
  // A newer window may have taken the place since, and closing an older one must not clear it.
  if (shared == this) shared = nullptr;
  renderer_.reset();  // its GL objects go while the context is still there
}

Size Window::drawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(impl_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(impl_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::present() { SDL_GL_SwapWindow(impl_->window); }

// Skips the events that `translate` turns down, so false means that the queue is empty and not
// just that one event was of no use. `event` may have been reset even then.
bool Window::poll(InputEvent& event) {
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (impl_->translate(sdl, event)) return true;
  }
  return false;
}

// The renderer's GL objects die with the old context, so it has to rebuild them once the new one
// is current. If no context can be made, `context` stays null and the destructor skips it.
bool Window::recreateContext() {
  SDL_GL_DeleteContext(impl_->context);
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) return false;
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  return renderer_->rebuildAfterContextLoss();
}

void Window::startTextInput() { SDL_StartTextInput(); }

void Window::stopTextInput() { SDL_StopTextInput(); }

std::string Window::clipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands over the clipboard text for the caller to free; freeing null does nothing.
  SDL_free(text);
  return copy;
}

void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Scales by the ratio of drawable to window size: with a window 960 wide and a drawable of 1920, x
// = 100 becomes 200. The `max` guards against dividing by 0 when a window reports no size.
Vec2 Window::Impl::toPixels(float x, float y) const {
  int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
  return {x * static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1)),
          y * static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1))};
}

bool Window::Impl::translate(const SDL_Event& sdl, InputEvent& event) {
  // Starts from a blank event, so no text or point of an earlier one is left behind.
  event = InputEvent();
  using Type = InputEvent::Type;
  switch (sdl.type) {
    case SDL_QUIT:
      event.type = Type::Quit;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are dropped.
      if (sdl.button.which == SDL_TOUCH_MOUSEID || sdl.button.button != SDL_BUTTON_LEFT) return false;
      // Remembered so that SDL_MOUSEMOTION can tell a drag from plain hovering, which gives no
      // event.
      mouseDown = sdl.type == SDL_MOUSEBUTTONDOWN;
      event.type = mouseDown ? Type::TouchBegan : Type::TouchEnded;
      event.touchId = kMouseTouchId;
      event.point = toPixels(static_cast<float>(sdl.button.x), static_cast<float>(sdl.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (sdl.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return false;
      event.type = Type::TouchMoved;
      event.touchId = kMouseTouchId;
      event.point = toPixels(static_cast<float>(sdl.motion.x), static_cast<float>(sdl.motion.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window from 0 to 1, so they are multiplied
      // by the drawable size directly and do not go through `toPixels`.
      int pixelWidth = 0, pixelHeight = 0;
      SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
      event.type = sdl.type == SDL_FINGERDOWN ? Type::TouchBegan
                   : sdl.type == SDL_FINGERUP ? Type::TouchEnded
                                              : Type::TouchMoved;
      // A non-negative finger id lands in 1 to 1000; 2345 becomes 346.
      event.touchId = static_cast<int>(sdl.tfinger.fingerId % 1000) + 1;  // 0 is the mouse
      event.point = {sdl.tfinger.x * static_cast<float>(pixelWidth),
                     sdl.tfinger.y * static_cast<float>(pixelHeight)};
      return true;
    }
    case SDL_TEXTINPUT:
      event.type = Type::Text;
      event.text = sdl.text.text;
      return true;
    case SDL_KEYDOWN:
      return translateKey(sdl.key, event);
    case SDL_WINDOWEVENT:
      return translateWindow(sdl.window, event);
    default:
      return false;
  }
}

// The repeat flag is not looked at, so a held key, such as Backspace, sends its event again for
// each repeat.
bool Window::Impl::translateKey(const SDL_KeyboardEvent& key, InputEvent& event) const {
  using Type = InputEvent::Type;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      event.type = Type::Back;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      event.type = Type::Enter;
      return true;
    case SDLK_BACKSPACE:
      event.type = Type::Backspace;
      return true;
    case SDLK_v:
      // Without Ctrl this is an ordinary letter, which arrives as SDL_TEXTINPUT.
      if (!(key.keysym.mod & KMOD_CTRL)) return false;
      event.type = Type::Paste;
      // When there is no clipboard text the Paste event still goes out, with an empty text.
      if (char* text = SDL_GetClipboardText()) {
        event.text = text;
        SDL_free(text);
      }
      return true;
    default:
      return false;
  }
}

bool Window::Impl::translateWindow(const SDL_WindowEvent& change, InputEvent& event) const {
  using Type = InputEvent::Type;
  switch (change.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int width = 0, height = 0;
      // The event's own numbers are in window units, so the pixel size is asked for afresh.
      SDL_GL_GetDrawableSize(window, &width, &height);
      event.type = Type::Resized;
      event.point = {static_cast<float>(width), static_cast<float>(height)};
      return true;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      event.type = Type::Hidden;
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      event.type = Type::Shown;
      return true;
    default:
      return false;
  }
}

}  // namespace engine
