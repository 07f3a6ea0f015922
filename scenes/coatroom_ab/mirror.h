#pragma once

// The cracked mirror's rules: thirteen shards, laid back into the oval frame. In expert mode a shard goes
// in only after the shards it rests on: the three along the bottom rim first, then each one on top of those
// beneath it. In any other mode the order is free.

#include <functional>
#include <span>

namespace scenes::coatroom_ab {

inline constexpr int kShards = 13;

// The shards that shard `n` (1..kShards) rests on; empty for the ones on the rim.
std::span<const int> ShardsBeneath(int n);

// Whether shard `n` may be laid now, `placed` telling which shards are already in.
bool CanLay(int n, bool expert, const std::function<bool(int shard)>& placed);

}  // namespace scenes::coatroom_ab
