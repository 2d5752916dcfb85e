// The window's own pictures, read on a thread of their own once the first frame is up: the
// folder is listed, and each picture is read from the cache or converted (and kept there), in
// name order, and waits for the chooser loop to take it in. The thread holds nothing the
// program uses: what it makes goes through one lock, taken once a picture, and the loop's
// passes look at an atomic flag alone until there is something to take.
//
// Destroying the worker (the window closed, however early) stops the thread within a row of
// the picture it is on, and waits for it.
#pragma once

#include "host/common/own_picture_files.h"
#include "pictures/own_pictures.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pip {

class OwnPictureWorker final : public OwnPictureFeed {
  public:
    // Reads folder (its stop is the worker's own) once begun.
    explicit OwnPictureWorker(PictureFolder folder);
    ~OwnPictureWorker() override;
    OwnPictureWorker(const OwnPictureWorker&) = delete;
    OwnPictureWorker& operator=(const OwnPictureWorker&) = delete;

    const OwnPictures& pictures() const override { return pictures_; }
    // Starts the thread; once only.
    void begin() override;
    std::optional<std::size_t> take_changes() override;

    // Waits until the whole folder has been read (or the thread stopped), for tests and for
    // whatever must not run before every picture is in.
    void wait_until_read();

  private:
    void work();

    PictureFolder folder_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> news_{false}; // something arrived since the last take_changes
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<OwnPicture> arrived_; // under mutex_, as the next three
    int coming_ = 0;
    bool done_ = false;
    OwnPictures pictures_; // the loop's side
    std::thread thread_;
};

} // namespace pip
