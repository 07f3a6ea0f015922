// The lighting control room: the standard players do the talk and both count searches. This script puts
// the rubber gloves on, mends the cable with the pliers and the tape, mounts the searchlights' parts (the
// lead first), fits the panel's handle, reads the clue sheet as a player does (a shining symbol means up,
// a moon means down), sets every free switch by it and throws the tumbler.

#include <map>
#include <string>
#include <string_view>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

int SlotOf(std::string_view item) {
  for (int slot = 1; slot <= 6; ++slot)
    if (ui::gInventory.GetItemBySlot(slot) == item) return slot;
  return 0;
}

// Each call makes one move; the scene runner calls again while the task lasts.
void MendCable(Harness& harness) {
  if (ui::gInventory.toolItem() != "rubber_gloves") {
    if (ui::gInventory.itemUsable() != "rubber_gloves") {
      harness.Click("itemlist_item_" + std::to_string(SlotOf("rubber_gloves")));
    } else {
      harness.Click("character_ring");
    }
  } else if (Holds("pliers")) {
    harness.UseItem("pliers", "wire_breakage");
  } else {
    harness.UseItem("insulating_tape", "wire_linked");
  }
  harness.Wait(0.6);
}

void MountSearchlights(Harness& harness) {
  constexpr const char* kOrder[] = {"wires_13",      "color_glass_1", "color_glass_2", "color_glass_3",
                                    "color_glass_4", "clamp_1",       "clamp_3",       "lamp",
                                    "clamp_2",       "clamp_4"};
  for (const char* item : kOrder) {
    if (!Holds(item)) continue;
    const bool first = std::string_view(item) == "lamp" || std::string_view(item) == "clamp_2" ||
                       std::string_view(item) == "clamp_4";
    harness.UseItem(item, first ? "searchlight_2" : "searchlight_1");
    harness.Wait(0.6);
    return;
  }
  harness.Wait(0.3);
}

// What the sheet says, switch by switch: true for up.
struct PanelPlayer {
  std::map<std::string, bool> wanted;

  void operator()(Harness& harness) {
    if (!modes::gQuest.IsItemPicked("control_panel_handle")) {
      harness.CloseCloseUp();
      harness.Click("control_panel_handle");
      return harness.Wait(0.6);
    }
    if (Holds("control_panel_handle")) {
      harness.CloseCloseUp();
      harness.UseItem("control_panel_handle", "control_panel");
      return harness.Wait(0.6);
    }
    if (wanted.empty()) return ReadSheet(harness);
    harness.OpenCloseUp("control_panel");
    for (const auto& [clue, up] : wanted) {
      const std::string lever = "switch" + clue.substr(clue.find('_'));
      // Frame 1 of a toggle shows it down, frame 2 up.
      if ((tessel::GetFrame(lever) == 2) != up) {
        harness.Click(lever);
        return harness.Wait(0.2);
      }
    }
    harness.Click("tumbler_switch_off");
    harness.Wait(0.5);
  }

  void ReadSheet(Harness& harness) {
    harness.OpenCloseUp("paper");
    harness.Wait(1);
    for (const std::string& item : ui::gWindowManager.GetWindowItems("paper")) {
      if (!item.starts_with("clue_ani_") || !tessel::GetVisible(item)) continue;
      // The sheet's first eight symbols shine, the other six are moons.
      wanted[item] = tessel::GetFrame(item) <= 8;
    }
    harness.CloseCloseUp();
  }
};

const ScriptRegistration kLightingControlRoom{"lighting_control_room", [] {
                                                SceneScript script;
                                                script.tasks["fix_wire_breakage"] = MendCable;
                                                script.tasks["fix_illuminating_lamp"] = MountSearchlights;
                                                script.tasks["power_up"] = PanelPlayer{};
                                                return script;
                                              }};

}  // namespace
}  // namespace playthrough
