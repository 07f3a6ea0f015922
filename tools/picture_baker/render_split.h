#pragma once

#include <map>
#include <string>
#include <vector>

#include "source.h"

namespace pugi {
class xml_node;
}

namespace baker {

// Decides which groups may be rendered child by child (see ElementText) without a change of pixels.
class RenderSplit {
 public:
  explicit RenderSplit(const Picture& picture);

  // A <g> of several children with no effect of its own (opacity, filter, mask, clip, blending, style),
  // no definitions among its children and no reference from one child into another.
  bool Splittable(pugi::xml_node group) const;

  // Whether a child may be cropped to its extent with the baker's margin: every filter it uses,
  // directly or through what it references, reaches only a little beyond what it draws.
  bool Croppable(const Fragment& child) const;

 private:
  const Picture& picture_;
  std::map<std::string, std::string> rules_;  // class -> its declarations
  std::map<std::string, double> reach_;       // filter id -> how far it spreads, in its user units
};

}  // namespace baker
