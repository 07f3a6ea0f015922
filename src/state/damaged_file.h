#pragma once

// A saved file that cannot be decoded is kept for whoever wants to look at it, never overwritten.

#include <string_view>

namespace state {

// Renames the document to the first free "<name>.damaged-<n>" and logs it, ending the message with what
// the game goes on with ("the built-in settings are used").
void SetDamagedFileAside(std::string_view name, std::string_view instead);

}  // namespace state
