// Which of the game's log lines fail a playthrough.

#include "playthrough/warnings.h"

#include <gtest/gtest.h>

namespace playthrough {
namespace {

// The emitter line holds "not found", yet passes because the played-out exception is tried before
// the marks, and in capitals too, since the line is lowered first. "No accelerated renderer"
// passes because the marks that begin with "no" also need a certain next word, such as "no frame".
TEST(Warnings, LinesAboutWhatTheGameDidNotFindFailTheRun) {
  const std::pair<const char*, bool> cases[] = {
      {"##### : Missing string for label 'item_spoor'", true},
      {"Missing sound file 'audio/sfx/win.ogg'", true},
      {"Cannot load the image 'scenes/hall/main/lamp.png': no such file", true},
      {"WARNING: icon not found: valve", true},
      {"Dublicate object: clock", true},
      {"map: there is no scene 'hall'", true},
      {"gWindowManager.OpenWindow: unknown window 'box'", true},
      {"GetFrameIndices: no frame 'f9' in 'birds_1'", true},
      {"InitGlobalScene", false},
      {"No accelerated renderer (none); drawing in software", false},
      {"memory warning received!\thall", false},
      {"!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER 'ispy_hint_casual2' (NOT FOUND)", false},
  };
  for (const auto& [line, fails] : cases) EXPECT_EQ(WarnsOfMissing(line), fails) << line;
}

}  // namespace
}  // namespace playthrough
