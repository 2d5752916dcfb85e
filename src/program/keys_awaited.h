// The host is told which keys the program waits for while a wait lasts, and told none when it
// ends, also when it ends by an end request thrown out of it.
#pragma once

#include "platform/host.h"

namespace pip {

class KeysAwaited {
  public:
    KeysAwaited(Host& host, AwaitedKeys keys) : host_(host) { host_.await_keys(keys); }
    ~KeysAwaited() { host_.await_keys(AwaitedKeys::none); }
    KeysAwaited(const KeysAwaited&) = delete;
    KeysAwaited& operator=(const KeysAwaited&) = delete;

  private:
    Host& host_;
};

} // namespace pip
