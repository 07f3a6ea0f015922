#pragma once

#include <string>

namespace baker {

// What the game builds from an item's name (the same rules, in the same order, as its layout loader).
enum class NameKind { kImage, kAnimation, kProxy, kAlias };
NameKind KindOfName(const std::string& name);
std::string AnimationOfName(const std::string& name);  // "birds_1_ani" -> "birds_1"
std::string AliasTarget(const std::string& name);      // "clouds_alias_2" -> "clouds"

}  // namespace baker
