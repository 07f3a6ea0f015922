#pragma once

// The game data record: the current player's progress (where to resume, the mode, the pass flags, the
// two worlds' inventories, the paw-print count, the play time and the flags that scenes add). It holds
// the new-game defaults until a profile is applied or created, and is copied into the current profile at
// every save.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_modes.h"
#include "tessel/base/value.h"

namespace state {

// The pass flags, each false in a new game and set true once by its scene.
inline constexpr const char* kPassFlags[] = {
    "TicketWagonPass",
    "SouvenirWagonPass",
    "FortuneTellerPass",
    "FortuneTellerAbandonedPass",
    "HallPass",
    "LostFoundPass",
    "CoatroomAbandonedPass",
    "UtilityRoomPass",
    "CeilPass",
    "OrchestraPitPass",
    "ClownPass",
    "AcrobatsPass",
    "KitchenPass",
    "FirePerformerPass",
    "TamerPass",
    "AnimalKitchenPass",
    "CageRightPass",
};

// Flags that scenes add while a story is played; they belong to one play-through.
inline constexpr const char* kPlayThroughFlags[] = {"skip_minigame", "ispy_hint_used",
                                                    "illusionists_studio_hint_used", "coins_hint_used"};

// The keys of the two worlds' inventories.
inline constexpr std::string_view kLightInventory = "inventory_light";
inline constexpr std::string_view kDarkInventory = "inventory_dark";

// A value the record can hold.
template <class T>
concept GameValue = std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, int> ||
    std::same_as<T, std::string> || std::same_as<T, std::vector<std::string>> || std::same_as<T, GameMode>;

class GameState {
 public:
  GameState();

  // The value under the key; a key that was never set (or holds another kind of value) reads as false,
  // 0, "", an empty list or UNDEFINED.
  template <GameValue T>
  T Get(std::string_view key) const {
    const tessel::Value& value = Lookup(key);
    if constexpr (std::same_as<T, bool>) {
      return value.AsBool(false);
    } else if constexpr (std::same_as<T, double>) {
      return value.AsNumber(0);
    } else if constexpr (std::same_as<T, int>) {
      return static_cast<int>(value.AsNumber(0));
    } else if constexpr (std::same_as<T, std::string>) {
      return value.AsString();
    } else if constexpr (std::same_as<T, std::vector<std::string>>) {
      return NamesOf(value);
    } else {
      return ModeOf(value);
    }
  }
  // The stored value itself; nil when the key was never set.
  const tessel::Value& Lookup(std::string_view key) const { return record_.Get(key); }
  bool Has(std::string_view key) const { return record_.Has(key); }

  void Set(std::string_view key, bool value) { record_.Set(key, value); }
  void Set(std::string_view key, double value) { record_.Set(key, value); }
  void Set(std::string_view key, int value) { record_.Set(key, value); }
  void Set(std::string_view key, const char* value) { record_.Set(key, value); }
  void Set(std::string_view key, std::string value) { record_.Set(key, std::move(value)); }
  void Set(std::string_view key, const std::vector<std::string>& names);
  void Set(std::string_view key, GameMode mode) { record_.Set(key, static_cast<int>(mode)); }
  // Any stored value; nil removes the key.
  void SetValue(std::string_view key, tessel::Value value) { record_.Set(key, std::move(value)); }

  // The new-game defaults: exactly the keys of the record that have one. Flags that scenes add while
  // playing are left as they are. The record now belongs to another game, so the scene-entry mark goes.
  void InitGameData();
  // Forgets the flags of a play-through, so that a new or newly applied profile does not inherit them.
  void ClearPlayThroughFlags();

  // Adds the frame time to the play time; every frame, paused or not, in every scene.
  void UpdateTimer();
  // Logs "Gameplay time: hh:mm:ss".
  void DebugTimer() const;

  // The whole record as persistence XML; Load sets every key of such a text into the record.
  std::string Save() const;
  void Load(std::string_view text);
  void Init() {}

  // The record itself, for the profiles that keep a copy of it.
  const tessel::Table& Record() const { return record_; }

  // The mode of "GameMode".
  GameMode Mode() const { return Get<GameMode>("GameMode"); }
  bool IsExpert() const { return Mode() == GameMode::EXPERT; }

  // A reload of the scene in play must start from what the player carried into it, not from what the
  // interrupted visit left behind. MarkSceneEntry keeps the inventories and the paw-print count as the
  // scene is entered; RestoreSceneEntry puts them back when that same scene is entered again and the
  // record has not been replaced since, and tells whether it did.
  void MarkSceneEntry(std::string_view scene);
  bool RestoreSceneEntry(std::string_view scene);

 private:
  static std::vector<std::string> NamesOf(const tessel::Value& list);
  static GameMode ModeOf(const tessel::Value& number);

  struct SceneEntry {
    std::string scene;
    tessel::Value light, dark, pawPrints;
  };

  tessel::Table record_;
  std::optional<SceneEntry> entry_;
};

inline GameState gGameState;

// The play time as "hh:mm:ss", each part cut to a whole number.
std::string FormatPlayTime(double seconds);

}  // namespace state
