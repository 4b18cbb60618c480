/*
 * Turns pixel buffers and Cairo surfaces into PNG files. All the public writers end in WritePng,
 * which takes a colour type, a bit depth and one pointer per row; RowsOf makes those pointers from
 * a tightly packed buffer. WriteQuantizedPng first converts the surface to RGBA, lets
 * libimagequant choose a palette and indices, and then goes through WritePalettePng. Files and
 * library objects are held by owners that release them on every exit, and failures to open, set
 * up, quantize or encode are thrown as std::runtime_error.
 */
#include "PngOut.h"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "Handles.h"

namespace artgen {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng's write and info structs, freed together.
class PngWriteStructs {
 public:
  // If the first struct cannot be made, the second is not tried and both stay null. The
  // constructor does not throw; WritePng checks the pointers.
  PngWriteStructs()
      : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngWriteStructs() { png_destroy_write_struct(&png_, &info_); }
  // A copy would destroy the same two structs a second time.
  PngWriteStructs(const PngWriteStructs&) = delete;
  PngWriteStructs& operator=(const PngWriteStructs&) = delete;

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  // Must stay declared before info_: members are initialized in this order, and info_ is created
  // from png_.
  png_structp png_;
  png_infop info_;
};

// Writes rows of the given colour type and bit depth; palette may be empty.
void WritePng(const std::filesystem::path& file, int width, int height, int color_type,
              int bit_depth, const std::vector<std::uint8_t>& palette_rgb,
              const std::vector<const std::uint8_t*>& rows) {
  std::filesystem::create_directories(file.parent_path());
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  std::vector<png_color> entries;
  // Three bytes make one entry. Writing the test as i + 2 < size keeps an empty palette from
  // wrapping round below zero, and an incomplete last triple is ignored.
  for (std::size_t i = 0; i + 2 < palette_rgb.size(); i += 3)
    entries.push_back({palette_rgb[i], palette_rgb[i + 1], palette_rgb[i + 2]});
  const PngWriteStructs structs;
  png_structp png = structs.png();
  png_infop info = structs.info();
  if (!png || !info) throw std::runtime_error("libpng failed on " + file.string());
  // libpng reports errors by a long jump back here. Nothing between this
  // point and the jump has a destructor to skip: every object the writing
  // needs is made above.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng failed on " + file.string());
  png_init_io(png, out.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bit_depth, color_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before png_write_info, which writes the chunks that precede the
  // pixels.
  if (!entries.empty()) png_set_PLTE(png, info, entries.data(), int(entries.size()));
  png_write_info(png, info);
  // Lets callers pass one byte per pixel at low depths too; libpng then packs, for 1-bit images,
  // eight of them into each byte.
  if (bit_depth < 8) png_set_packing(png);
  for (const std::uint8_t* row : rows) png_write_row(png, row);
  png_write_end(png, nullptr);
}

// libimagequant's objects.
using LiqAttr = std::unique_ptr<liq_attr, FreeWith<liq_attr_destroy>>;
using LiqImage = std::unique_ptr<liq_image, FreeWith<liq_image_destroy>>;
using LiqResult = std::unique_ptr<liq_result, FreeWith<liq_result_destroy>>;

// The pointers refer into pixels, which must outlive them and not be resized. Row y starts at y *
// width * bytes_per_pixel, so row 2 of a 640 wide RGBA picture starts at byte 5120.
std::vector<const std::uint8_t*> RowsOf(const std::vector<std::uint8_t>& pixels, int width,
                                        int height, int bytes_per_pixel) {
  std::vector<const std::uint8_t*> rows;
  for (int y = 0; y < height; ++y)
    rows.push_back(pixels.data() + std::size_t(y) * width * bytes_per_pixel);
  return rows;
}

}  // namespace

void WriteRgbaPng(const std::filesystem::path& file, int width, int height,
                  const std::vector<std::uint8_t>& rgba) {
  WritePng(file, width, height, PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, RowsOf(rgba, width, height, 4));
}

void WritePalettePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint8_t>& palette_rgb,
                     const std::vector<std::uint8_t>& indices) {
  WritePng(file, width, height, PNG_COLOR_TYPE_PALETTE, 8, palette_rgb,
           RowsOf(indices, width, height, 1));
}

void WriteOneBitPng(const std::filesystem::path& file, int width, int height,
                    const std::vector<std::uint8_t>& bits) {
  WritePng(file, width, height, PNG_COLOR_TYPE_GRAY, 1, {}, RowsOf(bits, width, height, 1));
}

void WriteQuantizedPng(const std::filesystem::path& file, cairo_surface_t* surface) {
  // One thread: the quantizer's sums then come out the same on every machine.
  omp_set_num_threads(1);
  // Cairo may still hold pending drawing, which has to reach the pixels before they are read
  // directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the stride in bytes, because Cairo may pad them beyond width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
      // Cairo stores a pixel as one native 32-bit number with red in bits 16 to 23, so shifting
      // gives the right channels on any byte order: 0x00c8323c becomes 200, 50, 60.
      p[0] = std::uint8_t(row[x] >> 16);
      p[1] = std::uint8_t(row[x] >> 8);
      p[2] = std::uint8_t(row[x]);
      p[3] = 255;
    }
  }
  const LiqAttr attr(liq_attr_create());
  liq_set_max_colors(attr.get(), 256);
  liq_set_speed(attr.get(), 3);
  // The image reads from rgba without copying it, so the buffer must live as long as the image;
  // being declared earlier, it is destroyed later.
  const LiqImage image(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
  liq_result* quantized = nullptr;
  if (liq_image_quantize(image.get(), attr.get(), &quantized) != LIQ_OK)
    throw std::runtime_error("quantizing failed for " + file.string());
  const LiqResult result(quantized);
  // Has to be set before the remapping below, which is where the dithering is applied.
  liq_set_dithering_level(result.get(), 0.6f);
  std::vector<std::uint8_t> indices(std::size_t(width) * height);
  liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size());
  // Fetched after remapping, since that step may still refine the colours. The palette belongs to
  // result, so its entries are copied out.
  const liq_palette* palette = liq_get_palette(result.get());
  std::vector<std::uint8_t> palette_rgb;
  for (unsigned i = 0; i < palette->count; ++i) {
    palette_rgb.push_back(palette->entries[i].r);
    palette_rgb.push_back(palette->entries[i].g);
    palette_rgb.push_back(palette->entries[i].b);
  }
  WritePalettePng(file, width, height, palette_rgb, indices);
}

}  // namespace artgen
