// The table picture of the chosen location, the node as large as the picture.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMTable : public KRMAbstractView {
 public:
  static constexpr int kLocations = 20;

  /// The table of location `index` (0..19); another index shows the first location's.
  static engine::Ref<KRMTable> newInstance(int index) { return engine::create<KRMTable>(index); }
  using KRMAbstractView::init;
  bool init(int index);

  engine::Sprite* getPicture() const { return picture_.get(); }
  /// "tables/Table%d.png" of the index.
  static std::string pictureFor(int index);

 private:
  engine::Ref<engine::Sprite> picture_;
};

}  // namespace dovrin
