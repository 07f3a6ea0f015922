/*
 * Walks a standard MIDI file once, adding up each track's delta times to find its last tick and
 * gathering the tempo changes of all tracks into one map. Only then are ticks turned into seconds,
 * because a tempo found in one track applies to the others too. All reading goes through a
 * bounds-checked cursor, one over the file and one per track, which throws instead of leaving its
 * range.
 */
#include "sound_baker/midi.h"

#include <map>

#include "sound_baker/signal.h"

namespace sound_baker {
namespace {

// Keeps a reference to the bytes, so the vector must outlive it. The position never passes the
// end, which keeps the subtraction in Skip from wrapping.
class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}

  bool AtEnd() const { return at_ >= end_; }
  std::size_t position() const { return at_; }

  std::uint8_t Byte() {
    if (at_ >= end_) throw BakeError("abc2midi wrote a MIDI file that ends too soon");
    return bytes_[at_++];
  }
  std::uint32_t BigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 reads as
  // 1 * 128 + 72 = 200.
  std::uint32_t VariableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    throw BakeError("abc2midi wrote a MIDI number longer than four bytes");
  }
  void Skip(std::uint32_t count) {
    if (count > end_ - at_) throw BakeError("abc2midi wrote a MIDI event past the end of its track");
    at_ += count;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_;
  std::size_t end_;
};

}  // namespace

std::vector<double> TrackEndSeconds(const std::vector<std::uint8_t>& midi) {
  Reader file(midi, 0, midi.size());
  if (file.BigEndian(4) != 0x4D546864 || file.BigEndian(4) != 6)
    throw BakeError("abc2midi wrote no MIDI header");
  file.Skip(4);  // format and track count: every chunk that follows is read
  const std::uint32_t division = file.BigEndian(2);
  // The top bit marks time counted in film frames instead of ticks per beat; a division of 0 would
  // break the conversion to seconds.
  if (division == 0 || (division & 0x8000)) throw BakeError("the MIDI file does not count time in beats");

  std::vector<std::uint64_t> end_ticks;
  // MIDI assumes 120 beats a minute until told otherwise; a tempo event at tick 0 replaces this
  // entry.
  std::map<std::uint64_t, std::uint32_t> tempos{{0, 500000}};  // microseconds per beat, from each tick on
  while (!file.AtEnd()) {
    const std::uint32_t kind = file.BigEndian(4);
    const std::uint32_t length = file.BigEndian(4);
    const std::size_t begin = file.position();
    // Skipping first proves that the chunk lies inside the file, so the track's range below is
    // valid.
    file.Skip(length);
    if (kind != 0x4D54726B) continue;  // not a track
    Reader track(midi, begin, begin + length);
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (!track.AtEnd()) {
      tick += track.VariableLength();
      const std::uint8_t byte = track.Byte();
      if (byte == 0xFF) {
        const std::uint8_t type = track.Byte();
        const std::uint32_t size = track.VariableLength();
        if (type == 0x51 && size == 3) {
          tempos[tick] = track.BigEndian(3);
        } else {
          track.Skip(size);
        }
        continue;
      }
      if (byte == 0xF0 || byte == 0xF7) {
        track.Skip(track.VariableLength());
        continue;
      }
      // A channel message: a status byte, or none when it repeats the last one (then `byte` is data).
      if (byte & 0x80) {
        status = byte;
        // A new status is followed by its first data byte; on a repeated status, `byte` already
        // was that one.
        track.Skip(1);
      } else if (status == 0) {
        throw BakeError("the MIDI file runs on a status it never gave");
      }
      // Program change and channel pressure carry one data byte, the other channel messages two.
      if (status >> 4 != 0xC && status >> 4 != 0xD) track.Skip(1);  // the second data byte
    }
    end_ticks.push_back(tick);
  }

  std::vector<double> ends;
  for (const std::uint64_t end : end_ticks) {
    double seconds = 0;
    // Adds the stretch under each tempo. At 480 ticks a beat, with 500000 from tick 0 and 1000000
    // from tick 480, a track ending at tick 960 lasts 0.5 + 1.0 = 1.5 s.
    for (auto tempo = tempos.begin(); tempo != tempos.end() && tempo->first < end; ++tempo) {
      const auto next = std::next(tempo);
      const std::uint64_t until = next == tempos.end() ? end : std::min(next->first, end);
      seconds += static_cast<double>(until - tempo->first) * tempo->second / division / 1e6;
    }
    ends.push_back(seconds);
  }
  return ends;
}

}  // namespace sound_baker
