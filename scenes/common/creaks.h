#pragma once

// The creaks of an empty building: the first one five seconds after the scene starts, then one every 10
// to 15 whole seconds, each one of the four "ambients/strange_creak_" sounds picked at random. The abandoned
// rooms step it every frame from their ProcessScene.

namespace scenes {

class Creaks {
 public:
  // Counts the frame's seconds; plays a creak when the interval has run out.
  void Update(double seconds);

 private:
  double elapsed_ = 0;
  double interval_ = 5;
};

}  // namespace scenes
