#pragma once

#include <cstdint>
#include <string>

namespace game {

// A title the king has granted.
class TitleOperationInfoVo {
public:
    static constexpr uint32_t KING = 95;
    static constexpr uint32_t INITIALS_WIDTH = 8;
    static constexpr uint32_t NAME_WIDTH = 32;

    uint32_t idTitle = 0;  // the title's "titleoperation" row
    uint32_t idOwner = 0;  // the holder's city id
    uint32_t nLookFace = 0;
    std::string szInitials;
    std::string szOwnerName;

    // "[tag]name", or the name alone without a tag; plain text.
    std::string getFullName() const {
        return szInitials.empty() ? szOwnerName : "[" + szInitials + "]" + szOwnerName;
    }

    // A title as the requests and replies of 5129 carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idTitle", vo.idTitle).n("idOwner", vo.idOwner).n("nLookFace", vo.nLookFace);
        f.sz("szInitials", vo.szInitials, INITIALS_WIDTH).sz("szOwnerName", vo.szOwnerName, NAME_WIDTH);
    }
};

}  // namespace game
