/*
 * Writes small JSON scene and template files, opens them through the engine fixture, and checks
 * either the objects that come out or the SceneError that stops the load. The plain tests cover
 * building, template copies and tap bindings. Two parameterized suites then feed in broken texts
 * and templates that multiply, each case carrying a fragment that the error must contain. Files
 * have to be written before open_scene or templates().get asks for them; they are written with
 * their extension and asked for without it.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"

namespace core_test {

using SceneFiles = EngineTest;

TEST_F(SceneFiles, ObjectsComponentsFieldsAndChildrenAreBuiltFromTheFile) {
  // The kid sits at local (0, 0, 1) under a root at (1, 2, 3) that is turned 90 degrees about y.
  // That turn carries +z to +x, so the kid's world x is 1 + 1 = 2, the value checked below.
  write("s.json", R"({"objects": [
    {"name": "root", "tag": "Player", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Probe", "label": "r"}],
     "children": [{"name": "kid", "active": false, "position": [0, 0, 1]}]}]})");
  engine().open_scene("s");
  platform::Object* root = scene().find("root");
  // An ASSERT, because the lines after it go through the pointer and a null would end the whole
  // run instead of this test.
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(root->get<Probe>()->label, "r");
  platform::Object* kid = root->find_child("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_FALSE(kid->active_self());
  EXPECT_NEAR(kid->transform().position().x, 2, 1e-5f);
  // The entry carries the label from the file, so the fields have to be filled in before awake
  // runs. ElementsAre matches the whole list: a second awake would fail here too.
  EXPECT_THAT(Probe::journal(), ::testing::ElementsAre("r.awake"));
}

TEST_F(SceneFiles, TemplatesAreCopiedWithTheirOwnReferences) {
  write("templates/lamp.json", R"({"name": "lamp", "tag": "Skill", "components": [{"type": "Probe", "label": "lamp"}],
    "children": [{"name": "bulb"}]})");
  // The entry gives its own name and position but no tag, so the "Skill" checked below has to come
  // from the template.
  write("s.json", R"({"objects": [{"template": "lamp", "name": "lamp_a", "position": [5, 0, 0]}]})");
  engine().open_scene("s");
  platform::Object* a = scene().find("lamp_a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Skill");
  ASSERT_NE(a->find_child("bulb"), nullptr);
  platform::Object& copy = scene().instantiate(engine().templates().get("lamp"), {0, 0, 7}, {});
  EXPECT_EQ(copy.transform().position().z, 7);
  // One copy came from the scene file and one from instantiate. The count of two also shows that
  // the template itself is not found among the scene's objects.
  EXPECT_EQ(scene().find_all_with_tag("Skill").size(), 2u);
}

TEST_F(SceneFiles, ATapBindingCallsTheOperationOnItsObject) {
  // Both forms of on_tap: a bare "Probe.hit" acts on the object that carries it, the longer form
  // names another object. The remote has no Probe of its own, so its calls have to land on the
  // target.
  write("s.json", R"({"objects": [
    {"name": "target", "components": [{"type": "Probe"}]},
    {"name": "door", "on_tap": "Probe.hit", "components": [{"type": "Probe"}]},
    {"name": "remote", "on_tap": {"object": "target", "call": "Probe.hit"}}]})");
  engine().open_scene("s");
  // The bindings are invoked directly, without any input. One call through the door and two
  // through the remote give different counts, so calls that reached the wrong object would show.
  scene().find("door")->tap_binding().invoke();
  scene().find("remote")->tap_binding().invoke();
  scene().find("remote")->tap_binding().invoke();
  EXPECT_EQ(scene().find("door")->get<Probe>()->hits, 1);
  EXPECT_EQ(scene().find("target")->get<Probe>()->hits, 2);
}

// One broken scene with the fragment its error must contain. Cases without a template leave out
// the last member; it is then empty, and the test writes no template file.
struct BadFile {
  std::string text;
  const char* message;         // part of the one-line error
  std::string panel_template;  // templates/panel.json, when the file uses one
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case, which keeps a scene text of a megabyte out of the log.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.message; }

// Puts depth copies of open before inner and as many of close after it, so the brackets balance
// and the depth is the one thing wrong with the text. nested("[", "", "]", 2) gives "[[]]"; a
// depth of 0 gives inner alone.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// Takes the list without its brackets: one object, or several with commas between them.
std::string with_objects(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// The first entry goes without the leading comma, so the list stays valid JSON: for n = 2 it is
// {"name": "o0"}, {"name": "o1"}, and for n = 0 it is empty.
std::string many_objects(int n) {
  std::string objects;
  for (int i = 0; i < n; ++i) objects += (i ? R"(, {"name": "o)" : R"({"name": "o)") + std::to_string(i) + "\"}";
  return objects;
}

class BrokenSceneFiles : public EngineTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BrokenSceneFiles, FailToLoadWithOneLineNamingTheFileAndObject) {
  write("bad.json", GetParam().text);
  // The template has to be on disk before open_scene, because the expected error comes from
  // copying it during the load.
  if (!GetParam().panel_template.empty()) write("templates/panel.json", GetParam().panel_template);
  try {
    engine().open_scene("bad");
    // Reached when the load succeeds. FAIL records the failure and returns; an exception of
    // another type is not caught below and fails the test as well.
    FAIL() << "loaded a broken file";
  } catch (const platform::SceneError& e) {
    const std::string what = e.what();
    EXPECT_THAT(what, ::testing::HasSubstr("bad.json"));
    EXPECT_THAT(what, ::testing::HasSubstr(GetParam().message));
    // The last case ends a value of 1,048,576 letters with a JSON newline escape, so it puts both
    // this check and the length limit after it to the test.
    EXPECT_EQ(what.find('\n'), std::string::npos);
    EXPECT_LT(what.size(), 400u) << "a bad value is quoted whole";
  }
}

// Each fragment pins down which check refuses the file. Where one object has two faults, the order
// counts: a name of 5 beside "bogus" must report the key. Scales multiply down the tree: 900 is
// allowed on its own, but b inside a reaches 900 x 900 = 810,000, and its collider is refused. The
// font size 4294967296 is 2^32, one more than the largest unsigned 32-bit number, and would become
// 0 if cut to that width. many_objects(100001) is one object over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneFiles,
    ::testing::Values(BadFile{"{not json", "not valid JSON"},
                      BadFile{R"({"things": []})", "\"objects\" list"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Nope"}]}]})", "object 'o': unknown class 'Nope'"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Probe", "lable": "x"}]}]})", "unknown field 'Probe.lable'"},
                      BadFile{R"({"objects": [{"name": "o", "components": [{"type": "Probe", "label": 3}]}]})", "object 'o': Probe.label: expected a text"},
                      BadFile{R"({"objects": [{"name": "o", "on_tap": "Probe.miss"}]})", "unknown operation 'Probe.miss'"},
                      BadFile{R"({"objects": [{"name": "o", "on_tap": {"object": "ghost", "call": "Probe.hit"}}]})", "no object 'ghost'"},
                      BadFile{R"({"objects": [{"template": "missing"}]})", "no such template"},
                      BadFile{R"({"objects": [{"name": "o", "layer": 40}]})", "layer must be"},
                      BadFile{R"({"objects": [{"name": "o", "colour": 1}]})", "unknown object key 'colour'"},
                      // Values that crashed the physics world or the navmesh bake, refused where they are read.
                      BadFile{with_objects(R"({"name": "wall", "position": [1e30, 0, 0], "components": [{"type": "BoxCollider"}]})"),
                              "object 'wall': expected a number from -100000 to 100000"},
                      BadFile{with_objects(R"({"name": "wall", "scale": [1e20, 1, 1], "components": [{"type": "BoxCollider"}]})"),
                              "object 'wall': expected a number"},
                      BadFile{with_objects(R"({"name": "wall", "scale": [0, 0, 0], "components": [{"type": "BoxCollider"}]})"),
                              "object 'wall': scale must lie between 0.001 and 1000"},
                      BadFile{with_objects(R"({"name": "wall", "components": [{"type": "BoxCollider", "center": [18446744073709551616, 0, 0]}]})"),
                              "object 'wall': BoxCollider.center: expected a number"},
                      BadFile{with_objects(R"({"name": "a", "scale": [900, 900, 900], "children": [{"name": "b", "scale": [900, 900, 900],
                                                "components": [{"type": "BoxCollider"}]}]})"),
                              "object 'b': a collider must lie within"},
                      BadFile{with_objects(R"({"name": "o", "layer": 1180591620717411303424})"), "layer must be"},
                      BadFile{with_objects(R"({"name": "o", "components": [{"type": "Text", "font_size": 4294967296}]})"),
                              "expected a whole number of 32 bits"},
                      // Wrong types where a name is expected, and errors that blame the right object.
                      BadFile{with_objects(R"({"name": 5, "bogus": 1})"), "unknown object key 'bogus'"},
                      BadFile{with_objects(R"({"name": 5})"), "object '?': an object needs a \"name\""},
                      BadFile{with_objects(R"({"name": "first"}, {"name": "second", "template": "missing"})"),
                              "object 'second': "},
                      BadFile{with_objects(R"({"template": "missing", "name": "x", "children": 3})"), "object 'x'"},
                      // An object the scene file does not hold itself: the error names the template it came from.
                      BadFile{with_objects(R"({"name": "menu", "template": "panel"})"),
                              "object 'value': expected a number, got \"door\" (in the copy of the template 'panel')",
                              R"({"name": "p", "children": [{"name": "value", "position": ["door", 0, 0]}]})"},
                      // Too many objects; each with a name of its own once made the load quadratic (18 s).
                      BadFile{with_objects(many_objects(100001)), "a scene holds at most 100000 objects"},
                      // A plan that is a device would be read forever.
                      BadFile{with_objects(R"({"name": "m", "components": [{"type": "FloorPlan",
                                                "plans": ["../../../../../../../../../../../../dev/zero"]}]})"),
                              "dev/zero: is not a file"},
                      // Nesting that overflowed the stack.
                      BadFile{with_objects(nested(R"({"name": "a", "children": [)", R"({"name": "b"})", "]}", 3000)),
                              "nests deeper than 64 levels"},
                      BadFile{with_objects(nested("[", "", "]", 10000)), "nests deeper than 64 levels"},
                      // A huge value is quoted short, on one line.
                      BadFile{with_objects(R"({"name": "o", "components": [{"type": "Probe", "label": [")" +
                                           std::string(1 << 20, 'x') + "\\n\"]}]}"),
                              "bytes)"}));

// A set of templates whose copying has to be stopped by a limit, since each file is valid by
// itself.
struct RunawayTemplate {
  // Becomes the last part of the test's name, so it must be unique in the list and hold no spaces
  // or punctuation.
  const char* name;
  std::vector<std::pair<const char*, std::string>> files;  ///< beside s.json, which copies "loop"
  // Names the limit expected to stop this case; being stopped by another one is a failure.
  const char* message;
};

void PrintTo(const RunawayTemplate& t, std::ostream* os) { *os << t.name; }

class RunawayTemplates : public EngineTest, public ::testing::WithParamInterface<RunawayTemplate> {};

TEST_P(RunawayTemplates, StopAtALimit) {
  for (const auto& [file, text] : GetParam().files) write(file, text);
  // Each case supplies templates/loop.json, so this single object sets the copying off.
  write("s.json", R"({"objects": [{"name": "x", "template": "loop"}]})");
  // EXPECT_THROW looks at the type alone. The inner try therefore checks the text first, then
  // rethrows the same exception for the macro to see.
  EXPECT_THROW(
      try { engine().open_scene("s"); } catch (const platform::SceneError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("s.json"));
        throw;
      },
      platform::SceneError);
}

// A plan of 100 x 100 markers.
std::string wide_plan() {
  std::string plan;
  // Each i is the letter that floor_plan_of's markers tie to a template, so one such plan asks for
  // 100 x 100 = 10,000 copies.
  for (int r = 0; r < 100; ++r) plan += std::string(100, 'i') + "\n";
  return plan;
}

// A floor plan whose every cell of wide.txt is a marker of this template.
std::string floor_plan_of(const char* marker) {
  // The argument is a whole binding of a letter to a template, such as "i=inner". The letter has
  // to be i, as wide_plan writes no other, and the text goes into the JSON without escaping.
  return std::string(R"({"name": "p", "components": [{"type": "FloorPlan", "plans": ["wide.txt"], "markers": [")") +
         marker + R"("]}]})";
}

// Each case runs into a different limit. The first nests children and the second nests copies made
// by floor plans. The third is just three templates deep (loop, inner, dot), so neither depth
// limit stops it, yet it asks for 10,000 x 10,000 = 100 million objects; the total count has to
// end it. The lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Loops, RunawayTemplates,
    ::testing::Values(
        RunawayTemplate{"CopyingItselfAsAChild",
                        {{"templates/loop.json", R"({"name": "l", "children": [{"name": "m", "template": "loop"}]})"}},
                        "children nest deeper than 32 levels"},
        // The copy is made as the floor plan attaches, on the stack of the copy that holds it.
        RunawayTemplate{"CopyingItselfAsAFloorPlansMarker",
                        {{"plan.txt", "Pi\n"},
                         {"templates/loop.json", R"({"name": "l", "components": [{"type": "FloorPlan",
                            "plans": ["plan.txt"], "markers": ["i=loop"]}]})"}},
                        "templates copy templates deeper than 8 levels"},
        // Each of 10,000 markers copies a plan of 10,000 more.
        RunawayTemplate{"CopiesOfCopies",
                        {{"wide.txt", wide_plan()},
                         {"templates/loop.json", floor_plan_of("i=inner")},
                         {"templates/inner.json", floor_plan_of("i=dot")},
                         {"templates/dot.json", R"({"name": "d"})"}},
                        "a scene holds at most 100000 objects"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFiles, AMissingSceneIsAnError) {
  EXPECT_THROW(engine().open_scene("nowhere"), platform::SceneError);
  // This name steps out of its folder with "..", and has to end in the same error type. Neither
  // line checks the message, so the reason for the refusal is left open.
  EXPECT_THROW(engine().templates().get("../etc/passwd"), platform::SceneError);
}

}  // namespace core_test
