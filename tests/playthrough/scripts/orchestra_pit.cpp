// The orchestra pit: the standard players do the talks and the note search; this script plays the
// instruments. It takes the two tools from the pit, plays what sounds by hand, then the violins with the
// fiddlestick and the drums and the xylophone with the bass-drum stick, one move per call.

#include <string>
#include <string_view>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr std::string_view kByHand[] = {"trumpet_1",   "trumpet_2",   "trumpet_3",   "harp",
                                        "tambourine",  "clarinet_1",  "clarinet_2",  "clarinet_3",
                                        "saxophone_1", "saxophone_2", "french_horn", "triangle"};
constexpr std::string_view kViolins[] = {"violin_1", "violin_2", "violin_3", "violin_4", "violin_5",
                                         "violin_6", "violin_7", "violin_8", "violin_9", "violin_10"};
constexpr std::string_view kPercussion[] = {"xylophone", "bassdrum_1", "bassdrum_2", "bassdrum_3"};

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(std::string(item)) != 0;
}

// An instrument still to play: it is still there to be seen.
template <std::size_t N>
const std::string_view* NextOf(const std::string_view (&set)[N]) {
  for (const std::string_view& item : set)
    if (tessel::GetVisible(item)) return &item;
  return nullptr;
}

void PlayInstruments(Harness& harness) {
  if (const auto* item = NextOf(kByHand)) {
    harness.Click(*item);
  } else if (const auto* violin = NextOf(kViolins)) {
    if (!Holds("fiddlestick"))
      harness.Click("fiddlestick");
    else
      harness.UseItem("fiddlestick", *violin);
  } else if (const auto* drum = NextOf(kPercussion)) {
    if (!Holds("bassdrum_stick"))
      harness.Click("bassdrum_stick");
    else
      harness.UseItem("bassdrum_stick", *drum);
  }
  // Each played instrument takes 0.7 s to vanish.
  harness.Wait(0.8);
}

const ScriptRegistration kOrchestraPit{"orchestra_pit", [] {
                                         SceneScript script;
                                         script.tasks["play_music_instuments"] = PlayInstruments;
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
