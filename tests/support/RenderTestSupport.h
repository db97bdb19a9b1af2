#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace testsupport {

// Pixels made by a function of (x, y) returning 0xRRGGBBAA.
rt::PixelData makePixels(int width, int height, const std::function<uint32_t(int x, int y)>& color);
// Encoded pictures for fixtures (through a temporary file).
std::vector<uint8_t> encodePng(const rt::PixelData& pixels);
std::vector<uint8_t> encodeJpeg(const rt::PixelData& pixels, int quality = 95);
// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

// Whether two 0xRRGGBBAA colours differ by at most `tolerance` in every channel.
::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance = 8);

// Draws offscreen and probes the result.
class OffscreenRender {
public:
    OffscreenRender(int pixelWidth, int pixelHeight, double scale = 1.0);
    rt::Renderer& renderer() { return *_renderer; }

    // Renders a whole frame of the stage and keeps its pixels.
    const rt::PixelData& render(rt::Stage& stage);
    const rt::PixelData& pixels() const { return _pixels; }
    // 0xRRGGBBAA at a pixel of the last frame.
    uint32_t pixel(int x, int y) const { return _pixels.pixel(x, y); }
    // Saves the last frame when SARNHOLT_TEST_SHOTS names a folder (for looking at failures).
    void saveIfAsked(const std::string& name) const;
    // How many colours a grid of every `step`-th pixel of the last frame holds: a picture that drew
    // next to nothing holds few.
    size_t sampledColours(int step = 7) const;

private:
    std::unique_ptr<rt::Renderer> _renderer;
    rt::PixelData _pixels;
};

// The luminance ratio of two 0xRRGGBB colours (1 to 21): 3 is the least a text may have.
double contrastRatio(uint32_t rgbA, uint32_t rgbB);
// The most common 0xRRGGBB colour of the last frame within `box` (what a text there stands on).
uint32_t groundColour(const OffscreenRender& screen, const rt::Rectangle& box);

// Draws the layers, bottom first, on a stage of their own over `background`, keeps the picture under
// `name` when SARNHOLT_TEST_SHOTS asks, takes the layers off that stage again and returns the picture's
// `sampledColours`.
size_t drawLayers(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                  uint32_t background, const std::string& name);

// The pictures (images and nine-slice images) in a subtree that show no piece of a pack.
int missingPieces(const rt::DisplayObject& object);

}  // namespace testsupport
