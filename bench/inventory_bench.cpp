#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/display_object.h"
#include "interface/interface_inventory.h"
#include "interface/interface_usable.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace {

// The inventory's share of every frame on a desktop build while an item is held and a puzzle piece
// follows the pointer: the held icon to the pointer, the tip's place, the following piece moved.
void BM_InventoryFrame(benchmark::State& state) {
  using tessel::RectItem;
  tessel::GameWindow(
      {.cursor = true,
       .children = {tessel::Window({.name = "ingame_interface",
                                    .children = {RectItem({.name = "inventory_cursor", .w = 64, .h = 64}),
                                                 RectItem({.name = "inventory_text_window", .w = 8, .h = 8}),
                                                 RectItem({.name = "piece", .w = 100, .h = 50})}})}});
  ui::gInventory.SetUsable("valve");
  ui::gUsable.Set("piece", 0.f, 0.f);
  float x = 0;
  for (auto _ : state) {
    tessel::TGameWindow.cursors()->x = x;
    x = x > 1000 ? 0 : x + 1;
    ui::gInventory.UpdateCursor();
    ui::gInventory.UpdateTipPosition();
    ui::gUsable.Update(true);
  }
  ui::gUsable.Init();
  ui::gInventory = ui::Inventory{};
  engine::Stage().Remove(*tessel::TGameWindow.object());
  engine::Stage().Remove(*tessel::TGameWindow.cursors());
  tessel::TGameWindow = tessel::GameWindowState{};
  engine::FlushRemovals();
}
BENCHMARK(BM_InventoryFrame);

}  // namespace
