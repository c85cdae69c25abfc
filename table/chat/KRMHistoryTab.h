// The strip at the bottom of the table that keeps the last trick, one card mark per seat, and the last two
// text lines of the table, chat and announcements, the newest at the bottom.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

/// One seat's card of the last trick: its rank beside its suit's picture.
class KRMHistoryItem : public KRMAbstractView {
 public:
  static constexpr float kRankSize = 14;
  static constexpr float kSuitScale = 0.4f;

  static engine::Ref<KRMHistoryItem> create() { return engine::create<KRMHistoryItem>(); }
  using KRMAbstractView::init;
  /// A transparent layer with the suit picture and the rank.
  bool init(engine::Color4B color, float width, float height) override;

  /// Shows a card code ("10H", "QS"); an empty code changes nothing.
  void drawPlayedCard(const std::string& card);

  engine::Sprite* getSuitSprite() const { return suit_.get(); }
  engine::Label* getRankLabel() const { return rank_.get(); }

 private:
  engine::Ref<engine::Sprite> suit_;
  engine::Ref<engine::Label> rank_;
};

class KRMHistoryTab : public KRMAbstractView {
 public:
  static constexpr int kSeats = 4;
  /// A chat text longer than this many bytes is cut and marked "...".
  static constexpr std::size_t kChatLimit = 20;
  static constexpr std::size_t kChatKeep = 55;
  using Indicators = std::array<engine::Ref<KRMHistoryItem>, kSeats>;

  static engine::Ref<KRMHistoryTab> create() { return engine::create<KRMHistoryTab>(); }
  static engine::Ref<KRMHistoryTab> newInstance() { return create(); }
  using KRMAbstractView::init;
  bool init(engine::Color4B color, float width, float height) override;

  void clearIndicators();
  /// The lower line moves up and the new line takes its place.
  void addSystemMessage(const std::string& line);
  /// "name: text", the text cut when it is long.
  void addChatMessage(const std::string& name, const std::string& text);
  /// Keeps the facade; offline both lines show.
  void setFacade(KRMDovrinFacade* facade);

  const Indicators& getIndicators() const { return indicators_; }
  void setIndicators(const Indicators& indicators) { indicators_ = indicators; }
  engine::Label* getUpperLine() const { return upper_.get(); }
  engine::Label* getLowerLine() const { return lower_.get(); }

 private:
  engine::Label* addLine(engine::Vec2 english, engine::Vec2 arabic);

  engine::Ref<engine::Label> upper_;
  engine::Ref<engine::Label> lower_;
  Indicators indicators_;
};

}  // namespace dovrin
