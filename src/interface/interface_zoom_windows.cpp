/*
 * Keeps the close-ups of a scene and decides what a press or a hover does to them. A scene
 * registers its windows with AddWindow, adjusts them by name, then calls Setup; from then on the
 * mouse handlers drive everything. A press goes through OpenWindow, which hands it to the open
 * window, closes that window, or opens the one pressed. The name in opened_ is the only record of
 * what is open, and it is looked up anew each time because scene callbacks may change the list.
 */
#include "interface/interface_zoom_windows.h"

#include <algorithm>

#include "engine/log.h"
#include "interface/interface_inventory.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kShade = "_shade";
constexpr std::string_view kSelection = "_selection";
constexpr float kShadeAlpha = 0.6f;
constexpr double kShadeSeconds = 0.5;
constexpr double kPulseHalfSeconds = 1.5;
// The sparkle keeps this far inside the window item's edges.
constexpr float kSparkleInset = 8;

// The hover frame and the backdrop are found by name alone: a window "locker" needs items called
// "locker_selection" and "locker_shade".
std::string SelectionOf(std::string_view window) {
  return std::string(window) + std::string(kSelection);
}

std::string ShadeOf(std::string_view window) {
  return std::string(window) + std::string(kShade);
}

// The sparkle that marks a close-up that can be opened.
std::string EnlargeEffect(const std::string& item) {
  const engine::Point at = tessel::GetPosition(item);
  const tessel::ItemSize size = tessel::GetSize(item);
  // The rectangle is given as half extents around the item's position: an item of 100 x 60 gives w
  // = 42 and h = 22.
  const float w = size.width / 2 - kSparkleInset, h = size.height / 2 - kSparkleInset;
  return tessel::gSDK::StrikeGFX(
      "window_highlight", {.window = item, .x = at.x, .y = at.y, .rect = tessel::EmissionRect{-w, -h, w, h}});
}

bool Holds(const std::vector<std::string>& items, std::string_view item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Drops the windows without running onClose or hiding their items, but still releases the zoom
// hold through ClearOpened.
void WindowManager::Init() {
  windows_.clear();
  ClearOpened();
  windowClick_ = false;
  locked_ = false;
}

// Replacing a record resets its flags, callbacks and cursors, so the window has to be set up
// again. It keeps its place in the order that GetItemWindow searches.
void WindowManager::AddWindow(std::string_view name, std::vector<std::string> items) {
  Window window{.name = std::string(name),
                .items = std::move(items),
                .cursorOver = gCursor.type.ZOOM,
                .cursorLocked = gCursor.type.ZOOM_PROHIB};
  if (Window* existing = Find(name)) {
    *existing = std::move(window);
  } else {
    windows_.push_back(std::move(window));
  }
}

// The pointer holds only until windows_ changes: adding a window can move all the records.
WindowManager::Window* WindowManager::Find(std::string_view name) {
  const auto it =
      std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.name == name; });
  return it == windows_.end() ? nullptr : &*it;
}

const WindowManager::Window* WindowManager::Find(std::string_view name) const {
  return const_cast<WindowManager*>(this)->Find(name);
}

// Serves the calls that name a window on purpose, where an unknown name is worth a message. The
// mouse handlers use Find, since most names they get may belong to no window.
WindowManager::Window* WindowManager::Registered(std::string_view name, std::string_view operation) {
  Window* window = Find(name);
  if (!window) engine::Log("gWindowManager.{}: unknown window '{}'", operation, name);
  return window;
}

void WindowManager::SetupWindow(std::string_view name, WindowCallbacks callbacks) {
  if (Window* window = Registered(name, "SetupWindow")) window->callbacks = std::move(callbacks);
}

void WindowManager::SetupWindowCursors(std::string_view name, std::optional<CursorRecord> over,
                                       std::optional<CursorRecord> locked) {
  Window* window = Registered(name, "SetupWindowCursors");
  if (!window) return;
  if (over) window->cursorOver = *over;
  if (locked) window->cursorLocked = *locked;
}

void WindowManager::Setup() {
  for (Window& window : windows_) {
    tessel::SetHoverMouse(window.name, true);
    // An undetected window's frame is left as the scene has it; EnableWindowSelection keeps to the
    // same rule.
    if (!window.dead) tessel::EnableWindow(SelectionOf(window.name), false);
    for (const std::string& item : window.items) tessel::EnableWindow(item, false);
    // Set up again, a window keeps one sparkle.
    tessel::gSDK::RemoveGFX(window.gfx_id);
    window.gfx_id = EnlargeEffect(window.name);
    // A window locked or undetected before it was set up keeps its sparkle still.
    UpdateSparkle(window);
    tessel::SetAlpha(ShadeOf(window.name), 0);
  }
}

// Needs the effect's id, which exists only after Setup; Setup therefore calls this again to apply
// flags set earlier.
void WindowManager::UpdateSparkle(const Window& window) {
  tessel::gSDK::EnableGFX(window.gfx_id, !window.locked && !window.dead);
}

// Locking does not close a window that is already open; it counts at the next press that would
// open it. UndetectWindow works the same way.
void WindowManager::LockWindow(std::string_view name, bool flag) {
  Window* window = Registered(name, "LockWindow");
  if (!window) return;
  window->locked = flag;
  UpdateSparkle(*window);
}

bool WindowManager::IsWindowLocked(std::string_view name) const {
  const Window* window = Find(name);
  return window && window->locked;
}

void WindowManager::ModalWindow(std::string_view name, bool flag) {
  if (Window* window = Registered(name, "ModalWindow")) window->modal = flag;
}

bool WindowManager::IsModalWindow(std::string_view name) const {
  const Window* window = Find(name);
  return window && window->modal;
}

void WindowManager::UndetectWindow(std::string_view name, bool flag) {
  Window* window = Registered(name, "UndetectWindow");
  if (!window) return;
  window->dead = flag;
  UpdateSparkle(*window);
}

bool WindowManager::IsWindowUndetected(std::string_view name) const {
  const Window* window = Find(name);
  return window && window->dead;
}

void WindowManager::UndetectAllWindows(bool flag) {
  for (Window& window : windows_) {
    window.dead = flag;
    UpdateSparkle(window);
  }
}

void WindowManager::EnableWindowSelection(std::string_view name, bool flag) {
  const Window* window = Registered(name, "EnableWindowSelection");
  if (window && !window->dead) tessel::EnableWindow(SelectionOf(name), flag);
}

void WindowManager::HintWindowSelection(std::string_view name) {
  const Window* window = Registered(name, "HintWindowSelection");
  if (!window) return;
  const std::string frame = SelectionOf(name);
  if (!window->dead) tessel::EnableWindow(frame, true);
  // The second fade starts when the first ends, and the frame is hidden after both, 3 s in all.
  // The callbacks keep the window's name, not its record, and look the flag up at the end because
  // it may have changed meanwhile.
  tessel::gEffects::Fade(frame, kPulseHalfSeconds, 0.f, 1.f, 0, [this, window = std::string(name), frame] {
    tessel::gEffects::Fade(frame, kPulseHalfSeconds, std::nullopt, 0.f, 0, [this, window, frame] {
      if (!IsWindowUndetected(window)) tessel::EnableWindow(frame, false);
    });
  });
}

std::string WindowManager::GetItemWindow(std::string_view item) const {
  for (const Window& window : windows_) {
    if (Holds(window.items, item)) return window.name;
  }
  return {};
}

std::vector<std::string> WindowManager::GetWindowItems(std::string_view name) const {
  const Window* window = Find(name);
  return window ? window->items : std::vector<std::string>{};
}

void WindowManager::Open(const Window& window) {
  if (!opened_.empty()) return;
  // A close-up is laid out for the whole room. In a view zoomed in on a touch screen part of it would lie
  // off the screen, and over a close-up whose items take the touches no pinch could bring the view back:
  // the view stays unzoomed while it is open.
  if (tessel::TGameWindow.gamescene()) tessel::TGameWindow.ResetZoom();
  // ClearOpened is the counterpart that releases this hold, so opened_ must be emptied through it
  // and not directly.
  tessel::TGameWindow.HoldZoom(true);
  // The name and callback are copied and the items shown before onOpen runs, because a callback
  // that adds a window can leave the reference dangling.
  const std::string name = window.name;
  const auto onOpen = window.callbacks.onOpen;
  for (const std::string& item : window.items) tessel::EnableWindow(item, true);
  if (onOpen) onOpen();
  opened_ = name;
}

void WindowManager::ClearOpened() {
  opened_.clear();
  tessel::TGameWindow.HoldZoom(false);
}

// The items are hidden in any case, but onClose and the release of the zoom belong to the window
// that is recorded as open.
void WindowManager::Close(const Window& window) {
  const std::string name = window.name;
  const auto onClose = window.callbacks.onClose;
  for (const std::string& item : window.items) tessel::EnableWindow(item, false);
  if (name != opened_) return;
  if (onClose) onClose();
  ClearOpened();
}

// One press can bring several calls, one for each item it reaches, and windowClick_ carries what
// the earlier ones met. If a picture in the window comes first, the mark is set, and a scene item
// further down leaves the window open. If only the backdrop came before, the mark is still clear
// and that scene item closes the window.
bool WindowManager::OpenWindow(std::string_view item) {
  if (!opened_.empty()) {
    Window* open = Find(opened_);
    if (!open) {  // the record was replaced under the open window
      ClearOpened();
      return false;
    }
    if (Holds(open->items, item)) {
      if (item.find(kShade) == std::string_view::npos) windowClick_ = true;
      // Copied because the handler may replace the record that holds it; open is not used after
      // the call.
      const auto onClick = open->callbacks.onClick;
      return onClick && onClick(std::string(item));
    }
    if (open->modal) {
      windowClick_ = false;
      return false;
    }
    if (!windowClick_) {
      Close(*open);
      gCursor.SetDefault();
      windowClick_ = false;
    }
    // The press counts as taken whether or not the window closed, so the same call never goes on
    // to open another one.
    return true;
  }

  Window* window = Find(item);
  if (!window || window->locked || window->dead) return false;
  const std::string name = window->name;
  windowClick_ = false;
  Open(*window);
  // OnMouseLeave does nothing while a window is open, so the hover frame, and below the cursor,
  // are put back here.
  tessel::EnableWindow(SelectionOf(name), false);
  const std::string shade = ShadeOf(name);
  // Stops a fade still running on the backdrop, so that it cannot work against the new one.
  tessel::gEffects::CancelTransition(shade);
  tessel::gEffects::Fade(shade, kShadeSeconds, 0.f, kShadeAlpha);
  gCursor.SetDefault();
  return true;
}

// Closes modal windows too, and does so even while the manager is locked.
void WindowManager::CloseActiveWindow() {
  if (opened_.empty()) return;
  if (const Window* open = Find(opened_)) {
    Close(*open);
  } else {
    ClearOpened();
  }
}

// The manager's lock is checked here and not in OpenWindow, so scene code can still open a window
// by name while it is on.
bool WindowManager::OnMouseClick(std::string_view item) {
  if (locked_) return false;
  return OpenWindow(item);
}

bool WindowManager::OnMouseEnter(std::string_view item) {
  if (locked_ || !opened_.empty()) return false;
  const Window* window = Find(item);
  if (!window) return false;
  if (window->dead) return false;
  tessel::EnableWindow(SelectionOf(item), true);
  // While an inventory item is in use, its cursor is left alone and only the frame appears.
  // OnMouseLeave tests the same condition so that its Pop matches this Push.
  if (gInventory.itemUsable().empty()) {
    gCursor.Push();
    gCursor.Set(window->locked ? window->cursorLocked : window->cursorOver);
  }
  return true;
}

bool WindowManager::OnMouseLeave(std::string_view item) {
  if (!opened_.empty()) return false;
  const Window* window = Find(item);
  if (!window || window->dead) return false;
  tessel::EnableWindow(SelectionOf(item), false);
  if (!gInventory.itemUsable().empty()) return false;
  gCursor.Pop();
  return true;
}

}  // namespace ui
