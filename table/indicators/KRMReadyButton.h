// The button with which a seated player says that he is ready for the game to start.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMReadyButton : public KRMAbstractView {
 public:
  static engine::Ref<KRMReadyButton> create() { return engine::create<KRMReadyButton>(); }
  using KRMAbstractView::init;
  bool init() override;

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// The tap: while shown, tells the table that this player is ready and hides.
  void readyHandler();

  KRMButton* getButton() const { return button_.get(); }

 private:
  engine::Ref<KRMButton> button_;
};

}  // namespace dovrin
