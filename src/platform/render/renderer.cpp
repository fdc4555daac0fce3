#include "platform/render/renderer.h"

#include "platform/render/gl.h"
#include <stb_image_write.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/render/driver_threads.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/light_selection.h"
#include "platform/render/draw_order.h"
#include "platform/render/driver_memory.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_cover.h"
#include "platform/render/texture_library.h"
#include "platform/render/window.h"
#include "platform/ui/pictures.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {

/// The six planes of a view volume, for skipping objects outside it.
struct Frustum {
  std::array<Vec4, 6> planes;
  explicit Frustum(const Mat4& m) {
    const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
  }
  bool sees(Vec3 c, float r) const {
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

bool in_mask(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

// A warm-up's quad, turned to face a view that is no transform at all, so that culling keeps it.
const Mat4 kFacingTheView = glm::scale(Mat4(1), Vec3(-1, 1, 1));

// World size of one pixel of a text that stands in the scene (a 24-pixel line is about 0.3 m tall).
constexpr float kWorldTextMetresPerPixel = 0.012f;

bool on_a_canvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

// A unit square facing +z whose picture reads left to right from the +z side,
// the side a text that turns toward the camera shows it.
MeshData text_quad() {
  MeshData m;
  const Vec3 normal(0, 0, 1), white(1);
  m.vertices = {{{0.5f, -0.5f, 0}, normal, {0, 0}, white},
                {{-0.5f, -0.5f, 0}, normal, {1, 0}, white},
                {{-0.5f, 0.5f, 0}, normal, {1, 1}, white},
                {{0.5f, 0.5f, 0}, normal, {0, 1}, white}};
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

/// The lit shader's uniforms set on every draw, looked up once.
struct PerDrawUniforms {
  int model, normal_matrix, object_scale, uv_scale, world_tiling, color, emission;
  explicit PerDrawUniforms(GlProgram& p)
      : model(p.uniform("u_model")),
        normal_matrix(p.uniform("u_normal_matrix")),
        object_scale(p.uniform("u_object_scale")),
        uv_scale(p.uniform("u_uv_scale")),
        world_tiling(p.uniform("u_world_tiling")),
        color(p.uniform("u_color")),
        emission(p.uniform("u_emission")) {}
};

}  // namespace

struct Renderer::Impl : Draw2D {
  GpuResources gpu;
  GlProgram lit;
  GlProgram ui;
  PerDrawUniforms per_draw{lit};
  const MeshData world_text_quad = text_quad();
  int ui_color = ui.uniform("u_color");
  unsigned quad_vao = 0, quad_vbo = 0;
  // A kept frame is drawn here and then copied to the window, so that a screenshot can read it later.
  unsigned screen_fbo = 0, screen_color = 0, screen_depth = 0;
  const bool keeps_frames;
  unsigned screen = 0;  // where this frame's screen pictures go: screen_fbo, or the window's own (0)
  int width = 0, height = 0;
  // What the warm-ups draw with: a target of a camera picture's formats, pictures.
  const std::shared_ptr<RenderTexture> warm_target = std::make_shared<RenderTexture>(4, 4, 24, FilterMode::Point);
  std::vector<std::unique_ptr<Image2D>> warm_pictures;
  std::vector<std::function<void()>> warm_ups;
  std::size_t next_warm_up = 0;
  DrawOrder order;  // scratch of draw_objects
  struct KeptCover {
    std::uint32_t revision;
    std::vector<CoverRect> rects;
  };
  std::map<std::uint64_t, KeptCover> covers;
  std::vector<float> cover_vertices;  // scratch of draw

  Impl(GlApi api, bool keeps) : lit(lit_shader(), api), ui(ui_shader(), api), keeps_frames(keeps) {
    keep_freed_memory_for_reuse();
    glGenVertexArrays(1, &quad_vao);
    glGenBuffers(1, &quad_vbo);
    glBindVertexArray(quad_vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_vbo);
    glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    build_warm_ups();
    // The warm-ups' draws have the driver's threads start, and name themselves.
    glFinish();
    keep_driver_threads_apart();
  }
  ~Impl() override {
    release_screen();
    glDeleteVertexArrays(1, &quad_vao);
    glDeleteBuffers(1, &quad_vbo);
  }

  void release_screen() {
    glDeleteFramebuffers(1, &screen_fbo);
    glDeleteTextures(1, &screen_color);
    glDeleteRenderbuffers(1, &screen_depth);
    screen_fbo = screen_color = screen_depth = 0;
  }

  void fit_screen(int w, int h) {
    if (screen_fbo && w == width && h == height) return;
    release_screen();
    width = w;
    height = h;
    glGenTextures(1, &screen_color);
    glBindTexture(GL_TEXTURE_2D, screen_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &screen_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, screen_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &screen_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screen_depth);
  }

  /// Binds where a camera draws; returns the picture's size.
  Vec2 bind_target(const std::shared_ptr<RenderTexture>& target) {
    if (target) {
      gpu.prepare_target(target);
      glBindFramebuffer(GL_FRAMEBUFFER, target->gl_framebuffer);
      glViewport(0, 0, target->width(), target->height());
      return {target->width(), target->height()};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, width, height);
    return {width, height};
  }

  void draw_camera(Scene& scene, const Camera& cam, const std::vector<LightInfo>& lights, const Atmosphere& air,
                   UiSystem& ui) {
    const Vec2 size = bind_target(cam.target_texture());
    // A camera that only copies a picture over its whole target needs no clear (the low-resolution setup).
    const bool only_copies = cam.culling_mask() == 0 && !cam.blits_after().empty();
    if (!only_copies) {
      const Color bg = cam.background();
      glClearColor(bg.r, bg.g, bg.b, bg.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (cam.culling_mask() != 0) {
      draw_objects(scene, cam, size, lights, air);
      draw_world_texts(scene, cam, ui);
    }
    draw_blits(cam);
  }

  void draw_objects(Scene& scene, const Camera& cam, Vec2 size, const std::vector<LightInfo>& lights,
                    const Atmosphere& air) {
    const Mat4 view_proj = cam.projection_matrix(size.x / size.y) * cam.view_matrix();
    const Frustum frustum(view_proj);
    begin_objects(view_proj, cam.transform().position(), air, cam.brightness());

    order.clear();
    for (MeshRenderer* mr : scene.all_of<MeshRenderer>()) {
      const Object& o = mr->object();
      if (!in_mask(cam.culling_mask(), o.layer()) || !mr->active_and_enabled()) continue;
      const MeshData* mesh = find_mesh(mr->mesh);
      if (!mesh) continue;
      const Mat4 model = o.transform().world_matrix();
      const Vec3 scale = o.transform().lossy_scale();
      const Vec3 centre = Vec3(model * Vec4(mesh->bounds_center, 1));
      const float radius = mesh->bounds_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      if (frustum.sees(centre, radius)) order.add({mr, mesh, model, scale, centre, radius});
    }
    std::array<int, kMaxLightsPerDraw> chosen{}, bound{};
    int bound_count = -1;
    order.draw_nearest_first(cam.transform().position(), [&](const SeenMesh& s) {
      const int count = select_lights(lights, s.centre, s.radius, chosen);
      if (count != bound_count || !std::equal(chosen.begin(), chosen.begin() + count, bound.begin())) {
        bind_lights(lit, lights, chosen, count);
        bound = chosen;
        bound_count = count;
      }
      // Only figures have parts to pose.
      draw_mesh(*s.mesh, *s.renderer, s.model, s.scale, s.mesh->parts.size() > 1 ? s.renderer->object().get<Animator>() : nullptr);
    });
  }

  void begin_objects(const Mat4& view_proj, Vec3 eye, const Atmosphere& air, float brightness) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    lit.use();
    glUniformMatrix4fv(lit.uniform("u_view_proj"), 1, GL_FALSE, &view_proj[0][0]);
    glUniform3fv(lit.uniform("u_camera_position"), 1, &eye.x);
    glUniform3fv(lit.uniform("u_ambient"), 1, &air.ambient.x);
    glUniform3fv(lit.uniform("u_fog_color"), 1, &air.fog_color.x);
    glUniform1f(lit.uniform("u_fog_density"), air.fog_density);
    glUniform1f(lit.uniform("u_brightness"), brightness);
    glUniform1i(lit.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
  }

  // Texts off any canvas (a planted bomb's "SET OK") stand in the scene as glowing
  // pictures, hidden by what is in front of them and darkened by the fog. Called
  // right after draw_objects, whose program and camera uniforms they share.
  void draw_world_texts(Scene& scene, const Camera& cam, UiSystem& ui) {
    bool begun = false;
    for (Text* t : scene.all_of<Text>()) {
      const Object& o = t->object();
      if (!t->active_and_enabled() || !in_mask(cam.culling_mask(), o.layer()) || on_a_canvas(o)) continue;
      const Image2D* picture = ui.picture_of(*t);
      if (!picture) continue;
      if (!begun) begin_world_texts();
      begun = true;
      const Vec2 size = Vec2(picture->width, picture->height) * kWorldTextMetresPerPixel;
      draw_world_text(*picture, t->color, glm::scale(o.transform().world_matrix(), Vec3(size, 1)));
    }
    if (begun) end_world_texts();
  }

  void begin_world_texts() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(gpu.mesh(world_text_quad).vao);
    glUniform3f(per_draw.object_scale, 1, 1, 1);
    glUniform2f(per_draw.uv_scale, 1, 1);
    glUniform1f(per_draw.world_tiling, 0);
  }

  void draw_world_text(const Image2D& picture, Color color, const Mat4& model) {
    // Black albedo and the colour as emission: the text glows the same under any light.
    glUniform4f(per_draw.color, 0, 0, 0, color.a);
    glUniform3f(per_draw.emission, color.r, color.g, color.b);
    glBindTexture(GL_TEXTURE_2D, gpu.image(picture));
    set_model(model);
    glDrawElements(GL_TRIANGLES, GLsizei(world_text_quad.indices.size()), GL_UNSIGNED_INT, nullptr);
  }

  void end_world_texts() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
  }

  void draw_mesh(const MeshData& mesh, const MeshRenderer& mr, const Mat4& model, Vec3 scale, const Animator* anim) {
    glBindVertexArray(gpu.mesh(mesh).vao);
    glBindTexture(GL_TEXTURE_2D, gpu.texture(mr.texture.empty() ? nullptr : find_texture(mr.texture)));
    glUniform3fv(per_draw.object_scale, 1, &scale.x);
    glUniform2fv(per_draw.uv_scale, 1, &mr.uv_scale.x);
    glUniform1f(per_draw.world_tiling, mesh.world_tiling ? 1.0f : 0.0f);
    glUniform4f(per_draw.color, mr.color.r, mr.color.g, mr.color.b, mr.color.a);
    glUniform3f(per_draw.emission, mr.emission.r, mr.emission.g, mr.emission.b);
    const bool posed = anim && anim->controller == "figure";
    if (!posed) {
      set_model(model);
      glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
      return;
    }
    const Pose& pose = anim->pose();
    for (const MeshPart& part : mesh.parts) {
      const Mat4 local = glm::translate(Mat4(1), pose.offset + part.pivot) * glm::mat4_cast(pose[part.part]) *
                         glm::translate(Mat4(1), -part.pivot);
      set_model(model * local);
      glDrawElements(GL_TRIANGLES, GLsizei(part.index_count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(std::uintptr_t(part.first_index) * sizeof(std::uint32_t)));
    }
  }

  void set_model(const Mat4& model) {
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(per_draw.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(per_draw.normal_matrix, 1, GL_FALSE, &normal[0][0]);
  }

  void draw_blits(const Camera& cam) {
    for (const auto& source : cam.blits_after()) {
      gpu.prepare_target(source);
      const Vec2 size = bind_target(cam.target_texture());
      if (size == Vec2(source->width(), source->height())) {
        // A same-size framebuffer blit costs the software driver a memcpy.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source->gl_framebuffer);
        glBlitFramebuffer(0, 0, source->width(), source->height(), 0, 0, source->width(), source->height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
      } else {
        stretch(*source, size);
      }
    }
  }

  // A picture stretched over the bound target as a textured quad, sampled as the picture's filter says. The
  // driver's own stretching blit is no faster, and compiles a program of its own that takes it about 40 ms,
  // in the frame that first shows the picture.
  void stretch(const RenderTexture& source, Vec2 size) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    ui.use();
    glUniform2f(ui.uniform("u_screen_size"), size.x, size.y);
    glUniform1i(ui.uniform("u_texture"), 0);
    glUniform4f(ui_color, 1, 1, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.gl_color);
    glBindVertexArray(quad_vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_vbo);
    draw_quad(Vec2(0), size, Vec2(0), Vec2(1));
  }

  /// Draws a rectangle of the bound quad buffer, in target pixels.
  void draw_quad(Vec2 min, Vec2 max, Vec2 uv_min, Vec2 uv_max) {
    const float v[16] = {min.x, min.y, uv_min.x, uv_min.y, max.x, min.y, uv_max.x, uv_min.y,
                         min.x, max.y, uv_min.x, uv_max.y, max.x, max.y, uv_max.x, uv_max.y};
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof v, v);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  void begin_ui(unsigned framebuffer, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ui.use();
    glUniform2f(ui.uniform("u_screen_size"), float(w), float(h));
    glUniform1i(ui.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quad_vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_vbo);
  }

  void draw(const Quad2D& q) override {
    const std::vector<CoverRect>* cover = q.image && q.uv_min == Vec2(0) && q.uv_max == Vec2(1) ? &cover_of(*q.image) : nullptr;
    if (cover && cover->empty()) return;  // nothing of it shows
    glBindTexture(GL_TEXTURE_2D, q.image ? gpu.image(*q.image) : gpu.texture(nullptr));
    glUniform4f(ui_color, q.color.r, q.color.g, q.color.b, q.color.a);
    if (!cover || cover->size() == 1) {
      draw_quad(q.min, q.max, q.uv_min, q.uv_max);
      return;
    }
    // Only the parts that can show; the rest of the quad would blend transparent texels, changing nothing.
    cover_vertices.clear();
    const Vec2 size = q.max - q.min;
    for (const CoverRect& c : *cover) {
      const Vec2 lo = q.min + size * c.min, hi = q.min + size * c.max;
      const float v[24] = {lo.x, lo.y, c.min.x, c.min.y, hi.x, lo.y, c.max.x, c.min.y, lo.x, hi.y, c.min.x, c.max.y,
                           hi.x, lo.y, c.max.x, c.min.y, hi.x, hi.y, c.max.x, c.max.y, lo.x, hi.y, c.min.x, c.max.y};
      cover_vertices.insert(cover_vertices.end(), std::begin(v), std::end(v));
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(cover_vertices.size() * sizeof(float)), cover_vertices.data(), GL_DYNAMIC_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(cover_vertices.size() / 4));
  }

  // A picture's cover, worked out again only when its pixels change.
  const std::vector<CoverRect>& cover_of(const Image2D& image) {
    auto it = covers.find(image.id);
    if (it == covers.end() || it->second.revision != image.revision)
      it = covers.insert_or_assign(image.id, KeptCover{image.revision, picture_cover(image)}).first;
    return it->second.rects;
  }

  // The software driver compiles a program for each new mix of shader, target formats, blending and kind of
  // texture (its sampling, its mip levels, and whether each side is a power of two), in the draw that first
  // needs it: up to tens of milliseconds each. Each warm-up makes one such draw, off the frame's pictures: into
  // a small target of the formats of a camera's picture, or onto the window, which every frame covers whole.
  // The canvases' draws are made before the first frame, which is all canvases (the title), so that it does
  // not compile them: part of start-up either way.
  void build_warm_ups() {
    const std::array<std::pair<int, int>, 4> sides = {{{2, 2}, {3, 2}, {2, 3}, {3, 3}}};
    // Each texture is painted, uploaded and first drawn here: a few milliseconds each in the frame that first
    // shows it otherwise, a dozen in the mansion's first frame.
    for (const std::string& name : texture_names())
      warm_ups.push_back([this, name] { warm_up_objects(find_texture(name)); });
    warm_ups.push_back([this] { warm_up_objects(nullptr); });
    for (const auto& side : sides) warm_ups.push_back([this, side] { warm_up_stretch(side.first, side.second); });
    warm_up_ui(nullptr);
    for (const auto& side : sides) {
      warm_pictures.push_back(std::make_unique<Image2D>(make_image(side.first, side.second)));
      const Image2D* picture = warm_pictures.back().get();
      warm_up_ui(picture);
      warm_ups.push_back([this, picture] { warm_up_world_text(*picture); });
    }
    // Each picture of the HUDs is painted, uploaded and drawn here: a millisecond or two each in the frame that
    // first shows it otherwise (the heart and the joystick's disc in the mansion's first frame).
    for (const std::string& name : picture_names())
      warm_ups.push_back([this, name] { warm_up_ui(find_picture(name)); });
  }

  void warm_up_objects(const TextureData* texture) {
    bind_target(warm_target);
    begin_objects(Mat4(1), Vec3(0), Atmosphere{}, 1);
    glBindVertexArray(gpu.mesh(world_text_quad).vao);
    glBindTexture(GL_TEXTURE_2D, gpu.texture(texture));
    set_model(kFacingTheView);
    glDrawElements(GL_TRIANGLES, GLsizei(world_text_quad.indices.size()), GL_UNSIGNED_INT, nullptr);
  }

  void warm_up_stretch(int w, int h) {
    auto source = std::make_shared<RenderTexture>(w, h, 24, FilterMode::Point);
    gpu.prepare_target(source);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 5, 5);
    stretch(*source, Vec2(5));
  }

  void warm_up_ui(const Image2D* picture) {
    begin_ui(0, 5, 5);
    Quad2D q;
    q.max = Vec2(5);
    q.image = picture;
    draw(q);
  }

  void warm_up_world_text(const Image2D& picture) {
    bind_target(warm_target);
    begin_objects(Mat4(1), Vec3(0), Atmosphere{}, 1);
    begin_world_texts();
    draw_world_text(picture, Color{1, 1, 1, 1}, kFacingTheView);
    end_world_texts();
  }

  void present() {
    if (screen != screen_fbo) return;  // drawn onto the window already
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
};

Renderer::Renderer(Window& window, bool keeps_frames)
    : window_(window), impl_(std::make_unique<Impl>(window.api(), keeps_frames)) {}
Renderer::~Renderer() = default;

std::vector<Camera*> Renderer::cameras_in_order(Scene& scene) {
  std::vector<Camera*> cams;
  for (Camera* c : scene.all_of<Camera>())
    if (c->active_and_enabled()) cams.push_back(c);
  // Pictures drawn into textures must exist before the cameras that copy them to the screen.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->target_texture() != nullptr, tb = b->target_texture() != nullptr;
    if (ta != tb) return ta;
    return a->depth() < b->depth();
  });
  return cams;
}

void Renderer::render(Scene& scene, UiSystem& ui) {
  window_.update_size();
  Impl& r = *impl_;
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  const std::vector<Camera*> cameras = cameras_in_order(scene);
  // The window has no depth buffer: a camera that draws objects straight onto the screen needs the picture's.
  const bool on_window = !r.keeps_frames && std::none_of(cameras.begin(), cameras.end(), [](const Camera* c) {
    return !c->target_texture() && c->culling_mask() != 0;
  });
  if (on_window) {
    if (r.screen_fbo) r.release_screen();  // fit_screen's picture always has the size it last set
    r.width = std::max(1, window_.width());
    r.height = std::max(1, window_.height());
    r.screen = 0;
  } else {
    r.fit_screen(std::max(1, window_.width()), std::max(1, window_.height()));
    r.screen = r.screen_fbo;
  }
  // Each camera clears its own target; the screen needs a clear only when no camera draws on it.
  if (std::none_of(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->target_texture(); })) {
    r.bind_target(nullptr);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const std::vector<LightInfo> lights = gather_lights(scene);
  const Atmosphere air = atmosphere_for(lights);
  for (Camera* cam : cameras) r.draw_camera(scene, *cam, lights, air, ui);
  r.begin_ui(r.screen, r.width, r.height);
  ui.draw(scene, r, {r.width, r.height});
  r.present();
  r.gpu.release_unused_targets();
}

bool Renderer::warm_up_step() {
  Impl& r = *impl_;
  if (r.next_warm_up == r.warm_ups.size()) return false;
  r.warm_ups[r.next_warm_up++]();
  return true;
}

bool Renderer::save_screenshot(const std::string& path) {
  Impl& r = *impl_;
  if (!r.screen_fbo || r.screen != r.screen_fbo) return false;
  std::vector<std::uint8_t> pixels(std::size_t(r.width) * r.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, r.screen_fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The screen shows no transparency: what the blending left in alpha is not part of the picture.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // GL rows run bottom to top; PNG rows top to bottom.
  const int stride = r.width * 4;
  return stbi_write_png(path.c_str(), r.width, r.height, 4, pixels.data() + std::size_t(r.height - 1) * stride,
                        -stride) != 0;
}

}  // namespace platform
