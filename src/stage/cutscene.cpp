/*
 * Turns a film into a task list whose pace hangs on two flags. fading_ goes up when a fade starts
 * and comes down in the completion callback of the cutscene_elements fade, and the tasks for both
 * fades wait for that. checknext_ is raised by Next and ends the hold between them. Init has to
 * come before Setup, because it empties what Setup stores, and Setup before CreateTaskList, which
 * makes three tasks for each shot it finds at that moment.
 */
#include "stage/cutscene.h"

#include <utility>

#include "stage/task_creator.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace stage {

void Cutscene::Init() {
  scenes_.clear();
  text_.clear();
  fade_.clear();
  checknext_ = false;
  fading_ = false;
  completed_ = false;
}

void Cutscene::Setup(std::vector<CutsceneShot> shots, std::vector<CutsceneCaption> captions) {
  scenes_ = std::move(shots);
  text_ = std::move(captions);
  // Walks scenes_ because shots has just been moved from.
  for (const CutsceneShot& shot : scenes_) tessel::EnableItems(shot.items, false);
  fade_ = "cutscene_fade";
  tessel::SetAlpha(fade_, 0);
  // The two bars keep these alphas throughout the film; the fades change only the alpha of the
  // group around them.
  tessel::SetAlpha("frame_top", 0.75f);
  tessel::SetAlpha("frame_bottom", 0.85f);
  tessel::SetAlpha("cutscene_elements", 0);
}

std::string Cutscene::CaptionKey(std::size_t shot) const {
  // With fewer captions than shots, the later shots get an empty key instead of a read past the
  // end.
  return shot < text_.size() ? text_[shot].key : std::string();
}

void Cutscene::SetText(std::string_view key) {
  const std::string caption = tessel::gSDK::GetString(key);
  tessel::SetLabel("cutscene_text", caption);
  tessel::SetLabel("cutscene_text_shadow", caption);
}

void Cutscene::StartScene(const CutsceneShot& shot, std::string_view key) {
  tessel::EnableItems(shot.items, true);
  tessel::Callback(shot.init);
  tessel::gEffects::Fade(fade_, TIMETOFADE, 1, 0);
  SetText(key);
  // Both fades last equally long, so the end of the second one stands for both.
  fading_ = true;
  tessel::gEffects::Fade("cutscene_elements", TIMETOFADE, 0, 1, 0, [this] { fading_ = false; });
}

void Cutscene::EndScene() {
  tessel::gEffects::Fade(fade_, TIMETOFADE, 0, 1);
  fading_ = true;
  tessel::gEffects::Fade("cutscene_elements", TIMETOFADE, 1, 0, 0, [this] { fading_ = false; });
}

std::vector<TaskRecord> Cutscene::CreateTaskList(Scene& scene) {
  TaskList tasks;
  const auto fadeEnded = [this] { return !fading_; };
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    // The steps look the shot up when they run: the film may be set up again meanwhile.
    gTaskCreator::Add(tasks, {.name = "callback",
                              .onStart =
                                  [this, i] {
                                    if (i < scenes_.size()) StartScene(scenes_[i], CaptionKey(i));
                                  },
                              .isDone = fadeEnded});
    // The hold's length is worked out while the list is built: a shot of 5 s holds for 5 - 2 * 1 =
    // 3 s. Clearing the flag at the start keeps a click made during the fade-in from ending the
    // hold at once.
    gTaskCreator::Add(tasks, {.name = "callback",
                              .onStart = [this] { checknext_ = false; },
                              .isDone = [this] { return checknext_; },
                              .time = scenes_[i].time - 2 * TIMETOFADE,
                              .onEnd = [this] { checknext_ = false; }});
    gTaskCreator::Add(tasks, {.name = "callback",
                              .onStart = [this] { EndScene(); },
                              .isDone = fadeEnded,
                              .onEnd =
                                  [this, i] {
                                    // The items go only after the fade-out, when the cover is
                                    // opaque and hides the change.
                                    if (i < scenes_.size()) tessel::EnableItems(scenes_[i].items, false);
                                  }});
  }
  // The task holds the scene by reference, so the list must not run once the scene is gone.
  gTaskCreator::Callback(tasks, [this, &scene] { Complete(scene); });
  return tasks;
}

void Cutscene::Next() {
  checknext_ = true;
}

void Cutscene::SkipAll(Scene& scene) {
  tessel::HideItem("skip_all_button");
  tessel::HideItem("skip_button");
  Complete(scene);
}

void Cutscene::Complete(Scene& scene) {
  // After a skip the film still reaches its last task and calls this again. The flag is set before
  // OnSceneDone, so a call from inside that one returns too; only Init clears it.
  if (completed_) return;
  completed_ = true;
  scene.OnSceneDone();
}

}  // namespace stage
