// The four figures: each is built from parts (torso, head, arms, legs) so
// that an Animator can swing them; origin at the feet, facing +z.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_shapes.h"

namespace platform::shapes {

namespace {

/// A box hung from a pivot: turned by euler there, then offset and sized in the turned frame.
Mat4 at(Vec3 pivot, Vec3 euler, Vec3 offset, Vec3 size) {
  // Read right to left: the box is scaled, moved by the offset, turned, then carried to the pivot.
  // The offset is therefore measured along the turned axes, and boxes sharing a pivot and euler
  // keep their places relative to each other as the pose changes.
  return glm::translate(Mat4(1), pivot) * glm::mat4_cast(quat_from_euler(euler)) * glm::translate(Mat4(1), offset) *
         glm::scale(Mat4(1), size);
}

/// Where a point ends up after turning about a pivot.
Vec3 turned(Vec3 pivot, Vec3 euler, Vec3 offset) { return pivot + quat_from_euler(euler) * offset; }

const Vec3 kBone{0.82f, 0.78f, 0.66f};
const Vec3 kBlack{0.03f, 0.03f, 0.03f};
const Vec3 kBlood{0.4f, 0.03f, 0.02f};

}  // namespace

MeshData zombie() {
  const Vec3 skin{0.44f, 0.5f, 0.41f}, rot{0.25f, 0.2f, 0.12f}, shirt{0.33f, 0.28f, 0.2f}, pants{0.18f, 0.2f, 0.22f};
  // Angles are in degrees, and a positive x turn tips an upright body towards +z, the way the
  // figure faces.
  const Vec3 hip{0, 0.86f, 0}, hunch{40, 0, 0};
  MeshBuilder b;
  // Details on the chest are stacked in depth so that their faces do not coincide and flicker. The
  // torso is 0.24 deep, so its front lies at 0.12; the torn patch reaches 0.13 and the ribs 0.135.
  // A deeper torso would swallow them unless their z offsets grow too.
  b.part(BodyPart::Torso, hip)
      .box(at(hip, hunch, {0, 0.3f, 0}, {0.42f, 0.58f, 0.24f}), shirt)
      .box(at(hip, hunch, {0.08f, 0.22f, 0.125f}, {0.2f, 0.26f, 0.01f}), rot)  // torn open chest
      .box(at(hip, hunch, {0.08f, 0.3f, 0.13f}, {0.18f, 0.025f, 0.01f}), kBone)
      .box(at(hip, hunch, {0.08f, 0.24f, 0.13f}, {0.18f, 0.025f, 0.01f}), kBone)
      .box(at(hip, hunch, {0.08f, 0.18f, 0.13f}, {0.16f, 0.025f, 0.01f}), kBone)
      .box(at(hip, hunch, {-0.12f, 0.42f, 0.125f}, {0.12f, 0.1f, 0.01f}), kBlood)
      .box(at(hip, hunch, {0, 0.02f, 0}, {0.38f, 0.14f, 0.22f}), pants);
  // The neck has to follow the hunch, so it is worked out from the torso's own frame: 0.6 up the
  // spine at 40 degrees lands near y 1.31, z 0.40. Changing the hip or hunch moves the head along
  // with it.
  const Vec3 neck = turned(hip, hunch, {0, 0.6f, 0.02f});
  const Vec3 head_pose{25, 0, 18};  // hanging forward, lolling to one side
  // The head's pose is measured from upright and not added to the hunch, so it tips 25 degrees
  // forward while the torso tips 40. Eyes, pupils and mouth sit at the face's front, z 0.145, with
  // the pupils a little further out to show over the sockets.
  b.part(BodyPart::Head, neck)
      .box(at(neck, head_pose, {0, 0.05f, 0}, {0.1f, 0.1f, 0.1f}), skin)
      .box(at(neck, head_pose, {0, 0.17f, 0.02f}, {0.24f, 0.27f, 0.25f}), skin)
      .box(at(neck, head_pose, {-0.05f, 0.2f, 0.145f}, {0.07f, 0.06f, 0.01f}), kBlack)  // sunken eyes
      .box(at(neck, head_pose, {0.06f, 0.2f, 0.145f}, {0.06f, 0.05f, 0.01f}), kBlack)
      .box(at(neck, head_pose, {-0.05f, 0.2f, 0.151f}, {0.025f, 0.025f, 0.005f}), {0.7f, 0.72f, 0.6f})  // milky
      .box(at(neck, head_pose, {0.06f, 0.2f, 0.151f}, {0.02f, 0.02f, 0.005f}), {0.7f, 0.72f, 0.6f})
      .box(at(neck, head_pose, {0, 0.08f, 0.145f}, {0.14f, 0.07f, 0.01f}), {0.15f, 0.02f, 0.02f})  // gaping mouth
      .box(at(neck, head_pose, {0.07f, 0.3f, 0.05f}, {0.12f, 0.05f, 0.18f}), rot);
  // Side -1 is the left limb at negative x and +1 the right at positive x; multiplying an x offset
  // by side mirrors it.
  for (int side : {-1, 1}) {
    const Vec3 shoulder = turned(hip, hunch, {0.27f * side, 0.52f, 0});
    // A negative x turn swings a hanging limb forward. At -80 degrees the left arm is 10 short of
    // level, at -65 the right is 25 short, so the two do not match.
    const Vec3 reach{side < 0 ? -80.0f : -65.0f, 8.0f * side, 0};  // arms stretched out, grasping
    // The pivot given to the part is the one its boxes are posed about, so an animated swing turns
    // the arm at the shoulder. Sleeve, forearm and hand run down from it, overlapping or meeting:
    // 0 to 0.4, 0.38 to 0.62, 0.62 to 0.7.
    b.part(side < 0 ? BodyPart::ArmLeft : BodyPart::ArmRight, shoulder)
        .box(at(shoulder, reach, {0, -0.2f, 0}, {0.12f, 0.4f, 0.13f}), shirt)
        .box(at(shoulder, reach, {0, -0.5f, 0}, {0.1f, 0.24f, 0.1f}), skin)
        .box(at(shoulder, reach, {0, -0.66f, 0.01f}, {0.11f, 0.08f, 0.05f}), skin)
        .box(at(shoulder, reach, {0.03f * side, -0.46f, 0.052f}, {0.05f, 0.1f, 0.01f}), side < 0 ? kBone : kBlood);
    const Vec3 leg_top{0.11f * side, 0.86f, 0};
    // The left foot steps forward and the right one trails, both spread outwards by 4 degrees.
    const Vec3 stance{side < 0 ? -8.0f : 6.0f, 0, 4.0f * side};
    // The shoe's underside is 0.82 + 0.04 = 0.86 below the hip joint, the joint's own height, so
    // an unturned leg would just reach the ground. Changing the hip height means changing these
    // lengths too.
    b.part(side < 0 ? BodyPart::LegLeft : BodyPart::LegRight, leg_top)
        .box(at(leg_top, stance, {0, -0.4f, 0}, {0.15f, 0.8f, 0.17f}), pants)
        .box(at(leg_top, stance, {0, -0.55f, 0.087f}, {0.08f, 0.14f, 0.01f}), skin)  // ripped trousers
        .box(at(leg_top, stance, {0, -0.82f, 0.04f}, {0.14f, 0.08f, 0.25f}), {0.12f, 0.1f, 0.08f});
  }
  return b.build();
}

MeshData knight() {
  const Vec3 steel{0.56f, 0.62f, 0.74f}, dark{0.22f, 0.24f, 0.3f}, cloth{0.45f, 0.06f, 0.07f}, gilt{0.75f, 0.6f, 0.2f};
  const Vec3 hip{0, 0.92f, 0};
  MeshBuilder b;
  // The knight stands upright, so torso, head and legs give plain centres and sizes in figure
  // space, without a pose. The breastplate spans y 0.93 to 1.55 and ends at the neck pivot; its
  // front is at z 0.14, with the tabard's face at 0.15 and the gilt cross at 0.157.
  b.part(BodyPart::Torso, hip)
      .box({0, 1.24f, 0}, {0.46f, 0.62f, 0.28f}, steel)
      .box({0, 1.1f, 0.145f}, {0.3f, 0.6f, 0.01f}, cloth)  // tabard
      .box({0, 1.2f, 0.152f}, {0.06f, 0.3f, 0.01f}, gilt)
      .box({0, 1.27f, 0.152f}, {0.2f, 0.06f, 0.01f}, gilt)
      .box({0, 0.96f, 0}, {0.44f, 0.12f, 0.27f}, dark)  // belt
      .box({0, 0.84f, 0.03f}, {0.4f, 0.2f, 0.26f}, cloth);
  const Vec3 neck{0, 1.55f, 0};
  b.part(BodyPart::Head, neck)
      .box({0, 1.72f, 0}, {0.3f, 0.34f, 0.32f}, steel)  // great helm
      .box({0, 1.74f, 0.162f}, {0.22f, 0.035f, 0.01f}, kBlack)  // visor slit
      .box({0, 1.65f, 0.162f}, {0.03f, 0.1f, 0.01f}, dark)
      .box({0, 1.93f, -0.02f}, {0.05f, 0.1f, 0.26f}, cloth)  // crest
      .box({0, 1.58f, 0}, {0.34f, 0.06f, 0.34f}, dark);
  for (int side : {-1, 1}) {
    const Vec3 shoulder{0.3f * side, 1.48f, 0};
    const bool sword_arm = side > 0;
    // The sword arm is raised 40 degrees forward. The shield arm comes 15 forward and, as side is
    // -1 there, turns 6 degrees in towards the body.
    const Vec3 arm_pose = sword_arm ? Vec3(-40, 0, 0) : Vec3(-15, 0, -6.0f * side);
    b.part(sword_arm ? BodyPart::ArmRight : BodyPart::ArmLeft, shoulder)
        .sphere(shoulder + Vec3(0.02f * side, 0.02f, 0), {0.24f, 0.2f, 0.26f}, steel, 8)  // pauldron
        .box(at(shoulder, arm_pose, {0, -0.3f, 0}, {0.14f, 0.58f, 0.15f}), steel)
        .box(at(shoulder, arm_pose, {0, -0.3f, 0}, {0.15f, 0.06f, 0.16f}), dark)  // elbow
        .box(at(shoulder, arm_pose, {0, -0.64f, 0.02f}, {0.13f, 0.12f, 0.14f}), dark);  // gauntlet
    // Weapon and shield are added before the leg's part begins, so that they belong to the arm and
    // swing with it. They share its shoulder and pose for the same reason.
    if (sword_arm) {
      // The sword lies along the arm's local z and its pieces meet end to end: grip to 0.13, guard
      // 0.13 to 0.17, blade 0.17 to 1.07. The arm's turn lifts the blade 40 degrees above level.
      b.box(at(shoulder, arm_pose, {0, -0.64f, 0.02f}, {0.04f, 0.04f, 0.22f}), {0.3f, 0.18f, 0.08f})  // grip
          .box(at(shoulder, arm_pose, {0, -0.64f, 0.15f}, {0.26f, 0.04f, 0.04f}), gilt)  // cross-guard
          .box(at(shoulder, arm_pose, {0, -0.64f, 0.62f}, {0.06f, 0.015f, 0.9f}), {0.85f, 0.87f, 0.9f});  // blade
    } else {
      // The x offsets are not multiplied by side because this branch runs for the left arm alone,
      // where negative x is outwards. The shield's inner face at -0.07 touches the arm's outer
      // side, and the gilt stands just proud of its front.
      b.box(at(shoulder, arm_pose, {-0.09f, -0.38f, 0.06f}, {0.04f, 0.56f, 0.42f}), {0.12f, 0.14f, 0.3f})  // shield
          .box(at(shoulder, arm_pose, {-0.112f, -0.38f, 0.06f}, {0.01f, 0.4f, 0.06f}), gilt)
          .box(at(shoulder, arm_pose, {-0.112f, -0.3f, 0.06f}, {0.01f, 0.06f, 0.3f}), gilt);
    }
    const Vec3 leg_top{0.12f * side, 0.92f, 0};
    // The leg runs from y 0.05 to 0.91 and the foot from 0 to 0.1, so they overlap at the ankle
    // and the sole rests on the ground.
    b.part(side < 0 ? BodyPart::LegLeft : BodyPart::LegRight, leg_top)
        .box({0.12f * side, 0.48f, 0}, {0.17f, 0.86f, 0.19f}, steel)
        .box({0.12f * side, 0.5f, 0.1f}, {0.12f, 0.1f, 0.02f}, dark)  // knee cop
        .box({0.12f * side, 0.05f, 0.05f}, {0.18f, 0.1f, 0.3f}, dark);  // sabaton
  }
  return b.build();
}

MeshData lumika() {
  const Vec3 skin{0.93f, 0.86f, 0.82f}, dress{0.42f, 0.04f, 0.09f}, white{0.92f, 0.9f, 0.88f}, hair{0.04f, 0.03f, 0.05f};
  const Vec3 hip{0, 0.72f, 0};
  MeshBuilder b;
  b.part(BodyPart::Torso, hip)
      .box({0, 0.98f, 0}, {0.3f, 0.4f, 0.2f}, dress)  // bodice
      .box({0, 1.16f, 0.02f}, {0.26f, 0.05f, 0.2f}, white)  // collar
      .box({0, 1.08f, 0.105f}, {0.08f, 0.08f, 0.01f}, kBlack)  // ribbon
      .cylinder({0, 0.64f, 0}, 0.2f, 0.16f, dress)  // skirt in widening tiers
      .cylinder({0, 0.5f, 0}, 0.27f, 0.16f, dress)
      .cylinder({0, 0.38f, 0}, 0.34f, 0.14f, dress)
      .cylinder({0, 0.36f, 0}, 0.35f, 0.03f, white);  // petticoat hem
  const Vec3 neck{0, 1.2f, 0};
  // Hair belongs to the head, even the length that hangs to y 0.88, well below the neck, so it
  // turns with the head. The glints in both eyes are shifted by the same -0.011 and not mirrored,
  // as one light would make them.
  b.part(BodyPart::Head, neck)
      .box({0, 1.22f, 0}, {0.08f, 0.06f, 0.08f}, skin)
      .box({0, 1.36f, 0.01f}, {0.25f, 0.27f, 0.24f}, skin)
      .box({0, 1.49f, 0}, {0.29f, 0.08f, 0.28f}, hair)  // crown
      .box({0, 1.45f, 0.125f}, {0.27f, 0.07f, 0.02f}, hair)  // fringe
      .box({0, 1.18f, -0.13f}, {0.3f, 0.6f, 0.06f}, hair)  // long hair down the back
      .box({-0.14f, 1.26f, 0}, {0.03f, 0.42f, 0.22f}, hair)
      .box({0.14f, 1.26f, 0}, {0.03f, 0.42f, 0.22f}, hair)
      .box({-0.14f, 1.1f, 0.07f}, {0.05f, 0.5f, 0.07f}, hair)  // locks falling in front of the shoulders
      .box({0.14f, 1.1f, 0.07f}, {0.05f, 0.5f, 0.07f}, hair)
      .box({-0.055f, 1.365f, 0.131f}, {0.055f, 0.06f, 0.01f}, {0.08f, 0.04f, 0.06f})  // big dark eyes
      .box({0.055f, 1.365f, 0.131f}, {0.055f, 0.06f, 0.01f}, {0.08f, 0.04f, 0.06f})
      .box({-0.066f, 1.38f, 0.137f}, {0.018f, 0.018f, 0.005f}, white)  // a glint in each
      .box({0.044f, 1.38f, 0.137f}, {0.018f, 0.018f, 0.005f}, white)
      .box({-0.085f, 1.315f, 0.131f}, {0.04f, 0.02f, 0.01f}, {0.95f, 0.55f, 0.6f})  // blush
      .box({0.085f, 1.315f, 0.131f}, {0.04f, 0.02f, 0.01f}, {0.95f, 0.55f, 0.6f})
      .box({0, 1.29f, 0.131f}, {0.04f, 0.015f, 0.01f}, {0.7f, 0.25f, 0.3f});
  for (int side : {-1, 1}) {
    const Vec3 shoulder{0.19f * side, 1.12f, 0};
    // Tilting outwards by 8 degrees puts the hand, 0.43 down the arm, about 0.06 further out than
    // the shoulder.
    const Vec3 hang{0, 0, 8.0f * side};
    b.part(side < 0 ? BodyPart::ArmLeft : BodyPart::ArmRight, shoulder)
        .sphere(shoulder + Vec3(0.01f * side, -0.04f, 0), {0.14f, 0.14f, 0.14f}, dress, 8)  // puffed sleeve
        .box(at(shoulder, hang, {0, -0.24f, 0}, {0.07f, 0.34f, 0.07f}), skin)
        .box(at(shoulder, hang, {0, -0.43f, 0}, {0.07f, 0.07f, 0.05f}), skin);
    const Vec3 leg_top{0.08f * side, 0.72f, 0};
    b.part(side < 0 ? BodyPart::LegLeft : BodyPart::LegRight, leg_top)
        .box({0.08f * side, 0.38f, 0}, {0.09f, 0.7f, 0.1f}, white)  // stockings
        .box({0.08f * side, 0.03f, 0.03f}, {0.1f, 0.06f, 0.18f}, kBlack);
  }
  return b.build();
}

MeshData survivor() {
  const Vec3 skin{0.82f, 0.64f, 0.5f}, shirt{0.24f, 0.33f, 0.5f}, jeans{0.18f, 0.22f, 0.36f}, hair{0.22f, 0.13f, 0.07f};
  // The survivor sits: the hip is at 0.45 and set back, leaving room in front for the drawn-up
  // knees.
  const Vec3 hip{0, 0.45f, -0.1f}, lean{30, 0, 0};
  MeshBuilder b;
  b.part(BodyPart::Torso, hip)
      .box(at(hip, lean, {0, 0.28f, 0}, {0.42f, 0.56f, 0.24f}), shirt)
      .box(at(hip, lean, {0, 0.02f, 0}, {0.38f, 0.12f, 0.24f}), jeans);
  const Vec3 neck = turned(hip, lean, {0, 0.58f, 0});
  // Measured from upright, like the other head poses, so the head is bent 20 degrees further than
  // the back.
  const Vec3 bowed{50, 0, 0};  // head down on the knees, hiding
  b.part(BodyPart::Head, neck)
      .box(at(neck, bowed, {0, 0.14f, 0.02f}, {0.23f, 0.26f, 0.24f}), skin)
      .box(at(neck, bowed, {0, 0.26f, -0.01f}, {0.25f, 0.06f, 0.26f}), hair)
      .box(at(neck, bowed, {0, 0.18f, -0.12f}, {0.25f, 0.2f, 0.04f}), hair)
      .box(at(neck, bowed, {0, 0.05f, 0.12f}, {0.16f, 0.06f, 0.02f}), {0.3f, 0.2f, 0.14f});  // stubble
  for (int side : {-1, 1}) {
    const Vec3 shoulder = turned(hip, lean, {0.25f * side, 0.5f, 0});
    // The sleeves reach forward and down; the skin boxes are then shifted 0.1 towards the middle
    // and made wide, so that the two forearms close in front of the legs.
    const Vec3 clasp{-55, -12.0f * side, 0};  // arms around the knees
    b.part(side < 0 ? BodyPart::ArmLeft : BodyPart::ArmRight, shoulder)
        .box(at(shoulder, clasp, {0, -0.17f, 0}, {0.12f, 0.34f, 0.13f}), shirt)
        .box(at(shoulder, clasp, {-0.1f * side, -0.36f, 0.02f}, {0.28f, 0.09f, 0.09f}), skin);
    const Vec3 leg_top{0.12f * side, 0.45f, -0.1f};
    // Turned by -75 degrees, the thigh ends near y 0.33, z 0.33. The shin is placed directly in
    // figure space around that point, so a change to the hip or thigh angle needs the shin and
    // shoe moved by hand.
    b.part(side < 0 ? BodyPart::LegLeft : BodyPart::LegRight, leg_top)
        .box(at(leg_top, {-75, 0, 0}, {0, -0.22f, 0}, {0.16f, 0.46f, 0.17f}), jeans)  // thigh, drawn up
        .box({0.12f * side, 0.28f, 0.3f}, {0.15f, 0.5f, 0.16f}, jeans)  // shin
        .box({0.12f * side, 0.04f, 0.36f}, {0.15f, 0.08f, 0.26f}, {0.14f, 0.1f, 0.07f});
  }
  return b.build();
}

}  // namespace platform::shapes
