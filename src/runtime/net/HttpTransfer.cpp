/*
 * Runs one HTTP exchange on a curl easy handle, from configure() to a single completion callback.
 * While the multi handle performs, the static callbacks gather headers and send the body to memory
 * or to a file; a callback that refuses data records the reason in _failure and makes libcurl
 * stop. The end comes through complete() with libcurl's result, through tick() when a time limit
 * has passed, or silently through cancel(). Whichever comes first clears _active, which turns the
 * others into no-ops. For downloads, _offset, _loaded and _total are positions in the file, not
 * counts of bytes received.
 */
#include "runtime/net/HttpTransfer.h"

#include <curl/curl.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "runtime/net/CurlMulti.h"
#include "runtime/net/Network.h"

namespace rt {

namespace {

CURL* easyOf(void* handle) {
    return static_cast<CURL*>(handle);
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Header lines arrive with their closing CR LF, which must not end up in the stored value.
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// The whole text has to be a number: "200" parses, while "*", "12x", an empty text or a value
// beyond 64 bits gives nullopt.
std::optional<uint64_t> parseNumber(std::string_view text) {
    text = trim(text);
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "bytes 100-199/200", "bytes 100-199/*" or "bytes */200".
struct ContentRange {
    std::optional<uint64_t> first;
    std::optional<uint64_t> total;
};

ContentRange parseContentRange(std::string_view text) {
    ContentRange range;
    text = trim(text);
    if (text.substr(0, 6) != "bytes ") return range;
    text.remove_prefix(6);
    size_t slash = text.find('/');
    if (slash == std::string_view::npos) return range;
    std::string_view span = text.substr(0, slash);
    range.total = parseNumber(text.substr(slash + 1));
    size_t dash = span.find('-');
    if (dash != std::string_view::npos) range.first = parseNumber(span.substr(0, dash));
    return range;
}

bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::string downloadPath, HttpProgress progress,
                           HttpDone done, std::optional<HttpByteRange> range)
    : _request(std::move(request)),
      _downloadPath(std::move(downloadPath)),
      _progress(std::move(progress)),
      _done(std::move(done)),
      _range(range) {
    // Both argument checks come before curl_easy_init(): the destructor does not run when a
    // constructor throws, so a handle made earlier would leak.
    if (_range && (_downloadPath.empty() || _range->last < _range->first))
        throw std::invalid_argument("a byte range needs a download file and first <= last");
    for (const auto& [name, value] : _request.headers) {
        // Each pair becomes one "name: value" line, so a line break would split it into several
        // headers and a colon would move the end of the name.
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos)
            throw std::invalid_argument("invalid HTTP header: " + name);
    }
    _easy = curl_easy_init();
    if (!_easy) throw std::runtime_error("curl_easy_init failed");
}

HttpTransfer::~HttpTransfer() {
    // The handle has to leave the multi handle before it is freed. When _active is false it has
    // already been taken off.
    if (_active) Network::curl().remove(*this);
    curl_easy_cleanup(easyOf(_easy));
    // The easy handle refers to this list without owning it, so the list is freed after the
    // handle.
    curl_slist_free_all(static_cast<curl_slist*>(_headerList));
    if (_file) std::fclose(_file);
}

void HttpTransfer::start() {
    if (_active || _easy == nullptr) throw std::logic_error("transfer already started");
    configure();
    // Both time limits count from here, so connecting without an answer also uses up the idle
    // limit.
    _startedAt = _lastActivity = Network::nowMs();
    // shared_from_this() requires the transfer to be owned by a shared_ptr. If add() throws,
    // _active is still false and the destructor leaves the multi handle alone.
    Network::curl().add(shared_from_this());
    _active = true;
    Network::addTicker(weak_from_this());
}

void HttpTransfer::configure() {
    CURL* easy = easyOf(_easy);
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    // Addresses may come from server answers: only the web protocols, also on
    // redirects, and never down from https to plain http.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     std::string(redirectSchemesFor(_request.url)).c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect ends the exchange with a libcurl error, which complete() reports as
    // Transport.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // libcurl calls the progress function only when this option is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

    curl_slist* list = nullptr;
    for (const auto& [name, value] : _request.headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    if (_request.method == HttpMethod::Post) {
        // Without this curl waits for a "100 Continue" before sending larger bodies.
        list = curl_slist_append(list, "Expect:");
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        const char* body = _request.body.empty() ? "" : reinterpret_cast<const char*>(_request.body.data());
        // Unlike the other string options, POSTFIELDS is not copied by libcurl: _request.body must
        // stay unchanged until the exchange is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
    }
    // Kept as a member because libcurl reads the list during the transfer without copying it.
    _headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (_range) {
        // For bytes 100 to 199 the header asks for "100-199" and _loaded starts at 100, the place
        // of the first byte in the file.
        _offset = _range->first;
        _loaded = _offset;
        const std::string span = std::to_string(_range->first) + "-" + std::to_string(_range->last);
        curl_easy_setopt(easy, CURLOPT_RANGE, span.c_str());
    } else if (!_downloadPath.empty()) {
        std::error_code ec;
        auto size = std::filesystem::file_size(_downloadPath, ec);
        // A missing file counts as empty and sends no Range header. With 500 bytes on disk the
        // request asks for "500-", the rest from byte 500 on.
        _offset = ec ? 0 : size;
        _loaded = _offset;
        if (_offset > 0) curl_easy_setopt(easy, CURLOPT_RANGE, (std::to_string(_offset) + "-").c_str());
    }
}

void HttpTransfer::cancel() {
    // Does nothing before start() or after the end, so it may be called repeatedly. Bytes already
    // written stay in the file, where a later download can resume from them.
    if (!_active) return;
    _active = false;
    Network::curl().remove(*this);
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
}

void HttpTransfer::touch() {
    _lastActivity = Network::nowMs();
}

int HttpTransfer::responseCode() const {
    // Stays 0 when no status line has arrived, as in a time-out while connecting.
    long code = 0;
    curl_easy_getinfo(easyOf(_easy), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    transfer.touch();
    std::string_view line(data, length);
    // Called once for each header line, including the status line of every answer in a redirect
    // chain.
    if (line.substr(0, 5) == "HTTP/") {
        // A new answer begins (after a redirect or an interim answer): forget the last one's headers.
        transfer._headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon only, so "a: b:c" keeps the value "b:c". The blank line that
        // ends the headers has no colon and is skipped.
        transfer._headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                       std::string(trim(line.substr(colon + 1))));
    }
    return length;
}

size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    transfer.touch();
    if (transfer._request.headersOnly) {
        // Returning 0 makes libcurl end with CURLE_WRITE_ERROR; this flag lets complete() tell the
        // wanted stop from a real error.
        transfer._stoppedAtHeaders = true;
        return 0;
    }
    if (!transfer._downloadPath.empty()) return transfer.writeToFile(data, length) ? length : 0;
    // Checked before the chunk is stored, so the body never grows past the limit; an answer of
    // exactly maxBodyBytes passes.
    if (transfer._body.size() + length > transfer._request.maxBodyBytes) {
        transfer._failure = HttpError::TooLarge;
        transfer._failureText =
            "answer larger than " + std::to_string(transfer._request.maxBodyBytes) + " bytes";
        return 0;
    }
    transfer._body.insert(transfer._body.end(), data, data + length);
    return length;
}

int HttpTransfer::onProgress(void* self, int64_t, int64_t dlNow, int64_t, int64_t ulNow) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // libcurl also calls this while nothing moves, so only a changed counter resets the idle
    // limit. Uploaded bytes count too, which keeps a long POST from timing out while it is still
    // sending.
    if (dlNow != transfer._lastDown || ulNow != transfer._lastUp) {
        transfer._lastDown = dlNow;
        transfer._lastUp = ulNow;
        transfer.touch();
    }
    return 0;
}

bool HttpTransfer::openFile(int status) {
    // Set first so that the decision is made once per transfer. Returning true with _file still
    // null means that the body is to be read and dropped.
    _fileDecided = true;
    if (_range) return openRangeFile(status);
    if (status == 206) {
        auto range = parseContentRange(findHeader(_headers, "Content-Range"));
        // A missing or unreadable header leaves first empty, which also differs from _offset. With
        // 500 bytes on disk, an answer starting at 400 is refused, since appending it would repeat
        // bytes 400 to 499.
        if (range.first != _offset) {
            _failure = HttpError::Range;
            _failureText = "ranged answer does not continue the file at " + std::to_string(_offset);
            return false;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(easyOf(_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Without a total in the header, the length of this part is added to what is on disk: 500
        // + 300 gives 800. 0 stands for unknown.
        _total = range.total ? *range.total : (length >= 0 ? _offset + static_cast<uint64_t>(length) : 0);
        _file = std::fopen(_downloadPath.c_str(), "ab");
    } else if (status == 200) {
        // A whole answer, also to a range request: the file starts over.
        curl_off_t length = -1;
        curl_easy_getinfo(easyOf(_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        _total = length >= 0 ? static_cast<uint64_t>(length) : 0;
        // The old bytes no longer count, so the reported position drops back to 0 even before new
        // data is written.
        _loaded = 0;
        _progressDirty = true;
        _file = std::fopen(_downloadPath.c_str(), "wb");
    } else {
        return true;  // not a body for the file; the status decides at the end
    }
    if (!_file) {
        _failure = HttpError::File;
        _failureText = "cannot write " + _downloadPath;
        return false;
    }
    return true;
}

bool HttpTransfer::openRangeFile(int status) {
    if (status == 200) {
        _failure = HttpError::Range;
        _failureText = "the server ignored the range and sent the whole file";
        return false;
    }
    if (status != 206) return true;  // not a body for the file; the status decides at the end
    auto range = parseContentRange(findHeader(_headers, "Content-Range"));
    if (range.first != _offset) {
        _failure = HttpError::Range;
        _failureText = "ranged answer does not start at " + std::to_string(_offset);
        return false;
    }
    // The range's end, or the file's end when the range reaches past it.
    _total = _range->last + 1;
    // Bytes 900 to 1099 of a 1000-byte file give 1100 at first, then 1000, so the shorter answer
    // still counts as complete.
    if (range.total && *range.total < _total) _total = *range.total;
    // The order matters: "r+b" keeps the bytes outside the range, whereas "w+b" creates the file
    // but would empty an existing one.
    _file = std::fopen(_downloadPath.c_str(), "r+b");
    if (!_file) _file = std::fopen(_downloadPath.c_str(), "w+b");
    if (_file && fseeko(_file, static_cast<off_t>(_offset), SEEK_SET) != 0) {
        std::fclose(_file);
        _file = nullptr;
    }
    if (!_file) {
        _failure = HttpError::File;
        _failureText = "cannot write " + _downloadPath;
        return false;
    }
    return true;
}

bool HttpTransfer::writeToFile(const char* data, size_t size) {
    // The status is known by the first body chunk, so the file is opened here and not in start();
    // until then an existing file stays untouched.
    if (!_fileDecided && !openFile(responseCode())) return false;
    if (!_file) return true;  // an error page: read and dropped
    // With _total 200 and _loaded 150, a chunk of 60 would reach 210 and is refused whole, without
    // writing its first 50 bytes.
    if (_range && _loaded + size > _total) {
        // Nothing beyond the range reaches the file.
        _failure = HttpError::Range;
        _failureText = "the answer runs past its range";
        return false;
    }
    if (std::fwrite(data, 1, size, _file) != size) {
        _failure = HttpError::File;
        _failureText = "cannot write " + _downloadPath;
        return false;
    }
    _loaded += size;
    _progressDirty = true;
    return true;
}

void HttpTransfer::reportProgress() {
    // Several chunks written in one poll lead to a single report. A transfer cancelled by another
    // callback in the same poll stays silent.
    if (!_progressDirty || !_active) return;
    _progressDirty = false;
    if (_progress) _progress(_loaded, _total);
}

void HttpTransfer::finishDownload(HttpResponse& response) {
    if (_file) {
        // fwrite() buffers, so a write error such as a full disk may show only when closing. An
        // error found earlier is kept.
        if (std::fclose(_file) != 0 && response.ok()) {
            response.error = HttpError::File;
            response.errorText = "cannot write " + _downloadPath;
        }
        _file = nullptr;
    }
    if (response.ok()) {
        const int status = response.status;
        if (!_fileDecided && (status == 200 || status == 206)) {
            // An empty body: the file still has to follow the answer.
            if (openFile(status) && _file) {
                std::fclose(_file);
                _file = nullptr;
            }
            // complete() has read _failure before this call, so a refusal by openFile() has to be
            // copied into the response here.
            if (_failure != HttpError::None) {
                response.error = _failure;
                response.errorText = _failureText;
            }
        } else if (status == 416 && _offset > 0 && !_range) {
            // Nothing left past the file's end: complete, unless the server names another size.
            auto range = parseContentRange(response.header("Content-Range"));
            if (range.total && *range.total != _offset) {
                response.error = HttpError::Range;
                response.errorText = "file is " + std::to_string(_offset) + " bytes, server has " +
                                     std::to_string(*range.total);
            } else {
                _total = _offset;
            }
        } else if ((status == 200 || status == 206) && _total > 0 && _loaded != _total) {
            // Reached only when the total is known. The bytes received so far stay in the file.
            response.error = HttpError::Transport;
            response.errorText =
                "download ended at " + std::to_string(_loaded) + " of " + std::to_string(_total);
        } else if (status != 200 && status != 206) {
            // For a status such as 404 no file was opened, so the error page has not touched the
            // download file.
            response.error = HttpError::Status;
            response.errorText = "HTTP status " + std::to_string(status);
        }
    }
    response.bytesLoaded = _loaded;
    response.bytesTotal = _total;
}

void HttpTransfer::complete(int curlCode) {
    if (!_active) return;
    // Cleared before the callback runs, so a cancel() from inside it does nothing.
    _active = false;
    HttpResponse response;
    response.status = responseCode();
    response.headers = std::move(_headers);
    // Looked at before curlCode, which for a refused chunk would only say that writing failed.
    if (_failure != HttpError::None) {
        response.error = _failure;
        response.errorText = _failureText;
    } else if (curlCode != CURLE_OK && !(_stoppedAtHeaders && curlCode == CURLE_WRITE_ERROR)) {
        // An HTTP error status is not a libcurl error: an in-memory request answered with 404
        // stays ok() and carries the status.
        response.error = HttpError::Transport;
        // The buffer holds libcurl's detailed message, but can be empty; the general text for the
        // code then takes its place.
        response.errorText =
            _errorBuffer[0] ? _errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    if (!_downloadPath.empty()) {
        finishDownload(response);
    } else {
        response.body = std::move(_body);
    }
    finish(std::move(response));
}

void HttpTransfer::fail(HttpError error, std::string text) {
    if (!_active) return;
    // Takes the handle off the multi handle and closes the file before the user's callback runs.
    // Clearing _active here also rules out a second completion.
    cancel();
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    response.status = responseCode();
    response.headers = std::move(_headers);
    response.bytesLoaded = _loaded;
    response.bytesTotal = _total;
    finish(std::move(response));
}

void HttpTransfer::finish(HttpResponse response) {
    // Moved to a local so that it runs at most once. Clearing both members also releases whatever
    // the callbacks captured, even if someone still holds the transfer.
    auto done = std::move(_done);
    _done = nullptr;
    _progress = nullptr;
    if (done) done(response);
}

bool HttpTransfer::tick(int64_t nowMs) {
    if (!_active) return false;
    // With a limit of 60000 and the last byte at 10000, this fires at 70000. It is tested before
    // the total limit, so its message wins when both have passed.
    if (_request.timeoutMs > 0 && nowMs - _lastActivity >= _request.timeoutMs) {
        fail(HttpError::Timeout, "no data for " + std::to_string(_request.timeoutMs) + " ms");
        return false;
    }
    if (_request.totalTimeoutMs > 0 && nowMs - _startedAt >= _request.totalTimeoutMs) {
        fail(HttpError::Timeout, "not complete after " + std::to_string(_request.totalTimeoutMs) + " ms");
        return false;
    }
    return true;
}

}  // namespace rt
