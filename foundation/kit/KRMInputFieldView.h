// The view the router shows when a screen asks for free text: it holds the screen that answers and has no
// behaviour of its own.
#pragma once

#include <string_view>

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

/// Told what was typed, or that typing was given up.
class KRMInputFieldResponder {
 public:
  virtual ~KRMInputFieldResponder() = default;
  virtual void onInputFieldData(std::string_view text) = 0;
  virtual void onInputFieldCancel() = 0;
};

class KRMInputFieldView : public KRMBaseView {
 public:
  static engine::Ref<KRMInputFieldView> create() { return engine::create<KRMInputFieldView>(); }

  void setResponder(KRMInputFieldResponder* responder) { responder_ = responder; }
  KRMInputFieldResponder* getResponder() const { return responder_; }
  void cancelInput() {}
  void beginEditing(std::string_view /*text*/) {}
  bool textFieldShouldReturn(engine::TextField* /*field*/) override { return false; }

 private:
  KRMInputFieldResponder* responder_ = nullptr;
};

}  // namespace dovrin
