#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class RenderTexture;

/// A ray in world space.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

/// Draws the scene from its object's pose, onto the screen or into a render texture.
class Camera : public Component {
 public:
  /// Vertical field of view, degrees.
  float field_of_view() const { return fov_; }
  void set_field_of_view(float d) { fov_ = d; }
  float near_clip() const { return near_; }
  void set_near_clip(float d) { near_ = d; }
  float far_clip() const { return far_; }
  void set_far_clip(float d) { far_ = d; }
  /// Layers drawn: bit n set draws layer n; 0 draws no object.
  int culling_mask() const { return culling_mask_; }
  void set_culling_mask(int m) { culling_mask_ = m; }
  /// Where it draws; null draws onto the screen.
  const std::shared_ptr<RenderTexture>& target_texture() const { return target_; }
  void set_target_texture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
  /// Order among cameras; lower draws first.
  int depth() const { return depth_; }
  void set_depth(int d) { depth_ = d; }
  Color background() const { return background_; }
  /// Picture brightness, gamma-like: every lit level is raised to 1 / brightness; 1 draws it as lit.
  float brightness() const { return brightness_; }
  void set_brightness(float b) { brightness_ = std::max(b, 0.01f); }
  void set_background(Color c) { background_ = c; }
  /// After this camera has drawn, copy each of these textures stretched over its target.
  void add_blit_after(std::shared_ptr<RenderTexture> source) { blits_.push_back(std::move(source)); }
  const std::vector<std::shared_ptr<RenderTexture>>& blits_after() const { return blits_; }
  /// Drops a copy step added before (a texture that was replaced).
  void remove_blit_after(const std::shared_ptr<RenderTexture>& source) { std::erase(blits_, source); }

  /// Width over height of the picture: the target texture's, else the screen's.
  float aspect(Vec2 screen_size) const;
  /// World to eye space (left-handed: the camera looks along +z).
  Mat4 view_matrix() const;
  /// Eye space to clip space for a picture of this shape.
  Mat4 projection_matrix(float aspect_ratio) const;

  /// The ray from the camera through a screen point (pixels, origin bottom left).
  Ray screen_point_to_ray(Vec2 point, Vec2 screen_size) const;
  /// Where a world point lands on the screen (pixels, origin bottom left); z is the depth.
  Vec3 world_to_screen_point(Vec3 world, Vec2 screen_size) const;
  /// The scene's main camera: the first active one on an object tagged "MainCamera", else any.
  static Camera* main(class Scene& scene);

 private:
  float fov_ = 60;
  float near_ = 0.1f;
  float far_ = 100;
  int culling_mask_ = -1;
  int depth_ = 0;
  Color background_{0, 0, 0, 1};
  float brightness_ = 1;
  std::shared_ptr<RenderTexture> target_;
  std::vector<std::shared_ptr<RenderTexture>> blits_;
};

/// How a texture is sampled.
enum class FilterMode { Point, Bilinear };

/// A texture a camera can draw into.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depth_bits, FilterMode filter)
      : width_(width), height_(height), depth_bits_(depth_bits), filter_(filter) {}
  int width() const { return width_; }
  int height() const { return height_; }
  int depth_bits() const { return depth_bits_; }
  FilterMode filter() const { return filter_; }
  /// The GPU side, made by the renderer on first use.
  unsigned gl_framebuffer = 0, gl_color = 0, gl_depth = 0;

 private:
  int width_, height_, depth_bits_;
  FilterMode filter_;
};

}  // namespace platform
