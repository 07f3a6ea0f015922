#include "image_io.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

struct File {
  std::FILE* f;
  File(const std::filesystem::path& path, const char* mode) : f(std::fopen(path.c_str(), mode)) {
    if (!f) throw std::runtime_error("cannot open '" + path.string() + "'");
  }
  ~File() {
    if (f) std::fclose(f);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

unsigned char Byte(float v) {
  return (unsigned char)(std::clamp(v, 0.f, 1.f) * 255.f + .5f);
}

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
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error("cannot read '" + path.string() + "': " + image.message);
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> data(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, data.data(), 0, nullptr))
    throw std::runtime_error("cannot read '" + path.string() + "': " + image.message);
  Rgba out(int(image.width), int(image.height));
  for (std::size_t i = 0; i < out.alpha.Size(); ++i) {
    for (int c = 0; c < 3; ++c) out.rgb[c].values[i] = data[i * 4 + c] / 255.f;
    out.alpha.values[i] = data[i * 4 + 3] / 255.f;
  }
  return out;
}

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
  info.err = jpeg_std_error(&error);
  error.error_exit = JpegError::Fail;
  jpeg_create_decompress(&info);
  std::unique_ptr<jpeg_decompress_struct, void (*)(jpeg_decompress_struct*)> guard(&info,
                                                                                   jpeg_destroy_decompress);
  jpeg_stdio_src(&info, file.f);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  Rgba out(int(info.output_width), int(info.output_height));
  std::vector<unsigned char> row(std::size_t(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = int(info.output_scanline);
    unsigned char* rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < out.Width(); ++x) {
      for (int c = 0; c < 3; ++c) out.rgb[c].At(x, y) = row[std::size_t(x) * 3 + c] / 255.f;
      out.alpha.At(x, y) = 1;
    }
  }
  jpeg_finish_decompress(&info);
  return out;
}

}  // namespace

void WritePngBytes(const std::filesystem::path& path, const unsigned char* pixels, int width, int height,
                   int compression) {
  File file(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) throw std::runtime_error("libpng could not start");
  std::unique_ptr<png_structp, void (*)(png_structp*)> guard(&png, [](png_structp* p) {
    png_infop i = nullptr;
    png_destroy_write_struct(p, &i);
  });
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("cannot write '" + path.string() + "'");
  png_init_io(png, file.f);
  png_set_compression_level(png, compression);
  if (compression == 0) png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + std::size_t(y) * width * 4));
  png_write_end(png, nullptr);
  png_destroy_info_struct(png, &info);
}

void WritePng(const std::filesystem::path& path, const Rgba& image) {
  const auto pixels = Interleave(image, 4);
  WritePngBytes(path, pixels.data(), image.Width(), image.Height(), 6);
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
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  const auto pixels = Interleave(image, 3);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&pixels[std::size_t(info.next_scanline) * image.Width() * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
}

Rgba ReadImage(const std::filesystem::path& file) {
  const auto ext = file.extension().string();
  if (ext == ".jpg" || ext == ".jpeg") return ReadJpeg(file);
  return ReadPng(file);
}

}  // namespace baker
