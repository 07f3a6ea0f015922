#pragma once

// A scrolling list of the maker's other games, built from a spreadsheet on the maker's site: per game
// its icon, its name on a title bar, a description and a store button that reports the game's store
// identifier. What was downloaded is kept in the documents folder, so the list also works offline once
// fetched. No screen of this game shows it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "side/http_client.h"
#include "side/more_games_list.h"

namespace tessel::moregames {

struct Settings {
  // The site's root address, ending in "/". Empty: there is no site, and nothing is ever requested.
  std::string site;
};

inline constexpr std::string_view kListFile = "VellumarkGames.xml";

class MoreGames {
 public:
  MoreGames(HttpClient& client, Settings settings);

  // Checks that the site answers, fetches and reads the list, empties the entries, takes the store
  // filter (an empty or absent one keeps the last) and gives the container window to put on screen.
  std::unique_ptr<engine::DisplayObject> MoreGamesLayout(std::optional<std::string_view> filter = {});
  // One entry per game of the filter's store, by priority; the callback gets a released button's app id.
  void SetupMoreGames(std::function<void(std::string_view appId)> callback);
  // Lays the entries out again for the visible area and computes the scroll range.
  void UpdateMoreGames();
  // Every frame while shown: drags the list or glides it to the nearest entry.
  void ProcessMoreGames();

  std::string store = "all";

  // What the list shows, for its owner.
  bool online() const { return online_; }
  bool failed() const { return failed_; }
  const std::vector<std::string>& entries() const { return names_; }  // by priority
  float offset() const { return offset_; }
  float target() const { return target_; }
  int visibleCount() const { return visibleCount_; }
  float scrollMin() const { return scrollMin_; }
  float scrollMax() const { return scrollMax_; }

 private:
  bool Download(std::string_view path, std::string_view file);
  bool BuildEntry(std::size_t row);
  void LayOut(const std::string& name) const;

  HttpClient& client_;
  Settings settings_;
  bool online_ = false;
  std::optional<GameTable> games_;
  std::vector<std::string> names_, descriptions_;
  std::vector<double> priorities_;
  bool failed_ = false;
  float offset_ = 0, target_ = 0;
  bool released_ = true;
  float listWidth_ = 0, entryHeight_ = 0, gap_ = 0;
  int visibleCount_ = 0;
  float scrollMin_ = 0, scrollMax_ = 0;
  std::function<void(std::string_view)> callback_;
};

}  // namespace tessel::moregames
