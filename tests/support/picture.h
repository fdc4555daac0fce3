#pragma once
// A screenshot read back as RGB pixels, rows top to bottom.
#include <stb_image.h>

#include <cstddef>
#include <string>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
  double mean() const {
    double sum = 0;
    for (unsigned char c : rgb) sum += c;
    return sum / double(rgb.size());
  }
};

/// The PNG at path; empty when it cannot be read.
inline Picture load_picture(const std::string& path) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
  if (data) p.rgb.assign(data, data + std::size_t(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}
