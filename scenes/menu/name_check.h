#pragma once

// The test a typed profile name passes before the name dialog accepts it: at most twelve characters
// (letters of any script count once, however many bytes they take), without the white space round them,
// not empty, and no other profile's name; "Player" alone may be borne by several profiles.

#include <functional>
#include <string>
#include <string_view>

namespace scenes::menu {

inline constexpr std::size_t kNameLength = 12;

struct NameCheck {
  enum class Verdict { kAccepted, kEmpty, kInUse };
  Verdict verdict = Verdict::kEmpty;
  std::string name;  // the text as cut and trimmed
  // The message key of the OK dialog for a refused name; "" for an accepted one.
  std::string_view MessageKey() const;
};

// The cut comes first, so white space at the front counts toward the twelve.
NameCheck CheckName(std::string_view typed, const std::function<bool(std::string_view)>& inUse);

}  // namespace scenes::menu
