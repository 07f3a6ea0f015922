/*
 * Keeps the list of profiles and moves game data and settings between it and the running game.
 * LoadPlayers fills the list and ApplyCurrentPlayer puts the current profile's data into
 * gGameState; SaveGameData takes it back and writes the file. SetCurrentSettings only records a
 * change, and SetPlayerSettings puts it into effect. current_ counts profiles from 1, while the
 * index parameters count from 0. Without a current profile, guest_ stands in for the settings.
 */
#include "state/game_players.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/system.h"
#include "state/damaged_file.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/state_hooks.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/persistence.h"
#include "tessel/base/strings.h"
#include "tessel/base/text_files.h"
#include "tessel/display/button.h"
#include "tessel/display/cursor.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace state {
namespace {

constexpr const char* kPlayersFile = "players.xml";

// A value that is missing or not a boolean gives no flag, which ApplyDesktopSettings takes as
// "leave it as it is".
std::optional<bool> FlagOf(const tessel::Value& value) {
  if (!value.IsBoolean()) return std::nullopt;
  return value.AsBool();
}

// Whether something stands at the path that gave no text and is not an empty file: profiles that could
// not be read, which a store would wipe out.
bool IsUnreadable(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  // Only a regular file of size 0 counts as empty; a folder at the path, for example, is reported
  // as unreadable.
  const bool emptyFile =
      std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0;
  return !emptyFile || error;
}

void SetToggle(const char* name, bool on) {
  if (tessel::IsItemExists(name)) tessel::SetButtonToggleState(name, on);
}

}  // namespace

// The game state is reset first, so the new profile starts from fresh data. Its settings are read
// before current_ moves, so they are those of the profile current until now, or the guest's.
// Nothing is written to the file here.
void Players::CreateNew(std::string name) {
  gGameState.InitGameData();
  gGameState.ClearPlayThroughFlags();
  desc_.push_back({.name = std::move(name), .settings = GetCurrentSettings(), .data = gGameState.Record()});
  current_ = GetNumUsers();
}

void Players::LoadPlayers() {
  const std::string text = tessel::gSDK::ReadTextFile(kPlayersFile, tessel::FileDirectory::kDocuments);
  const auto path = engine::FilePath(kPlayersFile, engine::Directory::kDocuments);
  if (text.empty() && path && IsUnreadable(*path)) {
    engine::Log("'{}' could not be read; the profiles are not stored in this run, so that it stays whole",
                path->string());
  } else {
    // An absent file, an empty one and one that does not decode all count as read, so StorePlayers
    // may write a new one. Only the unreadable case above leaves the flag alone.
    read_ = true;
    if (!text.empty()) {
      if (std::optional<tessel::Table> stored = tessel::persistence::decode(text)) {
        ReadStored(*stored);
      } else {
        SetDamagedFileAside(kPlayersFile, "the game goes on without the profiles in it");
      }
    }
  }
  // Called in every case, because it also starts the audio when there is no profile.
  ApplyCurrentPlayer();
}

void Players::ReadStored(const tessel::Table& stored) {
  std::vector<std::string> problems;
  desc_.clear();
  const tessel::Table& list = stored.Get("Desc").AsTable();
  for (std::size_t i = 1; i <= list.Length(); ++i) {
    // Stored lists count from 1 and are keyed by numbers, hence the loop's start and the cast.
    const tessel::Value& entry = list.Get(static_cast<double>(i));
    if (!entry.IsTable()) {
      problems.emplace_back("an entry of the profile list is not a profile, it is left out");
    } else if (GetNumUsers() == kMaxProfiles) {
      problems.push_back(fmt::format("there are more than {} profiles, the rest are left out", kMaxProfiles));
      // Stops at the first profile too many, so the message appears once however many follow.
      break;
    } else {
      desc_.push_back(ReadPlayer(entry.AsTable(), problems));
    }
  }
  const tessel::Value& current = stored.Get("CurrentPlayer");
  const double position = current.AsNumber(-1);
  // Takes whole numbers from -1 to the number of profiles kept. With three profiles, 2 is
  // accepted, while 2.5 and 4 become -1 and are logged; a missing value becomes -1 without a
  // message.
  if (current.IsNumber() && std::floor(position) == position && position >= -1 && position <= GetNumUsers()) {
    current_ = static_cast<int>(position);
  } else {
    current_ = -1;
    if (!current.IsNil())
      problems.emplace_back("the current profile is not one of the list, none is current");
  }
  for (const auto& problem : problems) engine::Log("{}: {}", kPlayersFile, problem);
}

// The two keys are the ones ReadStored looks for, so both must change together.
tessel::Table Players::Stored() const {
  tessel::Table list;
  for (const auto& player : desc_) list.Append(ToTable(player));
  return {{"Desc", std::move(list)}, {"CurrentPlayer", current_}};
}

bool Players::StorePlayers() const {
  // Until the file has been read, the list in memory says nothing about its contents, and writing
  // would replace profiles that were never loaded.
  if (!read_) return false;
  const auto path = engine::FilePath(kPlayersFile, engine::Directory::kDocuments);
  return path && tessel::gSDK::WriteTextFile(*path, tessel::persistence::store(Stored()));
}

bool Players::IsNameInUse(std::string_view name, std::optional<int> renamed) const {
  for (int i = 0; i < GetNumUsers(); ++i) {
    // The profile being renamed is passed over, so it may keep its own name. The comparison is
    // exact: "Anna" and "anna" are two names.
    if (renamed && *renamed == i) continue;
    if (desc_[static_cast<std::size_t>(i)].name == name) return true;
  }
  return false;
}

std::string Players::GetCurrentUserName() const {
  return HasCurrent() ? desc_[static_cast<std::size_t>(current_ - 1)].name : std::string();
}

std::vector<std::string> Players::Names() const {
  std::vector<std::string> names;
  for (const auto& player : desc_) names.push_back(player.name);
  return names;
}

// Only moves the marker, index 0 becoming current_ 1; the profile's data reaches the game state
// through LoadGameData or ApplyCurrentPlayer.
void Players::SetCurrentUser(int index) {
  if (index < 0 || index >= GetNumUsers()) {
    engine::Log("SetCurrentUser: there is no profile {}", index);
    return;
  }
  current_ = index + 1;
}

void Players::Rename(int index, std::string name) {
  if (index < 0 || index >= GetNumUsers()) {
    engine::Log("Rename: there is no profile {}", index);
    return;
  }
  desc_[static_cast<std::size_t>(index)].name = std::move(name);
}

void Players::DeleteUser(int index) {
  if (index < 0 || index >= GetNumUsers()) {
    engine::Log("DeleteUser: there is no profile {}", index);
    return;
  }
  desc_.erase(desc_.begin() + index);
  // Counted from 1, the deleted index is the profile before it. Of three profiles, deleting index
  // 1 makes the first current; deleting index 0 gives 0, raised to 1 below, the former second.
  // Deleting the last one left keeps 0.
  current_ = index;
  if (current_ == 0 && !desc_.empty()) current_ = 1;
}

void Players::ApplyCurrentPlayer() {
  if (HasCurrent()) {
    // The reset comes before the copy, so that keys the profile lacks do not keep the previous
    // player's values.
    gGameState.InitGameData();
    gGameState.ClearPlayThroughFlags();
    for (const auto& [key, value] : desc_[static_cast<std::size_t>(current_ - 1)].data) {
      if (key.IsString()) gGameState.SetValue(key.AsString(), value);
    }
  }
  tessel::InitAudio();
}

void Players::LoadGameData() {
  // Without a current profile the call does nothing at all; even the audio start in
  // ApplyCurrentPlayer is skipped.
  if (HasCurrent()) ApplyCurrentPlayer();
}

void Players::SaveGameData() {
  if (!HasCurrent()) return;
  tessel::Table& data = desc_[static_cast<std::size_t>(current_ - 1)].data;
  // Merges key by key: a key in the profile that the game state does not have keeps its old value.
  for (const auto& [key, value] : gGameState.Record()) data.Set(key, value);
  StorePlayers();
}

PlayerSettings Players::GetCurrentSettings() const {
  if (HasCurrent()) return desc_[static_cast<std::size_t>(current_ - 1)].settings;
  // For a guest only the volumes come from guest_; the two flags are read from the global options
  // and the language is the one now running.
  PlayerSettings guest = guest_;
  const tessel::Table& options = gGameGlobals.Get("options").AsTable();
  guest.custom_cursor = FlagOf(options.Get("custom_cursor"));
  guest.fullscreen = FlagOf(options.Get("fullscreen"));
  guest.locale = tessel::Localization;
  return guest;
}

void Players::SetCurrentSettings(const SettingsChange& changes) {
  PlayerSettings& settings = HasCurrent() ? desc_[static_cast<std::size_t>(current_ - 1)].settings : guest_;
  if (changes.music) settings.music = *changes.music;
  if (changes.sfx) settings.sfx = *changes.sfx;
  if (changes.custom_cursor) settings.custom_cursor = changes.custom_cursor;
  if (changes.fullscreen) settings.fullscreen = changes.fullscreen;
  if (!HasCurrent()) settings.locale = tessel::Localization;
}

// The language comes last, because switching it may enter the scene anew, and by then the volumes
// and the screen are already set.
void Players::SetPlayerSettings() {
  const PlayerSettings settings = GetCurrentSettings();
  tessel::Table& options = gGameGlobals["options"].MakeTable();
  options.Set("music", settings.music);
  options.Set("sfx", settings.sfx);
  options.Set("locale", settings.locale);
  tessel::SetMusicVolume(settings.music);
  tessel::SetSFXVolume(settings.sfx);
  if (desktop_) ApplyDesktopSettings(settings);
  SwitchLanguage(options.Get("locale").AsString());
}

void Players::ApplyDesktopSettings(const PlayerSettings& settings) {
  tessel::Table& options = gGameGlobals["options"].MakeTable();
  if (settings.custom_cursor) {
    options.Set("custom_cursor", *settings.custom_cursor);
    SetToggle("custom_cursor", *settings.custom_cursor);
    tessel::gSDK::ShowCursor(*settings.custom_cursor);
  }
  if (settings.fullscreen) {
    options.Set("fullscreen", *settings.fullscreen);
    SetToggle("fullscreen", *settings.fullscreen);
    // The window is touched only when its state differs, so a change of volume alone does not
    // switch the screen mode.
    if (engine::IsFullscreen() != *settings.fullscreen) engine::SetFullscreen(*settings.fullscreen);
  }
}

void Players::SwitchLanguage(const std::string& locale) {
  // With the language unchanged nothing more happens, so applying other settings does not restart
  // the scene.
  if (locale.empty() || locale == tessel::Localization) return;
  tessel::Localization = locale;
  tessel::gSDK::SetLanguage();
  if (Hooks().refreshLabels) Hooks().refreshLabels();
  // With no scene to enter again, the labels are all there is to renew. Otherwise the profiles are
  // written before the scene is entered.
  if (tessel::gSceneName.empty()) return;
  StorePlayers();
  if (Hooks().goToScene) Hooks().goToScene(tessel::gSceneName);
}

// selected counts from 0, and a negative one marks no row. With a count of 2, rows 0 and 1 are
// enabled and the rest disabled; a row beyond the end of names gets an empty label. All used rows
// are switched off before the selected one is switched on, so at most one is marked.
void Players::UpdatePlayerChoices(int selected, int count, const std::vector<std::string>& names) {
  using tessel::EnableWindow;
  EnableWindow("newplayer", count < kMaxProfiles);
  for (const char* button : {"delete", "chooseok", "editname"}) EnableWindow(button, count > 0);
  const int rows = std::clamp(count, 0, kMaxProfiles);
  for (int i = 0; i < rows; ++i) {
    const auto row = static_cast<std::size_t>(i);
    tessel::SetLabel(fmt::format("player_name_{}", i), row < names.size() ? names[row] : std::string());
    EnableWindow(fmt::format("button{}", i), true);
    tessel::SetButtonToggleState(fmt::format("player_button_{}", i), false);
  }
  for (int i = rows; i < kMaxProfiles; ++i) EnableWindow(fmt::format("button{}", i), false);
  if (selected >= 0 && selected < rows)
    tessel::SetButtonToggleState(fmt::format("player_button_{}", selected), true);
}

void Players::SetPlayerChoices() const {
  UpdatePlayerChoices(current_ - 1, GetNumUsers(), Names());
}

// Sets only the guest's volumes, 0.75 on a device and 0 elsewhere; stored profiles keep theirs.
void Players::SetBuild(bool desktop, bool onDevice) {
  desktop_ = desktop;
  const double volume = onDevice ? 0.75 : 0;
  guest_.music = volume;
  guest_.sfx = volume;
}

void InstallProfiles(const ProfileSetup& setup) {
  gPlayers.SetBuild(setup.desktop, engine::IsOnDevice());
  // The source asks gPlayers anew at each call, so it follows a change of profile without being
  // installed again.
  tessel::SetAudioSettingsSource([] {
    const PlayerSettings settings = gPlayers.GetCurrentSettings();
    return tessel::AudioSettings{.sfx = settings.sfx, .music = settings.music};
  });
}

}  // namespace state
