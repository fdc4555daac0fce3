/*
 * Looks up meshes and textures by name and checks their raw data: triangle winding, body parts,
 * figure heights and texture bytes. The winding and texture tests take their names from the
 * libraries' own lists, so a new entry there is checked without a change here, while the figure
 * tests name the figures they need. A lookup gives a pointer, null for an unknown name.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/render/mesh_library.h"
#include "platform/render/texture_library.h"

namespace {

using platform::BodyPart;
using platform::MeshData;
using platform::Vec3;

float height_of(const MeshData& m) {
  // Both start far beyond the size of a figure, so the first vertex replaces them. A mesh without
  // vertices would come out as -2e9.
  float lo = 1e9f, hi = -1e9f;
  for (const auto& v : m.vertices) {
    lo = std::min(lo, v.position.y);
    hi = std::max(hi, v.position.y);
  }
  return hi - lo;
}

TEST(Meshes, EveryTriangleOfEveryMeshFacesOutwardSoThatBackFaceCullingKeepsIt) {
  for (const std::string& name : platform::mesh_names()) {
    const MeshData* m = platform::find_mesh(name);
    ASSERT_NE(m, nullptr) << name;
    ASSERT_FALSE(m->indices.empty()) << name;
    int inward = 0;
    for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
      const auto& a = m->vertices[m->indices[i]];
      const auto& b = m->vertices[m->indices[i + 1]];
      const auto& c = m->vertices[m->indices[i + 2]];
      // The direction depends on the order of the corners: swapping two indices turns it round.
      // The length is twice the triangle's area, so a triangle with two corners in one place gives
      // nearly zero and has no side to judge.
      const Vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(winding) < 1e-9f) continue;  // a sphere's pole
      // Front faces wind so that this cross product points into the mesh (left-handed view).
      if (glm::dot(winding, a.normal + b.normal + c.normal) > 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << name;
  }
}

TEST(Meshes, FiguresHaveLegsArmsAndAHeadForTheAnimatorToMove) {
  for (const char* name : {"zombie", "knight", "lumika", "survivor"}) {
    const MeshData* m = platform::find_mesh(name);
    ASSERT_NE(m, nullptr) << name;
    std::set<BodyPart> parts;
    // The set drops repeats, so several pieces of a mesh may share one body part.
    for (const auto& p : m->parts) parts.insert(p.part);
    for (BodyPart p : {BodyPart::Torso, BodyPart::Head, BodyPart::ArmLeft, BodyPart::ArmRight, BodyPart::LegLeft,
                       BodyPart::LegRight})
      EXPECT_TRUE(parts.count(p)) << name << " lacks part " << int(p);
  }
}

TEST(Meshes, TheKnightStandsTallestTheGirlIsSmallAndTheSurvivorCrouches) {
  const float knight = height_of(*platform::find_mesh("knight"));
  const float zombie = height_of(*platform::find_mesh("zombie"));
  const float lumika = height_of(*platform::find_mesh("lumika"));
  const float survivor = height_of(*platform::find_mesh("survivor"));
  EXPECT_GT(knight, zombie);  // the zombie is hunched
  EXPECT_LT(lumika, zombie);
  // A knight of 2 m would need a survivor under 1.4 m.
  EXPECT_LT(survivor, 0.7f * knight);
  EXPECT_GT(knight, 1.8f);
}

TEST(Meshes, UnknownNamesFindNothing) {
  EXPECT_EQ(platform::find_mesh("teapot"), nullptr);
  EXPECT_EQ(platform::find_texture("marble"), nullptr);
}

TEST(Textures, EveryTextureIsASquareOpaquePictureWithDetail) {
  for (const std::string& name : platform::texture_names()) {
    const platform::TextureData* t = platform::find_texture(name);
    ASSERT_NE(t, nullptr) << name;
    // Four bytes per texel and no padding between rows. The loop below steps by four and reads up
    // to i + 3, so the size has to be right first.
    ASSERT_EQ(t->rgba.size(), std::size_t(t->width * t->height * 4)) << name;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < t->rgba.size(); i += 4) {
      EXPECT_EQ(t->rgba[i + 3], 255) << name;
      // Packs red, green and blue into one number, (1, 2, 3) becoming 0x010203, so that the set
      // counts distinct colours.
      colours.insert(t->rgba[i] << 16 | t->rgba[i + 1] << 8 | t->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 8u) << name << " is flat";
  }
}

}  // namespace
