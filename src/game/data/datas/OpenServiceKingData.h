#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/datas/DataStore.h"

namespace game {

// The first king of the server.
class OpenServiceKingVo {
public:
    uint32_t kingId = 0;                  // 0 until set
    std::optional<std::string> kingName;  // none until set
};

class OpenServiceKingData : public IDataDispose, public DataStore<OpenServiceKingData> {
public:
    const std::shared_ptr<OpenServiceKingVo>& vo() const { return _vo; }
    // From the small-item push: its first value is the king's id, its text the name.
    void addVo(uint32_t nData1, const std::string& szContent) {
        _vo->kingId = nData1;
        _vo->kingName = szContent;
    }

    void dataDispose() override { _vo = std::make_shared<OpenServiceKingVo>(); }

private:
    friend class DataStore<OpenServiceKingData>;
    OpenServiceKingData() = default;

    std::shared_ptr<OpenServiceKingVo> _vo = std::make_shared<OpenServiceKingVo>();
};

}  // namespace game
