#pragma once
// A sprite: an image asset (game/assets/sprites/*.png) decoded to RGBA. Copies share
// the pixels; two sprites are equal when they are the same loaded image.
//   "sprite": {"asset": "sprites/circle.png"}
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/ImageFile.h"

namespace sd {

class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string asset, std::shared_ptr<const ImageData> image) : asset_(std::move(asset)), image_(std::move(image)) {}

  bool empty() const { return !image_; }
  const std::string& asset() const { return asset_; }  // "sprites/circle.png"
  int width() const { return image_ ? image_->width : 0; }
  int height() const { return image_ ? image_->height : 0; }
  const ImageData* image() const { return image_.get(); }

  bool operator==(const Sprite& other) const { return image_ == other.image_; }

 private:
  std::string asset_;
  std::shared_ptr<const ImageData> image_;
};

template <>
struct FieldCodec<Sprite> {
  static void Read(const Json& j, Sprite& v, LoadContext& ctx);
  static Json Write(const Sprite& v);
};

}  // namespace sd
