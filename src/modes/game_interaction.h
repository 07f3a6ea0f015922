#pragma once

// Conversations: a character talks to the player in the conversation window, a portrait beside a word
// panel with the spoken line. A talk is a list of parts, each spoken by one person, each a list of
// speeches. One speech shows at a time: its line fades in, stays for a time that follows from its
// length, fades out, and the next follows; a click shortens the speech; a speech may wait for the player
// to do something and meanwhile name its own task. When the last line has faded the window fades out
// and the conversation is done.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

struct Speech {
  std::string phrase;  // key of the line in the string table
  // Seconds from the start of the fade-in to the end of the fade-out; 0 means max(2, 0.09 x the line's
  // byte length), worked out and written here when the speech starts.
  double time = 0;
  std::optional<std::string> ani;  // the portrait's expression; "Idle" when absent
  std::function<void()> onStart;
  // While false the speech holds its line just before the fade-out, and clicks do not shorten it.
  std::function<bool()> isDone;
  std::optional<std::string> task;  // the task label while the speech is current; "interaction" when absent
};

struct TalkPart {
  std::string person;  // a key of the character table
  std::vector<Speech> say;
};

class Interaction {
 public:
  static constexpr double fadetime = 0.4;  // seconds: the line's fades; the window's take 0.1 s more

  // No talks, nothing playing, done, unavailable; the conversation window hidden.
  void Init();
  void Add(std::string_view name, std::vector<TalkPart> parts);
  void Setup() { available_ = true; }
  // Opens the window and starts the talk's first speech. An unknown or empty talk plays nothing.
  void Play(std::string_view name);
  // Every frame before Update: the task label follows the current speech.
  void UpdateTask();
  // Every frame: the speech's time goes on, with its hold and its fade-out.
  void Update();
  // A click during the conversation: the current speech fades out at the next frame.
  void Next();
  // The window fades out; the conversation is done once it has.
  void Stop();
  bool CheckDone() const { return done_; }
  // Shows the current speech's line, fading in.
  void SetPersonSay();
  // The portrait shows the person's frame for the expression; an expression the person lacks keeps the
  // frame shown.
  static void SetPersonAnimation(const std::optional<std::string>& ani, std::string_view person);

  // Renames the current task, which relabels the panel's task line; the stage joins it.
  std::function<void(std::string name)> renameTask;

  const std::string& talk() const { return talk_; }
  int part() const { return part_; }
  int speech() const { return speech_; }
  double time() const { return time_; }
  bool fading() const { return fading_; }
  bool playing() const { return playing_; }
  bool available() const { return available_; }

 private:
  Speech* CurrentSpeech();
  const TalkPart* CurrentPart() const;
  void StartSpeech();
  // After a line's fade-out: the next speech, the next part's first, or the end.
  void NextSpeech();

  std::map<std::string, std::vector<TalkPart>, std::less<>> talks_;
  std::string talk_;
  int part_ = 0, speech_ = 0;
  double time_ = 0;  // seconds since the current speech started
  bool fading_ = false;
  bool playing_ = false;
  bool done_ = true;
  bool available_ = false;
  std::string prevTask_;
  // Fades that end after the conversation was started again or reset must not act on the new one.
  unsigned generation_ = 0;
};

inline Interaction gInteraction;

}  // namespace modes
