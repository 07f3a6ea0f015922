/*
 * Runs queued jobs on worker threads: Work takes them from the queue that Submit fills, with one
 * mutex guarding both the queue and the stop flag.
 */
#include "thread_pool.h"

#include <algorithm>

namespace baker {

ThreadPool::ThreadPool(int workers) {
  for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tested after the wait, so jobs still queued when the pool stops are run before the worker
      // leaves.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop();
    }
    job();
  }
}

void ThreadPool::ForEach(int count, const std::function<void(int)>& body) {
  std::vector<std::future<void>> done;
  done.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) done.push_back(Submit([&body, i] { body(i); }));
  // Waits for all jobs before get can throw, because they hold a reference to `body`, which must
  // outlive them.
  for (auto& f : done) f.wait();
  for (auto& f : done) f.get();
}

}  // namespace baker
