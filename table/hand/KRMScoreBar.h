// The narrow bar on the right edge of the table. While the player bids it shows the bet panel: the bids
// 13 down to 7 on a ladder, a marker dragged up and down to choose one, the pass button and the confirm
// button. Once the contract is made it shows the trick column: thirteen slots that show the bid and fill
// with the two sides' colours, the contract holder's tricks from the bottom and the defenders' from the top.
//
// How a test bids with real touches, once it is the player's turn: the marker (picture
// "bet_selection.png") rests on the lowest bid allowed. Touching it chooses that bid; dragging it up by
// `kStep` points per bid chooses a higher one (the bids stand `kStep` apart, 13 at the top). The confirm
// button then shows the bid; tap its text "Tap to bet!" (Arabic "الاستفادة الرهان!"), which is on screen
// only while a bid is chosen. To pass, tap the pass button ("pass_button.png", Arabic "pass_button_ar.png").
#pragma once

#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/KRMButton.h"
#include "table/hand/KRMScoreBarItem.h"

namespace dovrin {

class KRMScoreBar : public KRMAbstractView {
 public:
  static constexpr engine::Size kSize{50, 320};
  static constexpr int kHighestBid = 13;
  static constexpr int kLowestBid = 7;
  static constexpr int kBidCount = kHighestBid - kLowestBid + 1;
  /// The position of the pass button among the bids, and the tag it carries.
  static constexpr int kPassPosition = 7;
  static constexpr int kPass = -1;
  static constexpr int kItemCount = 13;
  /// The height between two bids on the ladder.
  static constexpr float kStep = 34;
  /// The scale the callout beside the marker pulses up to while the player bids.
  static constexpr float kPulseScale = 1.25f;
  static constexpr const char* kMarkerPicture = "bet_selection.png";
  static constexpr const char* kConfirmText = "Tap to bet!";
  static constexpr const char* kConfirmTextArabic = "الاستفادة الرهان!";

  /// A built bar: the bet panel shown, the trick column hidden.
  static engine::Ref<KRMScoreBar> newInstance();

  /// Opens (or closes) the player's turn to bid, with the lowest bid allowed.
  void enableBet(bool active, int minimumBid);
  bool isBettingActive() const { return bettingActive_; }
  /// Sends the bid at a ladder position (0 is 13); any other position passes.
  void performBet(int position);
  void passButtonPressed();
  void confirmBetHandler();
  /// Chooses a bid button (null or anything else chooses none) and shows or hides the confirm button.
  void setSelected(engine::Sprite* button);
  engine::Sprite* getSelectedButton() const { return selectedButton_.get(); }
  void showHighlightedBet(bool shown);
  bool isConfirmShown() const { return confirmShown_; }
  /// The brightest bid label nearest the marker; it becomes the selection.
  engine::Label* getSelectedItem();
  int getSelectedIndex() const { return selectedIndex_; }
  /// Shows the contract in the trick column.
  void disableAndSetTargetScore(int bid);
  /// Colours the trick column: `first` slots from the bottom, `second` from the top; a flag is 1 for blue.
  void drawScoreBarWithBottomScore(int first, int firstBlue, int second, int secondBlue);
  void removeBetting();
  void reset();

  KRMButton* getConfirmButton() const { return confirmButton_.get(); }
  engine::Node* getBetPanel() const { return betPanel_.get(); }
  engine::Node* getTrickColumn() const { return trickColumn_.get(); }
  engine::Sprite* getMarker() const { return selectionMarker_.get(); }
  engine::Sprite* getPlaceBetGlow() const { return placeBetGlow_.get(); }
  engine::Label* getBidLabel() const { return bidLabel_.get(); }
  const std::vector<engine::Ref<KRMScoreBarItem>>& getItems() const { return items_; }
  const std::vector<engine::Ref<engine::Sprite>>& getBetButtons() const { return betButtons_; }
  const std::vector<engine::Ref<engine::Label>>& getBetLabels() const { return betLabels_; }

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;
  void onTouchCancelled(engine::Touch& touch) override;

 private:
  void build();
  void buildTrickColumn();
  void buildBetPanel();
  void addBid(int index, float y);
  void addPassButton();
  void buildConfirmButton();
  void buildGlows();
  void buildPlaceBetGlow();
  /// The labels back to their resting look, then the one at `index` and its enabled neighbours raised.
  void highlight(int index);
  void moveMarkerTo(float y);
  /// Slides the marker onto the chosen label.
  void settleMarker();
  void showGlow(bool shown);
  bool isEnabledBid(int index) const;
  void showTrickColumn();

  bool bettingActive_ = false;
  bool confirmShown_ = false;
  int selectedIndex_ = 0;
  engine::Ref<engine::Sprite> selectedButton_;
  engine::Ref<engine::Sprite> redGlow_;
  engine::Ref<engine::Sprite> blueGlow_;
  engine::Ref<engine::Sprite> placeBetGlow_;
  engine::Ref<engine::Sprite> selectionMarker_;
  engine::Ref<engine::Label> selectedLabel_;
  engine::Ref<engine::LayerColor> betPanel_;
  engine::Ref<engine::LayerColor> trickColumn_;
  engine::Ref<engine::Label> bidLabel_;
  std::vector<engine::Ref<KRMScoreBarItem>> items_;
  std::vector<engine::Ref<engine::Sprite>> betButtons_;
  std::vector<engine::Ref<engine::Label>> betLabels_;
  engine::Ref<KRMButton> passButton_;
  engine::Ref<KRMButton> confirmButton_;
  engine::Ref<engine::Action> pulse_;
};

}  // namespace dovrin
