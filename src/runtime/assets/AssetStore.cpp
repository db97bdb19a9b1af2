/*
 * Loads queued files over several frames and keeps the results in one map per kind, keyed by name.
 * enqueue() fills the queue, loadQueue() turns it into a batch, and update() works on the front
 * batch through loadItem(), which sorts each file into a map by its content. Atlases are made when
 * the whole batch is loaded, since a description and its picture may come in either order.
 * Progress callbacks run inside update() and may purge or destroy the store, so the code around
 * them checks before touching its state again.
 */
#include "runtime/assets/AssetStore.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/app/Log.h"
#include "runtime/io/UnreadableFiles.h"
#include "runtime/render/ImageCodec.h"

namespace rt {
namespace {

// The raw pointer is used only while `alive` has not expired: the store holds the one lasting
// owner of that flag, so the flag goes with it.
struct Registered {
    AssetStore* store;
    std::weak_ptr<bool> alive;
};

// Built on first use, so stores that are themselves statics can register whatever the order of
// initialisation.
std::vector<Registered>& registry() {
    // Never destroyed: a store held by a static of its own (a test's shared
    // pack, the kit's pools) may go after this list would at exit.
    static auto* stores = new std::vector<Registered>();
    return *stores;
}

// The query goes first, as it may hold dots and slashes of its own, and only the last path part is
// searched: "a/b.XML?v=1.2" gives "xml", "v1.2/data" and ".hidden" give nothing.
std::string lowerExtension(std::string_view address) {
    address = address.substr(0, address.find('?'));
    size_t slash = address.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? address : address.substr(slash + 1);
    size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(file.substr(dot + 1));
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Whether the bytes begin like markup (after a byte-order mark and blanks).
bool startsLikeXml(const std::vector<uint8_t>& bytes) {
    size_t i = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i < bytes.size() && bytes[i] == '<';
}

// An empty file counts as read, with `out` empty; loadItem() tests for that itself.
bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

AssetStore::AssetStore() {
    // The address stays valid for the store's whole life because stores cannot be copied or moved.
    registry().push_back({this, _alive});
}

AssetStore::~AssetStore() {
    auto& stores = registry();
    std::erase_if(stores, [this](const Registered& r) { return r.store == this; });
}

void AssetStore::setResolver(Resolver resolver) {
    _resolver = std::move(resolver);
}

void AssetStore::setPictureDecoder(PictureDecoder decoder) {
    _pictureDecoder = std::move(decoder);
}

void AssetStore::setFilesPerFrame(int count) {
    // With zero files per frame update() would never get through a batch.
    if (count < 1) throw std::invalid_argument("AssetStore::setFilesPerFrame: at least one file per frame");
    _filesPerFrame = count;
}

// Only the last extension is cut, and a leading dot does not start one: "img/hero.atlas.png?v=2"
// gives "hero.atlas", ".hidden" stays whole.
std::string AssetStore::baseName(std::string_view address) {
    address = address.substr(0, address.find('?'));
    size_t slash = address.find_last_of("/\\");
    if (slash != std::string_view::npos) address.remove_prefix(slash + 1);
    size_t dot = address.rfind('.');
    if (dot != std::string_view::npos && dot > 0) address = address.substr(0, dot);
    return std::string(address);
}

void AssetStore::enqueue(const std::string& address) {
    enqueueWithName(address, baseName(address));
}

void AssetStore::enqueueWithName(const std::string& address, const std::string& name) {
    _queue.push_back({address, name});
    log("Enqueuing", "file", name);
}

void AssetStore::loadQueue(Progress onProgress) {
    if (_queue.empty()) {
        if (onProgress) onProgress(1.0);
        return;
    }
    Batch batch;
    batch.items = std::move(_queue);
    // A moved-from vector has no promised content, so it is emptied explicitly before the next
    // enqueue.
    _queue.clear();
    batch.onProgress = std::move(onProgress);
    _batches.push_back(std::move(batch));
}

void AssetStore::updateAll() {
    // Works on a copy because callbacks may create or destroy stores, which changes the registry.
    // A store destroyed during the pass is skipped by its expired flag; one created during it
    // waits for the next call.
    std::vector<Registered> snapshot = registry();
    for (const Registered& r : snapshot)
        if (!r.alive.expired()) r.store->update();
}

// Works on one batch per call, even when it ends with part of the frame's share unused. With 10
// files and 4 per frame, the calls report 0.1 to 0.4, then 0.5 to 0.8, then 0.9 and the final 1.
void AssetStore::update() {
    if (_batches.empty()) return;
    std::weak_ptr<bool> alive = _alive;
    // The pointer stays good if a callback queues another batch: push_back on a deque does not
    // move its elements.
    Batch* batch = &_batches.front();
    for (int started = 0; started < _filesPerFrame && batch->next < batch->items.size(); ++started) {
        Item item = batch->items[batch->next++];
        loadItem(*batch, item);
        if (batch->next < batch->items.size() && batch->onProgress) {
            // Called through a copy, since a purge from inside the callback destroys the batch and
            // the function it holds.
            Progress progress = batch->onProgress;
            progress(double(batch->next) / double(batch->items.size()));
            // The callback may have destroyed or purged the store.
            if (alive.expired() || _batches.empty() || &_batches.front() != batch) return;
        }
    }
    if (batch->next < batch->items.size()) return;
    makeAtlases(*batch);
    // Moved out and the batch popped first, so the callback sees this batch as finished and may
    // start another or destroy the store; nothing here touches the store afterwards.
    Progress done = std::move(batch->onProgress);
    _batches.pop_front();
    if (done) done(1.0);
}

// Resolves like loadItem(), but a refusal is not logged.
std::optional<std::string> AssetStore::pathOf(const std::string& address) const {
    try {
        return _resolver ? _resolver(address) : address;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Each failure is logged and returns normally, so the item still counts as handled and the batch
// goes on. The content is tried as a picture, then as XML, and what is neither is kept as raw
// bytes.
void AssetStore::loadItem(Batch& batch, const Item& item) {
    std::string path;
    try {
        path = _resolver ? _resolver(item.address) : item.address;
    } catch (const std::exception& e) {
        traceErrorf("AssetStore: refused '{}': {}", item.address, e.what());
        return;
    }
    std::vector<uint8_t> bytes;
    if (!readFile(path, bytes)) {
        traceErrorf("AssetStore: cannot read '{}' ({})", item.address, path);
        UnreadableFiles::report(path);
        return;
    }
    if (bytes.empty()) {
        traceErrorf("AssetStore: '{}' is empty", item.address);
        UnreadableFiles::report(path);
        return;
    }
    if (ImageCodec::sniff(bytes) != ImageType::Unknown) {
        std::string error;
        auto pixels = _pictureDecoder ? _pictureDecoder(item.address, bytes, &error)
                                      : ImageCodec::decode(bytes, &error);
        if (!pixels) {
            traceErrorf("AssetStore: cannot decode '{}': {}", item.address, error);
            UnreadableFiles::report(path);
            return;
        }
        addTexture(item.name, Texture::fromPixels(std::move(*pixels)));
        return;
    }
    std::string ext = lowerExtension(item.address);
    if (ext == "xml" || startsLikeXml(bytes)) {
        auto doc = std::make_shared<pugi::xml_document>();
        // load_buffer parses a copy, so `bytes` is still intact for the raw fallback below.
        pugi::xml_parse_result parsed = doc->load_buffer(bytes.data(), bytes.size());
        if (parsed) {
            addXml(item.name, doc);
            if (std::string_view(doc->document_element().name()) == "TextureAtlas")
                batch.xmlNames.push_back(item.name);
            return;
        }
        // Only the .xml extension makes a parse failure an error. A file that merely begins with
        // '<' falls through and is kept as bytes.
        if (ext == "xml") {
            traceErrorf("AssetStore: unreadable XML '{}': {}", item.address, parsed.description());
            UnreadableFiles::report(path);
            return;
        }
    }
    addByteArray(item.name, std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
}

void AssetStore::makeAtlases(Batch& batch) {
    for (const std::string& name : batch.xmlNames) {
        XmlPtr xml = getXml(name);
        // Gone when two files of the batch shared the name, as the first pass already used up the
        // XML, or when a callback removed it.
        if (!xml) continue;
        pugi::xml_node root = xml->document_element();
        // The picture of the same name, else the one the description names.
        auto picture = _textures.find(name);
        if (picture == _textures.end())
            picture = _textures.find(baseName(root.attribute("imagePath").value()));
        // The description then stays in the store as a plain XML document.
        if (picture == _textures.end()) {
            traceErrorf("AssetStore: cannot make atlas '{}': its picture is missing", name);
            continue;
        }
        addTextureAtlas(name, std::make_shared<TextureAtlas>(picture->second, root));
        // Erased directly, as removeTexture() would by default dispose the pixels the atlas now
        // draws from.
        _textures.erase(picture);
        removeXml(name);
    }
}

TexturePtr AssetStore::getTexture(const std::string& name) const {
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second;
    // Atlases are searched in name order, so the first one wins when several hold a region of this
    // name.
    for (const auto& [atlasName, atlas] : _atlases)
        if (TexturePtr t = atlas->getTexture(name)) return t;
    return nullptr;
}

std::vector<std::string> AssetStore::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names sharing a prefix stand together: lower_bound finds the first and
    // the loop stops at the first mismatch. An empty prefix takes them all.
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix);
         ++it)
        names.push_back(it->first);
    for (const auto& [atlasName, atlas] : _atlases) {
        std::vector<std::string> more = atlas->getNames(prefix);
        names.insert(names.end(), more.begin(), more.end());
    }
    // Plain character order, so "walk_10" comes before "walk_2". Duplicates are kept, the store's
    // own texture ahead of the regions.
    std::stable_sort(names.begin(), names.end());
    return names;
}

std::vector<TexturePtr> AssetStore::getTextures(std::string_view prefix) const {
    std::vector<std::pair<std::string, TexturePtr>> found;
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix);
         ++it)
        found.emplace_back(it->first, it->second);
    for (const auto& [atlasName, atlas] : _atlases)
        for (const std::string& n : atlas->getNames(prefix)) found.emplace_back(n, atlas->getTexture(n));
    // Sorted by name alone and stably, which gives the same order as getTextureNames() for the
    // same prefix.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TexturePtr> out;
    out.reserve(found.size());
    for (auto& [n, t] : found) out.push_back(std::move(t));
    return out;
}

TextureAtlasPtr AssetStore::getTextureAtlas(const std::string& name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

XmlPtr AssetStore::getXml(const std::string& name) const {
    auto it = _xmls.find(name);
    return it == _xmls.end() ? nullptr : it->second;
}

BytesPtr AssetStore::getByteArray(const std::string& name) const {
    auto it = _bytes.find(name);
    return it == _bytes.end() ? nullptr : it->second;
}

void AssetStore::addTexture(const std::string& name, TexturePtr texture) {
    log("Adding", "texture", name);
    // A texture already under this name is replaced without being disposed; the same holds for the
    // other kinds.
    _textures[name] = std::move(texture);
}

void AssetStore::addTextureAtlas(const std::string& name, TextureAtlasPtr atlas) {
    log("Adding", "texture atlas", name);
    _atlases[name] = std::move(atlas);
}

void AssetStore::addXml(const std::string& name, XmlPtr xml) {
    log("Adding", "XML", name);
    _xmls[name] = std::move(xml);
}

void AssetStore::addByteArray(const std::string& name, BytesPtr bytes) {
    log("Adding", "byte array", name);
    _bytes[name] = std::move(bytes);
}

void AssetStore::removeTexture(const std::string& name, bool dispose) {
    auto it = _textures.find(name);
    if (it == _textures.end()) return;
    log("Removing", "texture", name);
    // Only a root texture owns its pixels; disposing a region would release its whole atlas.
    if (dispose && it->second && it->second->root() == it->second.get()) it->second->dispose();
    _textures.erase(it);
}

void AssetStore::removeTextureAtlas(const std::string& name, bool dispose) {
    auto it = _atlases.find(name);
    if (it == _atlases.end()) return;
    log("Removing", "texture atlas", name);
    // Reaches everyone still holding the atlas, since the object is shared; pass `dispose` as
    // false to keep it usable for them.
    if (dispose && it->second) it->second->dispose();
    _atlases.erase(it);
}

void AssetStore::removeXml(const std::string& name) {
    if (_xmls.erase(name)) log("Removing", "XML", name);
}

void AssetStore::removeByteArray(const std::string& name) {
    if (_bytes.erase(name)) log("Removing", "byte array", name);
}

void AssetStore::purge() {
    log("Purging", "all assets", "");
    for (auto& [name, t] : _textures)
        if (t && t->root() == t.get()) t->dispose();
    for (auto& [name, a] : _atlases)
        if (a) a->dispose();
    _textures.clear();
    _atlases.clear();
    _xmls.clear();
    _bytes.clear();
    _queue.clear();
    // Batches under way end without their final 1. update() notices the empty list after a
    // callback and stops.
    _batches.clear();
}

void AssetStore::log(std::string_view action, std::string_view kind, const std::string& name) const {
    if (_verbose) tracef("[AssetStore] {} {} '{}'", action, kind, name);
}

}  // namespace rt
