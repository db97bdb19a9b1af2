/*
 * Paints each recipe of a JSON object and saves the picture at the path its key names under the
 * app folder. The extension picks the writer: JPEG goes through an SDL surface, the rest through
 * the PNG codec. Failures in painting or saving are rethrown with the recipe file and key in
 * front.
 */
#include "StartupImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "ArtPainter.h"
#include "ContentFiles.h"
#include "runtime/io/SafePath.h"
#include "runtime/render/ImageCodec.h"

namespace sample {
namespace {

void saveJpeg(const rt::PixelData& pixels, const std::filesystem::path& path) {
    // The surface borrows the pixel memory instead of copying it, so the pixels must outlive it
    // and freeing it leaves them alone. A row is width * 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    int rc = IMG_SaveJPG(surface, path.string().c_str(), 90);
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

}  // namespace

void StartupImages::build(const std::filesystem::path& recipesFile, const std::filesystem::path& appFolder,
                          const ArtPainter& painter) {
    Json recipes = ContentFiles::readJson(recipesFile);
    for (const auto& [relative, recipe] : recipes.items()) {
        std::filesystem::path path = rt::resolveUnder(appFolder, relative);
        try {
            rt::PixelData pixels = painter.paint(recipe);
            std::filesystem::create_directories(path.parent_path());
            // The match is exact and case-sensitive.
            if (path.extension() == ".jpg") {
                saveJpeg(pixels, path);
                continue;
            }
            std::string error;
            if (!rt::ImageCodec::savePng(pixels, path.string(), &error)) throw std::runtime_error(error);
        } catch (const std::exception& e) {
            throw std::runtime_error(recipesFile.string() + " '" + relative + "': " + e.what());
        }
    }
}

}  // namespace sample
