// The base of the screen controllers: it holds the shared model and the one view of its screen, which it
// builds when the screen is shown and drops when it goes.
#pragma once

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Ref.h"

namespace dovrin {

class KRMBaseView;
class KRMModel;

class KRMBaseController : public engine::Object {
 public:
  KRMBaseController();
  ~KRMBaseController() override;

  bool init() { return true; }
  /// Sets the model, then runs `initialize`.
  bool initWithModel(KRMModel* model);

  /// Builds the screen's view and sets it; each screen's controller does it its own way.
  virtual void constructView() {}
  /// Drops the view.
  virtual void deconstructView();
  /// Runs once, after the model is set.
  virtual void initialize() {}
  virtual KRMModel* getModel() const { return model_.get(); }
  virtual void setModel(KRMModel* model);

  KRMBaseView* getView() const { return view_.get(); }
  void setView(KRMBaseView* view);

  /// Posts "navigation" with the dictionary.
  static void sendNotification(engine::Dictionary* request);

 private:
  engine::Ref<KRMModel> model_;
  engine::Ref<KRMBaseView> view_;
};

}  // namespace dovrin
