// Keeps the signed-in member's id for the whole run and, on logging out, clears what the device remembers
// of the member: the login, the profile mirror and the store's cache of items. It has no screen.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMProfileController : public KRMBaseController, public ResponderDelegate {
 public:
  KRMProfileController();
  ~KRMProfileController() override;
  /// Makes the loader.
  void initialize() override;

  virtual const std::string& getMemberID() const { return memberId_; }
  virtual void setMemberID(const std::string& id) { memberId_ = id; }

  /// Forgets the member: the login and profile settings become empty, every item's stock "0", and the
  /// member id empty. The stored password digest stays; without a member id no automatic login happens.
  void logOut();
  /// Stores "0" as the count and closet id of every item, and no booster chosen; then flushes.
  static void resetItemStock();

  // This controller sends no request, so its loader hears nothing.
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::Profile; }

  KRMURLLoader* getLoader() const { return loader_.get(); }

 private:
  std::string memberId_;
  engine::Ref<KRMURLLoader> loader_;
};

}  // namespace dovrin
