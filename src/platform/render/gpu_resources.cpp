/*
 * Uploads scene data to GL on first request and hands back the stored names afterwards. Meshes and
 * textures are cached by the address of their data, UI pictures by id and revision, and render
 * targets through a weak pointer beside copies of their GL names. Meshes and textures stay until
 * destruction, while targets can go earlier through release_unused_targets. A GL context must be
 * current for construction, use and destruction.
 */
#include "platform/render/gpu_resources.h"

#include "platform/render/gl.h"

#include <algorithm>
#include <cstddef>
#include <vector>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/mesh_data.h"
#include "platform/render/texture_library.h"

namespace platform {

namespace {
unsigned make_texture(int w, int h, const void* rgba, GLenum min_filter, GLenum mag_filter, GLenum wrap) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A null pointer reserves the storage without filling it, which is how prepare_target gets its
  // colour buffer. The texture stays bound on return, and texture() relies on that to add its mip
  // levels.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// The next mip level down: each texel the mean of the two by two above it (one row or column at an odd edge).
std::vector<std::uint8_t> halve(const std::uint8_t* rgba, int w, int h) {
  const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
  std::vector<std::uint8_t> out(std::size_t(nw) * nh * 4);
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x)
      for (int c = 0; c < 4; ++c) {
        // The clamps act once a side is down to one texel: both samples then fall on the same
        // column or row, and the mean still has four terms.
        const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        const auto at = [&](int px, int py) { return int(rgba[(std::size_t(py) * w + px) * 4 + c]); };
        const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
        // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11
        // where plain division would give 10.
        out[(std::size_t(y) * nw + x) * 4 + c] = std::uint8_t((sum + 2) / 4);
      }
  return out;
}
}  // namespace

GpuResources::GpuResources() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = make_texture(1, 1, white, GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

GpuResources::~GpuResources() {
  for (auto& [data, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [data, id] : textures_) glDeleteTextures(1, &id);
  for (auto& [key, img] : images_) glDeleteTextures(1, &img.id);
  for (auto& t : targets_) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
  }
  glDeleteTextures(1, &white_);
}

const GpuMesh& GpuResources::mesh(const MeshData& data) {
  // The address is the key, so changes made to the data after its first upload do not reach the
  // GPU.
  auto it = meshes_.find(&data);
  if (it != meshes_.end()) return it->second;
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &m.ibo);
  // The vertex array records this binding, so it must be bound before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  const auto attrib = [](unsigned index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Each attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call; the pointer
    // argument is a byte offset into it. The indices 0 to 3 have to agree with the shader's
    // inputs.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  attrib(0, 3, offsetof(MeshVertex, position));
  attrib(1, 3, offsetof(MeshVertex, normal));
  attrib(2, 2, offsetof(MeshVertex, uv));
  attrib(3, 3, offsetof(MeshVertex, color));
  // Unbound so that a later index buffer binding cannot change this mesh.
  glBindVertexArray(0);
  return meshes_.emplace(&data, m).first->second;
}

unsigned GpuResources::texture(const TextureData* data) {
  // Untextured surfaces can share the textured path, since sampling white leaves a colour
  // unchanged when multiplied.
  if (!data) return white_;
  auto it = textures_.find(data);
  if (it != textures_.end()) return it->second;
  // Hard texels up close like the rest of the picture; mipmaps keep far floors from shimmering.
  // One mip level a pixel: blending two costs the software driver a second fetch for no visible gain.
  const unsigned id =
      make_texture(data->width, data->height, data->rgba.data(), GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, GL_REPEAT);
  // The levels are made here, not by glGenerateMipmap: the software driver draws those with a shader that it
  // compiles first, about a tenth of a second in the frame that shows the first texture.
  std::vector<std::uint8_t> level = data->rgba;
  // The chain must run down to 1x1, or a mipmapped filter treats the texture as incomplete. An 8x2
  // picture gives 4x1, 2x1 and 1x1.
  for (int lod = 1, w = data->width, h = data->height; w > 1 || h > 1; ++lod) {
    // Halving needs the size of the level above, so w and h are updated after it.
    level = halve(level.data(), w, h);
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, lod, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  }
  return textures_.emplace(data, id).first->second;
}

unsigned GpuResources::image(const Image2D& image) {
  auto it = images_.find(image.id);
  if (it != images_.end() && it->second.revision == image.revision) return it->second.id;
  // A new revision may have another size, so the old texture is dropped and a fresh one made under
  // the same id.
  if (it != images_.end()) glDeleteTextures(1, &it->second.id);
  const unsigned id = make_texture(image.width, image.height, image.rgba.data(), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  images_[image.id] = {id, image.revision};
  return id;
}

void GpuResources::prepare_target(const std::shared_ptr<RenderTexture>& target) {
  // A non-zero framebuffer name marks the target as already made.
  if (target->gl_framebuffer) return;
  const GLenum filter = target->filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  target->gl_color = make_texture(target->width(), target->height(), nullptr, filter, filter, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &target->gl_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target->gl_depth);
  glRenderbufferStorage(GL_RENDERBUFFER, target->depth_bits() >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                        target->width(), target->height());
  glGenFramebuffers(1, &target->gl_framebuffer);
  // The new framebuffer is left bound, whereas the early return above leaves the binding alone, so
  // a caller should bind what it draws to.
  glBindFramebuffer(GL_FRAMEBUFFER, target->gl_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->gl_color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->gl_depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("render texture " + std::to_string(target->width()) + "x" +
                             std::to_string(target->height()) + " cannot be drawn into");
  // The names are copied because the RenderTexture will be gone when they have to be deleted, and
  // the weak pointer does not keep it alive.
  targets_.push_back({target, target->gl_framebuffer, target->gl_color, target->gl_depth});
}

void GpuResources::release_unused_targets() {
  // Deleting inside the test works because it is applied once to each entry, and an entry whose
  // names were deleted is removed.
  std::erase_if(targets_, [](TrackedTarget& t) {
    if (!t.texture.expired()) return false;
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    return true;
  });
}

}  // namespace platform
