/*
 * Resolves a name, size and weight to a shared Font, opening files only when its caches have no
 * answer. font() looks in _byName, then in _opened, and then calls open(), which finds the face's
 * index in the file, gets the FontFace for it and wraps that in a new Font. Failures are cached as
 * well: a null Font in _byName, -1 in _indices. Changing the faces clears name lookups but leaves
 * _opened alone, so Font pointers already handed out stay valid.
 */
#include "runtime/text/FontManager.h"

#include <SDL_ttf.h>

#include "runtime/app/Log.h"
#include "runtime/text/FontFaceNames.h"

namespace rt {
namespace {

std::unique_ptr<FontManager>& instanceSlot() {
    static std::unique_ptr<FontManager> instance;
    return instance;
}

bool ensureTtf() {
    // The start is tried once per process and its result kept, so a failure is final.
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
    // This destroys the manager's fonts too, so no Font pointer may be used afterwards.
    instanceSlot().reset();
}

void FontManager::setDefaultFace(Face face) {
    _default = std::move(face);
    // Any unregistered name may have resolved to the old default, so all of them are looked up
    // again.
    _byName.clear();
    _reported.clear();
}

void FontManager::registerFont(const std::string& name, Face face) {
    _faces[name] = std::move(face);
    _byName.erase(name);
}

Font* FontManager::font(const std::string& name, int pixelSize, bool bold) {
    if (pixelSize <= 0) return nullptr;
    // Clamping before the lookups lets sizes 600 and 512 share one entry.
    if (pixelSize > MAX_PIXEL_SIZE) pixelSize = MAX_PIXEL_SIZE;
    auto named = _byName.find(name);
    if (named == _byName.end()) named = _byName.emplace(name, std::map<std::pair<int, bool>, Font*>{}).first;
    auto hit = named->second.find({pixelSize, bold});
    if (hit != named->second.end()) return hit->second;

    auto registered = _faces.find(name);
    const Face& face = registered != _faces.end() ? registered->second : _default;
    OpenedKey key{face.path, face.family, face.boldPath, pixelSize, bold};
    auto opened = _opened.find(key);
    Font* font = opened != _opened.end() ? opened->second.get() : nullptr;
    if (!font) {
        font = open(face, pixelSize, bold);
        if (font) _opened.emplace(std::move(key), std::unique_ptr<Font>(font));
    }
    // A null is stored too, which stops a failed face from being opened again at every request for
    // this name, size and weight.
    named->second.emplace(std::make_pair(pixelSize, bold), font);
    return font;
}

size_t FontManager::runBytes() const {
    size_t bytes = 0;
    for (const auto& [key, face] : _openFaces) bytes += face->runBytes();
    return bytes;
}

FontManager::~FontManager() {
    for (auto& [path, probed] : _probed) TTF_CloseFont(probed.second);
}

long FontManager::faceIndex(const std::string& path, const std::string& family) {
    if (family.empty()) return 0;
    auto key = std::make_pair(path, family);
    auto hit = _indices.find(key);
    if (hit != _indices.end()) return hit->second;
    // Opening a face of a big collection costs much: faces the name tables
    // tell apart are not opened; the others are opened once each, in order,
    // and the one found is kept for the first size asked of it.
    const std::vector<std::optional<std::string>> named = fontFaceFamilies(path);
    long found = -1;
    TTF_Font* first = nullptr;
    long faces = long(named.size());
    if (named.empty()) {
        first = TTF_OpenFont(path.c_str(), 12);
        faces = first ? TTF_FontFaces(first) : 0;
        // With no faces the loop below does not run, so the font is closed here; otherwise the
        // loop takes it over at index 0.
        if (first && faces < 1) TTF_CloseFont(first);
    }
    for (long i = 0; i < faces && found < 0; ++i) {
        // A face without a known name must be opened to be compared. For names A, unknown, B and
        // the family B, face 0 is skipped and faces 1 and 2 are opened.
        if (!named.empty() && named[size_t(i)] && *named[size_t(i)] != family) continue;
        TTF_Font* f = i == 0 && first ? first : TTF_OpenFontIndex(path.c_str(), 12, i);
        if (!f) continue;
        const char* fam = TTF_FontFaceFamilyName(f);
        if (fam && family == fam) {
            found = i;
            if (!_probed.count(path)) {
                _probed.emplace(path, std::make_pair(i, f));
                // Skips the close below, since _probed now owns the font. If the file already has
                // a probed face, this one is closed and openFace opens it again.
                continue;
            }
        }
        TTF_CloseFont(f);
    }
    _indices[key] = found;
    return found;
}

FontFace* FontManager::openFace(const std::string& path, long index, int pixelSize) {
    const auto key = std::make_pair(path, index);
    // A face already open comes back at whatever size it was last set to, so the caller has to
    // call use().
    if (auto open = _openFaces.find(key); open != _openFaces.end()) return open->second.get();
    TTF_Font* f = nullptr;
    auto probed = _probed.find(path);
    if (probed != _probed.end() && probed->second.first == index) {
        f = probed->second.second;
        // Ownership leaves _probed here, or the destructor would close the font a second time.
        _probed.erase(probed);
        // What opening at this size does after reading the face.
        if (TTF_SetFontSize(f, pixelSize) != 0) {
            TTF_CloseFont(f);
            f = nullptr;
        }
    }
    // Reached without a probed face, or when resizing it failed.
    if (!f) f = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
    if (!f) return nullptr;
    return _openFaces.emplace(key, std::make_unique<FontFace>(f, pixelSize)).first->second.get();
}

Font* FontManager::open(const Face& face, int pixelSize, bool bold) {
    if (!ensureTtf()) {
        if (!_reported["ttf"]) traceErrorf("FontManager: cannot start the font engine: {}", TTF_GetError());
        _reported["ttf"] = true;
        return nullptr;
    }
    auto tryOpen = [&](const std::string& path) -> FontFace* {
        if (path.empty()) return nullptr;
        long index = faceIndex(path, face.family);
        if (index < 0) return nullptr;
        return openFace(path, index, pixelSize);
    };
    FontFace* f = nullptr;
    bool synthetic = false;
    if (bold) f = tryOpen(face.boldPath);
    if (!f) {
        f = tryOpen(face.path);
        // Set only when bold was asked for and the bold file gave no face: the regular one is then
        // thickened by the engine.
        synthetic = bold;
    }
    if (!f || !f->use(pixelSize, synthetic ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL, false)) {
        if (!_reported[face.path])
            traceErrorf("FontManager: cannot open font '{}' ({}): {}", face.path, face.family,
                        TTF_GetError());
        _reported[face.path] = true;
        return nullptr;
    }
    return new Font(*f, pixelSize, synthetic ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
}

}  // namespace rt
