/*
 * Builds the root group in layers (the children, the tracking background, then the optional pinch
 * layer) and refills TGameWindow to match. The scene methods look the game scene up at each call
 * and cope with its absence. An item's touch passes the lock, the touch-through flag and the
 * item's own callbacks before it reaches a scene hook, which finds the item's name in gGameWindow.
 * SetZoom does not apply the bounds, so a caller that needs them follows it with
 * SetGameScenePosition.
 */
#include "tessel/display/game_window.h"

#include "tessel/base/content_area.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/display/hover.h"
#include "tessel/display/pinch.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"

namespace tessel {
namespace {

// Screens with fewer pixels than the content get a little more room to zoom in.
constexpr float kMaxZoom = 2;
constexpr float kMaxZoomLowResolution = 2.f * 16.f / 15.f;

// The design space that the scene's bounds are measured in.
constexpr float kDesignWidth = 1024, kDesignHeight = 768;

// Tracks the pointer for gApplication and never uses the event.
bool TrackPointer(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::kBegan:
      gApplication.MouseX = event.point.x;
      gApplication.MouseY = event.point.y;
      break;
    case engine::TouchPhase::kMoved:
    case engine::TouchPhase::kEnded:
      // The deltas are taken against the stored position, so they must be worked out before it is
      // overwritten: a move from 100 to 130 gives 30.
      gApplication.MouseDeltaX = event.point.x - gApplication.MouseX;
      gApplication.MouseDeltaY = event.point.y - gApplication.MouseY;
      gApplication.MouseX = event.point.x;
      gApplication.MouseY = event.point.y;
      break;
    case engine::TouchPhase::kCancelled:
      break;
  }
  return false;
}

// An invisible rectangle that still receives touches, its top-left corner at the content origin.
std::unique_ptr<engine::RectShape> InputLayer(const engine::Group& root, float w, float h, const char* name,
                                              engine::TouchListener listener) {
  auto layer = std::make_unique<engine::RectShape>(w, h);
  // The position is the centre, in the root's coordinates. With the root at x = 40, a layer 1000
  // wide gets x = 460, which puts its centre at 500 and its left edge at 0 in content coordinates.
  layer->x = w / 2 - root.x;
  layer->y = h / 2 - root.y;
  layer->visible = false;
  layer->hitTestable = true;
  layer->name = name;
  layer->touch = std::move(listener);
  return layer;
}

// The hover dispatch's hold on the global pointer-movement events. A new root window takes it over.
gSDK::ListenerToken hover_listener = gSDK::ListenerToken::kNone;

// Runs a hook from a copy: the hook may replace the hooks while it runs.
bool RunHook(const SceneHook& hook) {
  const SceneHook copy = hook;
  return copy ? copy() : false;
}

}  // namespace

engine::Group* GameWindow(GameWindowDesc desc) {
  GameWindowState& state = TGameWindow;
  auto root = std::make_unique<engine::Group>();
  // Cleared before the children go in, so a window without a "gamescene" child starts with no game
  // scene, position callback or shift.
  state.gamescene_ = {};
  state.setPositionCallback_ = nullptr;
  state.shiftOwner_ = {};
  state.shift_ = {};
  root->x = desc.left;
  root->y = desc.top;

  for (auto& child : desc.children) {
    if (!child) continue;  // a nested builder that failed leaves an empty place
    engine::DisplayObject* inserted = root->Insert(std::move(child));
    if (inserted->name == "gamescene") {
      // If several children bear this name, the last one becomes the game scene.
      state.gamescene_ = engine::ObjectRef<>(inserted);
      state.shiftOwner_ = state.gamescene_;
      state.shift_ = {desc.shiftx.value_or(0), desc.shifty.value_or(0)};
    }
  }

  // Inserted after the children and so above them. TrackPointer has to keep returning false, or
  // this layer would claim the touches meant for the items below.
  root->Insert(InputLayer(*root, desc.w.value_or(gContentArea.viewableWidth),
                          desc.h.value_or(gContentArea.viewableHeight), "gamewindow_background",
                          TrackPointer));
  root->name = "gamewindow";
  auto* group = static_cast<engine::Group*>(engine::Stage().Insert(std::move(root)));
  state.object_ = engine::ObjectRef<engine::Group>(group);

  ResetHover();
  ClearGesture();
  state.cursors_ = {};
  // Dropped whether or not the new window has a cursor; otherwise a rebuilt window would leave
  // OnPointerMoved registered twice, or registered with no cursor group.
  gSDK::removeRuntimeListener(hover_listener);
  hover_listener = gSDK::ListenerToken::kNone;
  if (desc.cursor) {
    auto cursors = std::make_unique<engine::Group>();
    cursors->name = "gamewindow_cursors";
    state.cursors_ = engine::ObjectRef<engine::Group>(engine::Stage().Insert(std::move(cursors)));
    hover_listener = gSDK::addRuntimeListener(gSDK::PointerListener(OnPointerMoved));
  }
  if (desc.multitouch) {
    group->Insert(
        InputLayer(*group, gContentArea.width, gContentArea.height, "gamewindow_touch", PinchListener));
  }
  engine::SetMultitouch(true);
  state.maxZoom = gContentArea.scaleY > 1 ? kMaxZoomLowResolution : kMaxZoom;

  state.OnClick = std::move(desc.OnClick);
  state.OnMouseUp = std::move(desc.OnMouseUp);
  state.OnMouseEnter = std::move(desc.OnMouseEnter);
  state.OnMouseLeave = std::move(desc.OnMouseLeave);
  return group;
}

void GameWindowState::multitouchClear() {
  if (gamescene()) ClearGesture();
}

bool GameWindowState::multitouchEnable(bool flag) {
  // The old setting is read before it is replaced, so a caller can pass the result back later and
  // nested switches unwind correctly.
  const bool previous = multitouchListen_;
  multitouchListen_ = flag;
  multitouchClear();
  return previous;
}

void GameWindowState::HoldZoom(bool flag) {
  zoomHeld_ = flag;
  multitouchClear();
}

void GameWindowState::HoldForCarriedItem(bool flag) {
  carrying_ = flag;
  multitouchClear();
}

void GameWindowState::SetGameScene(std::string_view name, PositionCallback callback) {
  engine::DisplayObject* scene = gSDK::GetObject(name);
  if (!scene) return;
  // Compared while the old scene is still stored. Setting the same scene again only replaces its
  // callback and lets a gesture go on.
  if (scene != gamescene()) ClearGesture();  // a gesture belongs to its scene
  gamescene_ = engine::ObjectRef<>(scene);
  setPositionCallback_ = std::move(callback);
}

void GameWindowState::ReleaseGameScene() {
  ClearGesture();
  gamescene_ = {};
  setPositionCallback_ = nullptr;
}

bool GameWindowState::IsZoomed() const {
  const engine::DisplayObject* scene = gamescene();
  // Judged by the horizontal scale alone, and against 1 rather than minZoom.
  return !scene || scene->xScale != 1;
}

Zoom GameWindowState::GetZoom() const {
  const engine::DisplayObject* scene = gamescene();
  return scene ? Zoom{scene->xScale, scene->yScale} : Zoom{};
}

engine::Point GameWindowState::GetPosition() const {
  const engine::DisplayObject* scene = gamescene();
  return scene ? engine::Point{scene->x, scene->y} : engine::Point{};
}

engine::Point GameWindowState::ZoomPosition(float x, float y, bool toScreen) const {
  const engine::DisplayObject* scene = gamescene();
  if (!scene) return {x, y};
  if (toScreen) return {x * scene->xScale + scene->x, y * scene->yScale + scene->y};
  // The inverse of the line above: with the scene at x = -200 and scale 2, scene point 300 shows
  // at 400, and (400 + 200) / 2 gives 300 again.
  return {(x - scene->x) / scene->xScale, (y - scene->y) / scene->yScale};
}

void GameWindowState::SetZoom(float sx, float sy, float px, float py) {
  engine::DisplayObject* scene = gamescene();
  if (!scene) return;
  // A scene point p shows at x + p * scale. Going from scale 1 to 2 around px = 100 moves x from 0
  // to -100, so the point still shows at 100. The old scales are needed here, so they are replaced
  // only afterwards.
  scene->x = scene->x - px * sx + px * scene->xScale;
  scene->y = scene->y - py * sy + py * scene->yScale;
  scene->xScale = sx;
  scene->yScale = sy;
}

void GameWindowState::SetGameScenePosition(std::optional<double> speed) {
  engine::DisplayObject* scene = gamescene();
  if (!scene) return;
  if (setPositionCallback_) {
    // The callback takes the place of the limits below. It runs from a copy because it may itself
    // set or release the game scene.
    const PositionCallback callback = setPositionCallback_;
    callback(speed);
    return;
  }
  // A scene chosen later through SetGameScene is a different object from the shift's owner and is
  // limited with no shift.
  const engine::Point shift = shiftOwner_ == gamescene_ ? shift_ : engine::Point{};
  // At scale 1.5, with no shift and a viewable width of 1024, x stays between -512 and 0; a shift
  // of 20 moves these limits to -532 and -20.
  const float x = math::clamp(scene->x, kDesignWidth * (1 - scene->xScale) - shift.x,
                              kDesignWidth - gContentArea.viewableWidth - shift.x);
  const float y = math::clamp(scene->y, kDesignHeight * (1 - scene->yScale) - shift.y,
                              kDesignHeight - gContentArea.viewableHeight - shift.y);
  // With a speed, one call makes only a step towards the limits, so the scene may still lie
  // outside them and the call has to be repeated.
  if (speed) {
    scene->x = static_cast<float>(math::delta_dist(scene->x, x, *speed, 0.1));
    scene->y = static_cast<float>(math::delta_dist(scene->y, y, *speed, 0.1));
  } else {
    scene->x = x;
    scene->y = y;
  }
}

void GameWindowState::ResetZoom(std::optional<double> speed) {
  engine::DisplayObject* scene = gamescene();
  if (!scene) return;
  if (speed) {
    scene->xScale = static_cast<float>(math::delta_dist(scene->xScale, minZoom, *speed, 0.01));
    scene->yScale = static_cast<float>(math::delta_dist(scene->yScale, minZoom, *speed, 0.01));
  } else {
    scene->xScale = minZoom;
    scene->yScale = minZoom;
  }
  // Comes after the scale because the limits are computed from it.
  SetGameScenePosition(speed);
}

engine::Point GameWindowState::GetPointerPosition() const {
  if (const engine::Group* group = cursors()) return {group->x, group->y};
  return {gApplication.MouseX, gApplication.MouseY};
}

engine::TouchListener ItemTouchListener(engine::DisplayObject& item) {
  // Captures an ObjectRef instead of the item's address, so that the null test below can catch an
  // item that is gone when an event arrives.
  return [ref = engine::ObjectRef<>(&item)](const engine::TouchEvent& event) {
    // Tested before the item and its flags, so while locked even a touch-through item reports the
    // touch as used.
    if (TGameWindow.IsListenersLocked()) return true;
    engine::DisplayObject* object = ref.get();
    if (!object) return false;
    const ItemFields& fields = Fields(*object);
    if (fields.touchThrough) return false;
    switch (event.phase) {
      case engine::TouchPhase::kBegan:
        if (fields.command) {
          // Run from a copy, since the command may replace this field or remove the item that
          // holds it. Neither object nor fields is used after the call, and the slide and release
          // branches keep to the same rule.
          const auto command = fields.command;
          return command();
        }
        // Stored before the hook runs, as the hook takes no argument.
        gGameWindow.OnClick = object->name;
        return RunHook(TGameWindow.OnClick);
      case engine::TouchPhase::kMoved:
        if (fields.slide) {
          const auto slide = fields.slide;
          slide(event.point.x, event.point.y);
        }
        return false;
      case engine::TouchPhase::kEnded:
        // Independent of command: an item with a command but no touchRelease skips the click hook,
        // yet its release still reaches OnMouseUp.
        if (fields.touchRelease) {
          const auto release = fields.touchRelease;
          return release();
        }
        gGameWindow.OnMouseUp = object->name;
        return RunHook(TGameWindow.OnMouseUp);
      case engine::TouchPhase::kCancelled:
        return false;
    }
    return false;
  };
}

void SetHoverMouse(std::string_view name, bool on) {
  if (engine::DisplayObject* object = gSDK::GetObject(name)) Fields(*object).hoverMouse = on;
}

// ItemTouchListener reads the flag at each event, so turning it on during a touch also keeps that
// touch's later moves and its release from the item.
void SetTouchThrough(std::string_view name, bool on) {
  if (engine::DisplayObject* object = gSDK::GetObject(name)) Fields(*object).touchThrough = on;
}

}  // namespace tessel
