// Writes the generated clips as WAV files, to listen to and measure them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/audio/audio_system.h"
#include "platform/audio/generated_clips.h"

namespace platform {

namespace {
// Low byte first whatever the machine's own order, as WAV wants its numbers; put32 keeps to it by
// writing the low half first, so 0x12345678 comes out as 78 56 34 12.
void put16(std::ofstream& f, std::uint16_t v) {
  const char b[] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xffff));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}

void write_wav(const AudioClip& clip, const std::filesystem::path& path) {
  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + path.string());
  const auto data = static_cast<std::uint32_t>(clip.pcm.size() * 2);
  f.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the samples. 22050 samples make 44100 data bytes and 44136 here.
  put32(f, 36 + data);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, static_cast<std::uint32_t>(clip.sample_rate));
  put32(f, static_cast<std::uint32_t>(clip.sample_rate * 2));
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, data);
  for (std::int16_t v : clip.pcm) put16(f, static_cast<std::uint16_t>(v));
  if (!f) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

void export_clips(AudioSystem& audio, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error("cannot create " + dir + ": " + ec.message());
  // Relies on every listed name having a clip, as the result is dereferenced. Clips not made yet
  // are made here.
  for (const std::string& name : generated_clip_names()) write_wav(*audio.clip(name), std::filesystem::path(dir) / (name + ".wav"));
}

}  // namespace platform
