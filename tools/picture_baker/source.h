#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "item_names.h"
#include "plane.h"
#include "turbulence.h"

namespace baker {

// How a layer stands in the room, which picks its cast shadow.
enum class ShadowKind { kNone, kHang, kShelf, kLie, kStand, kFixed };

enum class LayerRole {
  kBackground,  // painted into the background, cut out of the items before it
  kItem,        // its own picture in the layout
  kLight,       // the light map: multiplies the finished picture
  kGlow,        // the glow map: screened over it
  kProxy,       // a layout entry without a picture
  kInstance,    // another place for an item's picture: an "_alias" or a second "_ani"
};

// A flat drawing laid into perspective: its (0, 0, w, h) goes to the four corners TL TR BR BL.
struct Quad {
  float flat_w = 0, flat_h = 0;
  std::array<std::array<float, 2>, 4> corners{};
};

// A piece of a jigsaw layer: an item cut from the layer's picture by the outline `mask_id`.
struct Piece {
  std::string name;
  std::string mask_id;
};

struct Layer {
  LayerRole role = LayerRole::kBackground;
  std::string name;                 // the item name (items, proxies, instances)
  std::filesystem::path file;       // where it was written, for messages
  std::string element_id;           // what to render in the picture's document
  std::vector<std::string> frames;  // animation frames to render, in order (element ids)
  std::vector<Piece> pieces;        // jigsaw pieces
  ShadowKind shadow = ShadowKind::kNone;
  bool findable = false;  // named by its author (gets half the grime of scenery)
  bool clean = false;     // no grime
  bool whole = false;     // never cut by later scenery
  bool soft = false;      // baked at 1x
  std::optional<Quad> quad;
  std::optional<Box> fixed_box;  // the item's picture is exactly this rectangle (canvas pixels)
  int opacity_percent = 100;
  std::optional<std::array<float, 3>> selection;  // colour of a "_selection" hover frame
  bool contour = false;                           // writes a "_contour" outline
  std::string language;                           // a language variant of an item
  bool first_language = true;                     // the variant that also stands in the plain folder
  std::string target;                             // instances: the item whose picture they show
  float offset_x = 0, offset_y = 0;
  std::uint32_t grime_offset = 0;
};

// A piece of the picture's document: one definition (with every id inside it) or one element to render.
struct Fragment {
  std::string text;
  std::vector<std::string> refs;  // ids it refers to
};

// A filter whose turbulence the baker computes itself (see noise_plan.h): its text with placeholders
// for one element's twin: "{id}", and "{image:i}", "{x}", "{y}", "{w}", "{h}" for each noise.
struct NoiseFilter {
  std::string text;
  std::vector<TurbulenceSpec> noises;
  bool user_space = false;                    // its region is in user space, else bounding-box fractions
  double x = -.1, y = -.1, w = 1.2, h = 1.2;  // the region
};

// An element drawn in canvas space whose filters read their noise from the baker.
struct NoisyElement {
  std::string tag;                   // suffix of its filters' twins
  Fragment alone;                    // the element by itself, to measure where it draws
  std::vector<std::string> filters;  // the noise filters it uses
};

// What to render for one element, and the same with its noise from the baker.
struct ElementText {
  Fragment plain;
  Fragment noisy;  // empty when nothing in it uses a noise filter
  std::vector<NoisyElement> noisy_elements;
  // A group without effects of its own may be rendered child by child, each in a canvas cropped to it,
  // since librsvg sizes the buffers of every filtered element by the canvas. Each child keeps the
  // group's attributes; `crop` is false for a child whose filters reach too far to be cropped.
  std::vector<ElementText> children;
  bool crop = true;
};

struct Picture {
  std::filesystem::path file;
  float origin_x = 0, origin_y = 0;  // the viewBox corner: layout positions are in viewBox space
  int width = 1024, height = 768;
  float key = 512;   // x of the key light
  float colour = 1;  // saturation
  float decay = 0;
  std::array<float, 3> black{0, 0, 0};
  std::vector<Layer> layers;
  std::string document;                         // one SVG with every reference made local
  std::vector<Fragment> defs;                   // its definitions, each with what it needs
  std::map<std::string, std::size_t> def_of;    // id -> the definition that holds it
  std::map<std::string, ElementText> elements;  // element id -> what to render
  std::map<std::string, NoiseFilter> noise_filters;
  std::vector<std::filesystem::path> files;  // the source and every file it pulls in
};

struct ReadOptions {
  std::filesystem::path kit;            // pasted into every picture
  std::filesystem::path pictures_root;  // files below it are pictures: only their defs are pasted
};

// Reads a picture and everything it references; throws BakeError naming the file at fault.
Picture ReadPicture(const std::filesystem::path& file, const ReadOptions& options);

}  // namespace baker
