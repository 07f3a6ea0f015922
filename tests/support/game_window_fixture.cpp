/*
 * Stages one root window per test and feeds it real input. The constructor installs a log
 * listener, a small string table and a picture source backed by the test's own map; Build then
 * makes the window, and Touch, Tap and Hover drive it. Much of this is global state, so the
 * destructor undoes it for the next test.
 */
#include "support/game_window_fixture.h"

#include "engine/texture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/button_images.h"
#include "tessel/display/hover.h"
#include "tessel/display/sdk_listeners.h"

namespace tessel::testing {

GameWindowFixture::GameWindowFixture()
    : listener_([this](std::string_view line) { logged_.emplace_back(line); }) {
  engine::SetLogEcho(false);
  gSDK::StringTable = {{"__language__", {"en"}}, {"label_continue", {"Continue"}}};
  gSDK::CurrentLanguage = 1;
  // The map is searched at load time, so AddPicture works until a widget asks for the path; an
  // unlisted path yields null.
  SetPictureSource([this](const std::string& path, engine::Directory) -> std::shared_ptr<engine::Texture> {
    const auto it = pictures_.find(path);
    if (it == pictures_.end()) return nullptr;
    return std::make_shared<engine::Texture>(nullptr, it->second.first, it->second.second, 1.f);
  });
}

GameWindowFixture::~GameWindowFixture() {
  // A test may end with a finger still down, so focus goes for each id it used before the objects
  // do.
  for (const auto& [id, start] : touch_starts_) engine::ClearTouchFocus(id);
  // Either group is null when the test never called Build.
  for (engine::Group* group : {TGameWindow.object(), TGameWindow.cursors()}) {
    if (group) engine::Stage().Remove(*group);
  }
  engine::FlushRemovals();
  TGameWindow = GameWindowState{};
  ResetHover();
  gGameWindow = {};
  gApplication = {};
  gContentArea = {};
  SetPictureSource({});
  gSDK::StringTable.clear();
}

engine::Group& GameWindowFixture::Build(GameWindowDesc desc) {
  return *GameWindow(std::move(desc));
}

std::unique_ptr<engine::DisplayObject> GameWindowFixture::Item(
    const std::string& name, float x, float y, float w, float h,
    const std::function<void(RectItemDesc&)>& setup) {
  RectItemDesc desc{.name = name, .x = x, .y = y, .w = w, .h = h};
  // Setup runs last, so it can override even the name and the rectangle.
  if (setup) setup(desc);
  return RectItem(std::move(desc));
}

std::unique_ptr<engine::DisplayObject> GameWindowFixture::Window(
    const std::string& name, std::vector<std::unique_ptr<engine::DisplayObject>> children) {
  return tessel::Window({.name = name, .children = std::move(children)});
}

void GameWindowFixture::Touch(engine::TouchPhase phase, float x, float y, int id) {
  // The start is kept per finger, so later moves and the release report where that touch began.
  if (phase == engine::TouchPhase::kBegan) touch_starts_[id] = {x, y};
  engine::DispatchTouch({.phase = phase, .id = id, .point = {x, y}, .start = touch_starts_[id]});
  engine::FlushRemovals();
}

void GameWindowFixture::Tap(float x, float y, int id) {
  Touch(engine::TouchPhase::kBegan, x, y, id);
  Touch(engine::TouchPhase::kEnded, x, y, id);
}

void GameWindowFixture::Hover(float x, float y) {
  gSDK::DispatchPointerMove({x, y});
  engine::FlushRemovals();
}

}  // namespace tessel::testing
