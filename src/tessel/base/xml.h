#pragma once

// A small tolerant XML reader: every XML text of the game goes through it. It never stops on bad input,
// decodes no entities and keeps texts exactly as written. Deep trees are built and destroyed without
// recursion, so no file can exhaust the stack.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessel::xml {

class Element;

// A child of an element: another element, or a run of text that is not only white space.
class Node {
 public:
  explicit Node(std::string text);
  explicit Node(Element element);
  Node(Node&&) noexcept;
  Node& operator=(Node&&) noexcept;
  ~Node();

  // The text of a text run; null for an element.
  const std::string* text() const { return std::get_if<std::string>(&content_); }
  // The element; null for a text run.
  const Element* element() const;

 private:
  friend class Element;
  std::variant<std::string, std::unique_ptr<Element>> content_;
};

class Element {
 public:
  std::string label;  // the name as written, a namespace prefix included; empty for the root
  std::map<std::string, std::string, std::less<>> xarg;  // attribute values as written between the quotes
  bool empty = false;                                    // written self-closing
  std::vector<Node> children;                            // in document order

  Element() = default;
  Element(std::string label, std::map<std::string, std::string, std::less<>> xarg, bool empty = false);
  Element(Element&&) noexcept = default;
  Element& operator=(Element&& other) noexcept;
  ~Element();

  // The attribute's value, or null.
  const std::string* Attribute(std::string_view name) const;
  // The first child when it is a text run, or null.
  const std::string* FirstText() const;

 private:
  // Moves the element children out, so that a deep tree can be freed one level at a time.
  void ReleaseChildrenInto(std::vector<std::unique_ptr<Element>>& pending);
};

// Reads the whole text into a tree whose root has no label. A mismatched closing tag prints
// "trying to close <open> with <name>" and closes all the same; a closing tag with nothing open prints
// "nothing to close with <name>" and is ignored; elements left open print "unclosed <innermost>" and are
// not part of the tree.
Element collect(std::string_view text);

// The first child element of the parent whose label is the label; null when there is none. A missing
// parent is a fatal error "Unknown XML node: <label>", followed by " (<context>)" when given.
const Element* find_node(const Element* parent, std::string_view label,
                         std::optional<std::string_view> context = std::nullopt);

}  // namespace tessel::xml
