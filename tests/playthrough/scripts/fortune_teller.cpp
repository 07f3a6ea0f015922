// Madame Orsina's booth on the last day: the token into the slot, then the receiver once the ball is lit.

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

void DropCoin(Harness& harness) {
  // After the drop the machine takes a second to accept the token.
  if (ui::gInventory.GetItemIndex("coin_type_25") == 0) return harness.Frame();
  harness.UseItem("coin_type_25", "coin_receiver");
  harness.Wait(0.3);
}

void LiftReceiver(Harness& harness) {
  if (!harness.CanClick("phone_receiver")) return harness.Frame();
  harness.Click("phone_receiver");
  harness.Wait(0.6);
}

const ScriptRegistration kFortuneTeller{"fortune_teller", [] {
                                          SceneScript script;
                                          script.tasks["fortune_teller_coin"] = DropCoin;
                                          script.tasks["fortune_teller_receiver"] = LiftReceiver;
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
