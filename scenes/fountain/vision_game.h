#pragma once

// The rules of the fountain's vision game, without the pictures. Three vision tools each show the trails
// at some of the fourteen statues; the statues whose trails all three show are the key animals, and the
// game is won when the marked statues are exactly those. One tool at a time sits in the tool slot; marks
// are made only with none in it, and putting a tool away wipes them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::fountain {

inline constexpr std::array<std::string_view, 14> kAnimals = {
    "bear",       "cat",      "cobras", "crocodile",    "dog",  "duck", "elephant_1",
    "elephant_2", "fur_seal", "heron",  "hippopotamus", "lion", "pig",  "tiger"};

// A vision tool: its inventory item and the view item that tints the room while it is in use.
struct VisionTool {
  std::string_view item;
  std::string_view vision;
};
inline constexpr std::array<VisionTool, 3> kTools = {
    {{"uv_lamp", "vision_2"}, {"nightvision_goggles", "vision_1"}, {"infrared_goggles", "vision_3"}}};

bool IsAnimal(std::string_view item);
const VisionTool* FindTool(std::string_view item);

class VisionGame {
 public:
  // Deals the trails from an order of the fourteen animals: its first 3 (expert 5) are the key animals and
  // are shown by every tool; each tool adds k - 1 more, chosen so that none of them is shown by all three.
  void Deal(const std::vector<std::string>& order, bool expert);

  const std::vector<std::string>& key() const { return key_; }
  const std::vector<std::string>& Trails(std::string_view tool) const;
  const std::vector<std::string>& blazed() const { return blazed_; }
  const std::string& active() const { return active_; }
  bool enabled() const { return enabled_; }

  // Marks the animal when it may be marked now: the game runs, no tool is in use, it is an animal and not
  // yet marked.
  bool Mark(std::string_view animal);
  bool IsMarked(std::string_view animal) const;
  // Wipes every mark and gives back the ones wiped.
  std::vector<std::string> ClearMarks();
  // Marks exactly the key animals and gives back the marks that were wiped for it (a right mark stays).
  std::vector<std::string> Skip();
  // Marked are exactly the key animals.
  bool Solved() const;

  // A click on the bare room while no tool is in use counts; every third says the rule again.
  bool CountMisclick();

  // The tool now in the slot, or "" when it was taken off.
  void SetActive(std::string_view tool) { active_ = std::string(tool); }
  void End() { enabled_ = false; }

 private:
  std::vector<std::string> key_;
  std::array<std::vector<std::string>, kTools.size()> trails_;
  std::vector<std::string> blazed_;
  std::string active_;
  int misclicks_ = 0;
  bool enabled_ = false;
};

}  // namespace scenes::fountain
