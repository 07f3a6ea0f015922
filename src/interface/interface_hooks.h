#pragma once

// What the panel and the interface's per-scene steps need of the layers above: the play modes, the
// conversations, the cut scenes and the task list. The stage layer installs these at start-up; the
// interface skips a step that nobody installed, so a scene without those modules still runs.

#include <functional>
#include <optional>
#include <string>

namespace ui {

// Where a character's conversation window puts its pieces: the portrait at (x, y), the word panel at
// (fx, fy), in design pixels.
struct CharacterPlace {
  float x = 0, y = 0, fx = 0, fy = 0;
};

struct InterfaceHooks {
  // The conversation window of the panel, for a scene that names its character.
  std::function<std::optional<CharacterPlace>(const std::string& character)> characterPlace;

  // The scene start, in the order InitInterface calls them among its own steps.
  std::function<void()> initCutscene;
  std::function<void()> initGravity, initISpy, initPSpy, initMSpy, initQuest;
  std::function<void()> initPassage, initObstacle, initSwitcher;
  std::function<void()> initSpoor;
  std::function<void()> initInteraction;  // hides the conversation window

  // Every frame, in scenes with the panel.
  std::function<void()> updatePassage;
  std::function<void(double seconds)> updateObstacle;

  // The scene end.
  std::function<int()> pawPrintCount;
  std::function<void()> clearTasks;
};

InterfaceHooks& Hooks();

}  // namespace ui
