#include "tessel/base/xml.h"

#include <string>
#include <utility>

#include "engine/log.h"

namespace tessel::xml {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsTagNameChar(char c) {
  return IsAlnum(c) || c == ':';
}

bool IsAttributeNameChar(char c) {
  return IsAlnum(c) || c == '_';
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

// Every name=quote...quote in the text; a name with a namespace prefix is matched from after the colon.
// Each position is looked at a bounded number of times, so a tag with a huge attribute text stays linear.
std::map<std::string, std::string, std::less<>> ParseAttributes(std::string_view text) {
  std::map<std::string, std::string, std::less<>> attributes;
  bool noMoreQuote[2] = {false, false};  // no further double / single quote after the position reached
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsAttributeNameChar(text[i])) {
      ++i;
      continue;
    }
    std::size_t nameEnd = i;
    while (nameEnd < text.size() && IsAttributeNameChar(text[nameEnd])) ++nameEnd;
    // Any start inside this run of name characters ends the name at the same place, so one look serves
    // them all.
    const std::size_t quoteAt = nameEnd + 1;
    if (nameEnd >= text.size() || text[nameEnd] != '=' || quoteAt >= text.size() ||
        (text[quoteAt] != '"' && text[quoteAt] != '\'')) {
      i = nameEnd;
      continue;
    }
    const char quote = text[quoteAt];
    bool& exhausted = noMoreQuote[quote == '"' ? 0 : 1];
    const std::size_t close = exhausted ? std::string_view::npos : text.find(quote, quoteAt + 1);
    if (close == std::string_view::npos) {
      exhausted = true;
      i = nameEnd;
      continue;
    }
    attributes.insert_or_assign(std::string(text.substr(i, nameEnd - i)),
                                std::string(text.substr(quoteAt + 1, close - quoteAt - 1)));
    i = close + 1;
  }
  return attributes;
}

struct Tag {
  std::size_t begin = 0;  // the "<"
  std::size_t end = 0;    // just past the ">"
  bool closing = false;
  bool selfClosing = false;
  std::string_view name;
  std::string_view attributes;
};

// The next tag at or after the position, if any: "<", an optional "/", a name of letters, digits and
// colons, and everything up to the first ">", a "/" right before it marking a self-closing tag.
std::optional<Tag> FindTag(std::string_view text, std::size_t from) {
  for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
    Tag tag{.begin = at};
    std::size_t nameBegin = at + 1;
    if (nameBegin < text.size() && text[nameBegin] == '/') {
      tag.closing = true;
      ++nameBegin;
    }
    std::size_t nameEnd = nameBegin;
    while (nameEnd < text.size() && IsTagNameChar(text[nameEnd])) ++nameEnd;
    if (nameEnd == nameBegin) continue;  // "<?xml", "<!--", a stray "<": part of the text
    const std::size_t gt = text.find('>', nameEnd);
    if (gt == std::string_view::npos) return std::nullopt;  // no later "<" can find a ">" either
    tag.name = text.substr(nameBegin, nameEnd - nameBegin);
    std::size_t attributesEnd = gt;
    if (gt > nameEnd && text[gt - 1] == '/') {
      tag.selfClosing = true;
      --attributesEnd;
    }
    tag.attributes = text.substr(nameEnd, attributesEnd - nameEnd);
    tag.end = gt + 1;
    return tag;
  }
  return std::nullopt;
}

void AddText(Element& parent, std::string_view text) {
  if (!IsBlank(text)) parent.children.emplace_back(std::string(text));
}

}  // namespace

Node::Node(std::string text) : content_(std::move(text)) {}
Node::Node(Element element) : content_(std::make_unique<Element>(std::move(element))) {}
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

const Element* Node::element() const {
  const auto* element = std::get_if<std::unique_ptr<Element>>(&content_);
  return element ? element->get() : nullptr;
}

Element::Element(std::string label, std::map<std::string, std::string, std::less<>> xarg, bool empty)
    : label(std::move(label)), xarg(std::move(xarg)), empty(empty) {}

Element& Element::operator=(Element&& other) noexcept {
  if (this != &other) {
    Element old(std::move(*this));  // freed level by level when it goes
    label = std::move(other.label);
    xarg = std::move(other.xarg);
    empty = other.empty;
    children = std::move(other.children);
  }
  return *this;
}

void Element::ReleaseChildrenInto(std::vector<std::unique_ptr<Element>>& pending) {
  for (Node& child : children) {
    if (auto* element = std::get_if<std::unique_ptr<Element>>(&child.content_)) {
      if (*element) pending.push_back(std::move(*element));
    }
  }
  children.clear();
}

Element::~Element() {
  std::vector<std::unique_ptr<Element>> pending;
  ReleaseChildrenInto(pending);
  while (!pending.empty()) {
    std::unique_ptr<Element> next = std::move(pending.back());
    pending.pop_back();
    next->ReleaseChildrenInto(pending);
  }
}

const std::string* Element::Attribute(std::string_view name) const {
  const auto it = xarg.find(name);
  return it == xarg.end() ? nullptr : &it->second;
}

const std::string* Element::FirstText() const {
  return children.empty() ? nullptr : children.front().text();
}

Element collect(std::string_view text) {
  // open[0] is the root; an element joins its parent only when it is closed.
  std::vector<Element> open(1);
  std::size_t position = 0;
  while (const auto tag = FindTag(text, position)) {
    AddText(open.back(), text.substr(position, tag->begin - position));
    if (tag->selfClosing) {
      open.back().children.emplace_back(
          Element(std::string(tag->name), ParseAttributes(tag->attributes), true));
    } else if (!tag->closing) {
      open.emplace_back(std::string(tag->name), ParseAttributes(tag->attributes));
    } else if (open.size() == 1) {
      engine::Log("nothing to close with {}", tag->name);
    } else {
      Element closed = std::move(open.back());
      open.pop_back();
      if (closed.label != tag->name) engine::Log("trying to close {} with {}", closed.label, tag->name);
      open.back().children.emplace_back(std::move(closed));
    }
    position = tag->end;
  }
  AddText(open.back(), text.substr(position));
  if (open.size() > 1) engine::Log("unclosed {}", open.back().label);
  Element root = std::move(open.front());
  return root;
}

const Element* find_node(const Element* parent, std::string_view label,
                         std::optional<std::string_view> context) {
  if (!parent) {
    std::string message = "Unknown XML node: " + std::string(label);
    if (context) message += " (" + std::string(*context) + ")";
    engine::Fatal(std::move(message));
  }
  for (const Node& child : parent->children) {
    const Element* element = child.element();
    if (element && element->label == label) return element;
  }
  return nullptr;
}

}  // namespace tessel::xml
