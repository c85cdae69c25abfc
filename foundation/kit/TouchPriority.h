// The ladder of touch priorities that keeps popups above screens: lower numbers are served first, and a
// swallowing handler keeps what it claims from everything served after it.
#pragma once

#include "platform/engine/widgets/Menu.h"

namespace dovrin::TouchPriority {

/// The buttons of a message popup and of the settings popups.
inline constexpr int PopupButtons = -300;
/// The close and backdrop buttons of a base popup: ten below the popup itself.
inline constexpr int PopupClose = -260;
/// Popups and hints, which swallow every touch that reaches them.
inline constexpr int Popup = -250;
/// The activity indicator, which swallows while it is visible.
inline constexpr int ActivityIndicator = -249;
/// Every other button.
inline constexpr int Button = engine::Menu::kDefaultTouchPriority;
/// The hand, the bidding bar and the options picker.
inline constexpr int Table = 0;

}  // namespace dovrin::TouchPriority
