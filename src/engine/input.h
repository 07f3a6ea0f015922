#pragma once

// The machine's input turned into the game's events. Touches (the mouse's left button is touch 0,
// fingers get the smallest free id from 1) go through DispatchTouch; keys, pointer movement (desktop
// hover), window changes and the application's life go to the sink that the app implements. Text and
// editing keys go to the text field that holds the keyboard focus.
//
// Everything queues up and is delivered between frames by Deliver, where a touch moves at most once, to
// its latest point. Events that a headless run injects take exactly the same road as SDL's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

union SDL_Event;

namespace engine {

enum class KeyPhase { kDown, kUp };

// Keys by name: "a".."z", "0".."9", "escape", "back" (the system's back key), "enter", "space", "tab",
// "deleteBack" (Backspace), "deleteForward" (Delete), "left", "right", "up", "down", "home", "end",
// "pageUp", "pageDown", "f1".."f12"; other keys by the lower-case name SDL gives them.
struct KeyEvent {
  std::string keyName;
  KeyPhase phase = KeyPhase::kDown;
};

// The app's side of the events that are not touches. Every call happens on the game thread between frames.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual bool OnKey(const KeyEvent& /*event*/) { return false; }  // true when it used the key
  virtual void OnPointerMove(Point /*content*/) {}
  virtual void OnResize(int /*width*/, int /*height*/) {}  // the window's new size in window units
  virtual void OnSuspend() {}
  virtual void OnResume() {}
  virtual void OnExit() {}
  virtual void OnMemoryWarning() {}
};

// From window coordinates (the units of SDL's mouse events) to content coordinates.
using WindowToContent = std::function<Point(Point window)>;

class Input {
 public:
  explicit Input(InputSink& sink);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Until set, window and content coordinates are the same.
  void SetWindowToContent(WindowToContent mapping);

  // Reads every pending SDL event and turns it into the machine events below.
  void PollSystemEvents();
  void HandleSystemEvent(const SDL_Event& event);

  // Machine events, points in content coordinates. SDL's events arrive here, and so do injected ones.
  void MouseDown(Point content);  // the left button; other buttons are not touches
  void MouseMove(Point content);
  void MouseUp(Point content);
  void FingerDown(std::int64_t finger, Point content);
  void FingerMove(std::int64_t finger, Point content);
  void FingerUp(std::int64_t finger, Point content);
  void Key(std::string_view keyName, KeyPhase phase, bool repeat = false);
  void TextTyped(std::string_view utf8);
  void WindowResized(int width, int height);
  void WindowMinimized();  // suspends, once
  void WindowRestored();   // resumes, when suspended
  void FocusLost();        // cancels the touches under way: their ends may never come
  void CloseRequested();
  void LowMemory();

  // Delivers what arrived since the last call, in order, and frees what the handlers removed after each
  // event (FlushRemovals). Events raised meanwhile wait for the next call. The app calls it once a frame.
  void Deliver();

  bool IsSuspended() const;

  struct State;

 private:
  Point ToContent(Point window) const;
  std::unique_ptr<State> state_;
};

// The game's name of an SDL key code.
std::string KeyName(std::int32_t sdlKeycode);

}  // namespace engine
