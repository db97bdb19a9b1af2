#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class AllianceLeaderAuthPage;

// The panel of one rank's rights; setting its type (the rank's position in
// the rank list) builds the list and titles the panel with the rank's name.
class AllianceAuthSkin : public PanelBaseSkin {
public:
    void setType(int32_t position);
    const std::shared_ptr<AllianceLeaderAuthPage>& page() const { return _page; }
    void dispose() override;

private:
    std::shared_ptr<AllianceLeaderAuthPage> _page;
};

// Opens the rights panel of the rank at a position of the rank list (0 the leader).
class AllianceAuthMediator : public PanelMediator {
public:
    explicit AllianceAuthMediator(int32_t position = 0);

    int32_t position() const { return _position; }
    const std::shared_ptr<AllianceAuthSkin>& skin() const { return _skin; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit AllianceAuthMediator(std::shared_ptr<AllianceAuthSkin> skin, int32_t position);

    std::shared_ptr<AllianceAuthSkin> _skin;
    int32_t _position;
};

}  // namespace game
