// The mansion's building blocks, furniture and pick-ups.
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/texture_library.h"

namespace platform::shapes {

namespace {
const Vec3 kWood{0.42f, 0.26f, 0.14f};
const Vec3 kDarkWood{0.25f, 0.14f, 0.07f};
const Vec3 kBrass{0.8f, 0.62f, 0.25f};
const Vec3 kGold{1.0f, 0.78f, 0.2f};

// Doors are drawn with the wood texture over them, so that close up they show grain
// instead of one flat colour: their parts' colours are divided by what the grain
// averages to, and each part keeps its shade on screen.
Vec3 under_grain(Vec3 shade) {
  static const Vec3 grain = [] {
    const TextureData& t = *find_texture("wood");
    Vec3 sum(0);
    for (std::size_t i = 0; i < t.rgba.size(); i += 4) sum += Vec3(t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]);
    return sum / (255.0f * static_cast<float>(t.rgba.size() / 4));
  }();
  return shade / grain;
}
}  // namespace

MeshData box() { return MeshBuilder().box(Vec3(0), Vec3(1)).build(true); }

MeshData stairs() {
  // Eight steps filling the unit cube, climbing toward +z.
  MeshBuilder b;
  constexpr int kSteps = 8;
  for (int i = 0; i < kSteps; ++i) {
    const float h = float(i + 1) / kSteps, d = 1.0f / kSteps;
    b.box({0, -0.5f + h / 2, -0.5f + d * (i + 0.5f)}, {1, h, d});
  }
  return b.build(true);
}

MeshData sphere() { return MeshBuilder().sphere(Vec3(0), Vec3(1), Vec3(1), 16).build(); }

MeshData cylinder() { return MeshBuilder().cylinder({0, -0.5f, 0}, 0.5f, 1, Vec3(1), 16).build(); }

MeshData gold() {
  // A small pyramid of ingots on the floor.
  MeshBuilder b;
  for (float x : {-0.11f, 0.11f}) b.box(place({x, 0.04f, 0}, {0.2f, 0.08f, 0.1f}), kGold);
  b.box(place({0, 0.12f, 0}, {0.2f, 0.08f, 0.1f}, {0, 90, 0}), kGold);
  b.box(place({0, 0.165f, 0}, {0.14f, 0.01f, 0.06f}, {0, 90, 0}), {1.0f, 0.92f, 0.55f});
  return b.build();
}

MeshData bomb() {
  MeshBuilder b;
  b.sphere({0, 0.2f, 0}, Vec3(0.4f), {0.06f, 0.06f, 0.07f}, 14)
      .box({0, 0.41f, 0}, {0.1f, 0.06f, 0.1f}, {0.35f, 0.35f, 0.38f})
      .cylinder({0, 0.44f, 0}, 0.012f, 0.12f, {0.7f, 0.6f, 0.4f}, 6)
      .box({0, 0.57f, 0}, {0.03f, 0.03f, 0.03f}, {1.0f, 0.5f, 0.1f});  // the spark
  return b.build();
}

MeshData exit_door() {
  // A double front door in its frame, 2.2 m wide, 2.6 m high, origin at the floor centre; drawn under wood grain.
  MeshBuilder b;
  const Vec3 frame = under_grain(kDarkWood);
  b.box({-1.05f, 1.3f, 0}, {0.14f, 2.6f, 0.3f}, frame)
      .box({1.05f, 1.3f, 0}, {0.14f, 2.6f, 0.3f}, frame)
      .box({0, 2.55f, 0}, {2.24f, 0.14f, 0.3f}, frame)
      .box({0, 2.72f, 0}, {1.4f, 0.2f, 0.32f}, frame);
  for (int side : {-1, 1}) {
    const float x = 0.49f * side;
    b.box({x, 1.24f, 0}, {0.96f, 2.48f, 0.08f}, under_grain(kWood));
    for (float y : {0.6f, 1.7f}) b.box({x, y, -0.045f}, {0.64f, 0.8f, 0.02f}, frame);  // panels
    b.box({0.08f * side, 1.15f, -0.07f}, {0.04f, 0.2f, 0.06f}, under_grain(kBrass));  // pull handles
  }
  b.box({0, 2.72f, -0.17f}, {0.6f, 0.12f, 0.02f}, under_grain({0.1f, 0.55f, 0.15f}));  // the green exit sign
  return b.build();
}

MeshData door_leaf() {
  // Hinged at the origin: the leaf runs along +x so that turning the object swings it; drawn under wood grain.
  MeshBuilder b;
  b.box({0.45f, 1.05f, 0}, {0.9f, 2.1f, 0.06f}, under_grain(kWood));
  for (float y : {0.55f, 1.5f})
    for (float z : {-0.035f, 0.035f}) b.box({0.45f, y, z}, {0.6f, 0.7f, 0.015f}, under_grain(kDarkWood));
  for (float z : {-0.06f, 0.06f}) b.sphere({0.8f, 1.0f, z}, Vec3(0.06f), under_grain(kBrass), 8);
  return b.build();
}

MeshData skill() {
  // A floating eye: the vision skill.
  MeshBuilder b;
  b.sphere({0, 0.35f, 0}, Vec3(0.26f), {0.95f, 0.93f, 0.9f}, 14)
      .sphere({0, 0.35f, 0.1f}, {0.14f, 0.14f, 0.08f}, {0.15f, 0.55f, 0.95f}, 10)
      .sphere({0, 0.35f, 0.13f}, {0.06f, 0.06f, 0.03f}, {0.02f, 0.02f, 0.02f}, 8)
      .cylinder({0, 0, 0}, 0.12f, 0.05f, {0.3f, 0.3f, 0.35f}, 10);
  return b.build();
}

MeshData clock() {
  // A grandfather clock, 2 m tall.
  MeshBuilder b;
  b.box({0, 0.1f, 0}, {0.56f, 0.2f, 0.36f}, kDarkWood)
      .box({0, 0.95f, 0}, {0.46f, 1.5f, 0.3f}, kWood)
      .box({0, 1.9f, 0}, {0.56f, 0.4f, 0.34f}, kDarkWood)
      .box({0, 0.95f, 0.151f}, {0.26f, 0.9f, 0.01f}, {0.05f, 0.04f, 0.03f})  // pendulum window
      .box({0, 0.88f, 0.157f}, {0.02f, 0.62f, 0.01f}, kBrass)
      .sphere({0, 0.56f, 0.16f}, {0.14f, 0.14f, 0.02f}, kBrass, 10)
      .sphere({0, 1.9f, 0.17f}, {0.32f, 0.32f, 0.02f}, {0.9f, 0.86f, 0.75f}, 14)  // dial
      .box({0, 1.96f, 0.183f}, {0.02f, 0.12f, 0.005f}, {0.05f, 0.05f, 0.05f})
      .box({0.04f, 1.9f, 0.183f}, {0.09f, 0.02f, 0.005f}, {0.05f, 0.05f, 0.05f});
  return b.build();
}

MeshData table() {
  MeshBuilder b;
  b.box({0, 0.74f, 0}, {1.4f, 0.06f, 0.8f}, kWood);
  for (float x : {-0.62f, 0.62f})
    for (float z : {-0.32f, 0.32f}) b.box({x, 0.36f, z}, {0.07f, 0.72f, 0.07f}, kDarkWood);
  return b.build();
}

MeshData chair() {
  MeshBuilder b;
  b.box({0, 0.45f, 0}, {0.45f, 0.05f, 0.45f}, kWood).box({0, 0.8f, -0.2f}, {0.45f, 0.65f, 0.05f}, kDarkWood);
  for (float x : {-0.19f, 0.19f})
    for (float z : {-0.19f, 0.19f}) b.box({x, 0.22f, z}, {0.05f, 0.45f, 0.05f}, kDarkWood);
  return b.build();
}

MeshData bed() {
  MeshBuilder b;
  b.box({0, 0.25f, 0}, {1.0f, 0.3f, 2.0f}, kDarkWood)
      .box({0, 0.47f, 0.05f}, {0.94f, 0.16f, 1.86f}, {0.78f, 0.75f, 0.68f})  // stained sheets
      .box({0, 0.59f, -0.75f}, {0.6f, 0.1f, 0.3f}, {0.85f, 0.83f, 0.78f})
      .box({0, 0.7f, -0.98f}, {1.0f, 1.0f, 0.06f}, kDarkWood)
      .box({0.1f, 0.56f, 0.3f}, {0.4f, 0.01f, 0.5f}, {0.35f, 0.06f, 0.04f});
  return b.build();
}

MeshData shelf() {
  // A bookcase against a wall: open to +z.
  MeshBuilder b;
  b.box({0, 1.0f, -0.17f}, {1.0f, 2.0f, 0.02f}, kDarkWood);
  for (float x : {-0.49f, 0.49f}) b.box({x, 1.0f, 0}, {0.03f, 2.0f, 0.36f}, kDarkWood);
  const Vec3 spines[] = {{0.4f, 0.08f, 0.06f}, {0.1f, 0.2f, 0.3f}, {0.35f, 0.3f, 0.1f}, {0.15f, 0.12f, 0.1f}};
  for (int row = 0; row < 4; ++row) {
    const float y = 0.05f + row * 0.5f;
    b.box({0, y, 0}, {0.96f, 0.03f, 0.34f}, kWood);
    for (int k = 0; k < 7; ++k) {
      const float h = 0.28f + 0.03f * float((row * 7 + k) % 4);
      b.box({-0.4f + 0.125f * k, y + 0.015f + h / 2, 0.02f}, {0.1f, h, 0.25f}, spines[(row + k) % 4]);
    }
  }
  b.box({0, 1.99f, 0}, {1.0f, 0.03f, 0.36f}, kWood);
  return b.build();
}

}  // namespace platform::shapes
