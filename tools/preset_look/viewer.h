#pragma once

// Strikes a preset over a sample room, headless, steps the particles at 60 frames a second and saves what
// the game would show at the look's moments: the whole screen, and a close view at game size round the
// look's focus for the contact sheet.

#include <filesystem>
#include <memory>

#include "engine/clock.h"
#include "engine/video.h"
#include "looks.h"

namespace preset_look {

struct ViewerOptions {
  std::filesystem::path resources;          // a baked build/resources with the particle pictures in gfx/
  int scale = 1;                            // device pixels per design pixel: 2 to judge detail
  int closeWidth = 320, closeHeight = 240;  // the close view, design px
};

class Viewer {
 public:
  explicit Viewer(const ViewerOptions& options);
  ~Viewer();

  // Writes <preset>_<ms>.png and <preset>_<ms>_close.png for each moment into the folder.
  void Show(const PresetLook& look, const std::filesystem::path& folder);

 private:
  void BuildRoom(World world);
  void ClearRoom();
  void Save(const PresetLook& look, double ms, const std::filesystem::path& folder);

  ViewerOptions options_;
  engine::SteppedClock clock_;
  engine::ScopedClock useClock_{clock_};
  std::unique_ptr<engine::Video> video_;
  bool abandoned_ = false;
};

}  // namespace preset_look
