// The controller of the main menu of a signed-in player, which also serves local WiFi play. The root
// object shows it online or, for WiFi play and without network, in local mode, and says whether the
// friends list that the member's friends feed is the one at the table rather than the menu's.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMMainMenuView;

class KRMMainMenuViewController : public KRMBaseController {
 public:
  /// Builds the menu, local or online as the flag says, and makes it the controller's view.
  void constructView() override;

  virtual void setIsLocal(bool local) { local_ = local; }
  virtual bool getIsLocal() const { return local_; }
  /// Set while the friends list feeds the list opened at the table, clear while it feeds the menu.
  virtual void setIsInGameList(bool inGame) { inGameList_ = inGame; }
  virtual bool getIsInGameList() const { return inGameList_; }

  /// The menu while it is shown, else null.
  KRMMainMenuView* getMenuView() const;

 private:
  bool local_ = false;
  bool inGameList_ = false;
};

}  // namespace dovrin
