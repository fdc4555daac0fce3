#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"

namespace core_test {

using SceneFiles = EngineTest;

TEST_F(SceneFiles, ObjectsComponentsFieldsAndChildrenAreBuiltFromTheFile) {
  write("s.json", R"({"objects": [
    {"name": "root", "tag": "Player", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Probe", "label": "r"}],
     "children": [{"name": "kid", "active": false, "position": [0, 0, 1]}]}]})");
  engine().open_scene("s");
  platform::Object* root = scene().find("root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(root->get<Probe>()->label, "r");
  platform::Object* kid = root->find_child("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_FALSE(kid->active_self());
  EXPECT_NEAR(kid->transform().position().x, 2, 1e-5f);
  EXPECT_THAT(Probe::journal(), ::testing::ElementsAre("r.awake"));
}

TEST_F(SceneFiles, TemplatesAreCopiedWithTheirOwnReferences) {
  write("templates/lamp.json", R"({"name": "lamp", "tag": "Skill", "components": [{"type": "Probe", "label": "lamp"}],
    "children": [{"name": "bulb"}]})");
  write("s.json", R"({"objects": [{"template": "lamp", "name": "lamp_a", "position": [5, 0, 0]}]})");
  engine().open_scene("s");
  platform::Object* a = scene().find("lamp_a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Skill");
  ASSERT_NE(a->find_child("bulb"), nullptr);
  platform::Object& copy = scene().instantiate(engine().templates().get("lamp"), {0, 0, 7}, {});
  EXPECT_EQ(copy.transform().position().z, 7);
  EXPECT_EQ(scene().find_all_with_tag("Skill").size(), 2u);
}

TEST_F(SceneFiles, ATapBindingCallsTheOperationOnItsObject) {
  write("s.json", R"({"objects": [
    {"name": "target", "components": [{"type": "Probe"}]},
    {"name": "door", "on_tap": "Probe.hit", "components": [{"type": "Probe"}]},
    {"name": "remote", "on_tap": {"object": "target", "call": "Probe.hit"}}]})");
  engine().open_scene("s");
  scene().find("door")->tap_binding().invoke();
  scene().find("remote")->tap_binding().invoke();
  scene().find("remote")->tap_binding().invoke();
  EXPECT_EQ(scene().find("door")->get<Probe>()->hits, 1);
  EXPECT_EQ(scene().find("target")->get<Probe>()->hits, 2);
}

struct BadFile {
  const char* text;
  const char* message;  // part of the one-line error
};

class BrokenSceneFiles : public EngineTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BrokenSceneFiles, FailToLoadWithOneLineNamingTheFileAndObject) {
  write("bad.json", GetParam().text);
  try {
    engine().open_scene("bad");
    FAIL() << "loaded a broken file";
  } catch (const platform::SceneError& e) {
    const std::string what = e.what();
    EXPECT_THAT(what, ::testing::HasSubstr("bad.json"));
    EXPECT_THAT(what, ::testing::HasSubstr(GetParam().message));
    EXPECT_EQ(what.find('\n'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneFiles,
    ::testing::Values(BadFile{"{not json", "not valid JSON"},
                      BadFile{R"({"things": []})", "\"objects\" list"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Nope"}]}]})", "object 'o': unknown class 'Nope'"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Probe", "lable": "x"}]}]})", "unknown field 'Probe.lable'"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Probe", "label": 3}]}]})", "object 'o': expected a text"},
                      BadFile{R"({"objects": [{"name": "o", "on_tap": "Probe.miss"}]})", "unknown operation 'Probe.miss'"},
                      BadFile{R"({"objects": [{"name": "o", "on_tap": {"object": "ghost", "call": "Probe.hit"}}]})", "no object 'ghost'"},
                      BadFile{R"({"objects": [{"template": "missing"}]})", "no such template"},
                      BadFile{R"({"objects": [{"name": "o", "layer": 40}]})", "layer must be"},
                      BadFile{R"({"objects": [{"name": "o", "colour": 1}]})", "unknown object key 'colour'"}));

TEST_F(SceneFiles, AMissingSceneIsAnError) {
  EXPECT_THROW(engine().open_scene("nowhere"), platform::SceneError);
  EXPECT_THROW(engine().templates().get("../etc/passwd"), platform::SceneError);
}

}  // namespace core_test
