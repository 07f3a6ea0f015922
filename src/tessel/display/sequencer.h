#pragma once

// Frame sequences: named lists of frame numbers that a player thread steps through on an animated item,
// one frame per update at most, each frame held for its time in milliseconds. Every sprite that GameItem
// builds gets a thread named after the item; RemoveObject drops it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessel {

// The time of each frame in ms: one time for every frame, a function of the frame's position in the
// sequence (from 1), or a list indexed by position (positions past its end take 0).
using FrameTimeFunction = std::function<double(int position)>;
using FrameTimes = std::variant<double, FrameTimeFunction, std::vector<double>>;

// A sequence as game code defines it. The frames played are `frames` followed by start .. start + count
// (count + 1 numbers, both ends included) when both are given.
struct SequenceDef {
  std::string name;
  std::vector<int> frames;  // frame numbers of the item's sheet, from 1; they may repeat
  std::optional<int> start, count;
  FrameTimes time = 0.0;
  int loopCount = 0;  // passes to play; 0 or less plays without end
};

using FrameSetter = std::function<void(int frame)>;
using SequenceCallback = std::function<void()>;

class FrameSequencer {
 public:
  // Stores the sequence under its name, replacing an earlier one for later prepares. A sequence
  // without frames is a programming error: "Undefines sequence frames '" + name + "'".
  void addSequence(const SequenceDef& definition);
  // addSequence when the definition has a name; otherwise nothing.
  void add(const SequenceDef& definition);

  // A fresh thread for the item, replacing an earlier one. The new thread has no sequence, so it is not
  // left playing.
  void addThread(std::string_view item, FrameSetter setFrame);
  void removeThread(std::string_view item);
  // The item's thread back at its first position, with no time spent and no passes; an item without a
  // thread gets a bare one, which keeps time but has nothing to show frames on.
  void resetThread(std::string_view item);

  // Binds the sequence to the item's thread from its first frame, shows that frame at once and keeps the
  // completion; the playing mark stays as it was. An unknown sequence is a programming error:
  // "prepare: Sequence '" + name + "' not found".
  void prepare(std::string_view item, std::string_view sequence, SequenceCallback onComplete = {});

  void play(std::string_view item);   // only an item with a thread
  void pause(std::string_view item);  // keeps the thread's position
  bool isPlaying(std::string_view item) const;

  // Runs the completions queued by the previous update, then steps every playing thread by dt.
  void update(double dtMs);

  // Drops the completions that the last update queued. The scene switch calls it, so that nothing the old
  // scene queued runs in the next one, even when a completion itself switched the scene.
  void dropCompletions();

  // The frame number the item's thread shows; nothing without a prepared thread.
  std::optional<int> shownFrame(std::string_view item) const;

 private:
  struct Sequence {
    std::vector<int> frames;
    FrameTimes framesTime;
    int loopCount = 0;
  };

  struct Thread {
    FrameSetter setFrame;
    std::shared_ptr<const Sequence> sequence;  // the record itself: redefinitions leave it alone
    int currentFrame = 1;                      // position in the sequence's frames, from 1
    double time = 0;                           // ms spent on the current frame
    double frameTime = 0;
    int loop = 0;  // passes completed
    SequenceCallback onComplete;
  };

  static double FrameTimeAt(const Sequence& sequence, int position);
  // Steps one thread; true when its sequence ended in this step.
  static bool Step(Thread& thread, double dtMs);

  std::map<std::string, std::shared_ptr<const Sequence>, std::less<>> sequences_;
  std::map<std::string, Thread, std::less<>> threads_;
  std::vector<std::string> active_;  // playing items in the order they were marked; the newest steps first
  std::vector<SequenceCallback> callbacks_;
  std::uint64_t drops_ = 0;  // tells the run of the queue that dropCompletions emptied it
};

extern FrameSequencer gSequencer;

// Item animations by item name.
// A definition is registered first (add) and then played by its name.
void PlayAnimation(std::string_view item, std::string_view sequence, SequenceCallback onComplete = {});
void PlayAnimation(std::string_view item, const SequenceDef& definition, SequenceCallback onComplete = {});
// The item stays on its current frame.
void StopAnimation(std::string_view item);

// The 0-based index of a frame of a registered animation by its name, the form SetFrame takes; nothing
// when the animation has no such frame. An animation that is not registered is a programming error:
// "GetFrameIndex: " + animation.
std::optional<int> GetFrameIndex(std::string_view animation, std::string_view frame);

namespace gSDK {

// Positions (from 1) of the frames prefix + "_" + v of an atlas animation, for a sequence's frames. The key
// is the graphics asset path of folder + "/" + prefix (the prefix alone with an empty folder); the atlas is
// loaded when it is not registered yet. A name missing from the atlas is left out and logged.
std::vector<int> GetFrameIndices(std::string_view folder, std::span<const int> numbers,
                                 std::string_view prefix);
// The same for the numbers 1..count.
std::vector<int> GetFrameIndices(std::string_view folder, int count, std::string_view prefix);

bool IsPlayingAnimation(std::string_view item);

}  // namespace gSDK

}  // namespace tessel
