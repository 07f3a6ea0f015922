#pragma once

// The locale table: language names as a system may report its interface language, with their codes.

#include <optional>
#include <string>
#include <string_view>

namespace tessel::languages {

// The two-letter code for a language preference: a name of the table gives its code; a preference of
// two bytes comes back as it is; one with "-" or "_" gives its first two bytes; else the code of the
// first name of the table that occurs in it; else nothing.
std::optional<std::string> get(std::string_view locale);

}  // namespace tessel::languages
