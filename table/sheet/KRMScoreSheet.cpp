/*
 * Sets up the tab view with its four tabs and passes titles, names and scores on to them. init()
 * centres the tab view and then has buildTabs() create the tabs and hand them over.
 * drawScoreSheet() can be called after every hand, since it appends only the rows that are still
 * to be shown.
 */
#include "table/sheet/KRMScoreSheet.h"

#include <cstdlib>

#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"

namespace dovrin {
namespace {

constexpr engine::Size kSheetSize{480, 320};
/// The hand's red and blue points in a score row.
constexpr int kFirstSideColumn = 0;
// Column 1 of a row is not read here.
constexpr int kSecondSideColumn = 2;

}  // namespace

bool KRMScoreSheet::init() {
  if (!KRMAbstractView::init(engine::Color4B(0, 0, 0, 0), kSheetSize.width, kSheetSize.height)) return false;
  tabView_ = KRMTabView::create(engine::Color4B(0, 0, 0, 0), {});
  if (!tabView_) return false;
  const engine::Size view = tabView_->getContentSize();
  tabView_->setPosition({(kSheetSize.width - view.width) / 2, (kSheetSize.height - view.height) / 2});
  addChild(tabView_);
  buildTabs();
  return true;
}

void KRMScoreSheet::buildTabs() {
  scoresTab_ = KRMScoresTab::create(kTabSize);
  winningsTab_ = KRMWinningsTab::create(kTabSize);
  roundsTab_ = KRMRoundsTab::create(kTabSize);
  tipsTab_ = KRMTipsTab::create(kTabSize);
  tabView_->setScoresTab(scoresTab_.get());
  tabView_->setWinningsTab(winningsTab_.get());
  tabView_->setRoundsTab(roundsTab_.get());
  tabView_->setTipsTab(tipsTab_.get());
}

void KRMScoreSheet::drawScoreSheet() {
  if (!getFacade() || !getFacade()->getDataLocator()) return;
  const std::vector<KRMDataLocator::ScoreRow>& rows = getFacade()->getDataLocator()->getScores();
  // The tab's own element count is the starting point: with three rows on show and five in the
  // table state, only indexes 3 and 4 are added. After the tab has been emptied, the rows are
  // drawn again from the first. Text that is no number counts as 0 points.
  for (std::size_t i = scoresTab_->getNumberOfElements(); i < rows.size(); ++i) {
    scoresTab_->addNewItem(std::atoi(rows[i][kFirstSideColumn].c_str()),
                           std::atoi(rows[i][kSecondSideColumn].c_str()));
  }
}

void KRMScoreSheet::setMessage(const std::string& title, const std::string& message) {
  tabView_->setMessage(title, message);
}

void KRMScoreSheet::setPlayerNames(const std::string& name1, const std::string& name2,
                                   const std::string& name3, const std::string& name4) {
  scoresTab_->setPlayerNames(name1, name2, name3, name4);
}

void KRMScoreSheet::reset() {
  for (const engine::Ref<engine::Node>& item : items_) item->removeFromParent();
  items_.clear();
  scoresTab_->reset();
}

void KRMScoreSheet::setVisible(bool visible) {
  KRMAbstractView::setVisible(visible);
  // Runs on hiding as well as on showing; the check covers a call before init() has made the tab
  // view.
  if (tabView_) tabView_->resetSelection();
}

}  // namespace dovrin
