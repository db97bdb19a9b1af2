#pragma once

namespace game {

// The storage checks of the update steps that write files.
class Environment {
public:
    // Makes sure the writable root exists, creating it when missing; when it
    // cannot be made, shows the storage dialog (with `isWarn`, closing quits)
    // and returns false.
    bool trySDCard(bool isWarn = true);
    // The dialog of a package that could not be unpacked; closing quits.
    void lackOfSpace();
};

}  // namespace game
