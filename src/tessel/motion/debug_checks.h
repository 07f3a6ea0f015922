#pragma once

// Programmer aids: they raise a fatal error or print, and change nothing. CheckIntegrity and
// CheckImageScreen run only while dDebug is set.

#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "tessel/base/content_area.h"
#include "tessel/motion/item_list.h"

namespace tessel {

// Fatal for the first item that is not registered inside the window (a registered group of that name
// among its ancestors): label + " integrity error: " + window + "/" + item.
void CheckIntegrity(std::string_view label, const ItemList& items, std::string_view window);

// Prints label + " Image out of screen: " + window + "/" + item for each item, taken as centred on its
// position, whose left edge is under 32, whose right edge lies more than 32 past the content width,
// whose top lies above the screen origin or whose bottom lies below the content height.
void CheckImageScreen(std::string_view label, std::string_view window, const std::vector<std::string>& items);

// Prints "Items intersected: " + a + ", " + b for every pair of window/item paths, a before b, in one
// window whose rectangles (centre and own size) overlap with positive area.
void CheckItemIntersection(const std::vector<std::string>& paths);

// Prints "Item is too small: " + item for each item narrower or lower than the minimum.
void CheckItemSize(const ItemList& items, float minWidth = 44, float minHeight = 44);

// Milliseconds since the previous call; the first counts from clock 0.
double CheckTimer();

namespace gSDK {

// The object registered under the name; fatal when no name is given or nothing is registered.
engine::DisplayObject& CheckFunctionObject(std::string_view fname, std::string_view name);

}  // namespace gSDK
}  // namespace tessel
