// Stand-in artwork for character profile 1 until the real pictures exist.
//
// Regenerate the committed files with:
//   cmake --build <build> --target standin-art && <build>/tools/standin-art/standin-art <repo>/assets
//
// Writes, always byte for byte the same:
//   shared/Image3.png                 64 × 21 shadow: a black ellipse filling the box, on white
//                                     (8-bit palette)
//   torvane/Image1.png, Image2.png    640 × 480 backgrounds (8-bit palette): two clearly
//                                     different patterned gradients with big labels
//   torvane/ImageList1..6.png         RGBA sprite strips, four images to a row, alpha 0 or 255,
//                                     every colour exact in 16-bit RGB565
//
// Each sprite image is a small figure in the sheet's colour with a dark outline,
// its image number written on its body and shown again as a row of bars above
// its head, and transparent space around it. Only integer arithmetic is used,
// so every build draws the same pixels.
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// ------------------------------------------------------------------ a 5 × 7 font

struct Glyph {
  char c;
  std::array<const char*, 7> rows;
};

constexpr Glyph kFont[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

const Glyph* FindGlyph(char c) {
  for (const Glyph& g : kFont)
    if (g.c == c) return &g;
  return nullptr;
}

constexpr int kGlyphAdvance = 6;  // 5 columns and a gap

int TextWidth(std::string_view text, int scale) {
  return text.empty() ? 0 : (int(text.size()) * kGlyphAdvance - 1) * scale;
}

// Calls plot(x, y) for every pixel of text drawn with its top-left at (x0, y0).
template <typename Plot>
void ForEachTextPixel(std::string_view text, int x0, int y0, int scale, Plot plot) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = FindGlyph(text[i]);
    if (!g) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->rows[row][col] == '#')
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
              plot(x0 + (int(i) * kGlyphAdvance + col) * scale + dx, y0 + row * scale + dy);
  }
}

// ------------------------------------------------------------------ geometry

// Whether pixel (x, y) lies inside the ellipse with centre (cx2 / 2, cy2 / 2)
// and radii rx2 / 2, ry2 / 2; all doubled so that half-pixel centres stay integral.
bool InEllipse2(int x, int y, long cx2, long cy2, long rx2, long ry2) {
  if (rx2 <= 0 || ry2 <= 0) return false;
  const long dx = 2L * x + 1 - cx2;
  const long dy = 2L * y + 1 - cy2;
  return dx * dx * ry2 * ry2 + dy * dy * rx2 * rx2 <= rx2 * rx2 * ry2 * ry2;
}

// ------------------------------------------------------------------ PNG output

bool WritePng(const std::filesystem::path& path, int width, int height, int color_type,
              const std::vector<std::uint8_t>& pixels, int bytes_per_pixel,
              const std::vector<Rgb8>* palette) {
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "standin-art: cannot write %s\n", path.string().c_str());
    return false;
  }
  std::vector<png_color> entries;
  if (palette) {
    for (const Rgb8& c : *palette) entries.push_back({c.r, c.g, c.b});
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::fprintf(stderr, "standin-art: libpng failed on %s\n", path.string().c_str());
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, color_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_set_PLTE(png, info, entries.data(), int(entries.size()));
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, pixels.data() + std::size_t(y) * std::size_t(width) * bytes_per_pixel);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// An image of palette indexes with its palette (at most 256 entries).
struct PaletteImage {
  int width, height;
  std::vector<std::uint8_t> index;
  std::vector<Rgb8> palette;

  PaletteImage(int w, int h) : width(w), height(h), index(std::size_t(w) * h, 0) {}
  void Set(int x, int y, std::uint8_t i) {
    if (x >= 0 && y >= 0 && x < width && y < height) index[std::size_t(y) * width + x] = i;
  }
  bool Write(const std::filesystem::path& path) const {
    return WritePng(path, width, height, PNG_COLOR_TYPE_PALETTE, index, 1, &palette);
  }
};

// ------------------------------------------------------------------ shadow

bool WriteShadow(const std::filesystem::path& path) {
  constexpr int kW = 64, kH = 21;
  PaletteImage image(kW, kH);
  image.palette = {{0, 0, 0}, {255, 255, 255}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) image.Set(x, y, InEllipse2(x, y, kW, kH, kW, kH) ? 0 : 1);
  return image.Write(path);
}

// ------------------------------------------------------------------ backgrounds

constexpr int kPictureW = 640, kPictureH = 480;

// Palette layout shared by both backgrounds: 0..63 the gradient, 64..127 the
// same gradient lighter (the pattern), then the ink colours.
constexpr std::uint8_t kLight = 64;
constexpr std::uint8_t kInkWhite = 128, kInkBlack = 129, kInkAccent = 130;

std::uint8_t Mix(int a, int b, int t, int steps) { return std::uint8_t(a + (b - a) * t / steps); }

std::vector<Rgb8> GradientPalette(Rgb8 from, Rgb8 to, Rgb8 accent) {
  std::vector<Rgb8> palette;
  for (int light = 0; light < 2; ++light)
    for (int t = 0; t < 64; ++t) {
      Rgb8 c{Mix(from.r, to.r, t, 63), Mix(from.g, to.g, t, 63), Mix(from.b, to.b, t, 63)};
      if (light) c = {std::uint8_t(c.r + (255 - c.r) / 4), std::uint8_t(c.g + (255 - c.g) / 4),
                      std::uint8_t(c.b + (255 - c.b) / 4)};
      palette.push_back(c);
    }
  palette.push_back({255, 255, 255});
  palette.push_back({0, 0, 0});
  palette.push_back(accent);
  return palette;
}

// Text in white with a black drop shadow, centred on cx.
void Label(PaletteImage& image, std::string_view text, int cx, int y, int scale) {
  const int x = cx - TextWidth(text, scale) / 2;
  const int offset = scale > 4 ? scale / 2 : 2;
  ForEachTextPixel(text, x + offset, y + offset, scale,
                   [&](int px, int py) { image.Set(px, py, kInkBlack); });
  ForEachTextPixel(text, x, y, scale, [&](int px, int py) { image.Set(px, py, kInkWhite); });
}

// Image1: a diagonal gradient from night blue to sunset orange, diagonal
// stripes, a ring of discs and a big "1".
bool WriteBackground1(const std::filesystem::path& path) {
  PaletteImage image(kPictureW, kPictureH);
  image.palette = GradientPalette({20, 30, 110}, {250, 150, 40}, {255, 220, 60});
  for (int y = 0; y < kPictureH; ++y)
    for (int x = 0; x < kPictureW; ++x) {
      const int t = (x + y) * 63 / (kPictureW + kPictureH - 2);
      const bool stripe = ((x + y) / 24) % 2 == 0;
      image.Set(x, y, std::uint8_t(t + (stripe ? kLight : 0)));
    }
  for (int k = 0; k < 8; ++k) {
    // Eight discs around the centre, at integer offsets of a circle of radius 170.
    static constexpr int kDx[8] = {170, 120, 0, -120, -170, -120, 0, 120};
    static constexpr int kDy[8] = {0, 120, 170, 120, 0, -120, -170, -120};
    const int cx = 320 + kDx[k], cy = 240 + kDy[k] * 3 / 4;
    for (int y = cy - 30; y <= cy + 30; ++y)
      for (int x = cx - 30; x <= cx + 30; ++x) {
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d <= 28 * 28) image.Set(x, y, kInkAccent);
        else if (d <= 31 * 31) image.Set(x, y, kInkBlack);
      }
  }
  Label(image, "1", 320, 240 - 7 * 20 / 2, 20);
  Label(image, "TORVANE", 320, 20, 6);
  Label(image, "STAND-IN", 320, 420, 6);
  return image.Write(path);
}

// Image2: a vertical gradient from deep green to violet under a checkerboard,
// a big diamond and a big "2".
bool WriteBackground2(const std::filesystem::path& path) {
  PaletteImage image(kPictureW, kPictureH);
  image.palette = GradientPalette({10, 90, 40}, {150, 40, 170}, {40, 200, 220});
  for (int y = 0; y < kPictureH; ++y)
    for (int x = 0; x < kPictureW; ++x) {
      const int t = y * 63 / (kPictureH - 1);
      const bool square = ((x / 40) + (y / 40)) % 2 == 0;
      image.Set(x, y, std::uint8_t(t + (square ? kLight : 0)));
    }
  for (int y = 0; y < kPictureH; ++y)
    for (int x = 0; x < kPictureW; ++x) {
      const int d = (x > 320 ? x - 320 : 320 - x) * 3 + (y > 240 ? y - 240 : 240 - y) * 4;
      if (d <= 600) image.Set(x, y, kInkAccent);
      else if (d <= 620) image.Set(x, y, kInkBlack);
    }
  Label(image, "2", 320, 240 - 7 * 20 / 2, 20);
  Label(image, "TORVANE", 320, 20, 6);
  Label(image, "STAND-IN", 320, 420, 6);
  return image.Write(path);
}

// ------------------------------------------------------------------ sprite sheets

// The nearest colour that 16-bit RGB565 holds exactly, expanded back to 8 bits.
Rgb8 To565(Rgb8 c) {
  auto q = [](int v, int bits) {
    const int max = (1 << bits) - 1;
    const int level = (v * max + 127) / 255;
    return std::uint8_t((level << (8 - bits)) | (level >> (2 * bits - 8)));
  };
  return {q(c.r, 5), q(c.g, 6), q(c.b, 5)};
}

struct RgbaImage {
  int width, height;
  std::vector<std::uint8_t> pixels;  // R, G, B, A; all 0 = transparent

  RgbaImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 4, 0) {}
  void Set(int x, int y, Rgb8 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const Rgb8 q = To565(c);
    std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
    p[0] = q.r;
    p[1] = q.g;
    p[2] = q.b;
    p[3] = 255;
  }
  bool Write(const std::filesystem::path& path) const {
    return WritePng(path, width, height, PNG_COLOR_TYPE_RGBA, pixels, 4, nullptr);
  }
};

struct SheetGeometry {
  const char* file;
  int w, h, count;
  Rgb8 body;
};

// Profile 1's six sheets, each with its own body colour.
constexpr SheetGeometry kSheets[] = {
    {"ImageList1.png", 64, 64, 12, {220, 60, 50}},
    {"ImageList2.png", 96, 96, 8, {60, 110, 230}},
    {"ImageList3.png", 96, 72, 8, {60, 180, 80}},
    {"ImageList4.png", 104, 80, 6, {240, 150, 30}},
    {"ImageList5.png", 104, 72, 6, {160, 70, 200}},
    {"ImageList6.png", 64, 64, 12, {30, 170, 170}},
};

constexpr Rgb8 kOutline{30, 20, 20};
constexpr Rgb8 kFace{250, 215, 170};
constexpr Rgb8 kWhite{255, 255, 255};

// One figure in the w × h cell whose top-left is (ox, oy), for image `number`.
void DrawFigure(RgbaImage& strip, int ox, int oy, int w, int h, int number, Rgb8 body) {
  const int unit = (w < h ? w : h);  // the figure scales with the smaller side
  // Body: an ellipse in the lower part, leaning with the image number so that
  // consecutive images differ in outline as well as in their marks.
  const int lean = (number % 4) - 2;  // -2..1 pixels per quarter of height
  const long bcx2 = w + lean * 2, bcy2 = (h * 13) / 10;
  const long brx2 = (w * 6) / 10, bry2 = (h * 5) / 10;
  // Head: a circle above the body.
  const long hcx2 = w + lean * 4, hcy2 = (h * 6) / 10;
  const long hr2 = (unit * 3) / 10;
  // Feet: two small ellipses that step with the image number.
  const int step = (number % 2 == 0) ? unit / 10 : -unit / 10;
  const long fy2 = (h * 18) / 10, frx2 = unit / 5, fry2 = unit / 10;
  const long f1x2 = w - (w * 3) / 10 + step * 2, f2x2 = w + (w * 3) / 10 - step * 2;

  auto inside = [&](int x, int y) {
    return InEllipse2(x, y, bcx2, bcy2, brx2, bry2) || InEllipse2(x, y, hcx2, hcy2, hr2, hr2) ||
           InEllipse2(x, y, f1x2, fy2, frx2, fry2) || InEllipse2(x, y, f2x2, fy2, frx2, fry2);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      // A pixel with an outside neighbour within 2 pixels is outline.
      bool edge = false;
      for (int d = 1; d <= 2 && !edge; ++d)
        edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
      Rgb8 c = body;
      if (InEllipse2(x, y, hcx2, hcy2, hr2, hr2) && !InEllipse2(x, y, bcx2, bcy2, brx2, bry2))
        c = kFace;
      strip.Set(ox + x, oy + y, edge ? kOutline : c);
    }
  // Eyes, looking the way the figure leans.
  const int eye_y = int(hcy2 / 2) - unit / 32;
  for (int side : {-1, 1}) {
    const int ex = int(hcx2 / 2) + side * unit / 12 + lean / 2;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) strip.Set(ox + ex + dx, oy + eye_y + dy, kOutline);
  }
  // The image number in white on the body, with a dark shadow.
  const std::string text = std::to_string(number);
  const int scale = unit >= 80 ? 3 : 2;
  const int tx = int(bcx2 / 2) - TextWidth(text, scale) / 2;
  const int ty = int(bcy2 / 2) - 7 * scale / 2;
  ForEachTextPixel(text, tx + 1, ty + 1, scale,
                   [&](int px, int py) { strip.Set(ox + px, oy + py, kOutline); });
  ForEachTextPixel(text, tx, ty, scale,
                   [&](int px, int py) { strip.Set(ox + px, oy + py, kWhite); });
  // number + 1 bars in a row along the top of the cell, outlined so they show
  // on any background.
  const int bars = number + 1;
  const int pitch = 4, bar_h = unit / 8;
  const int bx = w / 2 - (bars * pitch - 1) / 2;
  for (int b = 0; b < bars; ++b)
    for (int y = 1; y < 1 + bar_h; ++y)
      for (int x = 0; x < pitch - 1; ++x) {
        const bool border = x == 0 || x == pitch - 2 || y == 1 || y == bar_h;
        strip.Set(ox + bx + b * pitch + x, oy + y, border ? kOutline : body);
      }
}

bool WriteSheet(const std::filesystem::path& path, const SheetGeometry& sheet) {
  const int columns = sheet.count < 4 ? sheet.count : 4;
  const int rows = (sheet.count + 3) / 4;
  RgbaImage strip(columns * sheet.w, rows * sheet.h);
  for (int i = 0; i < sheet.count; ++i)
    DrawFigure(strip, (i % 4) * sheet.w, (i / 4) * sheet.h, sheet.w, sheet.h, i, sheet.body);
  return strip.Write(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: standin-art <assets folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::error_code error;
  std::filesystem::create_directories(root / "shared", error);
  std::filesystem::create_directories(root / "torvane", error);
  bool ok = WriteShadow(root / "shared" / "Image3.png");
  ok = WriteBackground1(root / "torvane" / "Image1.png") && ok;
  ok = WriteBackground2(root / "torvane" / "Image2.png") && ok;
  for (const SheetGeometry& sheet : kSheets) ok = WriteSheet(root / "torvane" / sheet.file, sheet) && ok;
  return ok ? 0 : 1;
}
