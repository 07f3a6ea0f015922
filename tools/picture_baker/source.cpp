/*
 * Reads an SVG picture with the files it refers to and merges them into one self-contained
 * document plus a list of layers. Reader does the work: it loads files, pastes their definitions
 * into a shared <defs>, and copies drawn elements into a body group under fresh ids. References to
 * other files become local ones, and the files behind them wait in a queue until pasted. When the
 * queue is done, Index cuts the result into fragments that can be rendered one by one. Errors are
 * thrown as BakeError with the file concerned.
 */
#include "source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "bake_error.h"
#include "noise_plan.h"
#include "render_split.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool Has(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Takes numbers parted by spaces or commas. A word must be a number to its last character, so
// "12px" throws. Empty text gives an empty list, which is why callers check the size or use at().
std::vector<float> Numbers(const std::string& text, const fs::path& file, const char* what) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::vector<float> out;
  for (const auto& word : Words(spaced)) {
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0')
      throw BakeError(file, fmt::format("{} '{}' is not a list of numbers", what, text));
    out.push_back(v);
  }
  return out;
}

std::array<float, 3> Colour(const std::string& text, const fs::path& file) {
  std::string hex = text;
  // The short form doubles its digits: "#fa0" becomes "#ffaa00".
  if (hex.size() == 4 && hex[0] == '#') hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
  if (hex.size() != 7 || hex[0] != '#' ||
      hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw BakeError(file, fmt::format("colour '{}' is not of the form #rrggbb", text));
  const long v = std::strtol(hex.c_str() + 1, nullptr, 16);
  return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
}

// The FNV-1a hash in 32 bits; the multiplication is meant to wrap. Unlike std::hash it gives the
// same value with any standard library.
std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

std::string Print(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

bool IsMeta(const std::string& tag) {
  return tag == "title" || tag == "desc" || tag == "metadata";
}

// Visits the node itself first, then its descendants in document order. `f` may change attributes,
// but must not remove nodes, because the walk still stands on them.
template <class F>
void EachElement(pugi::xml_node node, F&& f) {
  if (node.type() != pugi::node_element) return;
  f(node);
  for (auto child : node.children()) EachElement(child, f);
}

// Reads a picture: pastes every referenced file into one document and lists its layers.
class Reader {
 public:
  // The options are held by reference and must outlive the reader.
  explicit Reader(const ReadOptions& options) : options_(options) {}

  // Good for one call, as the result is moved out of the reader. ReadRoot has to come before
  // Layers, which subtracts the origin from coordinates, and Index has to come last, since it
  // needs the complete document.
  Picture Read(const fs::path& source) {
    picture_.file = source;
    const fs::path file = Canonical(source);
    pugi::xml_node root = Load(file, file).document_element();
    ReadRoot(root, file);

    pugi::xml_node svg = out_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", picture_.origin_x, picture_.origin_y, picture_.width, picture_.height)
            .c_str();
    svg.append_attribute("width") = picture_.width;
    svg.append_attribute("height") = picture_.height;
    // SVG filters work in linear RGB by default; set on the root, this is inherited by the filters
    // below it.
    svg.append_attribute("color-interpolation-filters") = "sRGB";
    defs_ = svg.append_child("defs");
    body_ = svg.append_child("g");

    // The kit is pasted whether or not anything refers to it. It goes first, so a clash of ids is
    // reported against the later file. The picture is passed as the referrer, so a missing kit is
    // reported there.
    if (!options_.kit.empty()) Paste(Canonical(options_.kit), file);
    Paste(file, file);
    Layers(root, file);
    // Pasting a file may queue the files it refers to: take each entry by value, as the queue grows.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      const auto [next, asker] = queue_[i];
      Paste(next, asker);
    }

    std::ostringstream doc;
    out_.save(doc, "", pugi::format_raw | pugi::format_no_declaration);
    picture_.document = doc.str();
    Index();
    return std::move(picture_);
  }

 private:
  // One spelling for each file, however it was reached, so that docs_ and pasted_ recognise it.
  // The weak form accepts a path that does not exist and leaves the error to Load.
  static fs::path Canonical(const fs::path& p) { return fs::weakly_canonical(fs::absolute(p)); }

  bool IsPicture(const fs::path& file) const {
    if (options_.pictures_root.empty()) return false;
    const auto root = Canonical(options_.pictures_root).string();
    const auto path = file.string();
    // The slash after the prefix matters: without it "scenes_old/a.svg" would count as lying in
    // "scenes".
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/';
  }

  // Parses a file on first request and returns the kept document afterwards. The file joins
  // picture_.files at that moment, so the list has no repeats.
  pugi::xml_document& Load(const fs::path& file, const fs::path& referrer) {
    if (auto it = docs_.find(file); it != docs_.end()) return *it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(referrer, fmt::format("missing file '{}'", file.string()));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = std::make_unique<pugi::xml_document>();
    const auto parsed = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) {
      const auto line =
          1 +
          std::count(text.begin(), text.begin() + std::min<std::ptrdiff_t>(parsed.offset, text.size()), '\n');
      throw BakeError(file, fmt::format("broken XML at line {}: {}", line, parsed.description()));
    }
    if (std::string(doc->document_element().name()) != "svg")
      throw BakeError(file, "the root element is not <svg>");
    picture_.files.push_back(file);
    return *docs_.emplace(file, std::move(doc)).first->second;
  }

  void ReadRoot(pugi::xml_node root, const fs::path& file) {
    // Without a viewBox the picture keeps its initial size, and the check below decides whether
    // that will do.
    if (const char* box = root.attribute("viewBox").value(); *box) {
      const auto v = Numbers(box, file, "viewBox");
      if (v.size() != 4) throw BakeError(file, "viewBox needs four numbers");
      picture_.origin_x = v[0], picture_.origin_y = v[1];
      // Sizes are rounded to the nearest whole pixel, so 1023.6 becomes 1024.
      picture_.width = int(v[2] + .5f), picture_.height = int(v[3] + .5f);
    }
    if (picture_.width <= 0 || picture_.height <= 0) throw BakeError(file, "the canvas is empty");
    // By default the middle of the canvas in the source's own coordinates: origin -100 and width
    // 400 give 100.
    picture_.key = picture_.origin_x + picture_.width / 2.f;
    if (auto a = root.attribute("data-key")) picture_.key = Numbers(a.value(), file, "data-key").at(0);
    if (auto a = root.attribute("data-colour"))
      picture_.colour = Numbers(a.value(), file, "data-colour").at(0);
    if (auto a = root.attribute("data-decay")) picture_.decay = Numbers(a.value(), file, "data-decay").at(0);
    if (auto a = root.attribute("data-black")) {
      const auto v = Numbers(a.value(), file, "data-black");
      if (v.size() != 3) throw BakeError(file, "data-black needs three numbers");
      picture_.black = {v[0], v[1], v[2]};
    }
  }

  // Makes every reference local, queueing the files that must be pasted for it.
  void Localise(pugi::xml_node node, const fs::path& file) {
    // Needs a file name before the '#', so a local "url(#wood)" does not match and stays as it is.
    static const std::regex url(R"(url\(\s*['"]?([^#)'"]+)#([^)'"]+)['"]?\s*\))");
    EachElement(node, [&](pugi::xml_node e) {
      for (auto attr : e.attributes()) {
        const std::string name = attr.name(), value = attr.value();
        if (name == "href" || name == "xlink:href") {
          if (value.empty() || value[0] == '#' || value.starts_with("data:")) continue;
          const auto hash = value.find('#');
          if (hash == std::string::npos)
            throw BakeError(file,
                            fmt::format("'{}' links a whole file; only 'file.svg#id' is supported", value));
          // The id keeps its name and just the file part goes. That works because Register insists
          // on unique ids over all pasted files.
          attr.set_value(("#" + Reference(value.substr(0, hash), value.substr(hash + 1), file)).c_str());
        } else if (value.find("url(") != std::string::npos) {
          std::string rewritten;
          std::sregex_iterator it(value.begin(), value.end(), url), end;
          std::size_t last = 0;
          for (; it != end; ++it) {
            // Copies the text between matches unchanged, so a value such as "url(kit.svg#wood)
            // red" becomes "url(#wood) red".
            rewritten += value.substr(last, it->position() - last);
            rewritten += "url(#" + Reference((*it)[1], (*it)[2], file) + ")";
            last = it->position() + it->length();
          }
          // No match means the references are local already, and the attribute is left untouched.
          if (last == 0) continue;
          attr.set_value((rewritten + value.substr(last)).c_str());
        }
      }
    });
  }

  std::string Reference(const std::string& target, const std::string& id, const fs::path& file) {
    // The target is relative to the file that holds the reference, not to the picture.
    const fs::path path = Canonical(file.parent_path() / target);
    pugi::xml_document& doc = Load(path, file);
    if (!doc.find_node([&](pugi::xml_node n) { return id == n.attribute("id").value(); }))
      throw BakeError(file, fmt::format("'{}#{}': there is no element with that id", target, id));
    // Not pasted at once, since the caller is in the middle of walking a copy. The same file may
    // be queued many times; Paste ignores the repeats.
    queue_.emplace_back(path, file);
    return id;
  }

  // Records the ids of a pasted subtree and throws on one that is taken. Pass false for
  // `with_root` when the root has an id from NextId, which needs no check.
  void Register(pugi::xml_node node, const fs::path& file, bool with_root) {
    EachElement(node, [&](pugi::xml_node e) {
      if (!with_root && e == node) return;
      const std::string id = e.attribute("id").value();
      if (id.empty()) return;
      auto [it, fresh] = ids_.emplace(id, file);
      if (!fresh)
        throw BakeError(file, fmt::format("duplicate id '{}' (also in '{}')", id, it->second.string()));
    });
  }

  void Paste(const fs::path& file, const fs::path& referrer) {
    // Marked before its contents are handled, so files that refer to each other are pasted once
    // and the queue runs dry.
    if (!pasted_.insert(file).second) return;
    pugi::xml_node root = Load(file, referrer).document_element();
    // A picture contributes its definitions and styles alone, as its drawn elements are layers.
    // Any other file is a library, and its children all become definitions apart from titles and
    // the like.
    const bool picture = IsPicture(file) || file == Canonical(picture_.file);
    for (auto child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string tag = child.name();
      if (picture && tag != "defs" && tag != "style") continue;
      if (IsMeta(tag)) continue;
      // A <defs> is copied whole and so ends up nested inside defs_; Index opens it again.
      pugi::xml_node copy = defs_.append_copy(child);
      Register(copy, file, true);
      Localise(copy, file);
    }
  }

  std::string NextId() { return fmt::format("__layer_{}", next_id_++); }

  // Item names are kept apart from the ids in the document, because the drawn copies get fresh
  // ids. MakeInstance looks here to see whether a target is an item.
  void ClaimName(const std::string& name, const fs::path& file) {
    auto [it, fresh] = names_.emplace(name, file);
    if (!fresh)
      throw BakeError(file, fmt::format("duplicate id '{}' (also in '{}')", name, it->second.string()));
  }

  // Turns the children of `parent` into layers in document order. An element of class "set"
  // dissolves: its children, or those of the set it links to, become layers in its place, and the
  // set's own attributes do not reach them.
  void Layers(pugi::xml_node parent, const fs::path& file) {
    for (auto child : parent.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string tag = child.name();
      if (tag == "defs" || tag == "style" || IsMeta(tag)) continue;
      const auto classes = Words(child.attribute("class").value());
      if (!Has(classes, "set")) {
        MakeLayer(child, file, classes);
        continue;
      }
      const std::string href =
          child.attribute("href") ? child.attribute("href").value() : child.attribute("xlink:href").value();
      if (href.empty()) {
        Layers(child, file);
        continue;
      }
      const auto hash = href.find('#');
      if (hash == std::string::npos) throw BakeError(file, fmt::format("set '{}' names no id", href));
      // "#id" with nothing before the '#' means a set in the same file.
      const fs::path path = hash == 0 ? file : Canonical(file.parent_path() / href.substr(0, hash));
      const std::string id = href.substr(hash + 1);
      pugi::xml_node set =
          Load(path, file).find_node([&](pugi::xml_node n) { return id == n.attribute("id").value(); });
      if (!set) throw BakeError(file, fmt::format("set '{}': there is no element with that id", href));
      // Brings in the definitions that the set's elements may use by local reference.
      Paste(path, file);
      // Passes the set's own file on, so that relative references inside it are resolved from
      // there.
      Layers(set, path);
    }
  }

  // A copy of the element in the document, under a fresh id, with its references made local.
  pugi::xml_node Copy(pugi::xml_node e, const fs::path& file, std::string& id) {
    pugi::xml_node copy = body_.append_copy(e);
    id = NextId();
    // The original id is dropped here because the layer keeps the name itself, and the new id is
    // what finds the element again.
    if (auto a = copy.attribute("id")) copy.remove_attribute(a);
    copy.prepend_attribute("id") = id.c_str();
    Register(copy, file, false);
    Localise(copy, file);
    return copy;
  }

  void ReadFlags(pugi::xml_node e, const fs::path& file, const std::vector<std::string>& classes,
                 Layer& layer) {
    static const std::pair<const char*, ShadowKind> kShadows[] = {{"hang", ShadowKind::kHang},
                                                                  {"shelf", ShadowKind::kShelf},
                                                                  {"lie", ShadowKind::kLie},
                                                                  {"stand", ShadowKind::kStand},
                                                                  {"fixed", ShadowKind::kFixed}};
    // The last match in the table wins: the classes "hang stand" give kStand.
    for (const auto& [word, kind] : kShadows)
      if (Has(classes, word)) layer.shadow = kind;
    layer.clean = Has(classes, "clean");
    layer.whole = Has(classes, "whole");
    layer.soft = Has(classes, "soft");
    if (auto quad = e.attribute("data-quad")) {
      const auto q = Numbers(quad.value(), file, "data-quad");
      // A missing data-flat reads as an empty list and so fails the size check below.
      const auto flat = Numbers(e.attribute("data-flat").value(), file, "data-flat");
      if (q.size() != 8 || flat.size() != 2)
        throw BakeError(file, "data-quad needs eight numbers and data-flat two");
      Quad qd{flat[0], flat[1], {}};
      for (int i = 0; i < 4; ++i)
        qd.corners[i] = {q[2 * i] - picture_.origin_x, q[2 * i + 1] - picture_.origin_y};
      layer.quad = qd;
    }
    // Derived from the element's text, so an unchanged element keeps its offset from bake to bake.
    // The remainder keeps it from 0 to 9972.
    layer.grime_offset = Fnv1a(Print(e)) % 9973;
  }

  void ReadItemFlags(pugi::xml_node e, const fs::path& file, Layer& layer) {
    if (auto box = e.attribute("data-box")) {
      const auto v = Numbers(box.value(), file, "data-box");
      if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) throw BakeError(file, "data-box needs x y width height");
      // Position and size are cut to whole pixels, not rounded: 10.7 becomes 10.
      layer.fixed_box =
          Box{int(v[0] - picture_.origin_x), int(v[1] - picture_.origin_y), int(v[2]), int(v[3])};
    }
    if (auto op = e.attribute("opacity")) {
      const float v = Numbers(op.value(), file, "opacity").at(0);
      // Clamped first, then rounded to a whole percentage: .25 gives 25, and 2 gives 100.
      layer.opacity_percent = int(std::clamp(v, 0.f, 1.f) * 100.f + .5f);
    }
    // An empty attribute asks for the default colour; without the attribute the field is not
    // touched.
    if (auto sel = e.attribute("data-selection"))
      layer.selection = Colour(*sel.value() ? sel.value() : "#ffe6a0", file);
    // Presence alone counts, whatever the value.
    layer.contour = bool(e.attribute("data-contour"));
  }

  // Sorts an element into its kind of layer by class first, then by id. The order of the tests is
  // the rule: lights, glows and jigsaws leave before their id is read as a name, an element
  // without a name is background, and the rest are instances, proxies or items.
  void MakeLayer(pugi::xml_node e, const fs::path& file, const std::vector<std::string>& classes) {
    Layer layer;
    layer.file = file;
    ReadFlags(e, file, classes, layer);
    if (Has(classes, "light") || Has(classes, "glow")) {
      layer.role = Has(classes, "light") ? LayerRole::kLight : LayerRole::kGlow;
      Copy(e, file, layer.element_id);
      picture_.layers.push_back(std::move(layer));
      return;
    }
    if (Has(classes, "jigsaw")) return MakeJigsaw(e, file, std::move(layer));
    std::string name = e.attribute("id").value();
    // Unnamed front elements are numbered through the whole picture: foreground_1, foreground_2
    // and so on.
    if (name.empty() && Has(classes, "front")) name = fmt::format("foreground_{}", ++foregrounds_);
    if (name.empty()) {
      if (e.find_node([](pugi::xml_node n) { return bool(n.attribute("data-lang")); }))
        throw BakeError(file, "language variants (data-lang) belong inside an item, not the background");
      Copy(e, file, layer.element_id);
      picture_.layers.push_back(std::move(layer));
      return;
    }
    layer.name = name;
    layer.findable = !Has(classes, "front");
    const NameKind kind = KindOfName(name);
    // Must come before ClaimName, since an instance claims its own name and a second claim would
    // throw. On true the layer has been moved away.
    if (MakeInstance(e, file, layer, kind)) return;
    ClaimName(name, file);
    // A proxy gets a layer but no copy in the document, so it has no element to render.
    if (kind == NameKind::kProxy) {
      layer.role = LayerRole::kProxy;
      picture_.layers.push_back(std::move(layer));
      return;
    }
    // A valid alias has already returned through MakeInstance. What arrives here is not a <use>,
    // or its target has not been read as an item before it.
    if (kind == NameKind::kAlias)
      throw BakeError(file,
                      fmt::format("'{}': an alias is a <use> of the item '{}'", name, AliasTarget(name)));
    layer.role = LayerRole::kItem;
    ReadItemFlags(e, file, layer);
    if (kind == NameKind::kAnimation) return MakeAnimation(e, file, std::move(layer));

    // Codes in the order they first appear; the first becomes the variant marked first_language.
    std::vector<std::string> languages;
    EachElement(e, [&](pugi::xml_node n) {
      const std::string code = n.attribute("data-lang").value();
      if (!code.empty() && !Has(languages, code)) languages.push_back(code);
    });
    if (languages.empty()) {
      pugi::xml_node copy = Copy(e, file, layer.element_id);
      // The opacity is carried in opacity_percent; left on the copy it would be counted in both
      // places.
      copy.remove_attribute("opacity");
      picture_.layers.push_back(std::move(layer));
      return;
    }
    // Each language gets its own layer of the same name, with a copy of the element from which the
    // other languages are taken out. Parts without data-lang stay in each copy.
    for (std::size_t i = 0; i < languages.size(); ++i) {
      Layer variant = layer;
      variant.language = languages[i];
      variant.first_language = i == 0;
      pugi::xml_node copy = body_.append_copy(e);
      variant.element_id = NextId();
      copy.remove_attribute("id");
      copy.remove_attribute("opacity");
      copy.prepend_attribute("id") = variant.element_id.c_str();
      // Collected first and removed after the walk, as EachElement cannot have nodes vanish under
      // it.
      std::vector<pugi::xml_node> others;
      EachElement(copy, [&](pugi::xml_node n) {
        const std::string code = n.attribute("data-lang").value();
        if (!code.empty() && code != languages[i]) others.push_back(n);
      });
      for (auto n : others) n.parent().remove_child(n);
      // The variants repeat the same inner ids, so registering more than the first would report
      // them as duplicates.
      if (i == 0) Register(copy, file, false);
      Localise(copy, file);
      picture_.layers.push_back(std::move(variant));
    }
  }

  // A <use> of another item of this picture: its picture again, elsewhere.
  bool MakeInstance(pugi::xml_node e, const fs::path& file, Layer& layer, NameKind kind) {
    const std::string href =
        e.attribute("href") ? e.attribute("href").value() : e.attribute("xlink:href").value();
    // False means the element is no second place and goes on as an ordinary item. names_ holds
    // just the items read so far, so the target has to stand before its <use>.
    if (std::string(e.name()) != "use" || href.size() < 2 || href[0] != '#' || !names_.count(href.substr(1)))
      return false;
    const std::string target = href.substr(1);
    // The alias name and the link both name the picture, and they must agree.
    if (kind == NameKind::kAlias && AliasTarget(layer.name) != target)
      throw BakeError(file, fmt::format("'{}' shows the picture '{}', so it must use '#{}'", layer.name,
                                        AliasTarget(layer.name), AliasTarget(layer.name)));
    if (kind == NameKind::kAnimation && AnimationOfName(layer.name) != AnimationOfName(target))
      throw BakeError(file, fmt::format("'{}' and '{}' are not the same animation", layer.name, target));
    if (kind != NameKind::kAlias && kind != NameKind::kAnimation)
      throw BakeError(file,
                      fmt::format("'{}': a second place of an item is named '_alias' or '_ani'", layer.name));
    ClaimName(layer.name, file);
    layer.role = LayerRole::kInstance;
    layer.target = target;
    layer.offset_x = e.attribute("x").as_float();
    layer.offset_y = e.attribute("y").as_float();
    // Whole-string match with one or two numbers. An instance shows an existing picture at an
    // offset, so scaling or turning could not be expressed.
    static const std::regex translate(R"(^\s*translate\(\s*([-+.\deE]+)(?:[\s,]+([-+.\deE]+))?\s*\)\s*$)");
    if (const std::string t = e.attribute("transform").value(); !t.empty()) {
      std::smatch m;
      if (!std::regex_match(t, m, translate))
        throw BakeError(file, fmt::format("'{}': a second place may only be moved (translate)", layer.name));
      // Adds to x and y: x="10" with translate(5, 3) gives the offset (15, 3). With one number the
      // y offset stays.
      layer.offset_x += std::stof(m[1]);
      if (m[2].matched) layer.offset_y += std::stof(m[2]);
    }
    if (auto op = e.attribute("opacity"))
      layer.opacity_percent = int(std::clamp(op.as_float(), 0.f, 1.f) * 100 + .5f);
    picture_.layers.push_back(std::move(layer));
    return true;
  }

  // A wrapper that carries the element's own attributes round one of its children.
  std::string Wrap(pugi::xml_node e, pugi::xml_node child, const fs::path& file) {
    // A <use> becomes a <g>, since children of a <use> are not drawn.
    pugi::xml_node wrapper = body_.append_child(e.name() == std::string("use") ? "g" : e.name());
    for (auto attr : e.attributes()) {
      const std::string n = attr.name();
      // Transform, class and style stay, so the frame looks as it did inside the element. The id
      // is replaced, the opacity is in the layer, and the data- attributes are for the baker.
      if (n != "id" && n != "opacity" && !n.starts_with("data-"))
        wrapper.append_attribute(attr.name()) = attr.value();
    }
    const std::string id = NextId();
    wrapper.prepend_attribute("id") = id.c_str();
    pugi::xml_node copy = wrapper.append_copy(child);
    if (auto a = copy.attribute("id")) copy.remove_attribute(a);
    Register(copy, file, false);
    // Run on the wrapper, not just the copy, because the attributes taken over may hold references
    // too.
    Localise(wrapper, file);
    return id;
  }

  void MakeAnimation(pugi::xml_node e, const fs::path& file, Layer layer) {
    // Each child element that is not <defs> or metadata makes one frame, in document order. The
    // frames are separate elements of the body, so they can be rendered apart.
    for (auto child : e.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string tag = child.name();
      if (tag == "defs" || IsMeta(tag)) continue;
      layer.frames.push_back(Wrap(e, child, file));
    }
    if (layer.frames.empty())
      throw BakeError(file, fmt::format("animation '{}' has no frames (child elements)", layer.name));
    layer.whole = true;
    picture_.layers.push_back(std::move(layer));
  }

  // Makes one layer from a picture and its outlines. The outlines are taken out of the picture and
  // turned into separate mask elements; each piece then pairs an item name with the id of its
  // mask.
  void MakeJigsaw(pugi::xml_node e, const fs::path& file, Layer layer) {
    if (*e.attribute("id").value())
      throw BakeError(file, fmt::format("jigsaw '{}': a jigsaw is named by its pieces, not by an id",
                                        e.attribute("id").value()));
    layer.role = LayerRole::kItem;
    layer.whole = true;
    pugi::xml_node picture = Copy(e, file, layer.element_id);
    // Gathered before the loop below, which removes them from the picture.
    std::vector<pugi::xml_node> outlines;
    for (auto child : picture.children())
      if (Has(Words(child.attribute("class").value()), "piece")) outlines.push_back(child);
    for (auto outline : outlines) {
      const std::string name = outline.attribute("id").value();
      if (name.empty()) throw BakeError(file, "a jigsaw piece needs an id: its item name");
      ClaimName(name, file);
      pugi::xml_node mask = body_.append_child("g");
      const std::string id = NextId();
      mask.append_attribute("id") = id.c_str();
      // The outline leaves its parent, so it has to take the parent's transform along to stay
      // aligned with the picture.
      if (auto t = e.attribute("transform")) mask.append_attribute("transform") = t.value();
      pugi::xml_node shape = mask.append_copy(outline);
      // Without its own paint, stroke and effects, and with an opaque fill, the shape covers
      // exactly its area. The id goes too, as it would stand twice in the document's history of
      // names.
      for (const char* a : {"id", "class", "style", "fill", "stroke", "opacity", "fill-opacity", "filter"})
        shape.remove_attribute(a);
      shape.append_attribute("fill") = "#000";
      layer.pieces.push_back({name, id});
      picture.remove_child(outline);
    }
    if (layer.pieces.empty())
      throw BakeError(file, "a jigsaw layer needs pieces: children with class=\"piece\"");
    // Direct pieces are gone by now, so any piece still found lies deeper in the tree.
    bool nested = false;
    EachElement(picture, [&](pugi::xml_node n) {
      if (n != picture && Has(Words(n.attribute("class").value()), "piece")) nested = true;
    });
    if (nested) throw BakeError(file, "jigsaw pieces must be direct children of the jigsaw layer");
    picture_.layers.push_back(std::move(layer));
  }

  // Cuts the document into fragments, so that each element can be rendered with only what it needs.
  void Index() {
    auto add = [&](pugi::xml_node unit) {
      Fragment f{Print(unit), RefsOf(unit)};
      const std::size_t index = picture_.defs.size();
      // Each id inside a unit points to the whole unit, so a reference to an inner element brings
      // in everything around it.
      EachElement(unit, [&](pugi::xml_node e) {
        if (const char* id = e.attribute("id").value(); *id) picture_.def_of[id] = index;
      });
      picture_.defs.push_back(std::move(f));
    };
    for (auto unit : defs_.children()) {
      if (unit.type() != pugi::node_element) continue;
      // Opens the <defs> that Paste copied whole, so that each definition is a unit of its own.
      if (std::string(unit.name()) == "defs") {
        for (auto inner : unit.children())
          if (inner.type() == pugi::node_element) add(inner);
      } else {
        add(unit);
      }
    }
    // The noise plan and RenderSplit both read picture_.defs, so they come after the loop that
    // fills it.
    NoisePlan plan;
    for (const auto& def : picture_.defs) {
      pugi::xml_document doc;
      if (doc.load_string(def.text.c_str())) plan.Learn(doc.document_element());
    }
    picture_.noise_filters = plan.Filters();
    const RenderSplit split(picture_);
    int tags = 0;
    auto make = [&](pugi::xml_node e) {
      ElementText text{{Print(e), RefsOf(e)}, {}, {}, {}, true};
      // Rewrite is given a copy, so the document's element stays as it was printed above.
      pugi::xml_document copy;
      pugi::xml_node twin = copy.append_copy(e);
      for (auto& noisy : plan.Rewrite(twin, tags)) {
        noisy.alone.refs = RefsIn(noisy.alone.text);
        text.noisy_elements.push_back(std::move(noisy));
      }
      // The rewritten text is kept just when Rewrite found something to take out.
      if (!text.noisy_elements.empty()) text.noisy = {Print(twin), RefsOf(twin)};
      return text;
    };
    for (auto e : body_.children()) {
      if (e.type() != pugi::node_element) continue;
      ElementText text = make(e);
      if (split.Splittable(e))
        for (auto child : e.children()) {
          if (child.type() != pugi::node_element) continue;
          pugi::xml_document one;
          pugi::xml_node wrapper = one.append_child(e.name());
          // Each child is wrapped in the group's own attributes, so that a transform or fill set
          // on the group still applies to it alone.
          for (auto attr : e.attributes())
            if (std::string(attr.name()) != "id") wrapper.append_attribute(attr.name()) = attr.value();
          wrapper.append_copy(child);
          ElementText part = make(wrapper);
          part.crop = split.Croppable(part.plain);
          text.children.push_back(std::move(part));
        }
      // Body elements have ids from NextId, so a layer's element_id, a frame or a piece's mask
      // finds its text here.
      picture_.elements[e.attribute("id").value()] = std::move(text);
    }
  }

  static std::vector<std::string> RefsOf(pugi::xml_node node) { return RefsIn(Print(node)); }

  // Lists the ids a text refers to, sorted and without repeats: href="#leg" and url(#wood) give
  // "leg" and "wood". The pattern also catches xlink:href, which ends in the same letters.
  static std::vector<std::string> RefsIn(const std::string& text) {
    static const std::regex ref(R"((?:href="#|url\(\s*['"]?#)([^"')\s]+))");
    std::vector<std::string> refs;
    for (std::sregex_iterator it(text.begin(), text.end(), ref), end; it != end; ++it)
      refs.push_back((*it)[1]);
    std::sort(refs.begin(), refs.end());
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    return refs;
  }

  const ReadOptions& options_;
  Picture picture_;
  // Owns the parsed sources. Node handles such as the root and the sets point into them, so they
  // stay until the reader is gone.
  std::map<fs::path, std::unique_ptr<pugi::xml_document>> docs_;
  std::set<fs::path> pasted_;
  std::vector<std::pair<fs::path, fs::path>> queue_;  // file to paste, and who asked for it
  // Ids in the document and names of items, each with the file that claimed it first, for the
  // message about duplicates.
  std::map<std::string, fs::path> ids_, names_;
  pugi::xml_document out_;
  // Handles into out_, set in Read before anything is pasted.
  pugi::xml_node defs_, body_;
  int next_id_ = 0, foregrounds_ = 0;
};

}  // namespace

Picture ReadPicture(const std::filesystem::path& file, const ReadOptions& options) {
  return Reader(options).Read(file);
}

}  // namespace baker
