// A picture ready to draw, uploaded on first use. A picture made in memory keeps its bitmap, so that it can
// be uploaded again after the GL context is lost; a picture read from a file drops its bitmap once uploaded
// and reads the file again when it must, and one known by its size alone reads the file at its first
// upload. Its size in points is its pixels divided by the content scale factor.
#pragma once

#include <string>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Image.h"
#include "platform/engine/base/Ref.h"

namespace engine {

class Texture2D : public Object {
 public:
  static Ref<Texture2D> create(Image image) { return engine::create<Texture2D>(std::move(image)); }
  /// `image` decoded from the file at `path`, which is read again after a lost context.
  static Ref<Texture2D> createFromFile(Image image, std::string path) {
    return engine::create<Texture2D>(std::move(image), std::move(path));
  }
  /// The picture in the file at `path`, `width` x `height` pixels, decoded when it is first drawn.
  static Ref<Texture2D> createUnread(std::string path, int width, int height) {
    return engine::create<Texture2D>(std::move(path), width, height);
  }
  /// Refuses an empty image.
  bool init(Image image, std::string path = {});
  /// Refuses an empty size or path.
  bool init(std::string path, int width, int height);
  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  /// The size in points, at the director's content scale factor.
  Size getContentSize() const;
  /// Whether the bitmap is held in memory: a picture from a file holds it only from its decoding until it
  /// is uploaded.
  bool holdsPixels() const { return !image_.empty(); }
  /// Replaces the picture (a label whose text changed); the upload happens on the next draw.
  void setImage(Image image);
  /// Linear filtering (the default) or nearest.
  void setAntiAlias(bool smooth);
  bool isAntiAlias() const { return smooth_; }

  /// The GL name on the current context, uploading first when needed. Backend use only.
  unsigned bindName() const;
  /// Uploads now when a GL context is live, so that a picture from a file lets go of its bitmap at once.
  void uploadIfLive() const;
  /// How many pictures have been uploaded since the program started: a frame in which nothing changed
  /// uploads none.
  static unsigned long uploadCount() { return uploads_; }

 private:
  void upload() const;
  void applyFilter() const;
  /// The bitmap from the file, at the first upload or again after a lost context; a transparent one of the
  /// same size when the file is gone, damaged or changed.
  Image reread() const;

  mutable Image image_;
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  bool smooth_ = true;
  mutable unsigned name_ = 0;
  mutable unsigned generation_ = 0;
  mutable bool stale_ = true;
  mutable bool filterStale_ = true;
  static inline unsigned long uploads_ = 0;
};

}  // namespace engine
