// What the screens do a hundred times, once: a value that differs by language, and a label or a button by
// text id or image id at a position, so that a screen reads like its layout:
//     addLabel(*panel, TextId::ChatHistory, {240, 260}, byLanguage(23, 14));
#pragma once

#include <string_view>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/text/ImageId.h"
#include "foundation/text/TextId.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

/// Whether the texts and pictures are shown in Arabic now.
bool isArabic();

/// The English value, or the Arabic one while the app speaks Arabic.
template <class T>
T byLanguage(const T& english, const T& arabic) {
  return isArabic() ? arabic : english;
}

/// The size of the picture (or of the localized picture of `id`); zero when it cannot be loaded.
engine::Size pictureSize(std::string_view picture);
engine::Size pictureSize(ImageId id);

/// A centred label in the app font and colour, at its natural size.
engine::Ref<engine::Label> appLabel(std::string_view text, float size);

/// Adds a centred label of the text (or of the localized text of `id`) at `position`.
engine::Label* addLabel(engine::Node& parent, std::string_view text, engine::Vec2 position, float size);
engine::Label* addLabel(engine::Node& parent, TextId id, engine::Vec2 position, float size);

/// Adds a button showing the localized picture of `id` (or the picture `image`), centred on `position`,
/// that grows while pressed and calls `onTap` when released on it.
KRMButton* addButton(engine::Node& parent, std::string_view image, engine::Vec2 position,
                     KRMButton::Callback onTap, int priority = TouchPriority::Button);
KRMButton* addButton(engine::Node& parent, ImageId id, engine::Vec2 position, KRMButton::Callback onTap,
                     int priority = TouchPriority::Button);
/// Adds a button of the localized text of `id` in the app font.
KRMButton* addButton(engine::Node& parent, TextId id, engine::Vec2 position, float size,
                     KRMButton::Callback onTap, int priority = TouchPriority::Button);

}  // namespace dovrin
