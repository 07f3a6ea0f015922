#pragma once

// Zoom windows: close-ups inside a scene (the inside of a locker, a drawer, a table top), each a group of
// scene items hidden until the player presses the scene item that opens it. A window is named after that
// item w; its backdrop w + "_shade" darkens the scene behind it and is one of its items, and its hover
// frame w + "_selection" lies over w. At most one window is open at a time, and a press outside a
// non-modal window closes it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_cursor.h"

namespace ui {

struct WindowCallbacks {
  // After the window's items were shown, before the window counts as open.
  std::function<void()> onOpen;
  // A press on an item of the open window: true when the scene handled it.
  std::function<bool(const std::string& item)> onClick;
  // After the window's items were hidden, before the window stops counting as open.
  std::function<void()> onClose;
};

class WindowManager {
 public:
  // Forgets every window; none open, the press mark cleared, the manager unlocked.
  void Init();
  // Registers a window with the default properties, replacing an earlier record of that name.
  void AddWindow(std::string_view name, std::vector<std::string> items);
  void SetupWindow(std::string_view name, WindowCallbacks callbacks);
  // Prepares every registered window: hover on the window item, the frame and the items hidden, the
  // sparkle struck over the window item, the backdrop transparent.
  void Setup();
  // Replaces the hover cursor and the locked cursor; an absent one keeps its record.
  void SetupWindowCursors(std::string_view name, std::optional<CursorRecord> over,
                          std::optional<CursorRecord> locked = {});

  // While the manager is locked, presses and hover entries are refused.
  void Lock(bool flag) { locked_ = flag; }
  bool IsLocked() const { return locked_; }
  // A locked window cannot open and shows the prohibited cursor; its sparkle stops.
  void LockWindow(std::string_view name, bool flag);
  bool IsWindowLocked(std::string_view name) const;
  // A modal window is not closed by presses outside it.
  void ModalWindow(std::string_view name, bool flag);
  bool IsModalWindow(std::string_view name) const;
  // An undetected window ignores hover and cannot open; its sparkle stops.
  void UndetectWindow(std::string_view name, bool flag);
  bool IsWindowUndetected(std::string_view name) const;
  void UndetectAllWindows(bool flag);
  // Shows or hides the hover frame, unless the window is undetected.
  void EnableWindowSelection(std::string_view name, bool flag);
  // Pulses the hover frame: alpha 0 to 1 over 1.5 s and back over 1.5 s.
  void HintWindowSelection(std::string_view name);

  // The open window, "" when none is.
  const std::string& GetActiveWindow() const { return opened_; }
  // The first registered window whose items hold the item, "" when none does.
  std::string GetItemWindow(std::string_view item) const;
  std::vector<std::string> GetWindowItems(std::string_view name) const;
  // Whether the item belongs to the open window; so also true when none is open and it belongs to none.
  bool IsItemInActiveWindow(std::string_view item) const { return GetItemWindow(item) == opened_; }

  // The press rule, for each item a press reaches, topmost first; true when it took the press. Scene code
  // also gives it a window's name to open that window.
  bool OpenWindow(std::string_view item);
  void CloseActiveWindow();
  // Forgets the open window without hiding anything or telling the scene.
  void ClearActiveWindow() { ClearOpened(); }
  bool OnMouseClick(std::string_view item);
  // Every release clears the press-inside mark.
  void OnMouseUp(std::string_view /*item*/) { windowClick_ = false; }
  bool OnMouseEnter(std::string_view item);
  bool OnMouseLeave(std::string_view item);

 private:
  struct Window {
    std::string name;
    std::vector<std::string> items;  // the backdrop among them
    bool locked = false;
    bool dead = false;
    bool modal = false;
    WindowCallbacks callbacks;
    CursorRecord cursorOver;
    CursorRecord cursorLocked;
    std::string gfx_id;  // the sparkle, "" until the windows are set up
  };

  Window* Find(std::string_view name);
  const Window* Find(std::string_view name) const;
  // As Find, with a message for a name that no window has.
  Window* Registered(std::string_view name, std::string_view operation);
  // The sparkle runs while the window can be opened.
  static void UpdateSparkle(const Window& window);
  // The open and close primitive. The scene's callbacks may change the windows, so they work on copies.
  void Open(const Window& window);
  void Close(const Window& window);
  // No window is open any more: the view may be zoomed again.
  void ClearOpened();

  std::vector<Window> windows_;  // in registration order
  std::string opened_;
  bool windowClick_ = false;  // a press reached an item of the open window first
  bool locked_ = false;
};

inline WindowManager gWindowManager;

}  // namespace ui
