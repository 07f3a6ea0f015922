#include "scenes/coatroom_ab/mirror.h"

#include <algorithm>
#include <array>
#include <vector>

namespace scenes::coatroom_ab {
namespace {

// Shard n's row holds the shards beneath it. The frame's picture is cut to match: each shard's lower edge
// lies on these, its sides only touch.
const std::array<std::vector<int>, kShards + 1> kStandby = {{
    {},
    /* 1 */ {5, 3},
    /* 2 */ {3},
    /* 3 */ {},
    /* 4 */ {2, 3},
    /* 5 */ {},
    /* 6 */ {1},
    /* 7 */ {1},
    /* 8 */ {13},
    /* 9 */ {7},
    /* 10 */ {},
    /* 11 */ {9},
    /* 12 */ {6},
    /* 13 */ {10, 5},
}};

}  // namespace

std::span<const int> ShardsBeneath(int n) {
  if (n < 1 || n > kShards) return {};
  return kStandby[static_cast<std::size_t>(n)];
}

bool CanLay(int n, bool expert, const std::function<bool(int shard)>& placed) {
  if (!expert) return true;
  return std::ranges::all_of(ShardsBeneath(n), placed);
}

}  // namespace scenes::coatroom_ab
