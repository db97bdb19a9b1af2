#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace game {

class WarRoomTabView;

// Hub page 3, the alliance war: the war room's two-tab rally view.
class AllianceWarContentPage : public engine::ViewBaseSkin {
public:
    AllianceWarContentPage(double width, double height);
    ~AllianceWarContentPage() override;

    const std::shared_ptr<WarRoomTabView>& rallies() const { return _rallies; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<WarRoomTabView> _rallies;
};

}  // namespace game
