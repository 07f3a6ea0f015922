/*
 * Copies the known link templates out of the settings once, at construction, and fills in the
 * argument on each lookup.
 */
#include "side/links.h"

#include <array>
#include <utility>

namespace tessel::links {
namespace {

struct StoreKinds {
  std::string_view store;
  // An empty kind marks an unused place and is skipped by the constructor.
  std::array<std::string_view, 2> kinds;
};

constexpr std::array<StoreKinds, 4> kKinds{{
    {"apple", {"moregamesLink", "gift"}},
    {"microsoft", {"moregames", "rate"}},
    {"google", {"moregames", ""}},
    {"amazon", {"moregames", ""}},
}};

}  // namespace

StoreLinks::StoreLinks(const Table& settings) {
  for (const StoreKinds& entry : kKinds) {
    const Value& store = settings.Get(std::string(entry.store));
    for (std::string_view kind : entry.kinds) {
      if (kind.empty()) continue;
      const Value& address = store.AsTable().Get(std::string(kind));
      // A value that is not a string, or is empty, gets no entry, so a later lookup finds nothing
      // instead of an empty link.
      if (address.IsString() && !address.AsString().empty()) {
        templates_[std::string(entry.store)][std::string(kind)] = address.AsString();
      }
    }
  }
}

// With the template "id=%s" and the argument "42" the result is "id=42"; an empty argument just
// removes the "%s", and a template without one comes back unchanged.
std::optional<std::string> StoreLinks::operator()(std::string_view store, std::string_view kind,
                                                  std::string_view argument) const {
  const auto kinds = templates_.find(store);
  if (kinds == templates_.end()) return std::nullopt;
  const auto found = kinds->second.find(kind);
  if (found == kinds->second.end()) return std::nullopt;
  std::string link = found->second;
  // Only the first "%s" is a place; the argument is inserted as text, never read as a format.
  if (const auto at = link.find("%s"); at != std::string::npos) link.replace(at, 2, argument);
  return link;
}

}  // namespace tessel::links
