// The modal popup that carries the score sheet over the table: it shows the sheet with a title and a
// message, swallows touches only while it is shown, and turns its close button into "playAgain", on which
// the table client deals on.
#pragma once

#include <array>
#include <string>

#include "foundation/kit/KRMBasePopup.h"
#include "table/sheet/KRMScoreSheet.h"

namespace dovrin {

class KRMScoreSheetHolder : public KRMBasePopup {
 public:
  static constexpr const char* kPanel = "ScoreSheetBack.png";
  static constexpr int kTouchPriority = -240;
  static constexpr int kCloseTouchPriority = -241;
  /// The close button stands this far left of and below the panel's top-right corner.
  static constexpr engine::Vec2 kCloseInset{55, 25};

  static engine::Ref<KRMScoreSheetHolder> newInstance() { return engine::create<KRMScoreSheetHolder>(); }
  static engine::Ref<KRMScoreSheetHolder> create() { return newInstance(); }
  using KRMBasePopup::init;
  /// The base popup, the sheet on its dim layer, and the close button (`getCloseButton`) made the sheet's.
  bool init(engine::Color4B color, float width, float height) override;

  void show();
  void hide();
  void setMessage(const std::string& title, const std::string& message);
  /// The names of seats 0 to 3; the sheet shows them red side first (0, 2, 1, 3), and only when all four
  /// are known.
  void setPlayersNames(const std::string& seat0, const std::string& seat1, const std::string& seat2,
                       const std::string& seat3);
  /// Posts "playAgain" and hides the holder.
  void closeHandler();
  engine::Ref<engine::Sprite> createPopupBack() override;
  bool onTouchBegan(engine::Touch& touch) override;

  KRMScoreSheet* getScoreSheet() const { return scoreSheet_.get(); }
  void setScoreSheet(KRMScoreSheet* sheet) { scoreSheet_ = engine::Ref(sheet); }

 private:
  void buildCloseButton();

  std::array<engine::Ref<engine::Label>, 4> names_;
  engine::Ref<KRMScoreSheet> scoreSheet_;
};

}  // namespace dovrin
