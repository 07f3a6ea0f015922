#pragma once

// The game's own mouse pointer on desktop builds: a small picture that tells what a click will do. gCursor
// holds the named kinds, the one shown and one saved, and hands the chosen picture to the root window's
// pointer layer. Builds without the layer (touch devices) make the same calls, recorded and not drawn.

#include <optional>
#include <string>

#include "tessel/display/cursor.h"

namespace ui {

// An image under "interface/cursors/" (path without extension) and its hot spot: the pixel, from the
// picture's top-left corner, that sits on the pointer. A record without a name is empty.
struct CursorRecord {
  std::string name;
  float x = 0, y = 0;
  bool operator==(const CursorRecord&) const = default;
};

struct CursorKinds {
  CursorRecord DEFAULT{"interface/cursors/bookmark", 1, 1};   // the default in light scenes
  CursorRecord UMBRELLA{"interface/cursors/umbrella", 1, 1};  // the default in abandoned scenes
  CursorRecord PICKUP{"interface/cursors/hand", 4, 4};        // over something that can be taken or clicked
  CursorRecord GRAB{"interface/cursors/grab", 8, 13};         // while an item or a puzzle piece is held
  CursorRecord PASSAGE{"interface/cursors/passage", 1, 1};
  CursorRecord ZOOM{"interface/cursors/zoom", 16, 16};                // over a close-up that opens
  CursorRecord ZOOM_PROHIB{"interface/cursors/zoom_prohib", 16, 16};  // over a locked close-up
  CursorRecord HOOVER{"interface/cursors/hoover", 2, 5};              // a mini-game's blower
  CursorRecord BRUSH{"interface/cursors/brush", 1, 1};
};

class Cursor {
 public:
  const CursorKinds type;

  // At every scene start: forgets the shown and the saved record, shows the default of the scene's world
  // and switches the custom pointer on or off.
  void Init(bool show);
  // UMBRELLA in an abandoned scene, else DEFAULT.
  void SetDefault();
  // Shows the record with its hot spot written into extra (its angle kept). An empty record means the
  // default; the record already shown costs nothing, so callers may set it on every hover.
  void Set(const CursorRecord& record, std::optional<tessel::CursorSpot> extra = {});
  const CursorRecord& Get() const { return current_; }
  // One slot: a second Push overwrites the first, and Pop keeps it.
  void Push() { pushed_ = current_; }
  void Pop();
  // The custom pointer shown and the system's hidden, or the other way round.
  void Show(bool flag);
  // The pointer layer's alpha; nothing without the layer.
  void SetTransparency(float alpha);

 private:
  CursorRecord current_, pushed_;
};

inline Cursor gCursor;

}  // namespace ui
