/*
 * Checks the rules of the face painting on a bare Makeup object, with no scene, pictures or time.
 * Pick paints the region under the marker and Advance moves the marker on, so the order of these
 * two calls decides what gets which colour. Matching, TieRise and Done follow from how many
 * regions wear the colour they need. Every test that paints builds its own Makeup, so no colours
 * carry over.
 */
#include "scenes/clowns_makeup_room/makeup.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::clowns_makeup_room {
namespace {

// Paints the region under the marker with what it wants, then moves the marker on.
void PaintRight(Makeup& face) {
  // The needed colour is read and painted before Advance, which would otherwise put another region
  // under the marker.
  face.Pick(face.cursor().needs);
  face.Advance();
}

// The text after "_color" does not matter, as red_color_shadow shows, but the part before it must
// be a palette colour: purple_color has the right form and still gives nothing.
TEST(MakeupTest, ThePaletteIsNamedByWhatComesBeforeColor) {
  struct Case {
    std::string_view item;
    std::optional<std::string_view> colour;
  };
  const Case cases[] = {{"fawn_color", "fawn"},         {"darkblue_color", "darkblue"},
                        {"red_color_shadow", "red"},    {"cursor_brush", std::nullopt},
                        {"purple_color", std::nullopt}, {"face", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(PaletteColour(c.item), c.colour) << c.item;
  EXPECT_EQ(ColourOf("fawn")->g, 213);
  EXPECT_EQ(ColourOf("black")->r, 12);
}

TEST(MakeupTest, TheMarkerStartsOnTheFaceAndVisitsEveryRegionOnceATurn) {
  Makeup face;
  EXPECT_EQ(face.cursor().item, "face");
  std::set<std::string_view> seen{face.cursor().item};
  // One step fewer than there are regions, because the starting region is already in the set; the
  // Advance after the loop is the one that closes the circle.
  for (int step = 1; step < kRegions; ++step) {
    EXPECT_TRUE(seen.insert(face.Advance().item).second) << "visited twice before the turn ended";
  }
  EXPECT_EQ(face.Advance().item, "face") << "after the last comes the first";
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kRegions));
}

TEST(MakeupTest, PaintingTheFaceFawnRaisesTheTieOneStep) {
  Makeup face;
  EXPECT_EQ(face.TieRise(), 0);
  const std::optional<Stroke> stroke = face.Pick("fawn");
  ASSERT_TRUE(stroke);
  EXPECT_EQ(stroke->region, "face");
  EXPECT_EQ(stroke->from, "");
  EXPECT_EQ(stroke->to, "fawn");
  EXPECT_EQ(face.current, "fawn");
  EXPECT_EQ(face.Matching(), 1);
  EXPECT_FLOAT_EQ(face.TieRise(), kTieRise / 12);
}

// The same colour again paints nothing but is still on the brush; another colour repaints, from the old.
TEST(MakeupTest, RepaintingWithTheSameColourIsNoStrokeAndAWrongOneLowersTheTie) {
  Makeup face;
  face.Pick("fawn");
  // An empty result means that nothing was repainted, so there is no stroke to animate.
  EXPECT_FALSE(face.Pick("fawn"));
  EXPECT_EQ(face.current, "fawn");

  const std::optional<Stroke> wrong = face.Pick("green");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->from, "fawn");
  EXPECT_EQ(face.ColourAt("face"), "green");
  EXPECT_EQ(face.Matching(), 0);
  EXPECT_EQ(face.TieRise(), 0);

  EXPECT_FALSE(face.Pick("purple")) << "not a colour of the palette";
  EXPECT_EQ(face.current, "green");
  EXPECT_EQ(face.ColourAt("face"), "green");
}

TEST(MakeupTest, EveryRegionRightInAnyOrderOfVisitsFinishesTheFace) {
  Makeup face;
  // Around twice, painting only every other region on the first turn.
  for (int step = 0; step < kRegions; ++step) {
    // Steps 1, 3, 5 and so on paint, which leaves the face at step 0 bare. A full turn of Advance
    // calls brings the marker back to the face for the second loop.
    if (step % 2 == 1) face.Pick(face.cursor().needs);
    face.Advance();
  }
  EXPECT_EQ(face.Matching(), kRegions / 2);
  EXPECT_FALSE(face.Done());
  // Regions already right are picked again with the same colour, which leaves them as they are.
  for (int step = 0; step < kRegions; ++step) PaintRight(face);
  EXPECT_TRUE(face.Done());
  EXPECT_FLOAT_EQ(face.TieRise(), kTieRise);
  EXPECT_FALSE(face.skip);
}

TEST(MakeupTest, TheSkipPaintsOnlyWhatIsWrongAndCountsAsSkipped) {
  Makeup face;
  PaintRight(face);   // the face, right
  face.Pick("cyan");  // the next region, wrong
  const std::vector<Stroke> strokes = face.Skip();
  // The face was right already, so it gets no stroke. The wrongly painted region comes first in
  // the list, and its stroke starts from cyan.
  EXPECT_EQ(strokes.size(), static_cast<std::size_t>(kRegions - 1));
  for (const Stroke& stroke : strokes) EXPECT_NE(stroke.region, "face");
  EXPECT_EQ(strokes.front().from, "cyan");
  EXPECT_TRUE(face.Done());
  EXPECT_TRUE(face.skip);
}

}  // namespace
}  // namespace scenes::clowns_makeup_room
