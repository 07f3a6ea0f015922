#pragma once

// The store links: per store and kind of link, an address template from the build's settings. No
// address is built in; a store or kind that the settings do not give has no link.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tessel/base/value.h"

namespace tessel::links {

class StoreLinks {
 public:
  StoreLinks() = default;
  // The settings' table: store -> kind -> template. Only the kinds each store has are taken: "apple":
  // "moregamesLink" and "gift"; "microsoft": "moregames" and "rate"; "google" and "amazon": "moregames".
  explicit StoreLinks(const Table& settings);

  // The template of the store and kind, its "%s" replaced by the argument; nothing when absent.
  std::optional<std::string> operator()(std::string_view store, std::string_view kind,
                                        std::string_view argument = {}) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> templates_;
};

}  // namespace tessel::links
