// The location picker: a title over a strip of location cards. The screen that hosts it gives it the
// list of locations and is told which one the player chose.
#pragma once

#include <string_view>

#include "foundation/kit/KRMAbstractView.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/WeakDelegate.h"
#include "screens/setup/KRMBackgroundSelector.h"
#include "screens/setup/KRMBackgroundSelectorElement.h"
#include "screens/setup/KRMBackgroundSelectorResponder.h"

namespace dovrin {

class KRMBackgroundSelectorView : public KRMAbstractView {
 public:
  /// How far below the view's middle the strip's cards stand.
  static constexpr float kStripDrop = 54;

  static engine::Ref<KRMBackgroundSelectorView> create() {
    return engine::create<KRMBackgroundSelectorView>();
  }
  using KRMAbstractView::init;
  bool initWithColor(engine::Color4B colour, float width, float height);

  void setMessage(std::string_view text);
  /// Not owned: the screen outlives its picker.
  void setResponder(KRMBackgroundSelectorResponder* responder) { responder_ = responder; }
  /// Builds the strip from the entries' "thumb" and "name"; with no entries, the first built-in location.
  /// `records` is the member's location list; `level` is not used.
  void setList(const engine::Array* list, int level, const engine::Dictionary* records);
  /// Tells the responder the card's index.
  void itemSelected(KRMBackgroundSelectorElement& card);

  engine::Label* getTitle() const { return title_.get(); }
  /// Null until `setList`.
  KRMBackgroundSelector* getSelector() const { return selector_.get(); }

 private:
  engine::Ref<engine::Label> title_;
  engine::Ref<KRMBackgroundSelector> selector_;
  engine::WeakDelegate<KRMBackgroundSelectorResponder> responder_;
};

}  // namespace dovrin
