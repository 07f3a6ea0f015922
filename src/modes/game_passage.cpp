/*
 * Keeps a list of passages by key and turns each one's open flag into hover, glow, cursor and
 * scene change. Items are addressed by full name; GetName strips the prefix and Find looks up the
 * key, so a name without the prefix is simply not found. Add fills the list, Setup then applies
 * the flags to the scene items, and Enable changes a flag and its items together later on. Update
 * pulses the open glows each frame, and a click on an open passage leads to the scene change.
 */
#include "modes/game_passage.h"

#include <algorithm>

#include "engine/log.h"
#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/scene_frame.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/animaction.h"

namespace modes {
namespace {

// The glow's pulse: sin(3 t), a period of about 2.09 s.
constexpr double kPulseSpeed = 3;
constexpr double kLightPeak = 1;
constexpr double kAbandonedPeak = 0.6;

}  // namespace

void Passage::Init() {
  passages_.clear();
}

void Passage::Add(std::string_view item, PassageOptions options) {
  const std::optional<std::string> key = GetName(item);
  if (!key) {
    engine::Log("gPassage.Add: '{}' is no passage name", item);
    return;
  }
  Record record{.key = *key,
                .open = options.open,
                .callback = std::move(options.callback),
                .scene = std::move(options.scene)};
  // Keys stay unique this way, which lets Find stop at the first match. The whole record is
  // replaced, its opening time included.
  if (Record* existing = Find(item)) {
    *existing = std::move(record);
  } else {
    passages_.push_back(std::move(record));
  }
}

void Passage::Setup() {
  for (const Record& passage : passages_) {
    tessel::SetHoverMouse(std::string(prefix) + passage.key, passage.open);
    const std::string hint = HintOf(passage.key);
    // The glow item is optional here; without one the passage still gets its hover.
    if (!tessel::IsItemExists(hint)) continue;
    tessel::EnableWindow(hint, passage.open);
    tessel::SetAlpha(hint, 0);
  }
}

void Passage::Enable(std::string_view item, bool flag) {
  Record* passage = Find(item);
  if (!passage) {
    engine::Log("gPassage.Enable: '{}' is not registered", item);
    return;
  }
  passage->open = flag;
  // Opening restarts the glow's fade, also for a passage that is already open.
  if (flag) passage->openedAt = tessel::gTimer;
  tessel::SetHoverMouse(item, flag);
  if (const std::string hint = HintOf(passage->key); tessel::IsItemExists(hint)) EnableHint(hint, flag);
}

void Passage::EnableHint(std::string_view hintItem, bool flag) {
  tessel::EnableWindow(hintItem, flag);
}

std::optional<std::string> Passage::GetName(std::string_view item) {
  // "passage_attic" gives "attic"; "passage_" alone is refused, as it would leave an empty key.
  if (!item.starts_with(prefix) || item.size() == prefix.size()) return std::nullopt;
  return std::string(item.substr(prefix.size()));
}

bool Passage::IsOpen(std::string_view item) const {
  const Record* passage = Find(item);
  return passage && passage->open;
}

void Passage::Update() {
  const double peak = state::gSceneAbandoned ? kAbandonedPeak : kLightPeak;
  for (const Record& passage : passages_) {
    if (!passage.open) continue;
    // Opened at 10.0 s, the glow has factor 0.4 at 10.4 s and 1 from 11.0 s on. A passage
    // registered open keeps openedAt 0, so its factor is already 1 once the clock has passed one
    // second.
    const double fadeIn = std::clamp(tessel::gTimer - passage.openedAt, 0.0, 1.0);
    tessel::gAnimaction::WavingTransparencyEx(HintOf(passage.key), kPulseSpeed, 0, peak, 0, fadeIn);
  }
}

bool Passage::OnMouseClick(std::string_view item) {
  const Record* passage = Find(item);
  if (!passage || !passage->open) return false;
  // The callback may register passages anew; keep what this click needs.
  const std::string scene = passage->scene.value_or(passage->key);
  const std::function<void()> callback = passage->callback;
  // The click comes while the pointer is over the passage, so the cursor set on entering is put
  // back here, not left to a leave event.
  ui::gCursor.SetDefault();
  if (callback) callback();
  ui::GoToScene(scene);
  return true;
}

bool Passage::OnMouseEnter(std::string_view item, bool held) {
  if (!GetName(item)) return false;
  if (IsOpen(item) && !held) ui::gCursor.Set(ui::gCursor.type.PASSAGE);
  return true;
}

bool Passage::OnMouseLeave(std::string_view item, bool held) {
  if (!GetName(item)) return false;
  if (IsOpen(item) && !held) ui::gCursor.SetDefault();
  return true;
}

void Passage::Hint(std::string_view item) {
  ui::HintPassageEffect(item);
}

void Passage::Highlight(std::string_view item) {
  ui::HighlightPassageEffect(item);
}

Passage::Record* Passage::Find(std::string_view item) {
  const std::optional<std::string> key = GetName(item);
  if (!key) return nullptr;
  const auto it = std::ranges::find(passages_, *key, &Record::key);
  return it == passages_.end() ? nullptr : &*it;
}

const Passage::Record* Passage::Find(std::string_view item) const {
  // The cast is sound because the other overload changes nothing; it just returns a pointer that
  // is made const again here.
  return const_cast<Passage*>(this)->Find(item);
}

std::string Passage::HintOf(std::string_view key) {
  return "hint_" + std::string(prefix) + std::string(key);
}

}  // namespace modes
