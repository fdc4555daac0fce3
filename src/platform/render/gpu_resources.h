#pragma once
// GPU copies of meshes, textures, UI images and render targets, made on first use.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

struct Image2D;
struct MeshData;
struct TextureData;
class RenderTexture;

/// A mesh's vertex array on the GPU.
struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
};

/// Owns every GL object the renderer made for scene data.
class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  const GpuMesh& mesh(const MeshData& data);
  /// A generated texture; null gives plain white.
  unsigned texture(const TextureData* data);
  /// A UI picture, uploaded again when its revision changes.
  unsigned image(const Image2D& image);
  /// Makes the framebuffer of a render texture if it has none yet.
  void prepare_target(const std::shared_ptr<RenderTexture>& target);
  /// Frees the GPU side of render textures nobody holds any more.
  void release_unused_targets();

 private:
  struct TrackedTarget {
    std::weak_ptr<RenderTexture> texture;
    unsigned framebuffer, color, depth;
  };
  struct UploadedImage {
    unsigned id;
    std::uint32_t revision;
  };
  std::map<const MeshData*, GpuMesh> meshes_;
  std::map<const TextureData*, unsigned> textures_;
  std::map<std::uint64_t, UploadedImage> images_;
  std::vector<TrackedTarget> targets_;
  unsigned white_ = 0;
};

}  // namespace platform
