/*
 * Runs the start-up as a chain of asynchronous steps on the image store and the frame juggler. The
 * splash pictures load, show in turn and end in initGame; a finished login scene removes the
 * splash and calls checkUpdate; loaded language files fill the tables in Pools and call startLoad.
 * The subclass links these parts by overriding the hooks. Pools::assetsManager must be set before
 * the splash or the language files are requested.
 */
#include "engine/core/QvMainClass.h"

#include <stdexcept>
#include <tuple>

#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/particle/ParticleManager.h"
#include "engine/scene/LoginScene.h"
#include "engine/utils/XmlUtil.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/io/UnreadableFiles.h"

namespace engine {
namespace {

rt::AssetStore& imageStore() {
    if (!Pools::assetsManager) throw std::logic_error("QvMainClass: the registry has no image store");
    return *Pools::assetsManager;
}

std::string splashName(int position) {
    return "splash" + std::to_string(position);
}

}  // namespace

QvMainClass::QvMainClass() = default;

QvMainClass::~QvMainClass() {
    cancelSplashSteps();
}

void QvMainClass::initSplash(const std::vector<std::string>& addresses) {
    rt::AssetStore& store = imageStore();
    _splashCount = static_cast<int>(addresses.size());
    for (int i = 0; i < _splashCount; ++i) store.enqueueWithName(addresses[size_t(i)], splashName(i));
    // The store and the juggler may call back after this object is gone. Only weak copies of
    // _alive are handed out, so they expire with the object, and the check comes before any member
    // is used.
    std::weak_ptr<bool> alive = _alive;
    store.loadQueue([this, alive](double ratio) {
        // The callback also reports partial progress; only a ratio of 1 means the queue is done.
        if (ratio >= 1 && !alive.expired()) splashesLoaded();
    });
}

void QvMainClass::splashesLoaded() {
    // A picture that did not load is left out.
    for (int i = 0; i < _splashCount; ++i)
        if (rt::TexturePtr texture = imageStore().getTexture(splashName(i)))
            _splashTextures.push_back(texture);
    showSplash();
}

void QvMainClass::showSplash() {
    // Reached when there were no pictures or none of them loaded, so the start-up goes on without
    // a splash.
    if (_splashTextures.empty()) {
        initGame();
        return;
    }
    rt::TexturePtr texture = _splashTextures.front();
    _splashTextures.pop_front();
    if (!_splashImage) {
        _splashImage = std::make_shared<rt::Image>(texture);
    } else {
        // One image object serves all pictures. It keeps the size of the previous texture until
        // readjusted, and the centring below reads that size.
        _splashImage->setTexture(texture);
        _splashImage->readjustSize();
    }
    addChild(_splashImage);
    _splashImage->setX(halfShift(StageConstants::stageWidth - _splashImage->width()));
    _splashImage->setY(halfShift(StageConstants::stageHeight - _splashImage->height()));
    _splashImage->setAlpha(0);
    std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler();
    if (!juggler) throw std::logic_error("QvMainClass: no frame juggler for the splash");
    _splashTween = juggler->tween(_splashImage, SPLASH_FADE_IN, {{"alpha", 1}});
    std::weak_ptr<bool> alive = _alive;
    // Runs alongside the fade-in, so a picture is fully visible for 1.0 - 0.5 = 0.5 s. With two
    // pictures, initGame comes after about 1.0 + 0.3 + 1.0 = 2.3 s.
    _splashCall = juggler->delayCall(
        [this, alive] {
            if (!alive.expired()) splashShown();
        },
        SPLASH_SHOWN);
}

void QvMainClass::splashShown() {
    _splashCall.reset();
    // The last picture is not faded out: it covers the screen until removeSplash runs.
    if (_splashTextures.empty()) {
        initGame();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _splashTween = StageConstants::frameJuggler()->tween(_splashImage, SPLASH_FADE_OUT, {{"alpha", 0}});
    _splashTween->setOnComplete([this, alive] {
        if (!alive.expired()) showSplash();
    });
}

// Both handles can be empty, since this runs from the destructor and from removeSplash at any
// stage of the splash.
void QvMainClass::cancelSplashSteps() {
    if (_splashCall) _splashCall->cancel();
    if (_splashTween) _splashTween->requestRemoval();
    _splashCall.reset();
    _splashTween.reset();
}

void QvMainClass::initGame() {
    auto registry = std::make_shared<rt::AssetPackRegistry>(true);
    registry->setJuggler(StageConstants::frameJuggler());
    Pools::swfAssetsManager = registry;
    ParticleManager::getInstance().initialize();
    FPS::getInstance().initialize();
}

void QvMainClass::initLoginScene(std::shared_ptr<LoginScene> scene) {
    if (!scene) throw std::invalid_argument("QvMainClass.initLoginScene: no scene");
    _loginScene = std::move(scene);
    // Index 0 puts the scene beneath the splash image, which hides it while it is being built.
    addChildAt(_loginScene, 0);
    _sceneBuilt = _loginScene->addEventListener("complete", [this](rt::Event&) {
        // Drops the listener first, so a repeated "complete" event cannot run checkUpdate again.
        _sceneBuilt.reset();
        removeSplash();
        checkUpdate();
    });
}

void QvMainClass::removeSplash() {
    // Pending steps go first, as they would otherwise still fade or replace the image disposed of
    // below.
    cancelSplashSteps();
    _splashTextures.clear();
    // Uses the count from initSplash to rebuild the names "splash0", "splash1" and so on.
    if (Pools::assetsManager)
        for (int i = 0; i < _splashCount; ++i) Pools::assetsManager->removeTexture(splashName(i));
    if (_splashImage) {
        _splashImage->removeFromParent();
        _splashImage->dispose();
        _splashImage.reset();
    }
}

void QvMainClass::initLanguage(const std::string& texts, const std::string& names, const std::string& words) {
    rt::AssetStore& store = imageStore();
    // The addresses are kept because a failed table is reported by its file's path, which is
    // looked up from the address.
    _languageFiles = {texts, names, words};
    store.enqueueWithName(texts, LANGUAGE_TEXT);
    store.enqueueWithName(names, LANGUAGE_DATABASE_NAME);
    store.enqueueWithName(words, LANGUAGE_WORD);
    std::weak_ptr<bool> alive = _alive;
    store.loadQueue([this, alive](double ratio) {
        if (ratio >= 1 && !alive.expired()) languagesLoaded();
    });
}

void QvMainClass::languagesLoaded() {
    rt::AssetStore& store = imageStore();
    const std::tuple<const char*, std::shared_ptr<rt::XmlTree>*, const std::string&> tables[] = {
        {LANGUAGE_TEXT, &Pools::language, _languageFiles[0]},
        {LANGUAGE_DATABASE_NAME, &Pools::languageDataBaseName, _languageFiles[1]},
        {LANGUAGE_WORD, &Pools::languageWord, _languageFiles[2]},
    };
    // Each table is handled on its own: one bad file gets an empty tree and the others still load.
    // startLoad runs either way, and the table pointers are not left null.
    for (const auto& [name, table, file] : tables) {
        rt::BytesPtr bytes = store.getByteArray(name);
        try {
            // A file that was not read takes the same route as a damaged one.
            if (!bytes) throw rt::DecodeError("the file was not read");
            rt::ByteArray buffer(*bytes, rt::Endian::Big);
            *table = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(XmlUtil::decode(buffer)));
        } catch (const rt::DecodeError& e) {
            // Every text then reads as "", which callers already handle; the file may be damaged.
            rt::traceErrorf("language table \"{}\" not read: {}", name, e.what());
            if (auto path = store.pathOf(file)) rt::UnreadableFiles::report(*path);
            *table = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<language/>"));
        }
        // The tree is built by now, so the raw bytes are released whether parsing worked or not.
        store.removeByteArray(name);
    }
    startLoad();
}

}  // namespace engine
