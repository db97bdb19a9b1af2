/*
 * Makes image fixtures, renders stages offscreen and measures the resulting pixels. The encoders
 * write through a short-lived temporary folder and read the bytes back. OffscreenRender keeps the
 * last frame it read, and the colour probes work on that copy, so render() has to run before them.
 * drawLayers joins these steps for a list of layers.
 */
#include "support/RenderTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/ImageCodec.h"

namespace testsupport {
namespace {

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

rt::PixelData makePixels(int width, int height, const std::function<uint32_t(int, int)>& color) {
    rt::PixelData p;
    p.width = width;
    p.height = height;
    // Widened before multiplying, so large pictures do not overflow int.
    p.rgba.resize(size_t(width) * size_t(height) * 4);
    uint8_t* out = p.rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            const uint32_t c = color(x, y);
            // Shifting fixes the byte order whatever the machine's endianness: 0x11223344 is
            // stored as 11 22 33 44, red first and alpha last.
            out[0] = uint8_t(c >> 24);
            out[1] = uint8_t(c >> 16);
            out[2] = uint8_t(c >> 8);
            out[3] = uint8_t(c);
        }
    }
    return p;
}

std::vector<uint8_t> encodePng(const rt::PixelData& pixels) {
    // Removed when the function is left, by a throw as well, and only after the file has been read
    // into the result.
    TempDir dir;
    std::string error;
    if (!rt::ImageCodec::savePng(pixels, dir.file("p.png"), &error)) throw std::runtime_error(error);
    return readAll(dir.file("p.png"));
}

std::vector<uint8_t> encodeJpeg(const rt::PixelData& pixels, int quality) {
    TempDir dir;
    // The surface borrows the pixel memory instead of copying it, so `pixels` must outlive it. A
    // row is width * 4 bytes, without padding.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    // The result is kept so that the surface is freed before a failure throws.
    int rc = IMG_SaveJPG(s, dir.file("p.jpg").c_str(), quality);
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(IMG_GetError());
    return readAll(dir.file("p.jpg"));
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sarnholt-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    _path = buf.data();
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

void TempDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // Lets a name contain folders: "a/b.bin" creates "a" first.
    std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
    std::ofstream out(file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TempDir::write(const std::string& name, const std::string& text) const {
    write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tolerance) {
    // Goes from alpha at shift 0 up to red at shift 24, and the first channel out of tolerance
    // fails.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << fmt::format(
                       "colour {:08x} is not near {:08x} (tolerance {})", actual, expected, tolerance);
    }
    return ::testing::AssertionSuccess();
}

OffscreenRender::OffscreenRender(int pixelWidth, int pixelHeight, double scale)
    : _renderer(rt::Renderer::createOffscreen(pixelWidth, pixelHeight, scale)) {}

const rt::PixelData& OffscreenRender::render(rt::Stage& stage) {
    _renderer->renderStage(stage);
    _pixels = _renderer->readPixels();
    return _pixels;
}

void OffscreenRender::saveIfAsked(const std::string& name) const {
    const char* dir = std::getenv("SARNHOLT_TEST_SHOTS");
    // An unset and an empty variable both mean that nothing is saved.
    if (dir && *dir) rt::ImageCodec::savePng(_pixels, std::string(dir) + "/" + name + ".png");
}

size_t OffscreenRender::sampledColours(int step) const {
    std::set<uint32_t> colours;
    // `step` must be positive or the loops do not advance. With step 7 a 20 by 20 frame is sampled
    // at 0, 7 and 14 each way, 9 pixels in all.
    for (int y = 0; y < _pixels.height; y += step)
        for (int x = 0; x < _pixels.width; x += step) colours.insert(_pixels.pixel(x, y));
    return colours.size();
}

double contrastRatio(uint32_t rgbA, uint32_t rgbB) {
    auto luminance = [](uint32_t rgb) {
        auto channel = [](uint32_t value) {
            // The sRGB channel is turned into linear light before weighting; the weights add up to
            // 1, so white has luminance 1.
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
               0.0722 * channel(rgb & 0xFF);
    };
    const double la = luminance(rgbA), lb = luminance(rgbB);
    // The lighter colour goes on top, so the argument order does not matter. Black and white give
    // 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t groundColour(const OffscreenRender& screen, const rt::Rectangle& box) {
    std::map<uint32_t, int> counts;
    // The box is cut to the frame, so one that reaches over an edge reads no pixel outside it.
    const int right = std::min(int(box.right()), screen.pixels().width),
              bottom = std::min(int(box.bottom()), screen.pixels().height);
    for (int y = std::max(0, int(box.y)); y < bottom; ++y)
        for (int x = std::max(0, int(box.x)); x < right; ++x) ++counts[screen.pixel(x, y) >> 8];
    // A box with no pixel in the frame gives 0, the same value as black.
    if (counts.empty()) return 0;
    // On a tie the numerically lowest colour wins, as the map is sorted and max_element returns
    // the first maximum.
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

size_t drawLayers(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                  uint32_t background, const std::string& name) {
    auto stage = std::make_shared<rt::Stage>(width, height, background);
    for (const auto& layer : layers) stage->addChild(layer);
    OffscreenRender screen(width, height);
    screen.render(*stage);
    screen.saveIfAsked(name);
    // The caller shares ownership of the layers, so they are detached to leave no tie to this
    // temporary stage.
    for (const auto& layer : layers) layer->removeFromParent();
    return screen.sampledColours();
}

int missingPieces(const rt::DisplayObject& object) {
    int missing = 0;
    if (auto* image = dynamic_cast<const rt::Image*>(&object)) missing += image->texture() ? 0 : 1;
    if (auto* s9 = dynamic_cast<const rt::Scale9Image*>(&object)) missing += s9->texture() ? 0 : 1;
    // Tested separately from the image types, so an object that is both a picture and a container
    // would count itself and its children.
    if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) missing += missingPieces(*child);
    return missing;
}

}  // namespace testsupport
