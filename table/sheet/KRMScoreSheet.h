// The tabbed sheet that the table shows at the end of each hand and of the game: it builds the tab view and
// its scores, winnings, rounds and tips tabs, and feeds the scores tab from the table state's score rows.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "platform/engine/widgets/ScrollView.h"
#include "table/sheet/KRMRoundsTab.h"
#include "table/sheet/KRMScoresTab.h"
#include "table/sheet/KRMTabView.h"
#include "table/sheet/KRMTipsTab.h"
#include "table/sheet/KRMWinningsTab.h"

namespace dovrin {

class KRMScoreSheet : public KRMAbstractView, public engine::ScrollViewDelegate {
 public:
  static constexpr engine::Size kTabSize{341, 128};

  static engine::Ref<KRMScoreSheet> newInstance() { return engine::create<KRMScoreSheet>(); }
  using KRMAbstractView::init;
  /// A transparent 480 x 320 layer with the tab view centred on it.
  bool init() override;

  /// Adds the table state's rows that the scores tab does not show yet.
  void drawScoreSheet();
  void setMessage(const std::string& title, const std::string& message);
  /// The names over the scores, left to right.
  void setPlayerNames(const std::string& name1, const std::string& name2, const std::string& name3,
                      const std::string& name4);
  /// Empties the scores tab.
  void reset();
  /// Also brings the scores tab to the front.
  void setVisible(bool visible) override;

  void playAgainSelector() {}
  void leaveTableSelector() {}
  void addSheetItem() {}
  void updatePosition() {}

  KRMTabView* getTabView() const { return tabView_.get(); }
  KRMScoresTab* getScoresTab() const { return scoresTab_.get(); }
  KRMWinningsTab* getWinningsTab() const { return winningsTab_.get(); }
  void setWinningsTab(KRMWinningsTab* tab) { winningsTab_ = engine::Ref(tab); }
  KRMRoundsTab* getRoundsTab() const { return roundsTab_.get(); }
  KRMTipsTab* getTipsTab() const { return tipsTab_.get(); }

 private:
  void buildTabs();

  std::vector<engine::Ref<engine::Node>> items_;
  engine::Ref<KRMTabView> tabView_;
  engine::Ref<KRMScoresTab> scoresTab_;
  engine::Ref<KRMWinningsTab> winningsTab_;
  engine::Ref<KRMRoundsTab> roundsTab_;
  engine::Ref<KRMTipsTab> tipsTab_;
};

}  // namespace dovrin
