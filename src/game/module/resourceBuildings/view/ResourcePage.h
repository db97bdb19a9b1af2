#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/customUI/Skin/IResurceSkinPage.h"

namespace game {

class TitleIconText;
struct ResourceKind;

// The figures page of a resource building: one row per figure of its kind,
// read from the level row and the player's attributes whenever the level
// is set; the rows are built on the first set and only refilled later.
class ResourcePage : public engine::JScrollContainer, public IResurceSkinPage {
public:
    static constexpr uint32_t USE_COLOUR = 0xff0000;
    static constexpr double ROW_GAP = 30;

    ResourcePage(const ResourceKind& kind, double width, double height);

    void initLevel(uint32_t level) override;

    const std::vector<std::shared_ptr<TitleIconText>>& rows() const { return _rows; }
    // The text each row shows, as set by the last `initLevel`.
    const std::vector<std::string>& values() const { return _values; }

    void dispose() override;

private:
    void build();

    const ResourceKind& _kind;
    double _width;
    std::vector<std::shared_ptr<TitleIconText>> _rows;
    std::vector<std::string> _values;
};

}  // namespace game
