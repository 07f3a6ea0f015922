#pragma once

#include "plane.h"

namespace baker {

// Gaussian blur of `sigma` pixels, edges repeated, the kernel cut at four deviations.
Plane GaussianBlur(const Plane& in, float sigma);

// Mean over an odd `size` x `size` window, edges repeated.
Plane BoxMean(const Plane& in, int size);

// The blur of the finish and the form: `sigma` in design pixels at `scale` pixels per design pixel.
// Narrow ones are true Gaussians; wide ones three box passes, which cost the same at any width.
Plane Blur(const Plane& in, float sigma, int scale);

// Moves the content by whole pixels; the uncovered edge repeats the nearest sample.
Plane Shift(const Plane& in, int dx, int dy);

// Central differences inside, one-sided at the borders.
void Gradient(const Plane& in, Plane& dx, Plane& dy);

// Linear interpolation at (x, y) in pixel-centre coordinates.
float SampleZero(const Plane& in, float x, float y);     // zero outside the plane
float SampleNearest(const Plane& in, float x, float y);  // the edge repeated outside

// Halves a premultiplied image, averaging each 2 x 2 block (width and height must be even).
Rgba Halve(const Rgba& in);

}  // namespace baker
