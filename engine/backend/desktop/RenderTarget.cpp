/*
 * Owns one framebuffer with its attachments and rebuilds it when the requested size or filtering
 * changes. Bind is the entry point: it calls Allocate when needed, which frees the old objects
 * first, then leaves the framebuffer bound with a viewport covering it. GL calls need the context
 * current, in the destructor too.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/RenderTarget.h"

#include "engine/backend/desktop/DesktopError.h"

namespace sd {

RenderTarget::~RenderTarget() { Free(); }

void RenderTarget::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names mark the target as empty, so a second Free does nothing and Bind knows to
  // allocate.
  framebuffer_ = texture_ = depth_ = 0;
}

void RenderTarget::Bind(int width, int height, bool smooth) {
  // A zero size, as from a collapsed window, becomes one texel, since an empty attachment makes
  // the framebuffer incomplete.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (!framebuffer_ || width != width_ || height != height_ || smooth != smooth_) {
    // Stored before Allocate, which reads the size from these fields.
    width_ = width;
    height_ = height;
    smooth_ = smooth;
    Allocate(smooth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::Allocate(bool smooth) {
  Free();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (kind_ == Kind::Picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width_, height_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Sampling yields the result of comparing a reference depth with the stored one: lit where the
    // reference is less or equal.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw DesktopError("the driver refuses a " + std::to_string(width_) + "x" + std::to_string(height_) +
                       (kind_ == Kind::Picture ? " picture" : " shadow map") + " framebuffer");
}

}  // namespace sd
