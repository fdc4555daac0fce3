#pragma once
// The textures scenes name in MeshRenderer.texture, painted in code on first use.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// An RGBA8 picture, rows bottom to top.
struct TextureData {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

/// The texture of this name, or null when there is none.
const TextureData* find_texture(const std::string& name);
/// Every texture name, sorted.
std::vector<std::string> texture_names();

}  // namespace platform
