/*
 * Plays a talk as a chain of timed speeches. Play picks the first speech, Update adds up frame
 * time until the fade-out point, and the end of that fade calls NextSpeech, which starts the
 * following speech or stops. The position is held as talk name, part and speech, the last two
 * counted from 1, and is looked up again in talks_ on each use. Play and Init raise generation_,
 * so fade callbacks from an earlier run can tell that they are out of date.
 */
#include "modes/game_interaction.h"

#include <algorithm>

#include "engine/log.h"
#include "interface/game_common_characters.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

constexpr std::string_view kWindow = "conversation_window";
constexpr std::string_view kLine = "character_text";
constexpr std::string_view kPortrait = "character";
constexpr double kWindowFadeSeconds = Interaction::fadetime + 0.1;
// A click leaves the speech just short of its fade-out, which the next frame then crosses.
constexpr double kClickLeadSeconds = Interaction::fadetime + 0.01;
constexpr double kMinSpeechSeconds = 2;
// A line of 50 bytes stays 4.5 s; one of 20 bytes would get 1.8 s and is raised to the minimum of
// 2 s.
constexpr double kSecondsPerByte = 0.09;

bool HasSpeeches(const std::vector<TalkPart>& parts) {
  return std::ranges::any_of(parts, [](const TalkPart& part) { return !part.say.empty(); });
}

}  // namespace

void Interaction::Init() {
  talks_.clear();
  talk_.clear();
  part_ = speech_ = 0;
  time_ = 0;
  fading_ = false;
  playing_ = false;
  done_ = true;
  available_ = false;
  prevTask_.clear();
  ++generation_;
  if (tessel::IsItemExists(kWindow)) tessel::EnableWindow(kWindow, false);
}

void Interaction::Add(std::string_view name, std::vector<TalkPart> parts) {
  talks_.insert_or_assign(std::string(name), std::move(parts));
}

void Interaction::Play(std::string_view name) {
  const auto it = talks_.find(name);
  // Besides refusing an empty talk, HasSpeeches guarantees that the search below for the first
  // part with speeches stops inside the list. A refused call leaves a conversation already running
  // as it was.
  if (it == talks_.end() || !HasSpeeches(it->second)) {
    engine::Log("gInteraction.Play: there is no talk '{}' to play", name);
    return;
  }
  ++generation_;
  talk_ = std::string(name);
  part_ = 1;
  speech_ = 1;
  // Parts without speeches are passed over.
  while (it->second[part_ - 1].say.empty()) ++part_;
  time_ = 0;
  playing_ = true;
  done_ = false;
  tessel::ShowItem(kWindow, kWindowFadeSeconds);
  tessel::EnableWindow(kLine, true);
  StartSpeech();
}

void Interaction::UpdateTask() {
  if (!available_ || !playing_ || done_) return;
  const Speech* speech = CurrentSpeech();
  if (!speech) return;
  const std::string label = speech->task.value_or("interaction");
  // renameTask runs only when the label changes, not on each frame.
  if (label == prevTask_) return;
  prevTask_ = label;
  if (renameTask) renameTask(label);
}

void Interaction::Update() {
  if (!available_ || done_) return;
  const double prev = time_;
  time_ += tessel::gDeltaTime;
  if (!playing_) return;
  Speech* speech = CurrentSpeech();
  if (!speech) return;
  const double total = speech->time;
  // Taking back this frame's step keeps the clock just before the fade-out point while isDone is
  // false. With a total of 2 s the point is at 1.6: a step from 1.59 to 1.61 is undone each frame
  // until isDone turns true, and the next step then crosses. Comparing both prev and time_ with
  // the point below makes the fade start once per speech.
  if (speech->isDone && !speech->isDone() && total - time_ <= fadetime) time_ = prev;
  // The fade-out starts in the frame that crosses its point.
  if (total - prev >= fadetime && total - time_ < fadetime) {
    fading_ = true;
    tessel::gEffects::Fade(kLine, fadetime, 1.f, 0.f, 0, [this, generation = generation_] {
      if (generation != generation_) return;
      fading_ = false;
      NextSpeech();
    });
  }
}

void Interaction::Next() {
  // fading_ is set during the fade-in as well as the fade-out, so a click in either does nothing.
  if (!playing_ || fading_) return;
  const Speech* speech = CurrentSpeech();
  if (!speech) return;
  if (speech->isDone && !speech->isDone()) return;
  // For a 5 s speech the clock jumps to 4.59, leaving 0.41 s, so a frame of 1/60 s brings it to
  // about 4.61 and past the point at 4.6. The fade is left to Update, which keeps a single place
  // where speeches end.
  if (speech->time - time_ > fadetime) time_ = speech->time - kClickLeadSeconds;
}

void Interaction::Stop() {
  // Playing ends at once, but done_ waits for the window's fade. If Play or Init runs meanwhile,
  // the generation differs and the old fade leaves done_ alone.
  playing_ = false;
  time_ = 0;
  if (tessel::IsItemExists(kLine)) tessel::EnableWindow(kLine, false);
  tessel::HideItem(kWindow, kWindowFadeSeconds, [this, generation = generation_] {
    if (generation == generation_) done_ = true;
  });
}

void Interaction::SetPersonSay() {
  Speech* speech = CurrentSpeech();
  if (!speech) return;
  const std::string line = tessel::gSDK::GetString(speech->phrase);
  tessel::SetLabel(kLine, line);
  fading_ = true;
  tessel::gEffects::Fade(kLine, fadetime, 0.f, 1.f, 0, [this, generation = generation_] {
    if (generation == generation_) fading_ = false;
  });
  // Bytes, not letters: a language of two-byte letters talks longer.
  if (speech->time <= 0) speech->time = std::max(kMinSpeechSeconds, kSecondsPerByte * line.size());
}

void Interaction::SetPersonAnimation(const std::optional<std::string>& ani, std::string_view person) {
  if (person.empty()) return;
  const std::optional<ui::game_common::CharacterInfo> info = ui::game_common::GetCharacterInfo(person);
  if (!info) return;
  const auto frame = info->ani.find(ani.value_or("Idle"));
  // The table numbers frames from 1 and SetFrame counts from 0, so entry 1 shows frame 0.
  if (frame != info->ani.end()) tessel::SetFrame(kPortrait, frame->second - 1);
}

// The pointer leads into talks_ and must not be kept across anything that may call Add or Init. It
// is null when no talk is current or the position lies outside it.
Speech* Interaction::CurrentSpeech() {
  const auto it = talks_.find(talk_);
  if (it == talks_.end() || part_ < 1 || part_ > static_cast<int>(it->second.size())) return nullptr;
  std::vector<Speech>& say = it->second[part_ - 1].say;
  if (speech_ < 1 || speech_ > static_cast<int>(say.size())) return nullptr;
  return &say[speech_ - 1];
}

const TalkPart* Interaction::CurrentPart() const {
  const auto it = talks_.find(talk_);
  if (it == talks_.end() || part_ < 1 || part_ > static_cast<int>(it->second.size())) return nullptr;
  return &it->second[part_ - 1];
}

void Interaction::StartSpeech() {
  // onStart may itself call Play or Init. The generation then differs, and going on would start
  // the new talk's speech a second time. The speech is also looked up afresh afterwards, as the
  // callback may have replaced the talk it came from.
  const unsigned generation = generation_;
  if (Speech* speech = CurrentSpeech(); speech && speech->onStart) {
    const std::function<void()> onStart = speech->onStart;  // it may register talks anew
    onStart();
  }
  if (generation != generation_) return;
  const Speech* speech = CurrentSpeech();
  const TalkPart* part = CurrentPart();
  if (!speech || !part) return;
  SetPersonAnimation(speech->ani, part->person);
  SetPersonSay();
}

void Interaction::NextSpeech() {
  const auto it = talks_.find(talk_);
  if (it == talks_.end()) return;
  const std::vector<TalkPart>& parts = it->second;
  ++speech_;
  // Moves over the end of a part and over parts without speeches. With parts of 2, 0 and 1
  // speeches, the step after part 1, speech 2 lands on part 3, speech 1.
  while (part_ <= static_cast<int>(parts.size()) && speech_ > static_cast<int>(parts[part_ - 1].say.size())) {
    ++part_;
    speech_ = 1;
  }
  if (part_ > static_cast<int>(parts.size())) {
    Stop();
    return;
  }
  time_ = 0;
  StartSpeech();
}

}  // namespace modes
