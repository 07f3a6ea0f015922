/*
 * Runs the resource monitor on a clock that is stepped by hand and reads the panel's text lines
 * after each frame. Create puts up the panel and starts the refresh, each frame event updates the
 * lines, and Release ends the updates. Because the test chooses the frame lengths, the displayed
 * rates are exact.
 */
#include "tessel/display/resmonitor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "items_fixture.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sdk_listeners.h"

namespace tessel {
namespace {

class ResourceMonitorTest : public testing::ItemsTest {
 protected:
  // The refresh stops here, before the base fixture's destructor removes the panel's objects.
  ~ResourceMonitorTest() override { resmonitor.Release(); }

  // One frame of the given length, as the main loop delivers the per-frame event.
  void Frame(double ms) {
    // The clock moves first, so the monitor sees the whole step when the event arrives.
    clock_.Advance(ms);
    gSDK::DispatchEnterFrame();
  }
  static std::string Line(const std::string& part) {
    return GetProperty("resource_monitor_" + part, "text").AsString();
  }

  // The clock is declared before the object that installs it, so it is also destroyed after it.
  engine::SteppedClock clock_{1000};
  engine::ScopedClock useClock_{clock_};
};

TEST_F(ResourceMonitorTest, TheRateIsTheWholePartOfASecondOverTheStepAndTheMinimumSpansTheLastThirty) {
  resmonitor.Create(200, 10, [] { return true; });
  EXPECT_EQ(GetPosition("resource_monitor").x, 0);
  EXPECT_EQ(GetPosition("resource_monitor").y, 10);

  Frame(20);
  EXPECT_EQ(Line("framerate"), "FPS: 50 (min: 50)");
  // 1000 / 30 is 33.3, and the fraction is dropped.
  Frame(30);
  EXPECT_EQ(Line("framerate"), "FPS: 33 (min: 33)");
  Frame(10);
  EXPECT_EQ(Line("framerate"), "FPS: 100 (min: 33)") << "the minimum of the samples so far";
  // After these there are 31 samples. The first, 50, has fallen out, but the 33 is still the
  // oldest of the last thirty.
  for (int i = 0; i < 28; ++i) Frame(10);
  EXPECT_EQ(Line("framerate"), "FPS: 100 (min: 33)");
  Frame(10);  // the thirtieth sample after the slow one replaces it
  EXPECT_EQ(Line("framerate"), "FPS: 100 (min: 100)");
  EXPECT_EQ(Line("memory").rfind("Mem: ", 0), 0u);
  EXPECT_EQ(Line("objects").rfind("GFX:   0 GI: ", 0), 0u);
}

TEST_F(ResourceMonitorTest, AFrameWithoutTimeKeepsTheLastRate) {
  resmonitor.Create(200, 0, [] { return true; });
  // A step of zero gives no rate to compute, so the line stays empty until a frame takes time.
  Frame(0);  // the first frame may fall in the millisecond of the creation
  EXPECT_TRUE(Line("framerate").empty());
  EXPECT_FALSE(Line("memory").empty()) << "the other lines still refresh";
  Frame(25);
  Frame(0);
  EXPECT_EQ(Line("framerate"), "FPS: 40 (min: 40)");
  // The empty frame added no sample: the minimum is taken from 40 and 20.
  Frame(50);
  EXPECT_EQ(Line("framerate"), "FPS: 20 (min: 20)");
}

TEST_F(ResourceMonitorTest, APressGivesWhatItsCallbackGivesAndReleaseStopsTheRefresh) {
  int presses = 0;
  bool used = false;
  resmonitor.Create(200, 0, [&] {
    ++presses;
    return used;
  });
  bool beneath = false;
  auto below = RectItem({.name = "below", .w = 300, .h = 300, .command = [&] { return beneath = true; }});
  // Index 0 puts the item at the back, under the panel, though it is added later.
  engine::Stage().Insert(std::move(below), 0);

  engine::DispatchTouch({.phase = engine::TouchPhase::kBegan, .point = {100, 30}});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(beneath) << "an unused press goes on to the item beneath";
  beneath = false;
  used = true;
  engine::DispatchTouch({.phase = engine::TouchPhase::kBegan, .point = {100, 30}});
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(beneath);

  Frame(20);
  resmonitor.Release();
  // A refresh would have changed the line to 100, so the old 50 shows that Release worked.
  Frame(10);
  EXPECT_EQ(Line("framerate"), "FPS: 50 (min: 50)");
  EXPECT_TRUE(GetVisible("resource_monitor")) << "the panel stays";
}

}  // namespace
}  // namespace tessel
