// Rendered frame time at 1136x640 on the software GL driver: a room of 300 boxes
// under one spot and three point lights with fog, drawn by the engine and by a
// bare GL loop with the same shader, over an empty frame as the floor.
//
// The driver reads LP_NUM_THREADS when its first context opens, so each thread
// setting runs in its own child process; the figures of both come out of one run.
#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/light.h"
#include "platform/render/light_selection.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/texture_library.h"
#include "platform/render/window.h"
#include "platform/ui/ui_system.h"
#include "bare_gl_target.h"
#include "offscreen_drivers.h"

namespace {

using platform::Vec3;

constexpr int kWidth = 1136, kHeight = 640;
constexpr int kCrates = 297;  // plus floor, ceiling and back wall: 300 boxes

/// Where one box sits and how it looks.
struct BoxPlacement {
  Vec3 position, size, color;
};

/// A long storeroom: floor, ceiling and back wall, and crates in rows on both sides of an aisle.
std::vector<BoxPlacement> storeroom() {
  std::vector<BoxPlacement> boxes{{{0, -0.05f, 15}, {12, 0.1f, 32}, {0.6f, 0.5f, 0.4f}},
                                  {{0, 3.05f, 15}, {12, 0.1f, 32}, {0.5f, 0.5f, 0.5f}},
                                  {{0, 1.5f, 31}, {12, 3, 0.1f}, {0.6f, 0.55f, 0.5f}}};
  for (int i = 0; i < kCrates; ++i) {
    const int row = i / 11, col = i % 11;
    const float x = (col < 5 ? -5.2f + col * 0.9f : 1.2f + (col - 5) * 0.8f);
    const float h = 0.5f + 0.3f * float((i * 7) % 5);
    boxes.push_back({{x, h * 0.5f, 1.5f + row * 1.1f}, {0.7f, h, 0.7f}, {0.8f, 0.7f - 0.05f * float(i % 4), 0.5f}});
  }
  return boxes;
}

/// The lights of the room: a flashlight at the eye and three bulbs down the aisle.
struct LightPlacement {
  platform::LightType type;
  Vec3 position, color;
  float intensity, range;
};
const LightPlacement kLights[] = {
    {platform::LightType::Spot, {0, 1.6f, 0}, {1, 0.9f, 0.75f}, 3, 40},
    {platform::LightType::Point, {0, 2.6f, 6}, {1, 0.6f, 0.3f}, 1.5f, 40},
    {platform::LightType::Point, {0, 2.6f, 14}, {0.4f, 0.5f, 1}, 1.5f, 40},
    {platform::LightType::Point, {0, 2.6f, 22}, {1, 0.3f, 0.3f}, 1.5f, 40},
};
const Vec3 kEye{0, 1.6f, 0}, kLookAt{0, 1.0f, 12};

/// The peak resident memory of this process, from /proc, in MB.
double peak_memory_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

/// Waits for the driver to finish the frame, so the time is the drawing's and not the queueing's.
void finish_frame(platform::Window& window) {
  window.swap();
  glFinish();
}

/// An engine with a window, its camera drawing into a 1136x640 texture copied onto the screen,
/// the way the game's low-resolution camera sets it up.
struct EngineRoom {
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;

  explicit EngineRoom(bool with_boxes) {
    game::register_all(registry);
    platform::EngineConfig config;
    config.headless = false;
    config.window_width = kWidth;
    config.window_height = kHeight;
    engine = std::make_unique<platform::Engine>(config, registry);
    platform::Scene& scene = engine->scene();
    auto picture = std::make_shared<platform::RenderTexture>(kWidth, kHeight, 24, platform::FilterMode::Point);
    platform::Object& eye = scene.create("Main Camera");
    eye.set_tag("MainCamera");
    eye.transform().set_position(kEye);
    eye.transform().look_at(kLookAt);
    eye.add<platform::Camera>().set_target_texture(picture);
    platform::Camera& copy = scene.create("Sub Camera").add<platform::Camera>();
    copy.set_culling_mask(0);
    copy.set_depth(1);
    copy.add_blit_after(picture);
    if (!with_boxes) return;
    for (const LightPlacement& l : kLights) {
      platform::Object& o = scene.create("light");
      o.transform().set_position(l.position);
      o.transform().look_at(l.type == platform::LightType::Spot ? kLookAt : l.position - Vec3(0, 1, 0));
      auto& light = o.add<platform::Light>();
      light.type = l.type;
      light.color = {l.color.r, l.color.g, l.color.b, 1};
      light.intensity = l.intensity;
      light.range = l.range;
      light.spot_angle = 50;
    }
    for (const BoxPlacement& b : storeroom()) {
      platform::Object& o = scene.create("box");
      o.transform().set_position(b.position);
      o.transform().set_local_scale(b.size);
      auto& mr = o.add<platform::MeshRenderer>();
      mr.texture = "wood";
      mr.color = {b.color.r, b.color.g, b.color.b, 1};
    }
  }
  void frame() {
    engine->renderer()->render(engine->scene(), engine->ui());
    finish_frame(*engine->window());
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  EngineRoom room(false);
  room.frame();
  for (auto _ : state) room.frame();
}

void BM_EngineFrame300Boxes(benchmark::State& state) {
  EngineRoom room(true);
  room.frame();
  for (auto _ : state) room.frame();
  state.counters["peak_MB"] = peak_memory_mb();
}

/// The same room drawn with the lit shader by plain GL calls: one vertex array, the lights
/// bound once, a model matrix per box, into a texture that is then copied onto the window.
struct BareGlRoom {
  std::unique_ptr<platform::Window> window = platform::Window::open(kWidth, kHeight, "bench", platform::GlApi::Desktop33);
  platform::GlProgram program{platform::lit_shader(), platform::GlApi::Desktop33};
  unsigned vao = 0, vbo = 0, ibo = 0, texture = 0;
  BareGlTarget target;
  GLsizei index_count = 0;
  std::vector<BoxPlacement> boxes = storeroom();

  BareGlRoom() {
    const platform::MeshData& box = *platform::find_mesh("box");
    index_count = GLsizei(box.indices.size());
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(box.vertices.size() * sizeof(platform::MeshVertex)), box.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(box.indices.size() * 4), box.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](unsigned at, int size, std::size_t offset) {
      glEnableVertexAttribArray(at);
      glVertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, sizeof(platform::MeshVertex),
                            reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(platform::MeshVertex, position));
    attribute(1, 3, offsetof(platform::MeshVertex, normal));
    attribute(2, 2, offsetof(platform::MeshVertex, uv));
    attribute(3, 3, offsetof(platform::MeshVertex, color));
    const platform::TextureData& wood = *platform::find_texture("wood");
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wood.width, wood.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, wood.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    target.fit(kWidth, kHeight);
  }
  ~BareGlRoom() {
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
  }
  void bind_lights() {
    platform::Vec4 position[4];
    Vec3 direction[4], colour[4], cone[4];
    for (int i = 0; i < 4; ++i) {
      const LightPlacement& l = kLights[i];
      const bool spot = l.type == platform::LightType::Spot;
      position[i] = platform::Vec4(l.position, spot ? 2.0f : 1.0f);
      direction[i] = spot ? glm::normalize(kLookAt - l.position) : Vec3(0, -1, 0);
      colour[i] = l.color * l.intensity;
      const float half = glm::radians(25.0f);
      cone[i] = {1.0f / l.range, std::cos(half), std::cos(half * 0.75f)};
    }
    glUniform1i(program.uniform("u_light_count"), 4);
    glUniform4fv(program.uniform("u_light_position"), 4, &position[0].x);
    glUniform3fv(program.uniform("u_light_direction"), 4, &direction[0].x);
    glUniform3fv(program.uniform("u_light_color"), 4, &colour[0].x);
    glUniform3fv(program.uniform("u_light_cone"), 4, &cone[0].x);
  }
  void frame() {
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    program.use();
    const platform::Mat4 view_proj = glm::perspective(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f) *
                                     glm::lookAt(kEye, kLookAt, Vec3(0, 1, 0));
    glUniformMatrix4fv(program.uniform("u_view_proj"), 1, GL_FALSE, &view_proj[0][0]);
    glUniform3fv(program.uniform("u_camera_position"), 1, &kEye.x);
    const platform::Atmosphere air = platform::atmosphere_for({});
    glUniform3fv(program.uniform("u_ambient"), 1, &air.ambient.x);
    glUniform3fv(program.uniform("u_fog_color"), 1, &air.fog_color.x);
    glUniform1f(program.uniform("u_fog_density"), air.fog_density);
    glUniform1i(program.uniform("u_texture"), 0);
    glUniform2f(program.uniform("u_uv_scale"), 1, 1);
    glUniform1f(program.uniform("u_world_tiling"), 1);
    glUniform3f(program.uniform("u_emission"), 0, 0, 0);
    bind_lights();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    for (const BoxPlacement& b : boxes) {
      const platform::Mat4 model = glm::scale(glm::translate(platform::Mat4(1), b.position), b.size);
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
      glUniformMatrix4fv(program.uniform("u_model"), 1, GL_FALSE, &model[0][0]);
      glUniformMatrix3fv(program.uniform("u_normal_matrix"), 1, GL_FALSE, &normal[0][0]);
      glUniform3fv(program.uniform("u_object_scale"), 1, &b.size.x);
      glUniform4f(program.uniform("u_color"), b.color.r, b.color.g, b.color.b, 1);
      glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT, nullptr);
    }
    target.copy_to_window(kWidth, kHeight);
    finish_frame(*window);
  }
};

void BM_BareGlFrame300Boxes(benchmark::State& state) {
  BareGlRoom room;
  room.frame();
  for (auto _ : state) room.frame();
}

/// Registers the three frames under names that carry the driver's thread setting.
void register_frames(const std::string& threads) {
  const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark((std::string(name) + "/threads:" + threads).c_str(), fn)
        ->Unit(benchmark::kMillisecond);
  };
  add("BM_EmptyFrame", BM_EmptyFrame);
  add("BM_BareGlFrame300Boxes", BM_BareGlFrame300Boxes);
  add("BM_EngineFrame300Boxes", BM_EngineFrame300Boxes);
}

}  // namespace

int main(int argc, char** argv) {
  use_offscreen_drivers();
  benchmark::Initialize(&argc, argv);
  const std::string all_cores = std::to_string(std::thread::hardware_concurrency());
  int status = 0;
  for (const std::string& threads : {std::string("2"), all_cores}) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      setenv("LP_NUM_THREADS", threads.c_str(), 1);
      register_frames(threads);
      benchmark::RunSpecifiedBenchmarks();
      std::printf("peak memory of the threads:%s process (VmHWM): %.1f MB\n", threads.c_str(), peak_memory_mb());
      std::fflush(stdout);
      std::_Exit(0);
    }
    int child_status = 0;
    waitpid(child, &child_status, 0);
    if (!WIFEXITED(child_status) || WEXITSTATUS(child_status) != 0) status = 1;
  }
  return status;
}
