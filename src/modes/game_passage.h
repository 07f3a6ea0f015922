#pragma once

// Passages: doors and openings that lead to another scene once the story opens them. A passage is the
// scene item "passage_" + key, its hint glow the item "hint_passage_" + key; the key is as a rule the
// name of the scene it leads to. An open passage pulses its glow, shows the passage cursor on hover and
// leaves the scene on a click. Scenes register every passage closed and open it from a task.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

struct PassageOptions {
  bool open = false;
  std::function<void()> callback;    // on the click that uses the passage, before the scene change
  std::optional<std::string> scene;  // where it leads; the key when absent
};

class Passage {
 public:
  static constexpr std::string_view prefix = "passage_";

  void Init();
  // Registers the passage item ("passage_" + key), replacing an earlier one of that key.
  void Add(std::string_view item, PassageOptions options = {});
  // Hover and glow of every passage by its open flag; the glows start transparent.
  void Setup();
  // Opens or closes the passage: the flag, its hover and its glow. Opening notes the frame clock.
  void Enable(std::string_view item, bool flag);
  void EnableHint(std::string_view hintItem, bool flag);
  // The key of a passage item name; none for a name without the prefix.
  static std::optional<std::string> GetName(std::string_view item);
  bool IsOpen(std::string_view item) const;

  // Every frame: the open passages' glows pulse, fading in over their first second.
  void Update();
  // An open passage leaves the scene; true. Anything else: false.
  bool OnMouseClick(std::string_view item);
  // True for any passage name; the cursor changes only over an open passage with nothing held.
  bool OnMouseEnter(std::string_view item, bool held);
  bool OnMouseLeave(std::string_view item, bool held);
  void Hint(std::string_view item);
  void Highlight(std::string_view item);

 private:
  struct Record {
    std::string key;
    bool open = false;
    std::function<void()> callback;
    std::optional<std::string> scene;
    double openedAt = 0;  // the frame clock in seconds when it was opened
  };

  Record* Find(std::string_view item);
  const Record* Find(std::string_view item) const;
  static std::string HintOf(std::string_view key);

  std::vector<Record> passages_;  // in registration order
};

inline Passage gPassage;

}  // namespace modes
