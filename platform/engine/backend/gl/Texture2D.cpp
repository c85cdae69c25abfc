/*
 * Holds a picture's bitmap or the path to get it from, and brings it to GL only when bindName is
 * called. Two flags record what GL lacks, the pixels or the filter, and a generation number tells
 * whether the GL name belongs to the present context. The GL side is mutable, so that drawing
 * through a const texture can still upload it.
 */
#include "platform/engine/backend/gl/Texture2D.h"

#include <GLES2/gl2.h>

#include "platform/engine/backend/gl/GLContext.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"

namespace engine {

bool Texture2D::init(Image image, std::string path) {
  if (image.empty()) return false;
  width_ = image.width();
  height_ = image.height();
  image_ = std::move(image);
  path_ = std::move(path);
  return true;
}

// Leaves the bitmap empty, which makes the first upload read the file. The size given here must be
// that of the file, or reread yields a transparent picture.
bool Texture2D::init(std::string path, int width, int height) {
  if (path.empty() || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  path_ = std::move(path);
  return true;
}

Texture2D::~Texture2D() {
  // A name from a lost context went with it.
  if (name_ && generation_ != 0 && generation_ == gl::contextGeneration()) glDeleteTextures(1, &name_);
}

Size Texture2D::getContentSize() const {
  const float scale = Director::getInstance().getContentScaleFactor();
  // At a scale factor of 2, a picture 200 pixels wide measures 100 points.
  return {static_cast<float>(width_) / scale, static_cast<float>(height_) / scale};
}

void Texture2D::setImage(Image image) {
  // An empty image is ignored and the old picture stays.
  if (image.empty()) return;
  width_ = image.width();
  height_ = image.height();
  image_ = std::move(image);
  path_.clear();  // the bitmap no longer comes from the file
  stale_ = true;
}

void Texture2D::setAntiAlias(bool smooth) {
  smooth_ = smooth;
  // A flag apart from the pixels, so a change of filter costs no upload.
  filterStale_ = true;
}

unsigned Texture2D::bindName() const {
  const unsigned current = gl::contextGeneration();
  if (generation_ != current) {
    // Forgotten without being deleted: in the new context the same number may name something else.
    name_ = 0;
    generation_ = current;
    stale_ = filterStale_ = true;
  }
  if (!name_) glGenTextures(1, &name_);
  // On this short path nothing is bound, so the caller has to bind the returned name itself.
  if (!stale_ && !filterStale_) return name_;
  glBindTexture(GL_TEXTURE_2D, name_);
  if (filterStale_) applyFilter();
  if (stale_) upload();
  return name_;
}

void Texture2D::uploadIfLive() const {
  if (gl::contextGeneration() != 0) bindName();
}

void Texture2D::applyFilter() const {
  const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // GLES2 samples textures whose sides are not powers of two only with clamped edges and no
  // mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  filterStale_ = false;
}

void Texture2D::upload() const {
  if (image_.empty()) image_ = reread();
  // Rows are packed without padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image_.data());
  ++uploads_;
  stale_ = false;
  // GL holds its own copy now; the file gives the bitmap again should the context be lost.
  if (!path_.empty()) image_ = Image();
}

Image Texture2D::reread() const {
  Image image = ImageCodec::decodeFile(path_);
  // The size must match exactly, because upload tells GL to read width_ by height_ pixels from
  // this bitmap.
  if (image.width() == width_ && image.height() == height_) return image;
  if (!image.empty()) log("the picture {} changed its size since it was first read", path_);
  return Image(width_, height_);
}

}  // namespace engine
