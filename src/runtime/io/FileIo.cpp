/*
 * Runs file jobs one at a time, in the order they were submitted, on a background thread, and
 * hands their results back on the thread that calls `poll`. A job returns a completion, which the
 * worker queues and `poll` runs later. `start` builds requests on top of this: the request waits
 * in a map under its id, the job carries only the id and the work, and the completion finds the
 * request again and finishes it. Results therefore arrive only as long as `poll` keeps being
 * called.
 */
#include "runtime/io/FileIo.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "runtime/app/Log.h"

namespace rt {
namespace {

class Worker {
public:
    ~Worker() { stop(); }

    void submit(FileIo::Job job) {
        std::lock_guard lock(_mutex);
        // Started with the first job, and again with the first one after `stop`, since a joined
        // thread is no longer joinable.
        if (!_thread.joinable()) {
            _stopping = false;
            _thread = std::thread([this] { run(); });
        }
        _jobs.push_back(std::move(job));
        ++_unfinished;
        _wake.notify_one();
    }

    std::deque<FileIo::Completion> takeCompletions() {
        std::lock_guard lock(_mutex);
        // Leaves an empty queue behind, so the completions run without the lock and may submit new
        // jobs.
        return std::exchange(_completions, {});
    }

    bool waitIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        // Counts jobs, not completions: true means that the results are queued, though `poll` may
        // not have run them yet.
        return _idle.wait_for(lock, timeout, [this] { return _unfinished == 0; });
    }

    void holdAfter(std::optional<size_t> jobs) {
        std::lock_guard lock(_mutex);
        _allowance = jobs;
        _wake.notify_one();
    }

    void stop() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            // A hold would keep the remaining jobs from running and the join below from ever
            // returning.
            _allowance.reset();
            _wake.notify_one();
        }
        // Joined without the lock, which the worker needs to finish its jobs.
        if (_thread.joinable()) _thread.join();
        std::lock_guard lock(_mutex);
        _completions.clear();
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            // An empty allowance differs from 0, so without a hold only the queue counts. With an
            // allowance of 2 and three jobs, two run and the third waits for a new allowance, a
            // release or `stop`.
            _wake.wait(lock, [this] { return _stopping || (!_jobs.empty() && _allowance != size_t{0}); });
            // Jobs already asked for still run, so that no write is lost.
            if (_jobs.empty()) return;
            FileIo::Job job = std::move(_jobs.front());
            _jobs.pop_front();
            if (_allowance) --*_allowance;
            lock.unlock();
            FileIo::Completion completion;
            try {
                completion = job();
            } catch (const std::exception& e) {
                traceErrorf("file worker job failed: {}", e.what());
            }
            // Destroys the job and what it captured, such as the bytes of a write, before the lock
            // is taken again.
            job = nullptr;
            lock.lock();
            // Queued before the count drops, under one lock, so whoever sees the worker idle also
            // finds this completion. A job that threw has none.
            if (completion) _completions.push_back(std::move(completion));
            if (--_unfinished == 0) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<FileIo::Job> _jobs;
    std::deque<FileIo::Completion> _completions;
    size_t _unfinished = 0;
    std::optional<size_t> _allowance;  // jobs left before a test's hold; none: no hold
    bool _stopping = false;
    std::thread _thread;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

// Requests waiting for their event, touched on the UI thread only.
std::unordered_map<uint64_t, std::shared_ptr<FileRequest>>& pendingRequests() {
    static std::unordered_map<uint64_t, std::shared_ptr<FileRequest>> pending;
    return pending;
}
uint64_t g_nextRequestId = 1;

}  // namespace

void FileIo::submit(Job job) {
    if (!job) throw std::invalid_argument("FileIo::submit needs a job");
    worker().submit(std::move(job));
}

size_t FileIo::poll() {
    std::deque<Completion> ready = worker().takeCompletions();
    // Completions queued while these run wait for the next `poll`.
    for (Completion& completion : ready) completion();
    return ready.size();
}

bool FileIo::waitIdle(std::chrono::milliseconds timeout) {
    return worker().waitIdle(timeout);
}

void FileIo::resetForTests() {
    // The worker stops first: jobs already submitted still run to their end, but their completions
    // are dropped. The requests cleared next are never finished.
    worker().stop();
    pendingRequests().clear();
}

void FileIo::holdAfterForTests(size_t jobs) {
    worker().holdAfter(jobs);
}

void FileIo::releaseForTests() {
    worker().holdAfter(std::nullopt);
}

std::shared_ptr<FileRequest> FileIo::start(std::shared_ptr<FileRequest> request,
                                           std::function<std::vector<uint8_t>()> work) {
    // The id stands in for the request on the worker thread, so the request object is touched only
    // where `start` and `poll` run.
    const uint64_t id = g_nextRequestId++;
    pendingRequests().emplace(id, request);
    submit([id, work = std::move(work)]() -> Completion {
        std::vector<uint8_t> bytes;
        std::string error;
        try {
            bytes = work();
        } catch (const std::exception& e) {
            error = e.what();
            // `finish` gets an empty error after a success, so a failure without a message is
            // given a text.
            if (error.empty()) error = "file operation failed";
        }
        return [id, bytes = std::move(bytes), error = std::move(error)]() mutable {
            auto& pending = pendingRequests();
            auto it = pending.find(id);
            // The request was cleared by a reset.
            if (it == pending.end()) return;
            std::shared_ptr<FileRequest> request = std::move(it->second);
            // Taken out before `finish`, whose listeners may start new requests and so change the
            // map; the local pointer keeps the request alive until then.
            pending.erase(it);
            request->finish(std::move(bytes), std::move(error));
        };
    });
    return request;
}

std::shared_ptr<FileRequest> FileIo::read(const std::filesystem::path& path, uint64_t maxBytes) {
    return start(std::make_shared<FileRequest>(FileRequest::Kind::Read, path),
                 [path, maxBytes] { return File::readAll(path, maxBytes); });
}

std::shared_ptr<FileRequest> FileIo::write(const std::filesystem::path& path, std::vector<uint8_t> bytes) {
    return start(std::make_shared<FileRequest>(FileRequest::Kind::Write, path),
                 [path, bytes = std::move(bytes)] {
                     File::writeAll(path, bytes);
                     // A write has no bytes to report; if it throws instead, `start` turns that
                     // into the request's error.
                     return std::vector<uint8_t>();
                 });
}

std::shared_ptr<FileRequest> FileIo::writeAt(const std::filesystem::path& path, uint64_t offset,
                                             std::vector<uint8_t> bytes) {
    return start(std::make_shared<FileRequest>(FileRequest::Kind::WriteAt, path),
                 [path, offset, bytes = std::move(bytes)] {
                     File::writeAt(path, offset, bytes);
                     return std::vector<uint8_t>();
                 });
}

}  // namespace rt
