#pragma once

#include <cairo.h>

#include "plane.h"

namespace baker {

// A cairo image surface with its drawing context, released together.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        cr_(cairo_create(surface_)) {}
  explicit CairoCanvas(const Rgba& straight);  // a copy of an image
  ~CairoCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  cairo_t* Context() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  Rgba Pixels() const;  // premultiplied, as cairo keeps them

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace baker
