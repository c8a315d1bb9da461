/*
 * Feeds the scene loader one faulty file at a time and checks both halves of a failed load: the
 * error says what is wrong and where, and the scene that was running stays as it was. The table
 * holds the file's text beside the expected part of the message, and the single test body writes
 * that text to a temporary file, loads a good scene, then tries the bad one over it. Some rows
 * also lean on scenes and prefabs of the core fixtures, such as First, Fields, IncludesItself and
 * Rig.
 */
#include <filesystem>
#include <fstream>

#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

namespace fs = std::filesystem;

struct BadScene {
  // Turned into a test name further down, so two labels must still differ once their spaces have
  // become underscores.
  const char* label;
  // The complete file, written out unchanged, so the positions in the messages can be counted in
  // the string itself. The malformed row is 30 characters long and its error is at column 31, just
  // past the end; in the trailing comma row the stray ] is the 32nd character.
  const char* text;
  // Searched for as a substring, so a row can leave out the temporary directory, which differs
  // from run to run.
  const char* message;  // a part of the error the file must give
};

// Each entry is one mistake a designer might make; the error must say what and where.
const BadScene kBadScenes[] = {
    {"malformed JSON", R"({"objects": [ { "name": "A" } )", "Bad.json: line 1, column 31: unexpected end of file; expected ']'"},
    {"trailing comma", R"({"objects": [ { "name": "A" }, ]})", "Bad.json: line 1, column 32: unexpected ']'"},
    {"no object list", R"({"things": []})", "expected {\"objects\": [...]}"},
    {"object without name", R"({"objects": [ { "tag": "Player" } ]})", "object 'objects[0]': every object needs a \"name\""},
    {"unknown object key", R"({"objects": [ { "name": "A", "colour": 1 } ]})", "object 'A': unknown key \"colour\""},
    {"unknown component type", R"({"objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ]})",
     "object 'A': unknown component type \"Nope\""},
    {"unknown field", R"({"objects": [ { "name": "A", "components": [ { "type": "Probe", "lable": "x" } ] } ]})",
     "object 'A': component Probe: unknown field 'lable' (Probe has: label, throwInUpdate)"},
    {"private state is not a field", R"({"objects": [ { "name": "A", "components": [ { "type": "Probe", "updates": 3 } ] } ]})",
     "unknown field 'updates'"},
    {"wrong value type", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "anInt": "seven" } ] } ]})",
     "object 'A': component AllFields: field 'anInt': expected a whole number, got \"seven\""},
    {"unknown enumeration name", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "aColour": "Pink" } ] } ]})",
     "field 'aColour': expected one of Red, Green, Blue (or a number), got \"Pink\""},
    {"short vector", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "aVector": [1, 2] } ] } ]})",
     "field 'aVector': expected [x, y, z]"},
    {"unknown object path", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "anObject": { "ref": "Nowhere/B" } } ] } ]})",
     "field 'anObject': no object at path 'Nowhere/B'"},
    {"component missing on target", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "aProbe": { "ref": "A" } } ] } ]})",
     "field 'aProbe': object 'A' has no component that is Probe"},
    {"unknown operation", R"({"objects": [ { "name": "A", "components": [ { "type": "Probe" }, { "type": "AllFields",
       "onFire": [ { "target": "A", "component": "Probe", "call": "Explode" } ] } ] } ]})",
     "field 'onFire'[0]: Probe has no operation \"Explode\""},
    {"argument of the wrong type", R"({"objects": [ { "name": "A", "components": [ { "type": "Probe" }, { "type": "AllFields",
       "onFire": [ { "target": "A", "component": "Probe", "call": "Mark", "arg": 3 } ] } ] } ]})",
     "field 'onFire'[0]: expected a text, got 3"},
    {"duplicate sibling", R"({"objects": [ { "name": "A", "children": [ { "name": "C" }, { "name": "C" } ] } ]})",
     "object 'A/C': the name is used twice among its siblings"},
    {"duplicate root", R"({"objects": [ { "name": "A" }, { "name": "A" } ]})", "object 'A': the name is used twice"},
    {"missing prefab", R"({"objects": [ { "prefab": "Ghost", "name": "G" } ]})", "object 'G': prefab \"Ghost\" not found"},
    {"unknown tag", R"({"objects": [ { "name": "A", "tag": "Enemy" } ]})", "object 'A': tag: unknown tag \"Enemy\""},
    {"unknown layer", R"({"objects": [ { "name": "A", "layer": "Walls" } ]})", "object 'A': layer: unknown layer \"Walls\""},
    {"unknown layer in a mask", R"({"objects": [ { "name": "A", "components": [ { "type": "AllFields", "aMask": ["Walls"] } ] } ]})",
     "field 'aMask': unknown layer \"Walls\""},
    {"include of an unknown scene", R"({"objects": [ { "include": "Nowhere", "objects": ["A"] } ]})",
     "object 'objects[0]': include: no scene \"Nowhere\""},
    {"include of an unknown object", R"({"objects": [ { "name": "A" }, { "include": "First", "objects": ["Local", "Ghost"] } ]})",
     "object 'objects[1]': include \"First\": no top-level object 'Ghost' (it has: Service, Local)"},
    {"include without objects", R"({"objects": [ { "include": "First" } ]})", "include \"First\": expected \"objects\""},
    {"include with an empty list", R"({"objects": [ { "include": "First", "objects": [] } ]})", "include \"First\": expected \"objects\""},
    {"include with an unknown key", R"({"objects": [ { "include": "First", "objects": ["Local"], "position": [0, 0, 0] } ]})",
     "unknown key \"position\" in an include"},
    {"included name used twice", R"({"objects": [ { "name": "Local" }, { "include": "First", "objects": ["Local"] } ]})",
     "object 'Local': the name is used twice at the scene's root"},
    {"include loop", R"({"objects": [ { "include": "IncludesItself", "objects": ["A"] } ]})",
     "the scenes include each other (Bad -> IncludesItself -> IncludesItself)"},
    // The included object refers to one that was left out: the error names both files.
    {"include missing a referred object", R"({"objects": [ { "include": "Fields", "objects": ["Holder"] } ]})",
     "Bad.json): object 'Holder': component AllFields: field 'aProbe': no object at path 'Target'"},
    {"override of a missing object", R"({"objects": [ { "prefab": "Rig", "name": "P", "override": { "Rig/Arm": { "Probe": {} } } } ]})",
     "object 'P': override: no object 'Rig/Arm' in prefab \"Rig\""},
};

// Every row starts with a fresh engine from CoreTest, so nothing a failed load might leave behind
// can reach the next row.
class BadSceneTest : public CoreTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, LoadsNothingAndSaysWhatIsWrong) {
  // The process id keeps test programs that run side by side apart. Rows within one process take
  // turns with the same directory.
  const fs::path dir = fs::temp_directory_path() / ("sixdoors-bad-scene-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "Bad.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loader opens it.
  std::ofstream(file) << GetParam().text;

  // A good scene comes first, so that there is something a failed load could damage.
  engine().LoadSceneNow("Order");
  // Taken after the good load and with no frame run in between, so only the bad load can change
  // the count.
  const size_t objectsBefore = engine().roots().size();
  try {
    engine().LoadSceneNow(file.string());
    FAIL() << "the file loaded";
  } catch (const sd::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  // Fails if the loader switches scenes before it knows that the new one is sound.
  EXPECT_EQ(engine().activeSceneName(), "Order") << "the scene before stays";
  // Catches objects built before the mistake was met. In the duplicate root row the first A is
  // valid by itself; left behind, it would make the count one too high.
  EXPECT_EQ(engine().roots().size(), objectsBefore);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSceneTest, ::testing::ValuesIn(kBadScenes),
                         [](const ::testing::TestParamInfo<BadScene>& param) {
                           std::string name = param.param.label;
                           // GoogleTest allows only letters, digits and underscores here:
                           // "malformed JSON" becomes malformed_JSON. The cast matters because
                           // isalnum is undefined for negative char values.
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace coretest
