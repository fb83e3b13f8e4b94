/*
 * Assembles header, palette and padded rows in memory and writes them in one go; a failed open,
 * write or close comes back as false.
 */
#pragma once
// Writes small BMP files for the bitmap tests: 24-bit (bottom-up or top-down)
// or 8-bit with a palette of the distinct colours.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// pixels: w * h values 0x00RRGGBB, top row first.
inline bool Write_Test_Bmp(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels,
                           int bpp = 24, bool top_down = false) {
  // Filled in order of first appearance; it stays empty at 24 bits, so the pixels then start at
  // byte 54.
  std::vector<uint32_t> palette;
  if (bpp == 8) {
    for (uint32_t p : pixels) {
      bool known = false;
      for (uint32_t q : palette) known = known || q == p;
      if (!known) palette.push_back(p);
    }
  }
  // Rows are padded to 4 bytes: 2 pixels at 24 bits take 6 bytes, stride 8.
  int stride = ((w * bpp + 31) / 32) * 4;
  int offset = 54 + int(palette.size()) * 4;
  int size = offset + stride * h;
  std::vector<unsigned char> f(size_t(size), 0);
  // Low byte first, so 0x00RRGGBB put with 3 bytes lands as blue, green, red.
  auto put = [&](int at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f[size_t(at + i)] = (v >> (8 * i)) & 0xFF;
  };
  f[0] = 'B';
  f[1] = 'M';
  put(2, uint32_t(size), 4);
  put(10, uint32_t(offset), 4);
  put(14, 40, 4);
  put(18, uint32_t(w), 4);
  put(22, uint32_t(top_down ? -h : h), 4);
  put(26, 1, 2);
  put(28, uint32_t(bpp), 2);
  put(46, uint32_t(palette.size()), 4);
  for (size_t i = 0; i < palette.size(); ++i) put(54 + int(i) * 4, palette[i], 4);
  for (int y = 0; y < h; ++y) {
    int row = offset + stride * (top_down ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint32_t p = pixels[size_t(y * w + x)];
      if (bpp == 8) {
        // The index is stored in one byte, so at most 256 distinct colours fit.
        for (size_t i = 0; i < palette.size(); ++i)
          if (palette[i] == p) f[size_t(row + x)] = static_cast<unsigned char>(i);
      } else {
        put(row + 3 * x, p, 3);
      }
    }
  }
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  // fclose stands first so that it runs even after a short write.
  return std::fclose(out) == 0 && ok;
}
