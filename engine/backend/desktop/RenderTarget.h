#pragma once
// Off-screen framebuffers: a colour picture with its depth (the scene at the quality's
// resolution, a camera's target texture), or the light's depth alone (the shadow map).
namespace sd {

class RenderTarget {
 public:
  enum class Kind { Picture, ShadowMap };

  explicit RenderTarget(Kind kind) : kind_(kind) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target this size (reallocating only when it changes) and binds it for drawing.
  // A shadow map's `smooth` filters its depth comparisons over neighbouring texels.
  void Bind(int width, int height, bool smooth = false);

  unsigned framebuffer() const { return framebuffer_; }
  unsigned texture() const { return texture_; }

 private:
  void Allocate(bool smooth);
  void Free();

  Kind kind_;
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;  // colour, or depth for a shadow map
  unsigned depth_ = 0;    // renderbuffer of a picture
  int width_ = 0;
  int height_ = 0;
  bool smooth_ = false;
};

}  // namespace sd
