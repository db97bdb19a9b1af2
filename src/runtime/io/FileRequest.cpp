/*
 * Stores a request's outcome before dispatching its event, so listeners already find done(),
 * bytes() and error() set.
 */
#include "runtime/io/FileRequest.h"

namespace rt {

void FileRequest::finish(std::vector<uint8_t> bytes, std::string error) {
    _done = true;
    _bytes = std::move(bytes);
    _error = std::move(error);
    if (_error.empty())
        dispatchEventWith("complete");
    else
        dispatchEventWith("ioError", false, _error);
}

}  // namespace rt
