// A sprite that knows the table it belongs to: the popups and the table's widgets reach their game
// through the table facade held here.
#pragma once

#include <string_view>

#include "foundation/kit/KRMSprite.h"

namespace dovrin {

class KRMDovrinFacade;

class KRMAbstractView : public KRMSprite {
 public:
  static constexpr float kTextFieldLabelSize = 12;

  static engine::Ref<KRMAbstractView> create() { return engine::create<KRMAbstractView>(); }

  /// The facade is not owned: the table outlives the widgets it shows.
  void setFacade(KRMDovrinFacade* facade) { facade_ = facade; }
  KRMDovrinFacade* getFacade() const { return facade_; }

  /// A centred white label of the text (`isLabel`), or an empty text field with the text as placeholder.
  static engine::Ref<engine::Node> createTextField(float width, float height, std::string_view text,
                                                   bool isLabel);

 private:
  KRMDovrinFacade* facade_ = nullptr;
};

}  // namespace dovrin
