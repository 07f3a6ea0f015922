#pragma once

// The player profiles: up to five players share one installation, each with a name, settings and saved
// progress, kept in "players.xml" in the documents folder. One profile at most is current; while none
// is, the guest settings are in force.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/player_record.h"

namespace state {

inline constexpr int kMaxProfiles = 5;

class Players {
 public:
  // Appends a profile with the new-game defaults and a copy of the settings in force, and makes it
  // current. Nothing is applied or stored; the limit is the profile dialog's to keep.
  void CreateNew(std::string name);
  // The 1-based position of the current profile; -1 before any was chosen, 0 after the only one was
  // deleted. Below 1 no profile is current.
  int GetCurrent() const { return current_; }
  bool HasCurrent() const { return current_ >= 1 && current_ <= GetNumUsers(); }

  // Reads "players.xml" (a file that cannot be decoded is set aside, never overwritten), then applies
  // the current profile.
  void LoadPlayers();
  // Writes the profiles, once they have been read: a run that has not read them yet (a suspend during
  // the splash screens) cannot overwrite them. False, and logged, when nothing could be written.
  bool StorePlayers() const;

  // Whether another profile has exactly this name. A rename leaves the renamed profile aside; a new
  // name is tested against every profile.
  bool IsNameInUse(std::string_view name, std::optional<int> renamed = {}) const;

  int GetNumUsers() const { return static_cast<int>(desc_.size()); }
  // The current profile's name, "" when none is current.
  std::string GetCurrentUserName() const;
  std::vector<std::string> Names() const;
  const std::vector<PlayerRecord>& Desc() const { return desc_; }

  // Positions from 0. Nothing is applied.
  void SetCurrentUser(int index);
  void Rename(int index, std::string name);
  // Removes the profile; the one before it becomes current, or the first when it was the first. Nothing
  // is applied or stored.
  void DeleteUser(int index);

  // The current profile's progress becomes the game data (starting from the new-game defaults, without
  // the flags of another play-through); in every case the volumes in force are applied.
  void ApplyCurrentPlayer();
  // Applies the current profile when there is one.
  void LoadGameData();
  // Copies the game data into the current profile and stores the profiles; nothing without a current
  // profile.
  void SaveGameData();

  // The current profile's settings, or the guest settings.
  PlayerSettings GetCurrentSettings() const;
  void SetCurrentSettings(const SettingsChange& changes);
  // Makes the current settings the ones in force: the options record, the volumes, on desktop builds the
  // cursor and window mode, and the language, which reloads the scene in play when it changes.
  void SetPlayerSettings();

  // The profile dialog's rows and buttons for the profiles given; selected from 0, -1 for none.
  static void UpdatePlayerChoices(int selected, int count, const std::vector<std::string>& names);
  // The same for the profiles held, with the current one selected.
  void SetPlayerChoices() const;

  // Start-up: the kind of build, and the guest volumes, which are silent off a device.
  void SetBuild(bool desktop, bool onDevice);

 private:
  void ReadStored(const tessel::Table& stored);
  tessel::Table Stored() const;
  void ApplyDesktopSettings(const PlayerSettings& settings);
  void SwitchLanguage(const std::string& locale);

  std::vector<PlayerRecord> desc_;
  int current_ = -1;
  bool read_ = false;  // LoadPlayers has read the file (or found none)
  PlayerSettings guest_;
  bool desktop_ = false;
};

inline Players gPlayers;

// Start-up: tells the profiles the kind of build and makes the audio take its volumes from the settings
// in force. After the device flag is set.
struct ProfileSetup {
  bool desktop = false;
};
void InstallProfiles(const ProfileSetup& setup);

}  // namespace state
