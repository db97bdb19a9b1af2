#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Texture.h"
#include "runtime/render/TextureAtlas.h"

namespace pugi {
class xml_document;
}

namespace rt {

using XmlPtr = std::shared_ptr<pugi::xml_document>;
using BytesPtr = std::shared_ptr<const std::vector<uint8_t>>;
using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

// Loads named files and hands out what they hold: textures, texture atlases,
// XML documents and raw bytes. Files are queued by address, then loaded a few
// per frame (the app loop drives `updateAll`); the progress callback gets a
// ratio below 1 after each file and exactly 1 once, when every file of the
// batch has been handled, loaded or failed. Pictures are recognised by their
// bytes whatever their extension; a picture and an atlas description of one
// name become one atlas of that name.
class AssetStore {
public:
    using Resolver = std::function<std::string(const std::string& address)>;
    using Progress = std::function<void(double ratio)>;
    // The pixels of a picture file's bytes (its address names it), or none
    // with the reason in `error`.
    using PictureDecoder = std::function<std::optional<PixelData>(
        const std::string& address, std::span<const uint8_t> bytes, std::string* error)>;

    AssetStore();
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Turns an address into a file path; plain paths by default. A resolver
    // may throw to refuse an address: the file then fails like a missing one.
    void setResolver(Resolver resolver);
    // The file an address names, as the resolver gives it; nothing when it refuses the address.
    std::optional<std::string> pathOf(const std::string& address) const;
    // Decodes the pictures loaded (ImageCodec::decode by default), e.g.
    // through a picture cache.
    void setPictureDecoder(PictureDecoder decoder);
    // Logs every asset added and removed.
    bool verbose() const { return _verbose; }
    void setVerbose(bool value) { _verbose = value; }
    // Files started per update.
    int filesPerFrame() const { return _filesPerFrame; }
    void setFilesPerFrame(int count);

    // Queues under the base name: the file name without folders, extension or query.
    void enqueue(const std::string& address);
    void enqueueWithName(const std::string& address, const std::string& name);
    size_t numQueuedAssets() const { return _queue.size(); }
    // Drops what is queued and not yet started.
    void purgeQueue() { _queue.clear(); }

    // Takes everything queued as one batch. An empty queue reports 1 at once.
    void loadQueue(Progress onProgress);
    bool isLoading() const { return !_batches.empty(); }

    // Advances loading by one frame's share.
    void update();
    // Advances every living store (called once a frame by the app loop).
    static void updateAll();

    // Textures by name: the store's own, else an atlas region of that name.
    TexturePtr getTexture(const std::string& name) const;
    // Every texture whose name begins with `prefix`, the store's and the
    // atlases' regions, in name order.
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    TextureAtlasPtr getTextureAtlas(const std::string& name) const;
    XmlPtr getXml(const std::string& name) const;
    BytesPtr getByteArray(const std::string& name) const;

    void addTexture(const std::string& name, TexturePtr texture);
    void addTextureAtlas(const std::string& name, TextureAtlasPtr atlas);
    void addXml(const std::string& name, XmlPtr xml);
    void addByteArray(const std::string& name, BytesPtr bytes);

    // Removing a texture or an atlas releases its pixels unless `dispose` is false.
    void removeTexture(const std::string& name, bool dispose = true);
    void removeTextureAtlas(const std::string& name, bool dispose = true);
    void removeXml(const std::string& name);
    void removeByteArray(const std::string& name);
    // Removes (and releases) everything and empties the queue.
    void purge();

    // The name a file is queued under by default.
    static std::string baseName(std::string_view address);

private:
    struct Item {
        std::string address;
        std::string name;
    };
    struct Batch {
        std::vector<Item> items;
        size_t next = 0;
        Progress onProgress;
        std::vector<std::string> xmlNames;  // atlas descriptions loaded by this batch
    };

    void loadItem(Batch& batch, const Item& item);
    void makeAtlases(Batch& batch);
    void log(std::string_view action, std::string_view kind, const std::string& name) const;

    Resolver _resolver;
    PictureDecoder _pictureDecoder;
    bool _verbose = false;
    int _filesPerFrame = 4;
    std::vector<Item> _queue;
    std::deque<Batch> _batches;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::map<std::string, TexturePtr, std::less<>> _textures;
    std::map<std::string, TextureAtlasPtr, std::less<>> _atlases;
    std::map<std::string, XmlPtr> _xmls;
    std::map<std::string, BytesPtr> _bytes;
};

}  // namespace rt
