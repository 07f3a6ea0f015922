#pragma once

// The scenes' scripts. Each scene that the playthrough plays adds scripts/<scene>.cpp, which registers how
// to play those of its tasks that the standard players (task_players.h) do not know. A task player makes
// one move (a click, a drag, a wait) each time it is called; the scene runner calls it again while its
// task is current.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace playthrough {

class Harness;
using TaskPlayer = std::function<void(Harness&)>;

struct SceneScript {
  // By task name; "" is the time after the last task (the scene's open passages as a rule).
  std::map<std::string, TaskPlayer, std::less<>> tasks;
  // What a player does on seeing a close-up open before looking for things in it (a drawer to pull out);
  // called with the close-up's name each time the harness opens one.
  std::function<void(Harness&, std::string_view window)> onCloseUpOpen;
};

// A static registration: `const ScriptRegistration kScript{"hall", [] { return SceneScript{...}; }};`.
class ScriptRegistration {
 public:
  ScriptRegistration(std::string scene, std::function<SceneScript()> make);
};

const SceneScript* FindScript(std::string_view scene);
std::vector<std::string> ScriptedScenes();

// Plays the scene in force until it asks for the next one, or until `until` holds; fails naming the task it
// cannot play.
void PlayScene(Harness& harness, const std::function<bool()>& until = {});

}  // namespace playthrough
