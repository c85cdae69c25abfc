/*
 * Makes one text node centred in a box of the given size, either a fixed label or an editable
 * field. Both come back as a plain Node, so the caller must remember which kind it asked for.
 */
#include "foundation/kit/KRMAbstractView.h"

#include "foundation/kit/AppFont.h"
#include "platform/engine/widgets/TextField.h"

namespace dovrin {

engine::Ref<engine::Node> KRMAbstractView::createTextField(float width, float height, std::string_view text,
                                                           bool isLabel) {
  const engine::Size box{width, height};
  if (isLabel) {
    engine::Ref<engine::Label> label =
        engine::Label::create(text, kAppFont, kTextFieldLabelSize, box, engine::TextHAlignment::Center);
    label->setColor(kLabelColor);
    return label;
  }
  // This function is static and sets no delegate, so a caller that wants the field's events must
  // attach one.
  engine::Ref<engine::TextField> field =
      engine::TextField::create(text, box, engine::TextHAlignment::Center, engine::Label::kDefaultFontName,
                                engine::Label::kDefaultFontSize);
  field->setVerticalAlignment(engine::TextVAlignment::Center);
  field->setContentSize(box);
  field->setColor(kLabelColor);
  return field;
}

}  // namespace dovrin
