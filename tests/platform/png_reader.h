#pragma once
// Reads a PNG back with libpng's reader: the pictures the platform writes.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pngtest {

struct Picture {
  int width = 0, height = 0;
  int bit_depth = 0, colour_type = -1;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, top row first
  uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// False when the file is no PNG libpng can read as 8-bit RGB.
inline bool Read_Png(const std::string& path, Picture* out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  bool ok = false;
  if (png_image_begin_read_from_stdio(&image, f)) {
    // The header as written, before the simplified reader converts it.
    out->width = int(image.width);
    out->height = int(image.height);
    out->colour_type = (image.format & PNG_FORMAT_FLAG_COLOR) && !(image.format & PNG_FORMAT_FLAG_ALPHA)
                           ? PNG_COLOR_TYPE_RGB
                           : -1;
    out->bit_depth = (image.format & PNG_FORMAT_FLAG_LINEAR) ? 16 : 8;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
      out->rgb.resize(size_t(out->width) * size_t(out->height));
      for (size_t i = 0; i < out->rgb.size(); ++i)
        out->rgb[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
      ok = true;
    }
  }
  png_image_free(&image);
  std::fclose(f);
  return ok;
}

}  // namespace pngtest
