/*
 * Turns sound into Ogg Vorbis bytes and back, wholly in memory. Encoding runs through one Encoder:
 * headers first, then the samples in chunks, then an end mark, with each finished page copied onto
 * a growing byte vector. Decoding lets libvorbisfile pull bytes through a callback that moves a
 * cursor along the input, and gathers the samples per channel. Failures to set up the encoder,
 * open a stream or read it surface as BakeError.
 */
#include "sound_baker/vorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace sound_baker {
namespace {

// Ogg stamps this number on each page to tell interleaved streams apart; with a single stream a
// constant is enough.
constexpr int kStreamSerial = 1;

// The encoder's C state, set up and torn down in the order libvorbis asks for.
class Encoder {
 public:
  Encoder(int channels, float quality) {
    vorbis_info_init(&info_);
    // A constructor that throws gets no destructor call, so the one structure set up so far is
    // cleared here by hand.
    if (vorbis_encode_init_vbr(&info_, channels, kRate, quality) != 0) {
      vorbis_info_clear(&info_);
      throw BakeError("the Vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
  }
  // Runs in reverse order of setup, because the block refers to the DSP state and that in turn to
  // the info.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The C structures hold raw pointers to memory and to each other, so a copy would free the same
  // memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void WriteHeaders() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);  // audio starts on a page of its own
  }

  // Needs begin + count within the sound and a count above 0, since a count of 0 tells libvorbis
  // that the sound has ended.
  void Write(const Sound& x, std::size_t begin, std::size_t count) {
    float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
    for (std::size_t c = 0; c < x.channel_count(); ++c) {
      for (std::size_t i = 0; i < count; ++i) buffer[c][i] = static_cast<float>(x.channels[c][begin + i]);
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    Drain();
  }

  Bytes Finish() {
    // The end mark makes libvorbis flag its last packet, which is what lets Drain push out the
    // final, partly filled page.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
    return std::move(bytes_);
  }

 private:
  // Moves whatever is ready from samples to blocks, packets and pages. Each stage may hold data
  // back until it has enough, so a call may append nothing.
  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
    ogg_page page;
    if (ogg_stream_eos(&stream_)) {
      while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    }
  }

  // The page points into memory that the stream reuses, so its bytes are copied before the next
  // call on the stream.
  void Append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  Bytes bytes_;
};

struct Reader {
  const Bytes* bytes = nullptr;
  std::size_t at = 0;
};

// Works like fread: with 10 bytes in all and the cursor at 8, a request for 4 single bytes gives
// 2, and the next gives 0, which libvorbisfile takes as the end.
std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* source) {
  auto& reader = *static_cast<Reader*>(source);
  const std::size_t wanted = size * count;
  const std::size_t given = std::min(wanted, reader.bytes->size() - reader.at);
  std::memcpy(into, reader.bytes->data() + reader.at, given);
  reader.at += given;
  return size == 0 ? 0 : given / size;
}

}  // namespace

Bytes EncodeVorbis(const Sound& x, float quality) {
  Encoder encoder(static_cast<int>(x.channel_count()), quality);
  encoder.WriteHeaders();
  // Bounds the buffer asked of libvorbis: 10000 frames go in as 4096, 4096 and 1808. A sound
  // without frames skips the loop, so no early end mark is sent.
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < x.frames(); at += kChunk)
    encoder.Write(x, at, std::min(kChunk, x.frames() - at));
  return encoder.Finish();
}

Sound DecodeVorbis(const Bytes& ogg) {
  Reader reader{&ogg};
  // Without a seek function the stream is read once from front to back; without a close function
  // the bytes stay the caller's.
  const ov_callbacks callbacks{
      .read_func = ReadBytes, .seek_func = nullptr, .close_func = nullptr, .tell_func = nullptr};
  OggVorbis_File file;
  // When opening fails, libvorbisfile has already released its own state, so ov_clear is needed
  // only after this point.
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    throw BakeError("the Ogg Vorbis stream does not decode");
  const int channels = ov_info(&file, -1)->channels;
  Sound out{.channels = std::vector<Signal>(static_cast<std::size_t>(channels))};
  std::vector<std::vector<double>> samples(static_cast<std::size_t>(channels));
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Gives up to 4096 samples per channel in the decoder's own memory, which holds only until the
    // next call, hence the copy below.
    const long count = ov_read_float(&file, &pcm, 4096, &section);
    if (count == 0) break;
    if (count < 0) {
      ov_clear(&file);
      throw BakeError("the Ogg Vorbis stream is damaged");
    }
    for (int c = 0; c < channels; ++c) samples[c].insert(samples[c].end(), pcm[c], pcm[c] + count);
  }
  ov_clear(&file);
  for (int c = 0; c < channels; ++c) out.channels[c] = Signal(std::move(samples[c]));
  return out;
}

}  // namespace sound_baker
