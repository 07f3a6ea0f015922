#pragma once

// What the panel and the interface's per-scene steps need of modules that live elsewhere: the inventory,
// the zoom windows and the panel's dialogs beside it, and the play modes, the conversations, the cut
// scenes and the task list in the layers above. Their owners install these at start-up; the interface
// skips a step that nobody installed, so a scene without those modules still runs.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

// Where a character's conversation window puts its pieces: the portrait at (x, y), the word panel at
// (fx, fy), in design pixels.
struct CharacterPlace {
  float x = 0, y = 0, fx = 0, fy = 0;
};

using Window = std::unique_ptr<engine::DisplayObject>;

struct InterfaceHooks {
  // Pieces of the panel tree.
  std::function<Window(const std::string& item)> usefulItemWindow;  // the reward dialog of the item
  std::function<Window(const std::string& scene)> photoWindow;      // the scene's photo window
  std::function<std::optional<CharacterPlace>(const std::string& character)> characterPlace;
  std::function<void(int delta)> scrollInventory;  // the strip's arrows: -1 back, +1 forward

  // The scene start, in the order InitInterface calls them.
  std::function<void()> initOptions, initCutscene;
  std::function<void()> initInventory;  // emptied, tips off
  std::function<void()> initWindowManager, initGravity, initISpy, initPSpy, initMSpy, initQuest;
  std::function<void()> initPassage, initObstacle, initSwitcher, initUsefulItem, initPhotos;
  std::function<void()> initSpoor;
  std::function<void()> initInteraction;  // hides the conversation window
  std::function<void()> initUsable;       // no scene item follows the pointer

  // Every frame, in the order ProcessInterface calls them.
  std::function<void()> updateInventory;  // the held item's icon at the pointer, its tip in place
  std::function<void(bool force)> updateUsable;
  std::function<void()> updatePassage;
  std::function<void(double seconds)> updateObstacle;

  // The scene end.
  std::function<int()> pawPrintCount;
  std::function<void()> clearTasks;

  // The hint of a search pulses the hover frame of the zoom window it points into.
  std::function<void(std::string_view window)> hintWindowSelection;
};

InterfaceHooks& Hooks();

}  // namespace ui
