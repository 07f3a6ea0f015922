#pragma once

// The tiger's paw prints, taken as a player who spots one takes it: touched as soon as a click reaches it.

namespace playthrough {

class Harness;

// Clicks every paw print of the scene that a click reaches now and that this visit has not counted, when
// the input is free (no story text, conversation, pause or held item takes the click).
void TakePawPrintsInView(Harness& harness);

}  // namespace playthrough
