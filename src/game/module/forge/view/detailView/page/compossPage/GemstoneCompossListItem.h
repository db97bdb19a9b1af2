#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/module/forge/view/detailView/page/compossPage/GemSelection.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
}

namespace game {

class EquipGemstoneUint;

// A row of up to four gems of the list's category: each tile with its
// level, the count of its kind held and its name, and a mark over the
// selected one. Its data is the row's index.
class GemstoneCompossListItem : public engine::JOpenListItem {
public:
    static constexpr size_t TILES = 4;
    static constexpr uint32_t GEM_MAX_LEV = 6;
    static constexpr uint32_t COMPOSE_COUNT = 4;
    using OnTap = std::function<void(const GemTapReport&)>;

    GemstoneCompossListItem(double width, std::shared_ptr<const GemSelection> selection, OnTap onTap);

    void initUI() override;
    void setData(const std::any& value) override;
    // Shows the mark of that tile, hides the other three.
    void show(int position);
    // Hides all four marks.
    void showVisible(bool value);
    void clear() override;
    // The tap rule: a gem of at least four held and below the top level can be composed.
    virtual void onGemClick(size_t position);

    double getWidth() const override { return _width; }
    double getHeight() const override;
    const std::array<std::shared_ptr<EquipGemstoneUint>, TILES>& tiles() const { return _tiles; }
    const std::array<std::shared_ptr<rt::Image>, TILES>& marks() const { return _marks; }

    void dispose() override;

protected:
    double _width;
    std::shared_ptr<const GemSelection> _selection;
    OnTap _onTap;

private:
    std::array<std::shared_ptr<EquipGemstoneUint>, TILES> _tiles;
    std::array<std::shared_ptr<rt::Image>, TILES> _marks;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
