/*
 * Sends frame, key and pointer events through the Dispatch functions and records what the runtime
 * listeners hear before and after their removal. A listener is removed by the token
 * addRuntimeListener gave for it, and the listeners here capture locals by reference, so they have
 * to be gone before their test returns.
 */
#include "tessel/display/sdk_listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::gSDK {
namespace {

TEST(RuntimeListeners, EachKindHearsItsEventsUntilItsTokenRemovesIt) {
  std::vector<std::string> heard;
  const auto frame = addRuntimeListener(FrameListener([&] { heard.push_back("frame"); }));
  const auto key = addRuntimeListener(KeyListener([&](const engine::KeyEvent& e) {
    heard.push_back(e.keyName);
    return e.keyName == "back";
  }));
  const auto pointer = addRuntimeListener(
      PointerListener([&](engine::Point p) { heard.push_back(std::to_string(int(p.x))); }));

  DispatchEnterFrame();
  EXPECT_TRUE(DispatchKey({.keyName = "back"}));
  EXPECT_FALSE(DispatchKey({.keyName = "a"}));
  DispatchPointerMove({7, 8});
  EXPECT_EQ(heard, (std::vector<std::string>{"frame", "back", "a", "7"}));

  for (auto token : {frame, key, pointer}) removeRuntimeListener(token);
  heard.clear();
  DispatchEnterFrame();
  DispatchKey({.keyName = "back"});
  DispatchPointerMove({7, 8});
  EXPECT_TRUE(heard.empty());
  // An empty function is not registered: the answer is kNone instead of a token.
  EXPECT_EQ(addRuntimeListener(FrameListener()), ListenerToken::kNone);
}

TEST(RuntimeListeners, AListenerRemovedDuringAnEventIsNotCalledForIt) {
  int later_calls = 0;
  // Declared ahead of the first listener, which captures it by reference and reads the token when
  // the frame is dispatched.
  ListenerToken later{};
  const auto first = addRuntimeListener(FrameListener([&] { removeRuntimeListener(later); }));
  later = addRuntimeListener(FrameListener([&] { ++later_calls; }));
  DispatchEnterFrame();
  EXPECT_EQ(later_calls, 0);
  removeRuntimeListener(first);
}

}  // namespace
}  // namespace tessel::gSDK
