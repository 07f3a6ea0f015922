/*
 * Draws the target angles, turns a pin click into ring turns and tests the rings against the
 * targets, while the caller keeps the angles and the record of which rings are moving.
 */
#include "scenes/illusionists_studio_ab/magic_machine.h"

#include <algorithm>
#include <cmath>

namespace scenes::illusionists_studio_ab {
namespace {

// std::fmod keeps the sign of its input, so a negative remainder is lifted by 360: -200 gives -20,
// then 340, and ends at 160.
float Wrap(float degrees) {
  const float wrapped = std::fmod(degrees + 180.f, 360.f);
  return (wrapped < 0 ? wrapped + 360.f : wrapped) - 180.f;
}

}  // namespace

void MagicMachine::Start(const std::function<int(int, int)>& draw) {
  for (float& target : targets_) target = static_cast<float>(draw(1, kPositions)) * kStep;
}

int MagicMachine::PinIndex(std::string_view item) {
  const auto it = std::ranges::find(kPins, item);
  return it == kPins.end() ? -1 : static_cast<int>(it - kPins.begin());
}

std::vector<MagicMachine::Turn> MagicMachine::Press(int pin, bool expert,
                                                    const std::array<bool, kRings>& turning) {
  std::vector<Turn> turns;
  if (pin < 0 || pin >= kRings) return turns;
  if (!turning[static_cast<std::size_t>(pin)]) turns.push_back({pin, kStep});
  const int linked = pin + 1;
  // The last pin has no next ring, so even in expert mode it turns its own ring alone.
  if (expert && linked < kRings && !turning[static_cast<std::size_t>(linked)])
    turns.push_back({linked, -kStep});
  return turns;
}

float MagicMachine::Difference(float a, float b) {
  // The outer wrap takes the short way round: 170 and -175 differ by 15, not by -345.
  return Wrap(Wrap(b) - Wrap(a));
}

bool MagicMachine::Solved(const std::array<float, kRings>& angles) const {
  for (std::size_t i = 0; i < angles.size(); ++i)
    if (std::abs(Difference(targets_[i], angles[i])) >= kTolerance) return false;
  return true;
}

}  // namespace scenes::illusionists_studio_ab
