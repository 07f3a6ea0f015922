#include "svg_render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "cairo_canvas.h"

namespace baker {
namespace {

std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

class Handle {
 public:
  explicit Handle(const std::string& text) {
    GError* error = nullptr;
    rsvg_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!rsvg_) throw std::runtime_error("the SVG does not parse: " + TakeMessage(error));
  }
  ~Handle() { g_object_unref(rsvg_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  RsvgHandle* get() const { return rsvg_; }

 private:
  RsvgHandle* rsvg_;
};

}  // namespace

void ParseSvg(const std::string& text) {
  Handle handle(text);
}

Rgba RenderSvg(const std::string& text, int width, int height) {
  if (width <= 0 || height <= 0) return Rgba(std::max(width, 0), std::max(height, 0));
  const Handle handle(text);
  const CairoCanvas target(width, height);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), target.Context(), &viewport, &error))
    throw std::runtime_error("cannot render: " + TakeMessage(error));
  return target.Pixels();
}

}  // namespace baker
