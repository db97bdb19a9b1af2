#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/loading/LoaderCore.h"
#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {

// The batch loader: addresses loaded one after another, each by the item
// loader of its type (one reused loader per type). It fires "open",
// "progress", "childComplete" and "error" (data {message, item}) per item,
// and at the end of the batch "complete" when the last item arrived or a
// second "error", without data, when it failed. A failed item does not stop
// the batch.
class LoaderMax : public rt::EventDispatcher {
public:
    explicit LoaderMax(rt::Value vars = {});
    ~LoaderMax() override;

    // Queues an address once; an empty address throws std::invalid_argument
    // ("加载地址不能为空"). The options argument is not kept: items take the
    // batch loader's own options.
    void append(const std::string& url, const rt::Value& vars = {});
    // Starts the first queued address; nothing with an empty queue.
    void load();
    // Both counts back to 0.
    void clear();
    // Addresses still waiting (the one loading is not counted).
    size_t total() const { return _queue.size(); }
    // Stops listening to the item under way and stops it.
    void stop();
    // Leaves the batch loader empty and quiet: the queue emptied, the counts
    // reset, and no further event of the item load under way. It can be
    // used again afterwards.
    void dispose();

    const rt::Value& vars() const { return _vars; }
    double loadSpeed() const { return _loadSpeed; }
    // The item loader of a type, or null (tests).
    std::shared_ptr<LoaderCore> loaderOf(const std::string& type) const;

private:
    void startNext();
    void listenTo(const std::shared_ptr<LoaderCore>& item);
    void stopListening();
    LoaderRecord itemRecord(const std::shared_ptr<LoaderCore>& item) const;
    void onItemOpen(const std::shared_ptr<LoaderCore>& item);
    void onItemProgress(const std::shared_ptr<LoaderCore>& item, LoaderEvent& event);
    void onItemComplete(const std::shared_ptr<LoaderCore>& item);
    void onItemError(const std::shared_ptr<LoaderCore>& item, const std::string& message);
    // After an item ended: the next address, or the end of the batch.
    void itemEnded(bool failed);
    // Dispatches and tells whether this batch loader was neither destroyed
    // nor disposed meanwhile.
    bool fire(LoaderEvent& event);

    rt::Value _vars;
    std::deque<std::string> _queue;
    std::unordered_set<std::string> _queued;  // the addresses in `_queue`
    int64_t _totalCount = 0;
    int64_t _loadedCount = 0;
    double _loadSpeed = 0;
    std::shared_ptr<LoaderCore> _current;
    std::map<std::string, std::shared_ptr<LoaderCore>> _typeClasses;
    std::vector<rt::ScopedListener> _itemListeners;
    uint64_t _generation = 0;
    bool _starting = false;
    bool _startAgain = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
