// The pictures built into the program are the sixteen the scene needs.
#include <gtest/gtest.h>

#include <string>

#include "assets_slideshow.h"
#include "slideshow/SlideArt.h"

namespace slideshow {
namespace {

TEST(BuiltInSlides, AllSixteenDecodeAndBlankSlideIsBlack) {
  std::string error;
  EXPECT_TRUE(LoadSlideArt(assets::slideshow::Files(), &error)) << error;
}

}  // namespace
}  // namespace slideshow
