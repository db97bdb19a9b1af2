#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JList;
}

namespace game {

// The column of the slot's pieces: a tap moves the mark to the tapped row
// and reports the row's index and piece id; a new fill marks row 0.
class HeroEquipPage : public engine::ViewBaseSkin {
public:
    using OnChange = std::function<void(int index, const std::string& id)>;

    HeroEquipPage(double width, double height, OnChange onChange);

    void update(const std::vector<std::string>& ids);
    int showIndex() const { return *_showIndex; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void onTap(int index, const std::string& id);

    std::shared_ptr<int> _showIndex = std::make_shared<int>(-1);
    std::shared_ptr<engine::JList> _list;
    OnChange _onChange;
};

}  // namespace game
