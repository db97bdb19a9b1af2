#include "game/pusher/version/Memo.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/GameConfig.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/io/File.h"

namespace game {

namespace {

// A memo is a few lines; anything far larger is no memo.
constexpr uint64_t MAX_MEMO_BYTES = 64 * 1024;

}  // namespace

Memo::Memo()
    : Memo(std::filesystem::path(engine::GameConfig::FILE_NAME) / "assetsPath" / "zzzzz" / FILE_NAME) {}

Memo::Memo(std::filesystem::path file) : _url(std::move(file)) {
    createXML();
}

Memo::~Memo() = default;

void Memo::createXML() {
    if (!rt::File::exists(_url)) return;
    try {
        _xml = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(rt::File::readText(_url, MAX_MEMO_BYTES)));
        _exists = true;
    } catch (const std::exception& e) {
        rt::traceError("Memo: " + _url.string() + " is refused: " + e.what());
    }
}

double Memo::getValue(std::string_view name) const {
    if (!_xml) return 0;
    const std::string text = _xml->get(name);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

}  // namespace game
