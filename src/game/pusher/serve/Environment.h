#pragma once

#include <cstdint>

namespace game {

// The storage checks of the update steps that write files.
class Environment {
public:
    // Makes sure the writable root exists, creating it when missing; when it
    // cannot be made, shows the storage dialog (with `isWarn`, closing quits)
    // and returns false.
    bool trySDCard(bool isWarn = true);
    // The dialog of a package that could not be unpacked for want of space, with the space it
    // needs (its unpacked bytes, when known) and the space the disk has; closing quits.
    void lackOfSpace(uint64_t neededBytes = 0);
    // The dialog of a package that is no archive, or a damaged one; closing quits.
    void damagedPackage();
    // The storage dialog of `trySDCard`, for files the disk refuses; closing quits.
    void cannotWrite();
};

}  // namespace game
