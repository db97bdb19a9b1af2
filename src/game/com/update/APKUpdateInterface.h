#pragma once

#include <string>

#include "game/com/update/BaseInterface.h"

namespace game {

// What the update call asks of the extension: download the build at `url`
// into `path` as `fileName`, show the texts, and install it.
struct APKUpdateRequest {
    std::string url;
    std::string fileName;
    std::string titleName;
    std::string messageTxt;
    std::string path;
    std::string nowVersion;
    std::string newVersion;
    std::string errorTxt;
    bool isMin = true;
};

// "ane_update".
class APKUpdateInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void update(const APKUpdateRequest& request);
};

}  // namespace game
