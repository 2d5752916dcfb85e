# The two everyday commands are `make run` and `make test`; both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEB_PACKAGES = g++ cmake make pkg-config libsdl2-dev libpng-dev libjpeg-dev libcairo2-dev libgtest-dev \
               libbenchmark-dev desktop-file-utils appstream
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench clean format

all: build

deps:
	@if command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1; then \
	    missing=""; \
	    for p in $(DEB_PACKAGES); do \
	        dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	    done; \
	    if [ -n "$$missing" ]; then \
	        echo "Installing:$$missing"; \
	        $(SUDO) apt-get update -qq && \
	        DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	    fi; \
	else \
	    echo "Not a Debian system: install a C++20 compiler, CMake 3.25+, pkg-config,"; \
	    echo "SDL2, libpng, libjpeg-turbo, cairo, GoogleTest and Google Benchmark with your package manager."; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPPALOO_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/pippaloo

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/pippaloo_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)

# Further targets (web build, install, ...) live in mk/, one file a concern.
-include mk/*.mk
