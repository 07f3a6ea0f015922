#include "scenes/common/creaks.h"

#include <string>

#include "engine/random.h"
#include "tessel/audio/audio_system.h"

namespace scenes {

void Creaks::Update(double seconds) {
  elapsed_ += seconds;
  if (elapsed_ <= interval_) return;
  // The room's noises are decoration: they must not change what the rules draw next.
  engine::Random& random = engine::Decoration();
  tessel::PlaySound("ambients/strange_creak_" + std::to_string(random.Integer(1, 4)));
  interval_ = random.Integer(10, 15);
  elapsed_ = 0;
}

}  // namespace scenes
