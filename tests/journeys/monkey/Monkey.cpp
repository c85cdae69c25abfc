/*
 * Turns seeded random numbers into touches, keys and frames for the app. Each call of act draws
 * once for the events the test added and, when none of them takes the turn, draws again for a
 * built-in one, which looks up what is shown at that moment and drives the app. All draws come
 * from one generator, so a seed replays a run only while the number and order of draws stay the
 * same. Built-in events write their line before they touch the app, so a crash halfway still
 * leaves its cause last in the list.
 */
#include "tests/journeys/monkey/Monkey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/engine/widgets/EditBox.h"
#include "tests/journeys/monkey/WayOut.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr unsigned kRollRange = 1000;
/// The odds, in a thousand, of the monkey's own events; what the test's events leave is shared in these
/// proportions.
constexpr unsigned kTapTouchable = 480;
constexpr unsigned kTapAnywhere = 140;
constexpr unsigned kDrag = 110;
constexpr unsigned kType = 90;
constexpr unsigned kBack = 90;
constexpr int kMaxDragMoves = 16;
constexpr int kMaxFrames = 240;
constexpr float kWidth = 480;
constexpr float kHeight = 320;

/// What a person types: names, addresses, passwords, Arabic, marks, nothing much and far too much.
const std::string kTexts[] = {
    "ali@example.com",
    "s3cret-Pass",
    "Layla",
    "ليلى",
    "عمر الفاروق",
    "1234567890",
    "<b>&amp;\"'%s%n",
    " ",
    "a",
    std::string(300, 'w'),
    "🂡🂱",
    "x@y",
    "Rami 99",
};

// Names the node's dynamic type, since typeid looks through the reference. The demangler allocates
// with malloc, hence std::free as the deleter; if it fails, the mangled name is used.
std::string className(const engine::Node& node) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(node).name();
}

// Drops the fractions: (239.7, 10.2) reads "(239, 10)", while the touch itself uses the exact
// point.
std::string where(engine::Vec2 point) {
  return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) +
         ")";
}

}  // namespace

Monkey::Monkey(unsigned long seed) : random_(static_cast<std::mt19937::result_type>(seed)) {}

void Monkey::addEvent(std::string name, unsigned weight, std::function<bool()> run) {
  extras_.push_back({std::move(name), weight, std::move(run)});
}

void Monkey::act(App& app) {
  // Counted before anything runs, so that the line written by remember carries this event's own
  // number.
  ++events_;
  unsigned roll = static_cast<unsigned>(between(0, static_cast<int>(kRollRange) - 1));
  if (actExtra(roll)) return;
  roll = static_cast<unsigned>(
      between(0, static_cast<int>(kTapTouchable + kTapAnywhere + kDrag + kType + kBack)));
  if (roll < kTapTouchable) return tapTouchable(app);
  // Each subtraction moves the roll to the start of the next range: 650 becomes 170, then 30,
  // which is below kDrag, so it drags.
  roll -= kTapTouchable;
  if (roll < kTapAnywhere) return tapAnywhere(app);
  roll -= kTapAnywhere;
  if (roll < kDrag) return drag(app);
  roll -= kDrag;
  if (roll < kType) return typeText(app);
  roll -= kType;
  if (roll < kBack) return pressBack(app);
  letFramesRun(app);
}

// Walks the weights in the order they were added. With weights 3, 3 and 1, a roll of 4 misses the
// first, becomes 1 and picks the second; 7 or more picks none.
bool Monkey::actExtra(unsigned roll) {
  for (const Extra& extra : extras_) {
    if (roll < extra.weight) {
      // Remembered only after it ran, because only then is it known to have applied. A refusal
      // ends the search, and act does a built-in event instead.
      if (!extra.run()) return false;
      remember(extra.name);
      return true;
    }
    roll -= extra.weight;
  }
  return false;
}

void Monkey::tapTouchable(App& app) {
  const std::vector<Touchable> touchables = shownTouchables();
  if (touchables.empty()) return tapAnywhere(app);
  const Touchable& target = touchables[static_cast<std::size_t>(between(0, int(touchables.size()) - 1))];
  // The node is named before the tap, which may remove it from the screen.
  remember("tap " + className(*target.node) + " at " + where(target.centre));
  app.tapAt(target.centre);
}

void Monkey::tapAnywhere(App& app) {
  const engine::Vec2 point = anyPoint();
  remember("tap at " + where(point));
  app.tapAt(point);
}

void Monkey::drag(App& app) {
  const std::vector<Touchable> touchables = shownTouchables();
  // With nothing touchable the second draw is skipped; otherwise about half the drags start on a
  // touchable.
  const bool fromTouchable = !touchables.empty() && between(0, 1) == 0;
  const engine::Vec2 from =
      fromTouchable ? touchables[static_cast<std::size_t>(between(0, int(touchables.size()) - 1))].centre
                    : anyPoint();
  const engine::Vec2 to = anyPoint();
  const int moves = between(1, kMaxDragMoves);
  remember("drag from " + where(from) + " to " + where(to) + " in " + std::to_string(moves) + " moves");
  app.drag(from, to, moves);
}

void Monkey::typeText(App& app) {
  std::vector<engine::EditBox*> boxes;
  for (const Touchable& touchable : shownTouchables()) {
    if (auto* box = dynamic_cast<engine::EditBox*>(touchable.node)) boxes.push_back(box);
  }
  if (boxes.empty()) return letFramesRun(app);
  engine::EditBox* box = boxes[static_cast<std::size_t>(between(0, int(boxes.size()) - 1))];
  const std::string& text = kTexts[between(0, int(std::size(kTexts)) - 1)];
  const bool enter = between(0, 1) == 0;
  // Holds a reference across the tap, so that isEditing can still be asked if the tap takes the
  // box off its screen.
  const engine::Ref<engine::EditBox> kept(box);
  remember("type \"" + text.substr(0, 20) + "\" into the box at " + where(worldBox(*box).origin) +
           (enter ? " and Enter" : ""));
  app.tap(*box);
  if (!kept->isEditing()) return;
  app.type(text);
  if (enter) app.pressEnter();
}

void Monkey::pressBack(App& app) {
  remember("back");
  app.pressBack();
}

void Monkey::letFramesRun(App& app) {
  const int frames = between(1, kMaxFrames);
  remember("run " + std::to_string(frames) + " frames");
  app.step(frames);
}

void Monkey::remember(std::string event) {
  last_.push_back(std::to_string(events_) + ": " + std::move(event));
  // Drops the oldest line, so a long run keeps at most kRemembered.
  if (last_.size() > kRemembered) last_.pop_front();
}

std::string Monkey::lastEvents() const {
  std::string text;
  for (const std::string& event : last_) text += event + "\n";
  return text;
}

engine::Vec2 Monkey::anyPoint() {
  std::uniform_real_distribution<float> x(0, kWidth);
  std::uniform_real_distribution<float> y(0, kHeight);
  // Braces evaluate left to right, so x is always drawn before y, which a replay relies on.
  return {x(random_), y(random_)};
}

// Both ends are included and low must not exceed high, so callers picking from a list check first
// that it is not empty.
int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

}  // namespace dovrin::test
