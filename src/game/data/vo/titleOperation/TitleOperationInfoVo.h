#pragma once

#include <cstdint>
#include <string>

namespace game {

// A title the king has granted.
class TitleOperationInfoVo {
public:
    static constexpr uint32_t KING = 95;

    uint32_t idTitle = 0;  // the title's "titleoperation" row
    uint32_t idOwner = 0;  // the holder's city id
    uint32_t nLookFace = 0;
    std::string szInitials;
    std::string szOwnerName;

    // "[tag]name", or the name alone without a tag; plain text.
    std::string getFullName() const {
        return szInitials.empty() ? szOwnerName : "[" + szInitials + "]" + szOwnerName;
    }
};

}  // namespace game
