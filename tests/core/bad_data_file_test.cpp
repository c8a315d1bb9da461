// Hostile or careless data files, one of each kind the game reads: each is a short load
// error naming the file and what is wrong, never a crash, a hang or a library's message.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/backend/headless/Scenario.h"
#include "engine/core/MeshFile.h"
#include "engine/input/InputAction.h"
#include "engine/render/ImageFile.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, because it is joined to "/core" by standing next to
// it.
const std::string kDir = SIXDOORS_TEST_FIXTURES "/core";

// Reads the file as its kind; throws what the reader throws.
using Reader = std::function<void(sd::Engine& engine, const std::string& file)>;

// Only Scene needs the running engine; the other readers accept it so that all fit Reader and can
// share one table.
void Scene(sd::Engine& engine, const std::string& file) { engine.LoadSceneNow(file); }
void Scenario(sd::Engine&, const std::string& file) { sd::LoadScenarioFile(file, 1.0 / 60); }
void Project(sd::Engine&, const std::string& file) { sd::ProjectSettings::Load(file); }
// The second name is a dummy. The table expects audio/huge_number.json in the error, so the
// message has to be built from the real path; the animation, input and mesh readers below work the
// same way.
void Mixer(sd::Engine&, const std::string& file) { sd::AudioMixer::Load(file, "audio/x.json", std::make_shared<sd::Life>(), 0); }
void Animation(sd::Engine&, const std::string& file) { sd::LoadAnimatorController(file, "animation/x.json"); }
void Input(sd::Engine&, const std::string& file) { sd::InputActionAsset::Load(file, "input/x.json"); }
void MeshAsset(sd::Engine&, const std::string& file) { sd::LoadMeshFile(file, "meshes/x.json"); }
void Image(sd::Engine&, const std::string& file) { sd::LoadImageFile(file); }

struct BadFile {
  const char* label;
  Reader read;
  std::string file;
  std::vector<std::string> mentions;  // each must be in the error
};

// A scenario of 65 MiB, which takes no room on the disk.
void OversizedScenario(sd::Engine& engine, const std::string&) {
  // The process id keeps test programs that run side by side from sharing the file.
  const std::string path = (fs::temp_directory_path() / ("sixdoors-large-" + std::to_string(::getpid()) + ".json")).string();
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  // ftruncate sets the length without writing data: 65 << 20 is 68157440 bytes, one MiB over the
  // limit that the error states.
  const bool made = fd >= 0 && ::ftruncate(fd, 65 << 20) == 0;
  // Closed before the assertion, which returns from the function when it fails.
  if (fd >= 0) ::close(fd);
  // A failed ASSERT leaves only this helper, not the test. The caller then reaches its own FAIL,
  // so a file that cannot be made is reported twice.
  ASSERT_TRUE(made) << "cannot make " << path;
  // The read below is expected to throw, so the file is removed by a destructor, which also runs
  // while the exception passes through.
  struct Remove {
    std::string path;
    ~Remove() { fs::remove(path); }
  } remove{path};
  Scenario(engine, path);
}

std::vector<BadFile> Cases() {
  const std::string bad = kDir + "/bad/", assets = kDir + "/assets/";
  // The largest double is about 1.8e308, so 1e400 is well-formed JSON that no double can hold.
  const std::string outOfRange = "the number 1e400 is out of range";
  // Each row lists separate pieces of the message, so the wording between them may change without
  // breaking the test. The scene name of 300 letters is longer than the 255 bytes that common file
  // systems allow for one name. /dev/zero never reaches an end, so its row depends on the file's
  // kind being checked before its content is read; without that check the test could hang instead
  // of failing.
  return {
      {"deep_nesting", Scene, bad + "deep.json", {"bad/deep.json: nested deeper than 256 levels"}},
      {"huge_number_scene", Scene, bad + "huge_number.json", {"bad/huge_number.json: line 1, column ", outOfRange}},
      {"huge_number_prefab", Scene, bad + "huge_prefab.json", {"prefabs/HugeNumber.json: line 1, column 53: ", outOfRange}},
      {"huge_number_material", Scene, bad + "huge_material.json",
       {"object 'A'", "field 'material'", "materials/huge_number.json: line 1, column ", outOfRange}},
      {"huge_number_scenario", Scenario, bad + "huge_number_scenario.json", {"huge_number_scenario.json: line 1, column ", outOfRange}},
      {"huge_number_project", Project, bad + "huge_number_project.json", {"huge_number_project.json: line 1, column ", outOfRange}},
      {"huge_number_mixer", Mixer, assets + "audio/huge_number.json", {"audio/huge_number.json: line 1, column ", outOfRange}},
      {"huge_number_animation", Animation, assets + "animation/huge_number.json", {"animation/huge_number.json: line 1", outOfRange}},
      {"huge_number_input", Input, assets + "input/huge_number.json", {"input/huge_number.json: line 1, column ", outOfRange}},
      {"huge_number_mesh", MeshAsset, assets + "meshes/huge_number.json", {"meshes/huge_number.json: line 1, column ", outOfRange}},
      {"long_value_is_cut", Scene, bad + "long_value.json", {"field 'anInt': expected a whole number, got \"xxxxxxxx", "...\""}},
      {"long_asset_path_part", Scene, bad + "long_path_part.json", {"field 'mesh'", "meshes/nnnnnnnn", "the path is too long"}},
      {"long_scene_name", Scene, std::string(300, 's'), {"/scenes/ssssssss", "the path is too long"}},
      {"folder_as_asset", Scene, bad + "folder_asset.json", {"field 'mesh'", "assets/meshes: is a folder, not a file"}},
      {"folder_as_scene", Scene, kDir + "/bad", {"core/bad: is a folder, not a file"}},
      {"device_as_scenario", Scenario, "/dev/zero", {"/dev/zero: is not a regular file"}},
      {"oversized_scenario", OversizedScenario, "", {"larger than 64 MiB"}},
      {"physics_step_out_of_range", Project, bad + "tiny_step_project.json", {"physicsStep: expected seconds from 0.001 to 1, got 1e-30"}},
      {"mouse_scale_out_of_range", Project, bad + "zero_mouse_scale_project.json", {"mouseAxisScale: expected a number above 0 and at most 10, got 0"}},
      {"image_not_png", Image, assets + "sprites/not_png.tga", {"not_png.tga: cannot read the image (not a PNG file)"}},
      {"image_too_large", Image, assets + "sprites/huge.png", {"huge.png: cannot read the image (it is 9000 x 9000 pixels; an image is at most 8192 x 8192)"}},
      {"image_bad_chunk", Image, assets + "sprites/bad_chunk.png", {"bad_chunk.png: cannot read the image ("}},
  };
}

// Built on CoreTest because the scene rows need a started engine; each row gets a fresh one.
class BadDataFileTest : public CoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDataFileTest, IsAShortLoadErrorNamingTheFile) {
  const BadFile& c = GetParam();
  try {
    c.read(engine(), c.file);
    FAIL() << "read " << c.file;
  } catch (const sd::LoadError& e) {
    const std::string what = e.what();
    // EXPECT rather than ASSERT, so one run lists every missing piece along with the whole
    // message.
    for (const std::string& m : c.mentions) EXPECT_NE(what.find(m), std::string::npos) << what << "\n  lacks: " << m;
    // The tag with which the nlohmann/json library begins its own messages; finding it means that
    // library text reached the user.
    EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
    // Empty brackets mean a reason was left blank. The image_bad_chunk row relies on this check,
    // as its expected text ends at the opening bracket.
    EXPECT_EQ(what.find("()"), std::string::npos) << what;
    // Bounds the rows with very long input, whose expected pieces cover only the start of the long
    // text.
    EXPECT_LT(what.size(), 1000u) << what;
  }
}

// The labels become parts of test names, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadDataFileTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace coretest
