// What the setup screens (the create-game and instant-play wizards and the offline settings) share in their
// layout: the bottom panel, the labels on their buttons' pictures, and where their forward and back buttons
// stand along the bottom.
#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin::setup {

inline constexpr const char* kBottomPanel = "SettingsPage/bgpanel_bottom.png";

/// A label for a button's picture: the button gives it its box, and its text stands in the box's middle.
engine::Ref<engine::Label> buttonLabel(float size);
/// The height of the bottom panel, on which the wizards' pages stand.
float bottomPanelHeight();
/// The forward (next, create, join, start) button, bottom right.
engine::Vec2 forwardButtonAt();
/// The back button, bottom left.
engine::Vec2 backButtonAt();

}  // namespace dovrin::setup
