#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

class CountryMonsterInfo;

// The plates of the monsters in view of the country map (rebel armies have
// none): made at the monster's add or as it comes into view, refilled at its
// updates, counting down every second with the health bar shown for three
// seconds and hidden for three (those on the display list: the others are
// brought up to date as they come onto it). Plates stay while the scene is
// stopped; they go as their monster leaves the view, with their monster, at
// "clear_lay_data", "re_connet" and logout.
class CountryMonsterInfoLayer : public CountryOverlayLayer, public IDataDispose {
public:
    static constexpr int FLASH_SECONDS = 3;
    static constexpr double LEFT_SHIFT = 15;

    explicit CountryMonsterInfoLayer(const std::shared_ptr<engine::IsoMap>& map);

    std::shared_ptr<CountryMonsterInfo> plateAt(const std::string& key) const;
    size_t numPlates() const { return _plates.size(); }

    void dataDispose() override { clear(); }
    void dispose() override;

private:
    void add(const CountryBuildEventData& at, const MapBuildReceiveVo& build, uint32_t firstBlink);
    void remove(const std::string& key);
    void tick();
    void refresh(rt::DisplayObject& item) const;
    void clear();

    std::map<std::string, std::shared_ptr<CountryMonsterInfo>> _plates;
    int _seconds = 0;
    uint32_t _blinks = 0;
    InterFaceRegistration _registration;
};

}  // namespace game
