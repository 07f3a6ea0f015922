#include "support/game_window_fixture.h"

#include "engine/texture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/button_images.h"
#include "tessel/display/hover.h"

namespace tessel::testing {

GameWindowFixture::GameWindowFixture()
    : listener_([this](std::string_view line) { logged_.emplace_back(line); }) {
  engine::SetLogEcho(false);
  SetPictureSource([this](const std::string& path, ImageRoot) -> std::shared_ptr<engine::Texture> {
    const auto it = pictures_.find(path);
    if (it == pictures_.end()) return nullptr;
    return std::make_shared<engine::Texture>(nullptr, it->second.first, it->second.second, 1.f);
  });
}

GameWindowFixture::~GameWindowFixture() {
  for (const auto& [id, start] : touch_starts_) engine::ClearTouchFocus(id);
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
}

engine::Group& GameWindowFixture::Build(GameWindowDesc desc) {
  return *GameWindow(std::move(desc));
}

std::unique_ptr<engine::DisplayObject> GameWindowFixture::Item(
    const std::string& name, float x, float y, float w, float h,
    const std::function<void(ItemFields&)>& setup) {
  auto item = std::make_unique<engine::RectShape>(w, h);
  item->x = x + w / 2;
  item->y = y + h / 2;
  item->name = name;
  ItemFields& fields = Fields(*item);
  if (setup) setup(fields);
  if (fields.onEnter || fields.onMove || fields.onLeave) fields.hoverMouse = true;
  item->touch = ItemTouchListener(*item);
  gSDK::AddObject(name, item.get());
  return item;
}

std::unique_ptr<engine::Group> GameWindowFixture::Window(
    const std::string& name, std::vector<std::unique_ptr<engine::DisplayObject>> children) {
  auto group = std::make_unique<engine::Group>();
  group->name = name;
  for (auto& child : children) group->Insert(std::move(child));
  gSDK::AddObject(name, group.get());
  return group;
}

void GameWindowFixture::Touch(engine::TouchPhase phase, float x, float y, int id) {
  if (phase == engine::TouchPhase::kBegan) touch_starts_[id] = {x, y};
  engine::DispatchTouch({.phase = phase, .id = id, .point = {x, y}, .start = touch_starts_[id]});
  engine::FlushRemovals();
}

void GameWindowFixture::Tap(float x, float y, int id) {
  Touch(engine::TouchPhase::kBegan, x, y, id);
  Touch(engine::TouchPhase::kEnded, x, y, id);
}

void GameWindowFixture::Hover(float x, float y) {
  OnPointerMoved({x, y});
  engine::FlushRemovals();
}

}  // namespace tessel::testing
