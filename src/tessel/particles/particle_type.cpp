#include "tessel/particles/particle_type.h"

namespace tessel {

void ParticleType::Derive() {
  ParticleTypeProperties& p = properties;
  // A scale of 0 would hide the particle for good and stop a scale-out from ever ending it.
  if (p.scaleStart <= 0) p.scaleStart = 0.0001f;
  rates = {
      .vs = p.velocityStart / 1000,
      .vv = p.velocityVariation / 1000,
      .vc = p.velocityChange / 1000,
      .rc = p.rotationChange / 1000,
      .fi = p.fadeInSpeed / 1000,
      .fo = p.fadeOutSpeed / 1000,
      .si = p.scaleInSpeed / 1000,
      .so = p.scaleOutSpeed / 1000,
      .we = p.weight / 1000,
  };
}

}  // namespace tessel
