#pragma once

// The mannequin's dressing rules. Eight things go onto the figure: the seven costume parts and the mask.
// The smock (part 4) and the pantaloons (part 5) go on first, each whenever the player likes; the collar
// (part 1) and the gloves (part 7) need the smock, the stockings (part 3) and the braces (part 6) need the
// pantaloons; the bow tie (part 2) and the mask fit at any time. Nothing here draws: the scene shows each
// placed part by its picture on the figure, named after the part with "_stand".

#include <array>
#include <string_view>

namespace scenes::dressing_room {

inline constexpr std::array<std::string_view, 8> kParts = {
    "costume_part_1", "costume_part_2", "costume_part_3", "costume_part_4",
    "costume_part_5", "costume_part_6", "costume_part_7", "mask"};

class Mannequin {
 public:
  // Whether the part may go onto the figure now: one of the eight, not on it yet, and what it goes over
  // already there.
  bool CheckPart(std::string_view part) const;
  // Puts the part on when CheckPart allows it; true when it did.
  bool Place(std::string_view part);
  bool IsPlaced(std::string_view part) const;
  bool AnyPlaced() const;
  // Every one of the eight is on the figure.
  bool Dressed() const;

 private:
  static int IndexOf(std::string_view part);
  std::array<bool, kParts.size()> parts_{};
};

}  // namespace scenes::dressing_room
