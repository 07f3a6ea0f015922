#pragma once

// The in-game panel: the strip along the top of every ordinary scene with the task label, the story
// text, the tool ring, the inventory strip, the word list that slides over it, the paw-print counter,
// the hint and the pause button; beneath it the reward dialog, the photo window and the conversation
// window; above it the proxy layer for effects. Scenes with an interface of their own (the menu, the cut
// scenes) set gCustomInterface, and the switches here leave them alone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "interface/inventory_panel.h"  // gShowInventory, which ShowInventory sets

namespace ui {

// The group "ingame_interface" of the scene, its pictures from the folder of the scene's world. The
// reward dialog and the conversation window are there only for a scene that names its reward or its
// character.
std::unique_ptr<engine::DisplayObject> InGameInterface(const std::string& usefulitem,
                                                       const std::string& character,
                                                       const std::string& sceneName);

// An invisible, untouchable item over the whole content: effects struck with it as their window lie at its
// depth.
std::unique_ptr<engine::DisplayObject> InGameProxyLayer(const std::string& name);

// The pause button with its ring and plate.
std::unique_ptr<engine::DisplayObject> InGamePause(const std::string& panelFolder);

// The tool ring with the inventory's frame and background.
void InGameEnableInventory(bool flag);
// The tool ring with the task list's frame and background.
void InGameEnableTasklist(bool flag);
// The inventory strip: slots, arrows, counters and selection. Nothing in a scene with its own interface.
void EnableItemList(bool flag);
// false slides the word list down over the inventory strip, true slides it back up. The word list and
// the joy icon are seen only in light scenes.
void ShowInventory(bool flag);

// The found and the needed count of a kind of the per-type count search.
struct SlotCount {
  int found = 0, need = 0;
};
// While the count search runs: counter i shows "found/need" of the item in slot i (countOf the item), or
// nothing for an empty slot. Otherwise nothing changes.
void UpdateItemList(bool countModeOn, const std::function<SlotCount(const std::string& item)>& countOf);

}  // namespace ui
