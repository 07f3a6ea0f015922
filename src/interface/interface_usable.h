#pragma once

// gUsable: one scene item that follows the pointer, as the puzzles drag their pieces. The offsets are
// fractions of the item's size between the pointer and the item's centre: with 0 the centre sits under
// the pointer, with 0.4 the item sits above and to the left of a finger.

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Usable {
 public:
  // No item follows; offsets cleared.
  void Init();
  // The item follows the pointer from now on and is placed at once. A missing offset is 0 on desktop
  // builds and 0.4 on touch builds.
  void Set(std::string_view item, std::optional<float> dx = {}, std::optional<float> dy = {});
  const std::string& Get() const { return item_; }
  // Stops following; the item stays where it is.
  void Release() { item_.clear(); }
  // Every frame: places the item, unless force is false and the pointer did not move in this frame.
  void Update(bool force);
  void SetPosition();

 private:
  std::string item_;
  float dx_ = 0, dy_ = 0;
};

inline Usable gUsable;

}  // namespace ui
