/*
 * Converts between float planes and PNG or JPEG files. A PNG is encoded into a byte vector first
 * and written afterwards, which lets WriteSmallestPng compare two encodings before it touches the
 * disk; JPEG goes straight between planes and file, row by row. Both C libraries report errors in
 * their own way, and both ways end in std::runtime_error here: libjpeg through a replaced error
 * handler, libpng's encoder through setjmp.
 */
#include "image_io.h"

#include <jpeglib.h>
#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

// Owns an open file and closes it when the scope ends, by return or by exception. The constructor
// throws when the file does not open, so users need not test the handle.
struct File {
  std::FILE* f;
  File(const std::filesystem::path& path, const char* mode) : f(std::fopen(path.c_str(), mode)) {
    if (!f) throw std::runtime_error("cannot open '" + path.string() + "'");
  }
  ~File() {
    if (f) std::fclose(f);
  }
  // A copy would close the same handle twice.
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

// Rounds to the nearest step: .5 gives 128. The clamp comes first, as a value outside 0..1 would
// not fit the byte.
unsigned char Byte(float v) {
  return (unsigned char)(std::clamp(v, 0.f, 1.f) * 255.f + .5f);
}

// `channels` is 3 or 4; with 3 the alpha is dropped and the colours stay as they are.
std::vector<unsigned char> Interleave(const Rgba& image, int channels) {
  const int w = image.Width(), h = image.Height();
  std::vector<unsigned char> out(std::size_t(w) * h * channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* px = &out[(std::size_t(y) * w + x) * channels];
      for (int c = 0; c < 3; ++c) px[c] = Byte(image.rgb[c].At(x, y));
      if (channels == 4) px[3] = Byte(image.alpha.At(x, y));
    }
  return out;
}

Rgba ReadPng(const std::filesystem::path& path) {
  png_image image{};
  // libpng checks the version before it does anything else, so it has to be set first.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error("cannot read '" + path.string() + "': " + image.message);
  // Asks libpng to convert whatever the file holds to 8-bit RGBA, which the loop below counts on.
  // It has to be set before PNG_IMAGE_SIZE, which depends on the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> data(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps.
  if (!png_image_finish_read(&image, nullptr, data.data(), 0, nullptr))
    throw std::runtime_error("cannot read '" + path.string() + "': " + image.message);
  Rgba out(int(image.width), int(image.height));
  for (std::size_t i = 0; i < out.alpha.Size(); ++i) {
    for (int c = 0; c < 3; ++c) out.rgb[c].values[i] = data[i * 4 + c] / 255.f;
    out.alpha.values[i] = data[i * 4 + 3] / 255.f;
  }
  return out;
}

// libjpeg's error handler, with the fatal exit turned into an exception. The library expects
// error_exit not to return, and its default one ends the process.
struct JpegError : jpeg_error_mgr {
  static void Fail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    throw std::runtime_error(message);
  }
};

Rgba ReadJpeg(const std::filesystem::path& path) {
  File file(path, "rb");
  jpeg_decompress_struct info{};
  JpegError error;
  // The handler is in place before the decompressor is created, since creating it can already
  // fail.
  info.err = jpeg_std_error(&error);
  // After jpeg_std_error, which fills in the default handlers and would overwrite this one.
  error.error_exit = JpegError::Fail;
  jpeg_create_decompress(&info);
  // Releases the decompressor on return and on exception. Declared after the file, it runs before
  // the file closes.
  std::unique_ptr<jpeg_decompress_struct, void (*)(jpeg_decompress_struct*)> guard(&info,
                                                                                   jpeg_destroy_decompress);
  jpeg_stdio_src(&info, file.f);
  jpeg_read_header(&info, TRUE);
  // Between the header, which sets a default, and the start, which fixes the output format. The
  // row buffer of three bytes a pixel depends on it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  Rgba out(int(info.output_width), int(info.output_height));
  std::vector<unsigned char> row(std::size_t(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    // Read before the call below, which advances output_scanline.
    const int y = int(info.output_scanline);
    unsigned char* rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < out.Width(); ++x) {
      for (int c = 0; c < 3; ++c) out.rgb[c].At(x, y) = row[std::size_t(x) * 3 + c] / 255.f;
      // JPEG has no alpha, so the picture is solid.
      out.alpha.At(x, y) = 1;
    }
  }
  jpeg_finish_decompress(&info);
  return out;
}

}  // namespace

namespace {

// A PNG's bytes in memory: rows of the given colour type, with a palette and its alphas when paletted.
class PngEncoder {
 public:
  PngEncoder(int width, int height, int colour_type, int compression) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) throw std::runtime_error("libpng could not start");
    // libpng reports an error by jumping back to the last setjmp. The function that called it must
    // still be running, so each method that calls libpng sets its own.
    if (setjmp(png_jmpbuf(png_))) throw std::runtime_error("libpng could not encode a picture");
    // libpng keeps the address of bytes_, so the encoder must stay where it is; copying is deleted
    // below.
    png_set_write_fn(png_, &bytes_, Append, nullptr);
    png_set_compression_level(png_, compression);
    // Filters only prepare rows for compression, so with stored data they would cost time and gain
    // nothing.
    if (compression == 0) png_set_filter(png_, 0, PNG_FILTER_NONE);
    png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8, colour_type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  ~PngEncoder() { png_destroy_write_struct(&png_, &info_); }
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Has to come before Finish, which writes the palette out with the header. Entries keep their
  // order, as the pixel indices refer to it.
  void SetPalette(const liq_palette& palette) {
    if (setjmp(png_jmpbuf(png_))) throw std::runtime_error("libpng could not encode a picture");
    std::vector<png_color> colours(palette.count);
    std::vector<png_byte> alphas(palette.count);
    for (unsigned i = 0; i < palette.count; ++i) {
      colours[i] = {palette.entries[i].r, palette.entries[i].g, palette.entries[i].b};
      alphas[i] = palette.entries[i].a;
    }
    png_set_PLTE(png_, info_, colours.data(), int(palette.count));
    png_set_tRNS(png_, info_, alphas.data(), int(palette.count), nullptr);
  }

  // Rows of `stride` bytes each.
  std::vector<unsigned char> Finish(const unsigned char* rows, std::size_t stride, int height) {
    if (setjmp(png_jmpbuf(png_))) throw std::runtime_error("libpng could not encode a picture");
    png_write_info(png_, info_);
    for (int y = 0; y < height; ++y)
      png_write_row(png_, const_cast<png_bytep>(rows + std::size_t(y) * stride));
    png_write_end(png_, nullptr);
    // Hands the buffer over, so an encoder serves for one picture.
    return std::move(bytes_);
  }

 private:
  // libpng calls this for each chunk of output; the io pointer is the vector given in the
  // constructor.
  static void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
  }

  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<unsigned char> bytes_;
};

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  File file(path, "wb");
  // A short write, as on a full disk, counts as failure.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.f) != bytes.size())
    throw std::runtime_error("cannot write '" + path.string() + "'");
}

std::vector<unsigned char> EncodeRgba(const unsigned char* pixels, int width, int height, int compression) {
  PngEncoder encoder(width, height, PNG_COLOR_TYPE_RGBA, compression);
  return encoder.Finish(pixels, std::size_t(width) * 4, height);
}

// The colours a palette picture may miss by: below the floor it stays in full colour.
constexpr int kPaletteQualityFloor = 70, kPaletteQualityTarget = 95;
// libimagequant's effort, 1 (best) to 10 (fastest): 8 loses a few percent of size and saves most of the time.
constexpr int kPaletteSpeed = 8;
constexpr int kPngCompression = 6;

// Frees a C library's object at the end of the scope. The pointer is open so that a call such as
// liq_image_quantize can fill it in.
template <class T, void (*Free)(T*)>
struct Owned {
  T* p = nullptr;
  ~Owned() {
    if (p) Free(p);
  }
};

// Dithering spreads alpha too: a clear pixel would turn faintly solid, which widens what a click hits, and a
// solid one faintly clear. Each keeps its own: clear pixels the clear entry, solid ones the nearest solid
// colour. False when the palette lacks the entry that needs.
bool KeepClearAndSolid(const std::vector<unsigned char>& rgba, const liq_palette& palette,
                       std::vector<unsigned char>& indices) {
  // -1 stands for no clear entry; otherwise the first one found is used.
  int clear = -1;
  std::vector<int> solid;
  for (unsigned i = 0; i < palette.count; ++i) {
    if (palette.entries[i].a == 0 && clear < 0) clear = int(i);
    if (palette.entries[i].a == 255) solid.push_back(int(i));
  }
  for (std::size_t p = 0; p < indices.size(); ++p) {
    const unsigned char* px = &rgba[p * 4];
    const unsigned char a = palette.entries[indices[p]].a;
    // Pixels whose entry already agrees, and those partly clear in the source, keep the index that
    // dithering gave them.
    if (px[3] == 0 && a != 0) {
      if (clear < 0) return false;
      indices[p] = (unsigned char)clear;
    } else if (px[3] == 255 && a != 255) {
      if (solid.empty()) return false;
      // The start is above any possible distance, which is at most 3 * 255 * 255 = 195075.
      int best = solid.front(), best_distance = 1 << 30;
      for (int i : solid) {
        const liq_color& c = palette.entries[i];
        const int dr = c.r - px[0], dg = c.g - px[1], db = c.b - px[2];
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) best = i, best_distance = distance;
      }
      indices[p] = (unsigned char)best;
    }
  }
  return true;
}

// 256 colours with alpha, dithered; nothing where no palette comes close enough.
std::optional<std::vector<unsigned char>> EncodePalette(const std::vector<unsigned char>& pixels, int w,
                                                        int h) {
  // The bake already keeps every core busy with pictures; the quantizer's own threads would only fight it.
  omp_set_num_threads(1);
  Owned<liq_attr, liq_attr_destroy> attr{liq_attr_create()};
  if (!attr.p) throw std::runtime_error("libimagequant could not start");
  liq_set_quality(attr.p, kPaletteQualityFloor, kPaletteQualityTarget);
  liq_set_speed(attr.p, kPaletteSpeed);
  // The image refers to the pixels without copying them, so they have to outlive it.
  Owned<liq_image, liq_image_destroy> source{liq_image_create_rgba(attr.p, pixels.data(), w, h, 0)};
  Owned<liq_result, liq_result_destroy> result;
  // Quantizing also fails when the result would fall below the quality floor; the caller then
  // keeps full colour.
  if (!source.p || liq_image_quantize(source.p, attr.p, &result.p) != LIQ_OK) return std::nullopt;
  liq_set_dithering_level(result.p, 1.0f);
  std::vector<unsigned char> indices(std::size_t(w) * h);
  if (liq_write_remapped_image(result.p, source.p, indices.data(), indices.size()) != LIQ_OK)
    return std::nullopt;
  // Fetched after remapping, which can still adjust the palette.
  const liq_palette& palette = *liq_get_palette(result.p);
  if (!KeepClearAndSolid(pixels, palette, indices)) return std::nullopt;
  PngEncoder encoder(w, h, PNG_COLOR_TYPE_PALETTE, kPngCompression);
  encoder.SetPalette(palette);
  // One byte per pixel, so the stride is the width.
  return encoder.Finish(indices.data(), std::size_t(w), h);
}

}  // namespace

void WritePngBytes(const std::filesystem::path& path, const unsigned char* pixels, int width, int height,
                   int compression) {
  WriteBytes(path, EncodeRgba(pixels, width, height, compression));
}

void WritePng(const std::filesystem::path& path, const Rgba& image) {
  const auto pixels = Interleave(image, 4);
  WritePngBytes(path, pixels.data(), image.Width(), image.Height(), kPngCompression);
}

void WriteSmallestPng(const std::filesystem::path& path, const Rgba& image) {
  const auto pixels = Interleave(image, 4);
  std::vector<unsigned char> full = EncodeRgba(pixels.data(), image.Width(), image.Height(), kPngCompression);
  const std::optional<std::vector<unsigned char>> palette =
      EncodePalette(pixels, image.Width(), image.Height());
  // Full colour wins a tie, and when there is no palette version.
  WriteBytes(path, palette && palette->size() < full.size() ? *palette : full);
}

void WriteJpeg(const std::filesystem::path& path, const Rgba& image, int quality) {
  File file(path, "wb");
  jpeg_compress_struct info{};
  JpegError error;
  info.err = jpeg_std_error(&error);
  error.error_exit = JpegError::Fail;
  jpeg_create_compress(&info);
  std::unique_ptr<jpeg_compress_struct, void (*)(jpeg_compress_struct*)> guard(&info, jpeg_destroy_compress);
  jpeg_stdio_dest(&info, file.f);
  info.image_width = JDIMENSION(image.Width());
  info.image_height = JDIMENSION(image.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Takes its defaults from the input colour space, so that has to be set before; the quality and
  // coding choices come after, or they would be overwritten.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Huffman tables fitted to this picture: a smaller file with the same pixels, for an extra pass.
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  const auto pixels = Interleave(image, 3);
  while (info.next_scanline < info.image_height) {
    // next_scanline moves on with each write, so it picks the row and also ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(&pixels[std::size_t(info.next_scanline) * image.Width() * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
}

// The extension has to match exactly, in lower case; everything else goes to the PNG reader, which
// throws if the data is not PNG.
Rgba ReadImage(const std::filesystem::path& file) {
  const auto ext = file.extension().string();
  if (ext == ".jpg" || ext == ".jpeg") return ReadJpeg(file);
  return ReadPng(file);
}

}  // namespace baker
