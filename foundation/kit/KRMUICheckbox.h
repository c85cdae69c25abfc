// A button with a checked flag and the names of its two skins. The skins are kept for the screens that
// read them; the checkbox itself does not swap its pictures.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMButton.h"

namespace dovrin {

class KRMUICheckbox : public KRMButton {
 public:
  static engine::Ref<KRMUICheckbox> create(std::string_view normal, std::string_view selected) {
    engine::Ref<KRMUICheckbox> checkbox = engine::create<KRMUICheckbox>();
    return checkbox && checkbox->initWithSkin(normal, selected) ? checkbox : nullptr;
  }

  using KRMButton::init;
  bool initWithSkin(std::string_view normal, std::string_view selected);

  virtual bool getChecked() const { return checked_; }
  virtual void setChecked(bool checked);
  virtual const std::string& getNormalSkin() const { return normalSkin_; }
  virtual void setNormalSkin(std::string_view skin) { normalSkin_ = skin; }
  virtual const std::string& getSelectedSkin() const { return selectedSkin_; }
  virtual void setSelectedSkin(std::string_view skin) { selectedSkin_ = skin; }
  void toggleCheckbox() { setChecked(!checked_); }

 private:
  /// Reads the flag; the skins are stored, not applied.
  void refresh() {}

  bool checked_ = false;
  std::string normalSkin_;
  std::string selectedSkin_;
};

}  // namespace dovrin
