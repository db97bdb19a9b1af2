#include "runtime/text/FontManager.h"

#include <SDL_ttf.h>

#include "runtime/app/Log.h"

namespace rt {
namespace {

std::unique_ptr<FontManager>& instanceSlot() {
    static std::unique_ptr<FontManager> instance;
    return instance;
}

bool ensureTtf() {
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

}  // namespace

FontManager::FontManager() : _default{DEFAULT_FONT_PATH, DEFAULT_FAMILY, DEFAULT_BOLD_FONT_PATH} {}

FontManager& FontManager::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FontManager());
    return *slot;
}

void FontManager::resetForTests() {
    instanceSlot().reset();
}

void FontManager::setDefaultFace(Face face) {
    _default = std::move(face);
    _cache.clear();
    _reported.clear();
}

void FontManager::registerFont(const std::string& name, Face face) {
    _faces[name] = std::move(face);
    std::erase_if(_cache, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
}

Font* FontManager::font(const std::string& name, int pixelSize, bool bold) {
    if (pixelSize <= 0) return nullptr;
    if (pixelSize > MAX_PIXEL_SIZE) pixelSize = MAX_PIXEL_SIZE;
    auto key = std::make_tuple(name, pixelSize, bold);
    auto hit = _cache.find(key);
    if (hit != _cache.end()) return hit->second.get();
    auto registered = _faces.find(name);
    const Face& face = registered != _faces.end() ? registered->second : _default;
    Font* opened = open(face, pixelSize, bold);
    if (opened) _cache.emplace(key, std::unique_ptr<Font>(opened));
    return opened;
}

long FontManager::faceIndex(const std::string& path, const std::string& family) {
    if (family.empty()) return 0;
    auto key = std::make_pair(path, family);
    auto hit = _indices.find(key);
    if (hit != _indices.end()) return hit->second;
    long found = -1;
    if (TTF_Font* first = TTF_OpenFont(path.c_str(), 12)) {
        long faces = TTF_FontFaces(first);
        TTF_CloseFont(first);
        for (long i = 0; i < faces && found < 0; ++i) {
            TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 12, i);
            if (!f) continue;
            const char* fam = TTF_FontFaceFamilyName(f);
            if (fam && family == fam) found = i;
            TTF_CloseFont(f);
        }
    }
    _indices[key] = found;
    return found;
}

Font* FontManager::open(const Face& face, int pixelSize, bool bold) {
    if (!ensureTtf()) {
        if (!_reported["ttf"]) traceErrorf("FontManager: cannot start the font engine: {}", TTF_GetError());
        _reported["ttf"] = true;
        return nullptr;
    }
    auto tryOpen = [&](const std::string& path) -> TTF_Font* {
        if (path.empty()) return nullptr;
        long index = faceIndex(path, face.family);
        if (index < 0) return nullptr;
        return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
    };
    TTF_Font* f = nullptr;
    bool synthetic = false;
    if (bold) f = tryOpen(face.boldPath);
    if (!f) {
        f = tryOpen(face.path);
        synthetic = bold;
    }
    if (!f) {
        if (!_reported[face.path])
            traceErrorf("FontManager: cannot open font '{}' ({}): {}", face.path, face.family,
                        TTF_GetError());
        _reported[face.path] = true;
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return new Font(f, pixelSize);
}

}  // namespace rt
