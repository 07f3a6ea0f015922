/*
 * Keeps the listeners of all three kinds in one list, in the order they were added, and delivers
 * each event to those of its kind. The type held in an entry's variant decides which event it
 * gets, so Deliver needs only the listener type.
 */
#include "tessel/display/sdk_listeners.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace tessel::gSDK {
namespace {

struct Entry {
  ListenerToken token;
  std::variant<FrameListener, KeyListener, PointerListener> listener;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}

std::uint64_t last_token = 0;

template <class Listener>
ListenerToken Add(Listener listener) {
  if (!listener) return ListenerToken::kNone;
  // Counting up before use makes the first token 1, so none equals kNone. Numbers are not reused,
  // so a spent token cannot remove a later listener.
  const auto token = static_cast<ListenerToken>(++last_token);
  Listeners().push_back({token, std::move(listener)});
  return token;
}

bool IsRegistered(ListenerToken token) {
  const auto& listeners = Listeners();
  return std::any_of(listeners.begin(), listeners.end(),
                     [token](const Entry& e) { return e.token == token; });
}

// Calls every listener of one kind from a copy of the list, so that listeners may add and remove others.
template <class Listener, class Call>
void Deliver(Call call) {
  const std::vector<Entry> listeners = Listeners();
  for (const Entry& entry : listeners) {
    const auto* listener = std::get_if<Listener>(&entry.listener);
    // The copy still holds listeners removed during this delivery, so each is looked up in the
    // live list first. One added meanwhile is not in the copy and waits for the next event.
    if (listener && IsRegistered(entry.token)) call(*listener);
  }
}

}  // namespace

ListenerToken addRuntimeListener(FrameListener listener) {
  return Add(std::move(listener));
}

ListenerToken addRuntimeListener(KeyListener listener) {
  return Add(std::move(listener));
}

ListenerToken addRuntimeListener(PointerListener listener) {
  return Add(std::move(listener));
}

void removeRuntimeListener(ListenerToken token) {
  std::erase_if(Listeners(), [token](const Entry& e) { return e.token == token; });
}

void DispatchEnterFrame() {
  Deliver<FrameListener>([](const FrameListener& listener) { listener(); });
}

bool DispatchKey(const engine::KeyEvent& event) {
  bool used = false;
  // The call stands left of ||, so each key listener sees the key even after another has used it.
  Deliver<KeyListener>([&](const KeyListener& listener) { used = listener(event) || used; });
  return used;
}

void DispatchPointerMove(engine::Point content) {
  Deliver<PointerListener>([content](const PointerListener& listener) { listener(content); });
}

}  // namespace tessel::gSDK
