#pragma once

// The top of the display tree and the entry of all pointer input. GameWindow builds the root group once;
// TGameWindow keeps it with the scene hooks that turn item touches and hovers into game events, the touch
// lock, and the zoomable game scene with its limits.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/display/builders.h"

namespace tessel {

using SceneHook =
    std::function<bool()>;  // reads the item's name from gGameWindow; true when it used the event

struct GameWindowDesc {
  float left = 0, top = 0;    // where the root group stands in content coordinates
  std::optional<float> w, h;  // the pointer-tracking background; the viewable content size by default
  bool cursor = false;        // desktop: the custom-cursor group and the hover dispatch
  bool multitouch = false;    // touch: the pinch-and-pan layer
  SceneHook OnClick, OnMouseUp, OnMouseEnter, OnMouseLeave;
  std::optional<float> shiftx, shifty;  // kept for a child named "gamescene"
  ChildList children;                   // the last one on top
};

// Builds the root group "gamewindow" (not registered) into the stage, and the cursor group above it, and
// returns the root group.
engine::Group* GameWindow(GameWindowDesc desc);

struct Zoom {
  float x = 1, y = 1;
};

// The game scene's position rule; the speed is the frame step in seconds, absent to snap.
using PositionCallback = std::function<void(std::optional<double> speed)>;

class GameWindowState {
 public:
  engine::Group* object() const { return object_.get(); }
  engine::Group* cursors() const { return cursors_.get(); }
  engine::DisplayObject* gamescene() const { return gamescene_.get(); }

  SceneHook OnClick, OnMouseUp, OnMouseEnter, OnMouseLeave;
  float minZoom = 1;
  float maxZoom = 2;  // set by GameWindow from the content scale

  // While locked, item and button touches are swallowed.
  void LockListeners(bool flag) { lockTouchListener_ = flag; }
  bool IsListenersLocked() const { return lockTouchListener_; }

  // Ends any pinch or pan under way.
  void multitouchClear();
  // Switches listening to pinch and pan; returns the previous setting so that a caller can restore it.
  bool multitouchEnable(bool flag);
  bool multitouchListening() const { return multitouchListen_ && !zoomHeld_ && !carrying_; }
  // While held (a close-up is open, laid out for the unzoomed room) pinch and pan do nothing, whatever
  // the listening switch says; holding ends any gesture under way.
  void HoldZoom(bool flag);
  // The same while an item is carried in hand: its finger moves the item, not the view. A hold of its
  // own, so that the dialogs' switching of listening meanwhile neither ends it nor outlasts it.
  void HoldForCarriedItem(bool flag);

  // A registered object becomes the game scene; an unknown name changes nothing.
  void SetGameScene(std::string_view name, PositionCallback callback);
  void ReleaseGameScene();

  // Without a game scene these answer neutral values: zoomed, scale 1, position 0, points unchanged.
  bool IsZoomed() const;
  Zoom GetZoom() const;
  engine::Point GetPosition() const;
  engine::Point ZoomPosition(float x, float y, bool toScreen = false) const;

  // New scales that keep the scene's own point (px, py) where it is on the screen.
  void SetZoom(float sx, float sy, float px = 0, float py = 0);
  // Keeps the game scene inside its bounds, through its position callback when it has one.
  void SetGameScenePosition(std::optional<double> speed = std::nullopt);
  // Brings the scale back to minZoom, at once or, with a speed, a step of it.
  void ResetZoom(std::optional<double> speed = std::nullopt);

  // The custom cursor's position on desktop builds, else the last touch.
  engine::Point GetPointerPosition() const;

 private:
  friend engine::Group* GameWindow(GameWindowDesc desc);

  engine::ObjectRef<engine::Group> object_, cursors_;
  engine::ObjectRef<> gamescene_;
  PositionCallback setPositionCallback_;
  // The shifts that GameWindow gave its "gamescene" child; they belong to that object only.
  engine::ObjectRef<> shiftOwner_;
  engine::Point shift_;
  bool lockTouchListener_ = false;
  bool multitouchListen_ = true;
  bool zoomHeld_ = false;
  bool carrying_ = false;
};

inline GameWindowState TGameWindow;

// The touch listener of scene items: the touch lock, then the item's own command, slide and release, or
// the scene's click and release hooks with the item's name in gGameWindow.
engine::TouchListener ItemTouchListener(engine::DisplayObject& item);

// Sets the hover flag of a registered item; an unknown name is ignored.
void SetHoverMouse(std::string_view name, bool on);
// While on, the item's touches go on to what lies beneath it, as if it were not there; an unknown name is
// ignored.
void SetTouchThrough(std::string_view name, bool on);

}  // namespace tessel
