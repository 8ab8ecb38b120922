// The pixel-exact collision test on images loaded by the real back-end.
#include "screen_fixture.h"

namespace {

// Both 10x10 images load while AutoMidHandle is on, so each is placed by its centre; the flag is
// turned back off after the two loads.
class Collision : public realtest::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    plat::AutoMidHandle(true);
    square_ = plat::LoadImage(WritePng("square.png", Filled(10, 10, {255, 255, 255, 255})), 0);
    // A 10x10 frame whose only opaque part is its top-left 2x2 corner.
    auto corner = Filled(10, 10, {0, 0, 0, 0});
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) Paint(corner, x, y, {255, 255, 255, 255});
    corner_ = plat::LoadImage(WritePng("corner.png", corner), 0);
    plat::AutoMidHandle(false);
    ASSERT_NE(square_, 0);
    ASSERT_NE(corner_, 0);
  }
  int square_ = 0, corner_ = 0;
};

// The second image moves against the square at (50, 50): at x 60 it spans 55..65 and only meets
// the edge, while scaled by 2 at x 64 it spans 54..74 and overlaps; the corner image at (58, 58)
// has its opaque 2x2 at 53..55 inside the square, but turned 180 about its centre that part moves
// to 61..63.
TEST_F(Collision, Table) {
  struct Case {
    const char* name;
    bool useCorner;
    float x2, y2, rot2, s2;
    bool hit;
  };
  // The square sits with its centre at (50, 50), covering 45..55.
  const Case cases[] = {
      {"overlap", false, 58, 50, 0, 1, true},
      {"edges touch", false, 60, 50, 0, 1, false},
      {"corners touch", false, 60, 60, 0, 1, false},
      {"scaled up reaches", false, 64, 50, 0, 2, true},
      {"turned 45 misses the corner", false, 62, 62, 45, 1, false},
      {"turned 45 reaches the side", false, 60, 50, 45, 1, true},
      {"only transparent pixels over it", true, 42, 42, 0, 1, false},
      {"opaque corner over it", true, 58, 58, 0, 1, true},
      {"corner turned away", true, 58, 58, 180, 1, false},
  };
  for (const Case& c : cases) {
    int other = c.useCorner ? corner_ : square_;
    // The arguments for each image run image, x, y, frame, rotation, then x and y scale.
    EXPECT_EQ(plat::ImagesCollide(square_, 50, 50, 0, 0, 1, 1, other, c.x2, c.y2, 0, c.rot2, c.s2, c.s2),
              c.hit)
        << c.name;
  }
}

// Image 0 and frame 1 of a one-frame image give false, while the same square over itself gives
// true, so the first two are refusals rather than misses.
TEST_F(Collision, UnknownImagesAndFramesNeverCollide) {
  EXPECT_FALSE(plat::ImagesCollide(0, 50, 50, 0, 0, 1, 1, square_, 50, 50, 0, 0, 1, 1));
  EXPECT_FALSE(plat::ImagesCollide(square_, 50, 50, 1, 0, 1, 1, square_, 50, 50, 0, 0, 1, 1));
  EXPECT_TRUE(plat::ImagesCollide(square_, 50, 50, 0, 0, 1, 1, square_, 50, 50, 0, 0, 1, 1));
}

}  // namespace
