#include "platform/engine/backend/gl/Texture2D.h"

#include <GLES2/gl2.h>

#include "platform/engine/backend/gl/GLContext.h"
#include "platform/engine/scene/Director.h"

namespace engine {

bool Texture2D::init(Image image) {
  if (image.empty()) return false;
  image_ = std::move(image);
  return true;
}

Texture2D::~Texture2D() {
  // A name from a lost context went with it.
  if (name_ && generation_ != 0 && generation_ == gl::contextGeneration()) glDeleteTextures(1, &name_);
}

Size Texture2D::getContentSize() const {
  const float scale = Director::getInstance().getContentScaleFactor();
  return {static_cast<float>(image_.width()) / scale, static_cast<float>(image_.height()) / scale};
}

void Texture2D::setImage(Image image) {
  if (image.empty()) return;
  image_ = std::move(image);
  stale_ = true;
}

void Texture2D::setAntiAlias(bool smooth) {
  smooth_ = smooth;
  stale_ = true;
}

unsigned Texture2D::bindName() const {
  const unsigned current = gl::contextGeneration();
  if (generation_ != current) {
    name_ = 0;
    generation_ = current;
    stale_ = true;
  }
  if (!name_) glGenTextures(1, &name_);
  if (!stale_) return name_;
  glBindTexture(GL_TEXTURE_2D, name_);
  const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width(), image_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image_.data());
  ++uploads_;
  stale_ = false;
  return name_;
}

}  // namespace engine
