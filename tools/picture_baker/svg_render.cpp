/*
 * Turns SVG text into premultiplied pixels through librsvg and cairo: a scoped handle parses the
 * text, the page is drawn onto a canvas, and library errors become std::runtime_error.
 */
#include "svg_render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "cairo_canvas.h"

namespace baker {
namespace {

// Takes ownership of `error`: the text is copied out before the free, so the caller must not touch
// it afterwards.
std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

class Handle {
 public:
  explicit Handle(const std::string& text, const std::string& base_dir = "") {
    GError* error = nullptr;
    if (base_dir.empty()) {
      rsvg_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    } else {
      // librsvg reads files only beside the document, so the document is placed in their folder.
      GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr);
      // Only a base for relative links, as the text comes from the stream: with "/tmp/n", "a.png"
      // resolves to "/tmp/n/a.png".
      GFile* base = g_file_new_for_path((base_dir + "/picture.svg").c_str());
      rsvg_ = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
      g_object_unref(base);
      g_object_unref(stream);
    }
    // A throw here skips the destructor, which is fine as there is no handle to release.
    if (!rsvg_) throw std::runtime_error("the SVG does not parse: " + TakeMessage(error));
  }
  ~Handle() { g_object_unref(rsvg_); }
  // A copy would unref the same handle twice.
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

Rgba RenderSvg(const std::string& text, int width, int height, const std::string& base_dir) {
  // Returns before parsing, so malformed text goes unreported here; -5 x 10 gives a 0 x 10
  // picture.
  if (width <= 0 || height <= 0) return Rgba(std::max(width, 0), std::max(height, 0));
  const Handle handle(text, base_dir);
  const CairoCanvas target(width, height);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), target.Context(), &viewport, &error))
    throw std::runtime_error("cannot render: " + TakeMessage(error));
  return target.Pixels();
}

}  // namespace baker
