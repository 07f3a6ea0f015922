#pragma once

// The run's scene flags: set while the game's modules load and changed by the scene switch and the scene
// frame (intro, outro, curtains).

#include <string>

namespace state {

// Word-list search settings that scenes pass to the search: visible slots, objects to find at most.
struct SearchPrefs {
  int ispyslots = 6;
  int ispycount = 17;
};
inline SearchPrefs gPrefs;

inline bool gSceneAbandoned = false;      // the current scene is an abandoned one
inline bool gPrevSceneAbandoned = false;  // the previous scene was (curtains and intro)
inline bool gCustomInterface = false;     // the scene builds its own interface instead of the panel
inline bool gSceneTransition = false;     // the scene is a transition scene
inline bool gSceneShutters = true;        // the curtains are closed
inline std::string gNextScene;            // requested by GoToScene; the next frame switches to it
inline bool gLoadingGame = false;         // while the scene switch runs
inline bool gUseGroupShift = false;       // close-up groups are shifted (touch builds)

}  // namespace state
