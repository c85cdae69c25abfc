// The pictures and labels that the score sheet's pieces are made of.
#pragma once

#include <string_view>

#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin::sheet {

/// The picture, or an empty sprite when it cannot be loaded, so that the layout around it still stands.
engine::Ref<engine::Sprite> picture(std::string_view path);
/// A centred label of the text in the app font.
engine::Ref<engine::Label> label(std::string_view text, float size);
/// Adds the child at its parent's centre.
void addAtCentre(engine::Node& parent, engine::Ref<engine::Node> child);

}  // namespace dovrin::sheet
