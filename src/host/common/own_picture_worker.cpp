/*
 * Reads the picture folder on a second thread and passes the results to the loop through arrived_
 * and coming_, both guarded by mutex_. take_changes moves them into pictures_, which the thread
 * itself does not touch.
 */
#include "host/common/own_picture_worker.h"

namespace pip {

OwnPictureWorker::OwnPictureWorker(PictureFolder folder) : folder_(std::move(folder)) {
    folder_.stop = &stop_;
}

OwnPictureWorker::~OwnPictureWorker() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void OwnPictureWorker::begin() {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { work(); });
    }
}

void OwnPictureWorker::work() {
    const auto hand_on = [this](auto change) {
        {
            const std::lock_guard lock(mutex_);
            change();
        }
        // Raised only after the change is in, so whoever sees the flag also finds the change.
        news_ = true;
    };
    read_picture_folder(folder_, {[&](int coming) { hand_on([&] { coming_ = coming; }); },
                                  [&](OwnPicture picture) {
                                      hand_on([&] { arrived_.push_back(std::move(picture)); });
                                  }});
    hand_on([&] {
        coming_ = 0;
        done_ = true;
    });
    finished_.notify_all();
}

std::optional<std::size_t> OwnPictureWorker::take_changes() {
    // Clearing the flag before locking means a change made from here on raises it again and is not
    // lost.
    if (!news_.exchange(false)) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    pictures_.coming = coming_;
    // A changed count alone still reaches pictures_.coming, though the caller gets nothing back.
    if (arrived_.empty()) {
        return std::nullopt;
    }
    const std::size_t first = pictures_.pictures.size();
    for (OwnPicture& picture : arrived_) {
        pictures_.pictures.push_back(std::move(picture));
    }
    arrived_.clear();
    return first;
}

void OwnPictureWorker::wait_until_read() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_ || !thread_.joinable(); });
}

} // namespace pip
