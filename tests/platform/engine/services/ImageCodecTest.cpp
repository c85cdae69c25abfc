/*
 * Checks that pictures survive saving and loading, that rows can be flipped, and that unreadable
 * files give an empty image and one log line. Pixels are 32-bit values with red in the top byte
 * and alpha in the lowest, and their colours are already multiplied by alpha. Files are written to
 * a temporary folder and read back by full path or, for load, through the shared search paths.
 */
#include <gtest/gtest.h>

#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/platform/FileUtils.h"
#include "tests/platform/engine/services/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using dovrin::test::TempFolder;
using testing::LogCapture;

/// A 3 x 2 picture: opaque red, half-transparent green, transparent; opaque blue, white, a grey at alpha 64.
Image samplePicture() {
  Image image(3, 2);
  image.setPixel(0, 0, 0xff0000ff);
  image.setPixel(1, 0, 0x00800080);  // premultiplied green at alpha 128
  image.setPixel(2, 0, 0x00000000);
  image.setPixel(0, 1, 0x0000ffff);
  image.setPixel(1, 1, 0xffffffff);
  // PNG stores colours without the alpha factor, so this pixel is divided and multiplied again: 32
  // * 255 / 64 is about 128, and 128 * 64 / 255 rounds back to 32.
  image.setPixel(2, 1, 0x20202040);
  return image;
}

TEST(ImageCodec, PngKeepsPremultipliedPixelsThroughAFile) {
  TempFolder folder;
  const Image original = samplePicture();
  ASSERT_TRUE(original.saveToFile(folder / "sample.png"));
  const Image decoded = ImageCodec::decodeFile(folder / "sample.png");
  ASSERT_EQ(decoded.width(), 3);
  ASSERT_EQ(decoded.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(decoded.pixel(x, y), original.pixel(x, y)) << x << "," << y;
  }
}

TEST(ImageCodec, JpegIsOpaqueAndClose) {
  TempFolder folder;
  Image original(16, 16);
  for (int y = 0; y < 16; ++y) {
    // A single flat colour keeps JPEG losses small, so the tolerance of 6 per channel is enough.
    for (int x = 0; x < 16; ++x) original.setPixel(x, y, 0xc04020ff);
  }
  ASSERT_TRUE(original.saveToFile(folder / "photo.jpg"));
  const Image decoded = ImageCodec::decodeFile(folder / "photo.jpg");
  ASSERT_EQ(decoded.width(), 16);
  const std::uint32_t pixel = decoded.pixel(8, 8);
  // JPEG has no alpha channel, so the decoded alpha must be full.
  EXPECT_EQ(pixel & 0xff, 0xffu);
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 0xc0, 6);
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xff), 0x40, 6);
  EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xff), 0x20, 6);
}

TEST(ImageCodec, FlipVerticallySwapsRows) {
  Image image = samplePicture();
  image.flipVertically();
  // The blue pixel from the start of the lower row is now on top, and red has taken its place.
  EXPECT_EQ(image.pixel(0, 0), 0x0000ffffu);
  EXPECT_EQ(image.pixel(0, 1), 0xff0000ffu);
}

TEST(ImageCodec, MissingOrDamagedPicturesAreNamedAndEmpty) {
  TempFolder folder;
  // load takes bare names, so the folder has to be on the search path.
  FileUtils::getInstance().setSearchPaths({folder.path()});
  ASSERT_TRUE(samplePicture().saveToFile(folder / "whole.png"));
  std::string png = *FileUtils::getInstance().readFile("whole.png");
  // Half of a real PNG still has a valid beginning, so decoding starts and fails later, unlike the
  // noise file.
  folder.write("cut.png", png.substr(0, png.size() / 2));
  folder.write("noise.png", "this is not a picture");
  folder.write("empty.png", "");

  for (const char* name : {"absent.png", "cut.png", "noise.png", "empty.png"}) {
    // A new capture for each name starts empty, so the counts below belong to this picture alone.
    LogCapture capture;
    EXPECT_TRUE(ImageCodec::load(name).empty()) << name;
    ASSERT_EQ(capture.missing(), std::vector<std::string>{name});
    ASSERT_EQ(capture.lines().size(), 1u) << name;
    EXPECT_NE(capture.lines()[0].find(name), std::string::npos);
  }
  LogCapture capture;
  EXPECT_FALSE(ImageCodec::load("whole.png").empty());
  EXPECT_FALSE(ImageCodec::load("whole").empty()) << "a name without extension finds the PNG";
  EXPECT_TRUE(capture.missing().empty());
  // The search paths are shared by the whole process and must not point at a deleted folder.
  FileUtils::getInstance().setSearchPaths({});
}

}  // namespace
}  // namespace engine
