#include "game/configs/RowPicture.h"

#include "runtime/app/Log.h"
#include "runtime/io/SafePath.h"

namespace game {

std::string RowPicture::url(std::string_view catalog, std::string_view icon, std::string_view suffix) {
    std::string address;
    address.reserve(catalog.size() + icon.size() + suffix.size() + 5);
    address.append(catalog).append("/").append(icon).append(suffix).append(".img");
    if (auto problem = rt::relativePathProblem(address)) {
        rt::traceErrorf("picture address of a configuration row refused: \"{}\" ({})", address, *problem);
        return {};
    }
    return address;
}

std::string RowPicture::url(std::string_view catalog, uint32_t icon, std::string_view suffix) {
    return url(catalog, std::to_string(icon), suffix);
}

}  // namespace game
