// A base popup on the large panel that closes itself after a given time, as the table's sudden-death
// announcement does.
#pragma once

#include <string_view>

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMTimeOutPopupMessage : public KRMBasePopup {
 public:
  static constexpr const char* kLargePanel = "PopupBackLarge.png";

  static engine::Ref<KRMTimeOutPopupMessage> create() { return engine::create<KRMTimeOutPopupMessage>(); }

  engine::Ref<engine::Sprite> createPopupBack() override;
  /// Shows the title and message and closes after `seconds`; a new call forgets the pending close.
  void showWithmessagetimeout(std::string_view title, std::string_view message, float seconds);
  void closePopup();
};

}  // namespace dovrin
