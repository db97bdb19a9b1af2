#pragma once

#include <memory>
#include <variant>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Value.h"
#include "runtime/render/Texture.h"

namespace pugi {
class xml_document;
}

namespace engine {

// A decoded picture, shared through the content cache by all its users.
using BitmapPtr = std::shared_ptr<rt::PixelData>;
using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;
using BytesContentPtr = std::shared_ptr<rt::ByteArray>;

// The result record of the container loaders: a description with its
// picture ("wk"), or the sections read so far ("cfg").
struct ContentRecord {
    BitmapPtr bitmapdata;
    XmlDocumentPtr xml;
    rt::Value config;
};
using ContentRecordPtr = std::shared_ptr<ContentRecord>;

// What an item load produced: nothing, a picture, an XML document, bytes, a
// decoded value (text, AMF) or a result record.
using LoadedContent =
    std::variant<std::monostate, BitmapPtr, XmlDocumentPtr, BytesContentPtr, rt::Value, ContentRecordPtr>;

}  // namespace engine
