#pragma once

// gTaskCreator: the kinds of step that most scenes are made of, built as task records and appended to the
// list that a scene assembles in its InitScene and hands to gSceneTasker. Each builder wires one play mode
// or dialog into the sequencer: what runs on start, every frame and at the end, how the step knows that it
// is done, and where its clicks go.
//
//   TaskList tasks;
//   gTaskCreator::Init(tasks);
//   gTaskCreator::StoryIntro(tasks, "hall");
//   gTaskCreator::ISpy(tasks, [this] { SetUpSearch(); }, "wrench");
//   gTaskCreator::Passage(tasks, "passage_hall_ab");
//
// The steps that move the camera (Add, Passage, Interaction, UsefulItem) are preceded by a step that zooms
// the scene back out; only a scene that can zoom (one with "gamescene" when the list is built) gets it.
// Set-up and done functions may be empty; an empty reward names none.

#include <functional>
#include <string>
#include <vector>

#include "stage/scene_tasker.h"

namespace stage {

using TaskList = std::vector<TaskRecord>;

namespace gTaskCreator {

// The scene's opening: the intro pause.
void Init(TaskList& list);
// One second in which clicks are ignored and the inventory's item list is put away; the list stays away
// until a story step ends.
void SceneIntro(TaskList& list);
// The story text of the scene's own introduction, key scene + "_intro".
void StoryIntro(TaskList& list, const std::string& scene);
// The story text of the key under the panel, until a click anywhere.
void Story(TaskList& list, std::string key);
// Runs the function, waits for a click, and completes the scene half a second later with the input still
// locked.
void ClickToContinue(TaskList& list, std::function<void()> fn = {});
// Zooms out; then, with a reward, waits while the reward dialog is shown and until the player has closed
// it. The reward must already have been granted, as the searches' ends do.
void UsefulItem(TaskList& list, const std::string& reward = {});
// The per-type count search: setup arms it; at its end done runs and the reward is granted and shown.
void PSpy(TaskList& list, std::function<void()> setup, const std::string& reward = {},
          std::function<void()> done = {});
// The word-list search, the word list over the inventory strip; the reward is granted and shown at its end.
void ISpy(TaskList& list, std::function<void()> setup, const std::string& reward = {});
// The match search with the word list's counter of matches; the reward is granted and shown at its end.
void MSpy(TaskList& list, std::function<void()> setup, const std::string& reward = {});
// Contour restoration, done by using items on their outlines (the scene's OnUse forwards to gContour).
void Contour(TaskList& list);
// Zooms out, then plays the conversation under the interaction lock: every click advances the speech.
void Interaction(TaskList& list, std::string talk);
// Zooms out, then the scene's own step unchanged.
void Add(TaskList& list, TaskRecord record);
// Runs the function and ends on the next frame.
void Callback(TaskList& list, std::function<void()> fn);
// Zooms out, then opens the passage: it pulses, the hint points at it, and the zoom windows stop opening.
void Passage(TaskList& list, std::string item);
// Zooms the scene back out; nothing in a scene that cannot zoom.
void ResetZoom(TaskList& list);

}  // namespace gTaskCreator

}  // namespace stage
