// The app-wide model that the root object makes at start-up and hands to every screen controller: it owns
// the signed-in member's profile.
#pragma once

#include "services/model/KRMUserModel.h"

namespace dovrin {

class KRMModel : public engine::Object {
 public:
  static engine::Ref<KRMModel> create() { return engine::create<KRMModel>(); }
  /// Makes the profile.
  bool init();

  virtual const engine::Ref<KRMUserModel>& getuserModel() const { return userModel_; }
  virtual void setuserModel(engine::Ref<KRMUserModel> userModel) { userModel_ = std::move(userModel); }

 private:
  engine::Ref<KRMUserModel> userModel_;
};

}  // namespace dovrin
