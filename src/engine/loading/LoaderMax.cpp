/*
 * Works through a queue of addresses, lending each to the shared item loader of its guessed type
 * and passing that loader's events on to the batch's own listeners. load takes the next address
 * through startNext; the item's complete or error event leads to itemEnded, which calls load again
 * or fires the closing event. Listeners may dispose or destroy the batch loader from inside an
 * event, so itemEnded runs only when fire returns true.
 */
#include "engine/loading/LoaderMax.h"

#include <stdexcept>

#include "engine/loading/CfgLoader.h"
#include "engine/loading/DataLoader.h"
#include "engine/loading/HttpLoader.h"
#include "engine/loading/ImageLoader.h"
#include "engine/loading/LoadTypes.h"
#include "engine/loading/SWFLoader.h"
#include "engine/loading/SoundLoader.h"
#include "engine/loading/VideoLoader.h"
#include "engine/loading/WkLoader.h"
#include "engine/loading/XMLLoader.h"

namespace engine {

// Options that are not an object are replaced by an empty one. A loader is shared by the addresses
// of its type, so its content has to be taken before the next address of that type starts.
LoaderMax::LoaderMax(rt::Value vars) : _vars(vars.isObject() ? std::move(vars) : rt::Value::object()) {
    _typeClasses[LoadTypes::TYPE_IMAGE] = std::make_shared<ImageLoader>();
    _typeClasses[LoadTypes::TYPE_SWF] = std::make_shared<SWFLoader>();
    _typeClasses[LoadTypes::TYPE_XML] = std::make_shared<XMLLoader>();
    _typeClasses[LoadTypes::TYPE_DATA] = std::make_shared<DataLoader>();
    _typeClasses[LoadTypes::TYPE_CFG] = std::make_shared<CfgLoader>();
    _typeClasses[LoadTypes::TYPE_WK] = std::make_shared<WkLoader>();
    _typeClasses[LoadTypes::TYPE_SOUND] = std::make_shared<SoundLoader>();
    _typeClasses[LoadTypes::TYPE_VIDEO] = std::make_shared<VideoLoader>();
    _typeClasses[LoadTypes::TYPE_HTTP] = std::make_shared<HttpLoader>();
}

LoaderMax::~LoaderMax() {
    *_alive = false;
    stopListening();
    if (_current) _current->dispose();
}

std::shared_ptr<LoaderCore> LoaderMax::loaderOf(const std::string& type) const {
    auto it = _typeClasses.find(type);
    return it == _typeClasses.end() ? nullptr : it->second;
}

void LoaderMax::append(const std::string& url, const rt::Value&) {
    if (url.empty()) throw std::invalid_argument("加载地址不能为空");
    // An address queued twice is loaded and counted once, so the batch still ends.
    if (!_queued.insert(url).second) return;
    _queue.push_back(url);
    ++_totalCount;
}

void LoaderMax::load() {
    // An item that ends inside its own `load` asks for the next one here;
    // the loop below takes it, so long batches do not nest.
    if (_starting) {
        _startAgain = true;
        return;
    }
    // A listener called during startNext may destroy this object; the weak copy can still be asked
    // afterwards, while writing _starting would then touch freed memory.
    std::weak_ptr<bool> alive = _alive;
    _starting = true;
    do {
        _startAgain = false;
        startNext();
        if (alive.expired()) return;
    } while (_startAgain);
    _starting = false;
}

void LoaderMax::startNext() {
    if (_queue.empty()) return;
    // The same loader may serve two addresses in a row, so the old listeners go first; left in
    // place, they would handle the next item's events a second time.
    stopListening();
    std::string url = _queue.front();
    _queue.pop_front();
    // Once taken, the address may be appended again, even while it is still loading, and then
    // counts as a further item.
    _queued.erase(url);
    std::optional<std::string> type = LoadTypes::guessType(url);
    std::shared_ptr<LoaderCore> item = type ? loaderOf(*type) : nullptr;
    _current = item;
    if (!item) {
        // An address of unknown type counts as a failed item, so the batch moves on to the next
        // one.
        onItemError(nullptr, url + ": no loader for this kind of file");
        return;
    }
    item->initilize(url, _vars);
    // Listening has to begin before load, because an item may end inside that call and its closing
    // event would be missed.
    listenTo(item);
    item->load();
}

void LoaderMax::listenTo(const std::shared_ptr<LoaderCore>& item) {
    std::weak_ptr<LoaderCore> weak = item;
    _itemListeners.emplace_back(item->addEventListener(LoaderEvent::OPEN, [this, weak](rt::Event&) {
        if (auto loader = weak.lock()) onItemOpen(loader);
    }));
    _itemListeners.emplace_back(item->addEventListener(LoaderEvent::PROGRESS, [this, weak](rt::Event& event) {
        if (auto loader = weak.lock()) onItemProgress(loader, static_cast<LoaderEvent&>(event));
    }));
    _itemListeners.emplace_back(item->addEventListener(LoaderEvent::COMPLETE, [this, weak](rt::Event&) {
        if (auto loader = weak.lock()) onItemComplete(loader);
    }));
    _itemListeners.emplace_back(item->addEventListener(LoaderEvent::ERROR, [this, weak](rt::Event& event) {
        if (auto loader = weak.lock()) onItemError(loader, static_cast<LoaderEvent&>(event).message());
    }));
}

void LoaderMax::stopListening() {
    _itemListeners.clear();
}

LoaderRecord LoaderMax::itemRecord(const std::shared_ptr<LoaderCore>& item) const {
    LoaderRecord record;
    record.item = item;
    record.set("itemsLoaded", _loadedCount)
        .set("itemsTotal", _totalCount)
        .set("itemBytesLoaded", item ? item->bytesLoaded() : int64_t{0})
        .set("itemBytesTotal", item ? item->bytesTotal() : int64_t{0})
        .set("itemsSpeed", item ? item->speed() : 0.0);
    return record;
}

bool LoaderMax::fire(LoaderEvent& event) {
    std::weak_ptr<bool> alive = _alive;
    uint64_t generation = _generation;
    dispatchEvent(event);
    // The expiry check comes first, as _generation may be read only while the object exists.
    // dispose changes the number, so a dispatch that was under way at that time returns false.
    return !alive.expired() && generation == _generation;
}

void LoaderMax::onItemOpen(const std::shared_ptr<LoaderCore>& item) {
    LoaderEvent event(LoaderEvent::OPEN, itemRecord(item));
    fire(event);
}

void LoaderMax::onItemProgress(const std::shared_ptr<LoaderCore>& item, LoaderEvent& progress) {
    LoaderRecord record;
    record.item = item;
    // With two items ended, the third reports 3 here and 2 as itemsLoaded. percentLoaded is a
    // fraction: 512 of 2048 bytes gives 0.25, and 0 of 0 gives NaN.
    record.set("localitemsStarted", _loadedCount + 1)
        .set("itemsTotal", _totalCount)
        .set("itemsLoaded", _loadedCount)
        .set("bytesLoaded", progress.itemBytesLoaded())
        .set("bytesTotal", progress.itemBytesTotal())
        .set("bytesTotalCurrent", progress.itemBytesTotal())
        .set("itemsSpeed", item->speed())
        .set("percentLoaded", double(progress.itemBytesLoaded()) / double(progress.itemBytesTotal()));
    _loadSpeed = item->speed();
    LoaderEvent event(LoaderEvent::PROGRESS, std::move(record));
    fire(event);
}

void LoaderMax::onItemComplete(const std::shared_ptr<LoaderCore>& item) {
    ++_loadedCount;
    LoaderEvent event(LoaderEvent::CHILD_COMPLETE, itemRecord(item));
    if (fire(event)) itemEnded(false);
}

void LoaderMax::onItemError(const std::shared_ptr<LoaderCore>& item, const std::string& message) {
    ++_loadedCount;
    LoaderRecord record;
    record.set("message", message);
    record.item = item;
    LoaderEvent event(LoaderEvent::ERROR, std::move(record));
    if (fire(event)) itemEnded(true);
}

// Only the last item decides the closing event: when the first of two fails and the second
// arrives, the batch ends with COMPLETE; the other way round it ends with ERROR.
void LoaderMax::itemEnded(bool failed) {
    // With the counts in step (addresses are counted once) the queue is empty
    // exactly when they are equal; the queue decides, so the batch always ends.
    if (!_queue.empty()) {
        load();
        return;
    }
    stopListening();
    _current.reset();
    LoaderEvent event(failed ? LoaderEvent::ERROR : LoaderEvent::COMPLETE);
    fire(event);
}

void LoaderMax::clear() {
    _totalCount = 0;
    _loadedCount = 0;
}

void LoaderMax::stop() {
    stopListening();
    if (_current) _current->stop();
}

void LoaderMax::dispose() {
    // Changed before anything else, so that fire returns false to a caller further up the stack
    // and itemEnded does not run on the emptied batch.
    ++_generation;
    stopListening();
    if (_current) _current->dispose();
    _current.reset();
    _queue.clear();
    _queued.clear();
    clear();
}

}  // namespace engine
