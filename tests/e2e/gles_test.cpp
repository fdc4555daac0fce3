// The phone's OpenGL ES 3.0 path draws what the desktop's OpenGL 3.3 path draws.
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>

#include "run_binary.h"
#include "support/picture.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace e2e {
namespace {

/// A frame drawn through one context, with the driver's version line.
struct Frame {
  Picture picture;
  std::string gl_version;
};

Frame draw(const TempDir& dir, const std::vector<std::string>& scene_args, bool gles) {
  const std::string tag = gles ? "es" : "gl";
  std::vector<std::string> args = {"--data-dir", dir.file("data-" + tag), "--seed", "7", "--dt", "0.0333",
                                   "--screenshot", dir.file(tag + ".png"), "--dump-state", "-"};
  if (gles) args.push_back("--gles");
  args.insert(args.end(), scene_args.begin(), scene_args.end());
  // Mesa reports every GL error it raises on stderr under MESA_DEBUG: a call or format that one
  // context rejects is found even where the picture happens to come out the same.
  const Result r = run(args, "SDL_VIDEODRIVER=offscreen MESA_DEBUG=1");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_THAT(r.err, Not(HasSubstr("User error"))) << tag;
  if (r.exit_code != 0) return {};
  return {load_picture(dir.file(tag + ".png")), r.state().value("gl_version", "")};
}

struct Case {
  const char* what;
  std::vector<std::string> args;
};

TEST(WindowedContexts, TheTitleAndAMansionFrameLookTheSameThroughOpenGlEsAsThroughDesktopGl) {
  const Case cases[] = {
      {"title", {"--frames", "20"}},
      {"mansion", {"--scene", "scene_mansion", "--set", "game_level=3", "--frames", "45"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const Frame gl = draw(dir, c.args, false), es = draw(dir, c.args, true);
    EXPECT_THAT(es.gl_version, StartsWith("OpenGL ES 3."));
    EXPECT_THAT(gl.gl_version, Not(StartsWith("OpenGL ES")));
    ASSERT_EQ(es.picture.width, gl.picture.width);
    ASSERT_EQ(es.picture.height, gl.picture.height);
    ASSERT_FALSE(gl.picture.rgb.empty());
    long lit = 0, differing = 0, largest = 0;
    for (std::size_t i = 0; i < gl.picture.rgb.size(); i += 3) {
      int worst = 0;
      for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(gl.picture.rgb[i + k] - es.picture.rgb[i + k]));
      lit += gl.picture.rgb[i] + gl.picture.rgb[i + 1] + gl.picture.rgb[i + 2] > 60;
      differing += worst > 4;
      largest = std::max<long>(largest, worst);
    }
    const long pixels = long(gl.picture.rgb.size() / 3);
    // Something is drawn at all, so that two blank screens cannot pass for a match.
    EXPECT_GT(lit, pixels / 50);
    // Rounding may differ between the drivers' paths, a level or two on a few edges; nothing more.
    EXPECT_LT(differing, pixels / 1000) << "largest difference " << largest;
  }
}

}  // namespace
}  // namespace e2e
