/*
 * Neither entry point uses its input; both only report the url as an error.
 */
#include "engine/loading/SWFLoader.h"

namespace engine {

void SWFLoader::load() {
    onErrorHandler(url() + ": movie files are not loaded");
}

void SWFLoader::loadBytes(std::vector<uint8_t>) {
    onErrorHandler(url() + ": movie files are not loaded");
}

}  // namespace engine
