/*
 * Reloads the texts and the configuration from the asset path in force when start is called. start
 * queues the files on the shared asset store under fixed names. When the queue reports itself
 * finished, loaded parses the results into the tables in Pools and ConfigAnalyse, drops the raw
 * bytes and runs the callback. Missing or undecodable files are handed to InstallManifest::suspect
 * and the callback still runs, so one bad file does not hold up the update chain.
 */
#include "game/pusher/serve/ConfigReload.h"

#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/utils/XmlUtil.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/net/core/LanguageText.h"
#include "game/pusher/zip/InstallManifest.h"
#include "game/utils/WordUtils.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

using engine::Pools;

// The language files below the asset root, with the names they are queued under.
const std::pair<const char*, const char*> kLanguageFiles[] = {
    {ConfigReload::LANGUAGE, "text.lag"},
    {ConfigReload::DATABASE_NAME, "databasename.lag"},
    {ConfigReload::WORD, "word.lag"},
};

std::string languageFile(const char* file) {
    return AssetsPathConfig::getInstance().path() + engine::GameConfig::LANGUGAE_PATH + file;
}

void readTable(rt::AssetStore& store, const char* name, const char* file,
               std::shared_ptr<rt::XmlTree>& table) {
    // Missing bytes throw the same error as undecodable ones, so both take the one catch below.
    // The table is assigned only after parsing has succeeded, which leaves the old one in place on
    // failure.
    rt::BytesPtr bytes = store.getByteArray(name);
    try {
        if (!bytes) throw rt::DecodeError("the file was not read");
        rt::ByteArray buffer(*bytes, rt::Endian::Big);
        table = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(engine::XmlUtil::decode(buffer)));
    } catch (const rt::DecodeError& e) {
        rt::traceErrorf("language table \"{}\" not reloaded: {}", name, e.what());
        // As the configuration database's: the next check compares its checksum.
        InstallManifest::suspect(languageFile(file));
    }
    // Dropped on failure too, so the next reload finds no stale bytes under this name.
    store.removeByteArray(name);
}

}  // namespace

void ConfigReload::start(std::function<void()> done) {
    std::shared_ptr<rt::AssetStore> store = Pools::assetsManager;
    if (!store) {
        rt::traceError("the texts and the configuration are not reloaded: no asset loader");
        done();
        return;
    }
    for (const auto& [name, file] : kLanguageFiles) store->enqueueWithName(languageFile(file), name);
    store->enqueueWithName(AssetsPathConfig::getInstance().path() + "data/database.cfg", CFG);
    // The load may outlive this object. The flag goes when the object is destroyed, and the lambda
    // then stops before it touches this.
    std::weak_ptr<bool> alive = _alive;
    store->loadQueue([this, alive, done = std::move(done)](double ratio) {
        if (ratio >= 1 && !alive.expired()) loaded(done);
    });
}

void ConfigReload::loaded(const std::function<void()>& done) {
    rt::AssetStore& store = *Pools::assetsManager;
    std::shared_ptr<rt::XmlTree>* tables[] = {&Pools::language, &Pools::languageDataBaseName,
                                              &Pools::languageWord};
    // Both arrays are walked by one index, so their order must match: index 1 reads DATABASE_NAME
    // into Pools::languageDataBaseName.
    for (size_t i = 0; i < std::size(kLanguageFiles); ++i)
        readTable(store, kLanguageFiles[i].first, kLanguageFiles[i].second, *tables[i]);
    WordUtils::analysisWord();
    const std::string database = AssetsPathConfig::getInstance().path() + "data/database.cfg";
    if (rt::BytesPtr bytes = store.getByteArray(CFG)) {
        rt::ByteArray buffer(*bytes, rt::Endian::Big);
        try {
            if (!ConfigAnalyse::analyse(buffer)) InstallManifest::suspect(database);
        } catch (const std::logic_error& e) {
            rt::traceErrorf("the configuration database was not reloaded: {}", e.what());
        }
    } else {
        rt::traceError("the configuration database was not reloaded");
        InstallManifest::suspect(database);
    }
    store.removeByteArray(CFG);
    rt::trace("the texts and the configuration are reloaded");
    // A copy: the callback may start another reload.
    std::function<void()> then = done;
    then();
}

}  // namespace game
