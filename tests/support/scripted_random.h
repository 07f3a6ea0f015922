#pragma once

// Random draws that a test decides: each RandomInteger(m) answers the next scripted number (clamped to
// 1..m), or m when the script has run out. The previous source comes back when the object goes.

#include <algorithm>
#include <deque>

#include "tessel/base/random_source.h"

namespace circus_test {

class ScriptedRandom {
 public:
  ScriptedRandom(std::deque<int> integers = {}, std::deque<double> reals = {})
      : saved_(tessel::GetRandomSource()), integers_(std::move(integers)), reals_(std::move(reals)) {
    tessel::SetRandomSource({
        .integer =
            [this](int m) {
              calls_.push_back(m);
              if (integers_.empty()) return m;
              const int next = integers_.front();
              integers_.pop_front();
              return std::clamp(next, 1, m);
            },
        .real =
            [this] {
              if (reals_.empty()) return 0.0;
              const double next = reals_.front();
              reals_.pop_front();
              return next;
            },
    });
  }
  ~ScriptedRandom() { tessel::SetRandomSource(saved_); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // The m of every RandomInteger call so far.
  const std::deque<int>& calls() const { return calls_; }

 private:
  tessel::RandomSource saved_;
  std::deque<int> integers_;
  std::deque<double> reals_;
  std::deque<int> calls_;
};

}  // namespace circus_test
