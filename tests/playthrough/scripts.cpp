/*
 * Keeps the table of scene scripts and plays a scene from it. Registrations fill the table during
 * static initialization; PlayScene then loops, making one move for the current task on each pass
 * and reading the game's state afresh, since a move, a quit or random input may have changed it.
 */
#include "playthrough/scripts.h"

#include <fmt/format.h>

#include "interface/interface_hint.h"
#include "playthrough/harness.h"
#include "playthrough/paw_prints.h"
#include "playthrough/task_players.h"
#include "stage/scene_tasker.h"

namespace playthrough {
namespace {

std::map<std::string, SceneScript, std::less<>>& Scripts() {
  // Being local to the function, the table is built on first use, so registrations in other source
  // files can run in whatever order the program initializes them.
  static std::map<std::string, SceneScript, std::less<>> scripts;
  return scripts;
}

}  // namespace

ScriptRegistration::ScriptRegistration(std::string scene, std::function<SceneScript()> make) {
  Scripts()[std::move(scene)] = make();
}

const SceneScript* FindScript(std::string_view scene) {
  const auto it = Scripts().find(scene);
  return it == Scripts().end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptedScenes() {
  std::vector<std::string> scenes;
  for (const auto& [scene, script] : Scripts()) scenes.push_back(scene);
  return scenes;
}

void PlayScene(Harness& harness, const std::function<bool()>& until) {
  const SceneScript* script = FindScript(harness.Scene());
  if (!script) harness.Fail("the scene has no script in tests/playthrough/scripts/");
  const std::string scene = harness.Scene();
  int lookedForPrints = -2;  // the step in which the paw prints in view were last taken
  // Random play may finish the scene itself, and the next one may be in before the loop looks again.
  while (!harness.SceneLeaving() && harness.Scene() == scene) {
    harness.QuitAndResumeIfDue();
    harness.MonkeyIfDue();
    if (harness.SceneLeaving() || harness.Scene() != scene) break;
    if (until && until()) return;
    const std::string task = harness.Task();
    if (stage::gSceneTasker.CurrentTask() != lookedForPrints) {
      lookedForPrints = stage::gSceneTasker.CurrentTask();
      TakePawPrintsInView(harness);
      // Taking prints runs the game, so the task read above may be over; the next pass reads it
      // again.
      if (harness.SceneLeaving() || harness.Task() != task) continue;
    }
    if (harness.options().skip && ui::gHint.skip) {
      harness.Skip();
      // The next task may offer a skip of its own, so a change of task ends the wait as well.
      harness.WaitFor([&] { return !ui::gHint.skip || harness.Task() != task; },
                      "the skip to end the mini-game");
      continue;
    }
    // The scene's own player comes first, so a script can replace a standard one for its task.
    if (const auto it = script->tasks.find(task); it != script->tasks.end()) {
      it->second(harness);
    } else if (!PlayStandardTask(harness, task)) {
      harness.Fail("no player for this task: the scene's script must say how to play it");
    }
  }
}

}  // namespace playthrough
