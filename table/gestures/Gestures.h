// The seven gestures that players send each other at a table, in the order of the panel's tiles from the
// bottom up: the item id each is bought and relayed as, and the name the panel and the chat show.
#pragma once

#include <span>
#include <string>

namespace dovrin {

struct Gesture {
  int id;
  const char* name;
};

inline constexpr Gesture kGestures[] = {
    {185, "Clap"},         {184, "Good Play"},    {175, "High Five"}, {174, "Flirt"},
    {173, "Throw Sandal"}, {172, "Mighty Punch"}, {171, "Face Slap"},
};

/// The gesture of that id, or null.
const Gesture* findGesture(int id);

}  // namespace dovrin
