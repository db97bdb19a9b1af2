#pragma once

#include <memory>
#include <string>

namespace rt {
class AssetPackRegistry;
class AssetStore;
class EventDispatcher;
class Juggler;
class XmlTree;
}  // namespace rt

namespace engine {

class Resource;
class StaticData;

// The registry of the process's shared services. Every member is empty until
// the game root fills it at start-up; members are then kept for the whole
// process, except the three language tables and the static data, which a
// configuration update replaces. `resetForTests` empties everything.
class Pools {
public:
    // The registry's own ticker, itself advanced by the framework's frame juggler.
    static inline std::shared_ptr<rt::Juggler> juggler;
    // The loader of files and images by address.
    static inline std::shared_ptr<Resource> resource;
    // The configuration tables (the game's derived store).
    static inline std::shared_ptr<StaticData> staticData;
    // The event bus: plain event names with an optional data value.
    static inline std::shared_ptr<rt::EventDispatcher> eventDispatcher;
    // Tile maps, map layouts and map atlases of the isometric views.
    static inline std::shared_ptr<rt::AssetStore> isoAssetsManager;
    // Single images and raw files: splash, loading images, language files, the database.
    static inline std::shared_ptr<rt::AssetStore> assetsManager;
    // Frame atlases of animations.
    static inline std::shared_ptr<rt::AssetStore> movieClipManager;
    // The UI asset packs.
    static inline std::shared_ptr<rt::AssetPackRegistry> swfAssetsManager;

    // The user-visible texts, read by key path such as "alert.title.hint"
    // (`Pools::language->get(keyPath)`; a missing key reads as "").
    static inline std::shared_ptr<rt::XmlTree> language;
    // Names and descriptions of configuration rows, by the key a row carries.
    static inline std::shared_ptr<rt::XmlTree> languageDataBaseName;
    // The sensitive words, one child element of the root per word.
    static inline std::shared_ptr<rt::XmlTree> languageWord;

    static inline const std::string DEFAULT_PACK = "UiAssets";

    // The texture store of the named UI asset pack; null when the pack is not loaded.
    static std::shared_ptr<rt::AssetStore> swfAsset(const std::string& packName = DEFAULT_PACK);

    static void resetForTests();
};

}  // namespace engine
