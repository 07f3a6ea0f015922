#pragma once

// gCutscene: a cut scene's film. Each shot shows its items for its time, fading in from the full-screen
// fade "cutscene_fade" and out into it over 1 s each, with its caption at the bottom of the screen. A
// click on the picture or on the next-shot button during a shot's hold goes on to the fade-out; the
// skip-all button completes the scene at once. The scene hands its shots to Setup in its InitScene and
// plays the list that CreateTaskList builds.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene.h"
#include "stage/scene_tasker.h"

namespace stage {

struct CutsceneShot {
  double time = 0;                 // seconds, its fade-in and fade-out included
  std::vector<std::string> items;  // shown for the shot, hidden otherwise; may be empty
  std::function<void()> init;      // starts the shot's animations, once its items are shown
};

// One caption per shot, in the same order; only the key is shown.
struct CutsceneCaption {
  double seconds = 0;
  std::string key;
};

class Cutscene {
 public:
  static constexpr double TIMETOFADE = 1;  // seconds of each fade of a shot

  // At every scene start: no shots, no captions, no fade item, nothing pending.
  void Init();
  // Keeps the film, hides every shot's items, clears the fade and the caption bars.
  void Setup(std::vector<CutsceneShot> shots, std::vector<CutsceneCaption> captions);
  // For each shot its fade-in, its hold and its fade-out, then the scene's completion.
  std::vector<TaskRecord> CreateTaskList(Scene& scene);
  // Ends the hold under way, so that the shot fades out; clicks during the fades are forgotten.
  void Next();
  // The skip-all button: hides both buttons and completes the scene at once; the film plays on under
  // the scene's outro.
  void SkipAll(Scene& scene);

  // The caption of both caption texts.
  void SetText(std::string_view key);
  // The two halves of a shot.
  void StartScene(const CutsceneShot& shot, std::string_view key);
  void EndScene();

  const std::vector<CutsceneShot>& scenes() const { return scenes_; }
  const std::string& fade() const { return fade_; }
  bool checknext() const { return checknext_; }
  bool fading() const { return fading_; }

 private:
  // The scene's OnSceneDone, once: the skip-all button and the film's end both lead here.
  void Complete(Scene& scene);
  std::string CaptionKey(std::size_t shot) const;

  std::vector<CutsceneShot> scenes_;
  std::vector<CutsceneCaption> text_;
  std::string fade_;
  bool checknext_ = false;
  bool fading_ = false;
  bool completed_ = false;
};

inline Cutscene gCutscene;

}  // namespace stage
