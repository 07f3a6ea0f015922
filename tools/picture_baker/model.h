#pragma once

#include "plane.h"
#include "source.h"

namespace baker {

// The room's light as one layer sees it.
struct Light {
  float dx = 0, dy = .65f;  // direction, from the key light's x against the layer's centre
  float decay = 0;
};

Light LightFor(const Box& box, float key_x, float decay);

// Turns a premultiplied layer toward the light (bevel, darkened rim, dust on upward edges) and
// returns the alpha of its shadow: a drop, occlusion and, for standing things, contact and a cast
// reflection of itself. An empty plane when the kind casts none.
Plane Model(Rgba& layer, ShadowKind kind, const Light& light, int scale);

// Only the form (bevel, rim and dust), for layers that must not cast a shadow.
void Form(Rgba& layer, const Light& light, int scale);

}  // namespace baker
