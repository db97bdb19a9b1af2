#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/render/Texture.h"

namespace rt {

class AssetPack;
class AssetPackLoader;
class AssetStore;
class Image;
class Juggler;
class MovieClip;
class PackButton;
class PictureCache;
class Scale9Image;
class Sprite;
class Timer;

// The loaded asset packs, searched in load order: every create call and
// `getTexture` take the first pack that has the name, and give null when none
// has it.
//
// Packs load in bounded steps paced by a timer on the virtual clock (`fps`
// steps a second; the app loop fires timers each frame), one pack at a time
// in the order asked. The progress callback gets a ratio below 1 after each
// step and exactly 1 once at the end, also when the pack was refused: a
// malformed pack.json, a missing or unreadable atlas or an element that
// cannot be built refuses the whole pack with an "[ERROR] " line, and
// `hasPack` then stays false.
class AssetPackRegistry {
public:
    using Progress = std::function<void(double ratio)>;
    static constexpr double DEFAULT_FPS = 60;

    explicit AssetPackRegistry(bool verbose = false);
    ~AssetPackRegistry();
    AssetPackRegistry(const AssetPackRegistry&) = delete;
    AssetPackRegistry& operator=(const AssetPackRegistry&) = delete;

    // Logs every pack loaded and removed and every element asked for and not found.
    bool verbose() const { return _verbose; }
    void setVerbose(bool value) { _verbose = value; }

    // Loads the pack in `folder` (pack.json and its atlases) under `name`. An
    // empty name, a name loaded or queued already, or an fps that is not above
    // 0 throws std::invalid_argument.
    void loadPack(const std::string& name, const std::filesystem::path& folder, Progress progress,
                  double fps = DEFAULT_FPS);
    bool isLoading() const { return !_jobs.empty(); }
    bool hasPack(std::string_view name) const;
    // The loaded packs in load order.
    std::vector<std::string> packNames() const;
    // Drops a loaded pack and releases its textures (objects built from it
    // then draw nothing), or cancels a queued load without a last progress call.
    void removePack(std::string_view name);

    // The texture store of one pack, or null.
    std::shared_ptr<AssetStore> getPackTextures(std::string_view packName) const;
    TexturePtr getTexture(const std::string& name) const;
    bool hasElement(std::string_view name) const;
    // Element names beginning with `prefix` across the packs (each once), in name order.
    std::vector<std::string> getElementNames(std::string_view prefix = {}) const;

    std::shared_ptr<Sprite> createSprite(std::string_view name) const;
    std::shared_ptr<Image> createImage(std::string_view name) const;
    std::shared_ptr<Scale9Image> createS9Image(std::string_view name) const;
    std::shared_ptr<PackButton> createButton(std::string_view name) const;
    std::shared_ptr<MovieClip> createMovieClip(std::string_view name) const;

    // Packs queued from now on read their atlases through this cache (null: none).
    void setPictureCache(std::shared_ptr<const PictureCache> cache) { _pictureCache = std::move(cache); }

    // Movie clips built from now on, alone or inside layouts, are added to
    // this juggler (held weakly); null: they are not added anywhere.
    void setJuggler(const std::shared_ptr<Juggler>& juggler);

private:
    struct Job {
        std::unique_ptr<AssetPackLoader> loader;
        Progress progress;
        double fps;
    };
    template <typename T, typename Create>
    std::shared_ptr<T> create(std::string_view name, Create create) const;
    const AssetPack* findPack(std::string_view name) const;
    void onTick();
    void startNextJob();

    bool _verbose;
    std::shared_ptr<const PictureCache> _pictureCache;
    std::vector<std::shared_ptr<AssetPack>> _packs;
    std::deque<Job> _jobs;
    std::unique_ptr<Timer> _timer;
    ScopedListener _tickListener;
    // Shared with the packs' clip hooks, which may outlive a call to `setJuggler`.
    std::shared_ptr<std::weak_ptr<Juggler>> _juggler = std::make_shared<std::weak_ptr<Juggler>>();
};

}  // namespace rt
