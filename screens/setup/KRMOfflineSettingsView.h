// The offline settings screen: under the member's top bar, the player turns the wheel of target scores
// (21, 31 or 51) and taps the start button, which asks for an offline game against the computer player with
// that score; the back button goes back along the start road, and the WiFi tile beside the wheel leads to
// WiFi play with devices nearby. The name box stays hidden, so the player plays as "Me".
#pragma once

#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMOptionsPicker.h"
#include "platform/engine/widgets/EditBox.h"
#include "screens/menus/KRMTopInfoView.h"

namespace dovrin {

class KRMOfflineSettingsView : public KRMBaseView, public engine::EditBoxDelegate {
 public:
  /// The target scores on the wheel.
  static constexpr const char* kScores[] = {"21", "31", "51"};
  /// The name sent when the name box is empty.
  static constexpr const char* kDefaultName = "Me";

  void buildView() override;
  void arrange() override;
  void initAfterBuildAndArrange() override;
  void registerEvents() override;
  void activate() override;

  /// The start button: asks for the offline game with the centred score, the name and the stored gender.
  void buildGame();

  KRMOptionsPicker* getScorePicker() const { return picker_.get(); }
  KRMButton* getStartButton() const { return startButton_.get(); }
  KRMButton* getBackButton() const { return backButton_.get(); }
  KRMButton* getWifiButton() const { return wifiButton_.get(); }
  engine::EditBox* getNameBox() const { return nameBox_.get(); }
  engine::Label* getNoteLabel() const { return note_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Label* getGameLengthLabel() const { return gameLength_.get(); }
  engine::Sprite* getBottomPanel() const { return bottomPanel_.get(); }
  KRMTopInfoView* getTopInfoView() const { return topInfo_.get(); }

 private:
  void addLabels();
  void addButtons();
  void addNameBox();

  engine::Ref<KRMTopInfoView> topInfo_;
  engine::Ref<engine::Label> note_;
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> gameLength_;
  engine::Ref<KRMOptionsPicker> picker_;
  engine::Ref<engine::Sprite> bottomPanel_;
  engine::Ref<KRMButton> startButton_;
  engine::Ref<KRMButton> backButton_;
  engine::Ref<KRMButton> wifiButton_;
  engine::Ref<engine::EditBox> nameBox_;
};

}  // namespace dovrin
