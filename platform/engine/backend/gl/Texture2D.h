// A picture ready to draw: the bitmap is kept, so that the texture can be uploaded again after the GL
// context is lost, and is uploaded on first use. Its size in points is its pixels divided by the content
// scale factor.
#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Image.h"
#include "platform/engine/base/Ref.h"

namespace engine {

class Texture2D : public Object {
 public:
  static Ref<Texture2D> create(Image image) { return engine::create<Texture2D>(std::move(image)); }
  /// Refuses an empty image.
  bool init(Image image);
  ~Texture2D() override;

  int getPixelsWide() const { return image_.width(); }
  int getPixelsHigh() const { return image_.height(); }
  /// The size in points, at the director's content scale factor.
  Size getContentSize() const;
  const Image& getImage() const { return image_; }
  /// Replaces the picture (a label whose text changed); the upload happens on the next draw.
  void setImage(Image image);
  /// Linear filtering (the default) or nearest.
  void setAntiAlias(bool smooth);
  bool isAntiAlias() const { return smooth_; }

  /// The GL name on the current context, uploading first when needed. Backend use only.
  unsigned bindName() const;
  /// How many pictures have been uploaded since the program started: a frame in which nothing changed
  /// uploads none.
  static unsigned long uploadCount() { return uploads_; }

 private:
  Image image_;
  bool smooth_ = true;
  mutable unsigned name_ = 0;
  mutable unsigned generation_ = 0;
  mutable bool stale_ = true;
  static inline unsigned long uploads_ = 0;
};

}  // namespace engine
