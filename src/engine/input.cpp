#include "engine/input.h"

#include <algorithm>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/display_object.h"
#include "engine/text_field.h"

namespace engine {
namespace {

struct TouchItem {
  TouchEvent event;
};
struct PointerItem {
  Point point;
};
struct KeyItem {
  std::string name;
  KeyPhase phase;
  bool repeat;
};
struct TextItem {
  std::string text;
};
struct ResizeItem {
  int width, height;
};
enum class Lifecycle { kSuspend, kResume, kExit, kMemoryWarning };
struct LifecycleItem {
  Lifecycle what;
};

using Item = std::variant<TouchItem, PointerItem, KeyItem, TextItem, ResizeItem, LifecycleItem>;

constexpr int kMouseTouch = 0;

}  // namespace

struct Input::State {
  explicit State(InputSink& s) : sink(s) {}

  InputSink& sink;
  WindowToContent mapping;
  std::vector<Item> queue;
  std::map<int, Point> touches;         // touches under way: id to where each began
  std::map<std::int64_t, int> fingers;  // the machine's finger ids to touch ids
  bool suspended = false;

  // The touch state lives here, on the road that SDL and injection share, so a move or an end of a touch
  // that is not under way is dropped whichever side it came from.
  void PushTouch(TouchPhase phase, int id, Point point) {
    if (phase == TouchPhase::kBegan) {
      if (touches.contains(id)) PushTouch(TouchPhase::kCancelled, id, point);
      touches[id] = point;
      queue.emplace_back(TouchItem{{phase, id, point, point}});
      return;
    }
    const auto under_way = touches.find(id);
    if (under_way == touches.end()) return;
    const Point start = under_way->second;
    if (phase == TouchPhase::kMoved) {
      // A touch moves at most once per delivery: a pending move of it takes the newer point.
      for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        auto* pending = std::get_if<TouchItem>(&*it);
        if (!pending || pending->event.id != id) continue;
        if (pending->event.phase == TouchPhase::kMoved) {
          pending->event.point = point;
          return;
        }
        break;
      }
    } else {
      touches.erase(under_way);
    }
    queue.emplace_back(TouchItem{{phase, id, point, start}});
  }

  void PushPointer(Point point) {
    // Merged into a pending pointer move unless the mouse has pressed or released since.
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
      if (auto* pending = std::get_if<PointerItem>(&*it)) {
        pending->point = point;
        return;
      }
      if (auto* touch = std::get_if<TouchItem>(&*it); touch && touch->event.id == kMouseTouch) {
        if (touch->event.phase != TouchPhase::kMoved) break;
      }
    }
    queue.emplace_back(PointerItem{point});
  }

  void CancelTouches() {
    std::vector<std::pair<int, Point>> live(touches.begin(), touches.end());
    for (const auto& [id, start] : live) PushTouch(TouchPhase::kCancelled, id, LastPoint(id, start));
    fingers.clear();
  }

  // Where a touch was last seen, for the cancel that ends it.
  Point LastPoint(int id, Point fallback) const {
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
      if (const auto* pending = std::get_if<TouchItem>(&*it); pending && pending->event.id == id) {
        return pending->event.point;
      }
    }
    return fallback;
  }

  int FreeFingerId() const {
    int id = 1;
    for (;;) {
      const bool taken =
          std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == id; });
      if (!taken) return id;
      ++id;
    }
  }

  void Deliver(const TouchItem& item) { DispatchTouch(item.event); }
  void Deliver(const PointerItem& item) { sink.OnPointerMove(item.point); }
  void Deliver(const TextItem& item) {
    if (TextField* field = KeyboardFocus()) field->Insert(item.text);
  }
  void Deliver(const ResizeItem& item) { sink.OnResize(item.width, item.height); }

  void Deliver(const KeyItem& item) {
    // While a field has the keyboard its editing keys are its own, and Backspace never reaches the game.
    if (TextField* field = KeyboardFocus(); field && TextField::IsEditingKey(item.name)) {
      if (item.phase == KeyPhase::kDown) field->HandleKey(item.name);
      return;
    }
    if (item.repeat) return;
    sink.OnKey({item.name, item.phase});
  }

  void Deliver(const LifecycleItem& item) {
    switch (item.what) {
      case Lifecycle::kSuspend:
        return sink.OnSuspend();
      case Lifecycle::kResume:
        return sink.OnResume();
      case Lifecycle::kExit:
        return sink.OnExit();
      case Lifecycle::kMemoryWarning:
        return sink.OnMemoryWarning();
    }
  }
};

Input::Input(InputSink& sink) : state_(std::make_unique<State>(sink)) {}

Input::~Input() = default;

void Input::SetWindowToContent(WindowToContent mapping) {
  state_->mapping = std::move(mapping);
}

Point Input::ToContent(Point window) const {
  return state_->mapping ? state_->mapping(window) : window;
}

void Input::MouseDown(Point content) {
  state_->PushTouch(TouchPhase::kBegan, kMouseTouch, content);
}

void Input::MouseMove(Point content) {
  state_->PushPointer(content);
  state_->PushTouch(TouchPhase::kMoved, kMouseTouch, content);
}

void Input::MouseUp(Point content) {
  state_->PushTouch(TouchPhase::kEnded, kMouseTouch, content);
}

void Input::FingerDown(std::int64_t finger, Point content) {
  auto& fingers = state_->fingers;
  if (const auto known = fingers.find(finger); known != fingers.end()) {
    state_->PushTouch(TouchPhase::kCancelled, known->second, content);
    fingers.erase(known);
  }
  const int id = state_->FreeFingerId();
  fingers[finger] = id;
  state_->PushTouch(TouchPhase::kBegan, id, content);
}

void Input::FingerMove(std::int64_t finger, Point content) {
  if (const auto known = state_->fingers.find(finger); known != state_->fingers.end()) {
    state_->PushTouch(TouchPhase::kMoved, known->second, content);
  }
}

void Input::FingerUp(std::int64_t finger, Point content) {
  auto& fingers = state_->fingers;
  if (const auto known = fingers.find(finger); known != fingers.end()) {
    state_->PushTouch(TouchPhase::kEnded, known->second, content);
    fingers.erase(known);
  }
}

void Input::Key(std::string_view keyName, KeyPhase phase, bool repeat) {
  state_->queue.emplace_back(KeyItem{std::string(keyName), phase, repeat});
}

void Input::TextTyped(std::string_view utf8) {
  state_->queue.emplace_back(TextItem{std::string(utf8)});
}

void Input::WindowResized(int width, int height) {
  state_->queue.emplace_back(ResizeItem{width, height});
}

void Input::WindowMinimized() {
  if (state_->suspended) return;
  state_->suspended = true;
  state_->CancelTouches();
  state_->queue.emplace_back(LifecycleItem{Lifecycle::kSuspend});
}

void Input::WindowRestored() {
  if (!state_->suspended) return;
  state_->suspended = false;
  state_->queue.emplace_back(LifecycleItem{Lifecycle::kResume});
}

void Input::FocusLost() {
  state_->CancelTouches();
}

void Input::CloseRequested() {
  state_->queue.emplace_back(LifecycleItem{Lifecycle::kExit});
}

void Input::LowMemory() {
  state_->queue.emplace_back(LifecycleItem{Lifecycle::kMemoryWarning});
}

bool Input::IsSuspended() const {
  return state_->suspended;
}

void Input::Deliver() {
  // Handlers may inject more; that waits for the next delivery.
  const std::vector<Item> items = std::exchange(state_->queue, {});
  for (const Item& item : items) {
    std::visit([this](const auto& event) { state_->Deliver(event); }, item);
    // Objects that a handler removed are freed between events, never during one.
    FlushRemovals();
  }
}

}  // namespace engine
