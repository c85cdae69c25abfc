// bare_host: the floor of the app's start and of its memory. It does what the `dovrin` program does before
// the game starts: it opens the window, starts the Java machine with the game's jar (which loads the game
// library) and draws one frame of an empty scene; the game itself never starts. Given a number of seconds,
// it then waits that long doing nothing, the floor of a process that idles.
//
//   bare_host [IDLE_SECONDS]

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/engine/backend/window/Window.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/host/JavaMachine.h"

namespace {

constexpr char kJar[] = "dovrin.jar";
constexpr char kLibrary[] = "libdovrin.so";

std::string programDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

void drawEmptyFrame(engine::Window& window) {
  engine::Director& director = engine::Director::getInstance();
  director.setFrameSize(window.drawableSize());
  director.setRenderer(&window.renderer());
  director.runWithScene(engine::Scene::create());
  director.tick(0);
  director.drawScene();
  window.present();
  glFinish();
}

}  // namespace

int main(int argc, char** argv) {
  const double idleSeconds = argc > 1 ? std::atof(argv[1]) : 0;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::open({}, &error);
  if (!window) {
    std::fprintf(stderr, "bare_host: cannot open a window (%s)\n", error.c_str());
    return 1;
  }
  const dovrin::host::JavaMachine::Config machine{
      programDir() + "/" + kJar, programDir() + "/" + kLibrary, {}, {}, nullptr};
  if (!dovrin::host::JavaMachine::start(machine, &error)) {
    std::fprintf(stderr, "bare_host: %s\n", error.c_str());
    return 1;
  }
  drawEmptyFrame(*window);
  std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
  engine::Director::getInstance().reset();
  engine::Director::getInstance().setRenderer(nullptr);
  return 0;
}
