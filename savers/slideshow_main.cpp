// The slide-show saver.
#include "assets_slideshow.h"
#include "savers/SlideShowSaver.h"

// The exit code is what RunSlideShowSaver returns, passed on unchanged.
int main(int argc, char** argv) {
  return savers::RunSlideShowSaver(argc, argv, assets::slideshow::Files());
}
