// The button that confirms the player's move, shared by the hand and the bidding bar: its two backs, its
// size and its caption near the foot. Each widget puts what it confirms (the card, the bid) on the
// button's content above the caption, and scales the button up to show it.
#pragma once

#include <string>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMSprite.h"

namespace dovrin {

/// The caption's words in the app's language, its size and its height on the button.
struct ConfirmCaption {
  std::string text;
  float size;
  float y;
};

/// The scale at which the button is hidden; it scales up from there when shown.
inline constexpr float kConfirmHiddenScale = 0.0001f;

/// A hidden confirm button with its caption; a tap calls `onTap`. Its content is the child with the
/// tag `KRMButton::kItemTag`.
engine::Ref<KRMButton> createConfirmButton(const ConfirmCaption& caption, KRMSprite::Callback onTap);

}  // namespace dovrin
