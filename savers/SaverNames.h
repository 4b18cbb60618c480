// The name of each saver program as people see it, in English and in
// Japanese: one row per program, in the order the programs are built. The
// Windows resources (string 1, the version information) and the setup's
// list, the Linux desktop entries and the web catalogue all take their names
// from here; the build reads the rows of this table as they are written
// (cmake/SaverNames.cmake), so each row stays on one line:
//
//   {.program = "NAME", .english = "…", .japanese = "…"},
//
// The Japanese name is the program's application title (the character list's
// title, the slide show's own), which the build and the tests hold it to.
#pragma once

#include <array>
#include <string_view>

namespace savers {

struct SaverName {
  std::string_view program;   // the program's file name, without .scr
  std::string_view english;   // its name on English systems
  std::string_view japanese;  // its name on Japanese systems
};

// clang-format off
inline constexpr std::array<SaverName, 13> kSaverNames{{
    {.program = "torvane", .english = "Torvane Screen Saver", .japanese = "Torvaneスクリーンセーバー"},
    {.program = "esmerod", .english = "Esmerod Screen Saver", .japanese = "Esmerodスクリーンセーバー"},
    {.program = "pivelle", .english = "Pivelle Screen Saver", .japanese = "Pivelleスクリーンセーバー"},
    {.program = "nollis", .english = "Nollis Screen Saver", .japanese = "Nollisスクリーンセーバー"},
    {.program = "orlinde", .english = "Orlinde Screen Saver", .japanese = "Orlindeスクリーンセーバー"},
    {.program = "kestrow", .english = "Kestrow Screen Saver", .japanese = "Kestrowクリーンセーバー"},
    {.program = "sallowe", .english = "Sallowe Screen Saver", .japanese = "Salloweクリーンセーバー"},
    {.program = "draymont", .english = "Draymont Screen Saver", .japanese = "Draymontスクリーンセーバー"},
    {.program = "wendrick", .english = "Wendrick Screen Saver", .japanese = "Wendrickスクリーンセーバー"},
    {.program = "gorvath", .english = "Gorvath Screen Saver", .japanese = "Gorvathクリーンセーバー"},
    {.program = "lunetta", .english = "Lunetta Screen Saver", .japanese = "Lunettaクリーンセーバー"},
    {.program = "carrowin", .english = "Carrowin Screen Saver", .japanese = "Carrowinスクリーンセーバー"},
    {.program = "slideshow", .english = "Orlinde Slide Show", .japanese = "Orlindeスライドショー"},
}};
// clang-format on

// The row of `program`, or null.
constexpr const SaverName* FindSaverName(std::string_view program) {
  for (const SaverName& name : kSaverNames) {
    if (name.program == program) return &name;
  }
  return nullptr;
}

}  // namespace savers
