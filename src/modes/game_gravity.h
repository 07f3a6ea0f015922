#pragma once

// Objects that rest on or hang from other objects: when the object underneath is picked in a search,
// the resting object drops at once by a fixed offset, and its shadow with it (a hat lying on trousers
// falls when the trousers are taken).

#include <string>
#include <string_view>
#include <vector>

namespace modes {

// What rests on an object, and how far it drops in design pixels.
struct GravityHold {
  std::string hold;
  float x = 0, y = 0;
};

class Gravity {
 public:
  // No entries; drops off.
  void Init();
  // One object may carry several resting objects.
  void Add(std::string_view object, const GravityHold& hold);
  // Drops on.
  void Setup() { avalable_ = true; }
  // While drops are on: everything resting on the item moves by its offset, with its shadow
  // (name + "_shadow") when there is one.
  void Apply(std::string_view item) const;
  bool avalable() const { return avalable_; }

 private:
  struct Entry {
    std::string object;
    GravityHold hold;
  };
  std::vector<Entry> items_;
  bool avalable_ = false;
};

inline Gravity gGravity;

}  // namespace modes
