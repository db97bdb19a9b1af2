#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {

// The rows a list makes and takes back: a row leaving the list may be saved
// for the next one that needs a row, so scrolling a long list makes only as
// many rows as are in view.
class ListRowPool {
public:
    explicit ListRowPool(std::string owner) : _owner(std::move(owner)) {}

    const JOpenListItemFactory& factory() const { return _factory; }
    void setFactory(JOpenListItemFactory factory) { _factory = std::move(factory); }

    // A saved row, or a new one from the factory; constructed for its next use.
    std::shared_ptr<JOpenListItem> take();
    // Empties the row and takes it off the list; a saved row waits for reuse,
    // a disposed one never comes back.
    void release(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool save);
    size_t spareCount() const { return _spare.size(); }
    // Disposes the saved rows and drops the factory.
    void dispose();

private:
    std::string _owner;
    JOpenListItemFactory _factory;
    std::vector<std::shared_ptr<JOpenListItem>> _spare;
};

}  // namespace engine
