#pragma once

// The photo viewer: seven scenes of the abandoned world hide a photo (the scene item "photo"); clicking it
// shows the photo large over a darkened screen until the player clicks again. The viewer lies beneath the
// panel strip in the panel's window.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

// The photo number of a scene that hides one.
std::optional<int> ScenePhoto(std::string_view scene);

class Photos {
 public:
  // Not fading, not listening; the photo window hidden.
  void Init();
  // In a scene that hides a photo: "photo" takes hover and the backdrop gets its alpha.
  void Setup(std::string_view scene);
  // Fades the photo window in or out over 0.75 s.
  void Enable(bool flag);
  bool OnMouseClick(std::string_view item);
  // The hand cursor over the photo while the hand is empty.
  bool OnMouseEnter(std::string_view item);
  bool OnMouseLeave(std::string_view item);

  bool animate() const { return animate_; }
  bool listen() const { return listen_; }

 private:
  bool animate_ = false;
  bool listen_ = false;
};

inline Photos gPhotos;

// The window "photo_window" of the scene's photo; nothing for a scene that hides none.
std::unique_ptr<engine::DisplayObject> InGamePhoto(std::string_view scene);

}  // namespace ui
