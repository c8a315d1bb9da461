// Spawn spots: the first place of the list until the game has been finished once, then a
// uniform draw from the whole list.
#include <array>

#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

const std::array<sd::Vec3, 3> kPlaces = {sd::Vec3{-10, 1, 5}, sd::Vec3{-12, 1, 5}, sd::Vec3{-14, 1, 5}};
const std::array<float, 3> kYaws = {0, 90, 180};
const sd::Vec3 kWhereTheSceneLeftIt{5, 5, 5};

class SpawnTest : public LevelTest {
 protected:
  // The index of the place the object took, -1 for none.
  int PlaceOf(const std::string& object) {
    const sd::Transform& t = Object(object).transform();
    for (int i = 0; i < 3; ++i)
      if (glm::distance(t.position(), kPlaces[i]) < 1e-5f) {
        EXPECT_NEAR(t.eulerAngles().y, kYaws[i], 0.01f) << object;
        return i;
      }
    return -1;
  }
  bool LeftInPlace(const std::string& object) {
    return glm::distance(Object(object).transform().position(), kWhereTheSceneLeftIt) < 1e-6f;
  }
};

TEST_F(SpawnTest, BeforeAFinishedGameEveryListGivesItsFirstEntry) {
  for (uint64_t seed : {0, 1, 2, 3}) {
    Start(Level("Level.json", seed));
    Frame();
    EXPECT_EQ(PlaceOf("Spawned"), 0);
    EXPECT_EQ(PlaceOf("OneSpot"), 2);
    EXPECT_TRUE(LeftInPlace("Unused"));
    EXPECT_TRUE(LeftInPlace("NoList"));
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SpawnTest, AfterAFinishedGameTheDrawCoversTheWholeListAndNothingBeyond) {
  FinishedOnce();
  constexpr int kSeeds = 150;
  std::array<int, 3> taken{};
  for (uint64_t seed = 0; seed < kSeeds; ++seed) {
    Start(Level("Level.json", seed));
    Frame();
    const int place = PlaceOf("Spawned");
    ASSERT_GE(place, 0) << "seed " << seed;
    ++taken[place];
    // A one-entry list always gives that entry; an unused or empty list moves nothing.
    EXPECT_EQ(PlaceOf("OneSpot"), 2);
    EXPECT_TRUE(LeftInPlace("Unused"));
    EXPECT_TRUE(LeftInPlace("NoList"));
  }
  // Uniform: each of the three about a third of the time.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(taken[i], kSeeds / 3 - 20) << "entry " << i;
    EXPECT_LT(taken[i], kSeeds / 3 + 20) << "entry " << i;
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace leveltest
