// The instant-play screen: the create-game wizard with a join button in place of the create button and no
// private choice. Online the player turns the wheel of the target score ("Any" included) and passes the
// sheesha and location pages before asking to join any open table; at a WiFi host's table the first page
// only says that he has joined.
#pragma once

#include "screens/setup/KRMCreateGameView.h"

namespace dovrin {

class KRMJoinGameView : public KRMCreateGameView {
 public:
  void setIsLocal(bool local) override;
  void buildView() override;
  void arrange() override;
  void initAfterBuildAndArrange() override;
  void registerEvents() override;
  void unregisterEvents() override {}
  /// The join button.
  void buildGame() override;

  KRMButton* getJoinButton() const { return joinButton_.get(); }
  engine::Label* getStatusLabel() const { return status_.get(); }

 protected:
  std::vector<std::string> scores() const override;
  KRMButton* finishButton() const override { return joinButton_.get(); }
  bool showsTitle() const override { return !joinLocal_; }
  void restoreOptionsPage() override;

 private:
  void showJoinedStatus();

  bool joinLocal_ = false;
  engine::Ref<KRMButton> joinButton_;
  engine::Ref<engine::Label> status_;
};

}  // namespace dovrin
