// The colouring book in a browser page: the whole program over the web host, with the own
// pictures added on the device.
#include "host/web/page_pictures.h"
#include "host/web/web_host.h"

#include <memory>

int main() {
    // Both live as long as the page: the closing screen stays on it.
    const auto pictures = std::make_unique<pip::PagePictures>();
    const auto host = std::make_unique<pip::WebHost>();
    host->run(pictures.get(), false);
}
