// The SDL side of the input: SDL's events become the machine events of engine::Input.
#include <SDL2/SDL.h>

#include <cctype>

#include "engine/input.h"

namespace engine {
namespace {

// Pairs an SDL key code with the name that handlers see. Several codes may share one name, as the
// three enter keys do.
struct NamedKey {
  SDL_Keycode code;
  const char* name;
};

// KeyName searches this table before it tries anything else, so these names win over SDL's own:
// Backspace gives "deleteBack", not "backspace".
constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, "escape"},
    {SDLK_AC_BACK, "back"},
    {SDLK_RETURN, "enter"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_RETURN2, "enter"},
    {SDLK_SPACE, "space"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "deleteBack"},
    {SDLK_DELETE, "deleteForward"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "pageUp"},
    {SDLK_PAGEDOWN, "pageDown"},
    {SDLK_F1, "f1"},
    {SDLK_F2, "f2"},
    {SDLK_F3, "f3"},
    {SDLK_F4, "f4"},
    {SDLK_F5, "f5"},
    {SDLK_F6, "f6"},
    {SDLK_F7, "f7"},
    {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},
    {SDLK_F10, "f10"},
    {SDLK_F11, "f11"},
    {SDLK_F12, "f12"},
};

}  // namespace

std::string KeyName(std::int32_t code) {
  for (const auto& key : kNamedKeys) {
    if (key.code == code) return key.name;
  }
  // SDL's codes for letters and digits equal their characters, so code 97 becomes "a" without
  // asking SDL.
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  // SDL_GetKeyName gives an empty string, not null, for a code without a name; that case ends as
  // "unknown" below.
  std::string name = SDL_GetKeyName(code);
  // SDL's names are UTF-8, so a byte may be negative as a char, and tolower is undefined for
  // negative values other than EOF. Hence the cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.empty() ? "unknown" : name;
}

void Input::PollSystemEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleSystemEvent(event);
}

void Input::HandleSystemEvent(const SDL_Event& event) {
  const auto content = [this](float x, float y) { return ToContent({x, y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch screens also send mouse events; the fingers speak for themselves.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const Point p = content(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      return event.type == SDL_MOUSEBUTTONDOWN ? MouseDown(p) : MouseUp(p);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return MouseMove(content(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL can also make finger events out of the mouse. Without this check one click could count
      // both as the mouse's touch and as a finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // Fingers come in fractions of the window.
      SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
      // The event's window may be unknown to SDL; the focused window then gives the size. With
      // neither, there is nothing to scale by and the event is dropped.
      if (!window) window = SDL_GetKeyboardFocus();
      if (!window) return;
      int width = 0, height = 0;
      SDL_GetWindowSize(window, &width, &height);
      // A finger at x = 0.5 in a window 800 units wide is at 400 window units, the same units as
      // the mouse's, before the mapping to content.
      const Point p =
          content(event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height));
      const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) return FingerDown(finger, p);
      if (event.type == SDL_FINGERMOTION) return FingerMove(finger, p);
      return FingerUp(finger, p);
    }
    // A held key arrives as further SDL_KEYDOWN events with the repeat flag set. The flag is
    // passed on so that Key can tell them from the first press.
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Key(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN ? KeyPhase::kDown : KeyPhase::kUp,
                 event.key.repeat != 0);
    case SDL_TEXTINPUT:
      return TextTyped(event.text.text);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // SDL sends this for every change of size, and SDL_WINDOWEVENT_RESIZED as well for those
        // from outside the program; handling both would report one resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return WindowResized(event.window.data1, event.window.data2);
        // Window managers differ in which of these they send; suspend and resume come once either way.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return WindowMinimized();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          return WindowRestored();
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return FocusLost();
        default:
          return;
      }
    // The background events of mobile systems share the window's suspend and resume, so a system
    // that sends both kinds still suspends once.
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowMinimized();
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowRestored();
    // Closing the last window also sends SDL_QUIT, so the window's own close event is not needed.
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return CloseRequested();
    case SDL_APP_LOWMEMORY:
      return LowMemory();
    default:
      return;
  }
}

}  // namespace engine
