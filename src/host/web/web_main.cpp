// The colouring book in a browser page: the whole program over the web host.
#include "host/web/web_host.h"

#include <memory>

int main() {
    // The host lives as long as the page: the closing screen stays on it.
    const auto host = std::make_unique<pip::WebHost>();
    host->run(nullptr, false);
}
