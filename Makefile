# The two everyday commands are `make run` and `make test`; both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What the program alone needs to build; the tests, the benchmarks and the desktop files' checks
# need the rest as well.
PROGRAM_DEB_PACKAGES = g++ cmake make pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev \
                       libjpeg-dev libcairo2-dev
TEST_DEB_PACKAGES = libgtest-dev libbenchmark-dev desktop-file-utils appstream groff
DEB_PACKAGES = $(PROGRAM_DEB_PACKAGES) $(TEST_DEB_PACKAGES)
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)
CMAKE_OPTIONS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPPALOO_WERROR=ON

.PHONY: all deps program-deps configure configure-program build run test bench clean format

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

program-deps:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(PROGRAM_DEB_PACKAGES)"

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_OPTIONS) -DBUILD_TESTING=ON >/dev/null

# A first configure for the program alone leaves the tests out, since GoogleTest may not be there
# yet; a build folder that already has them keeps them.
configure-program: program-deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_OPTIONS) \
	    $$([ -f $(BUILD_DIR)/CMakeCache.txt ] || echo -DBUILD_TESTING=OFF) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure-program
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pippaloo
	./$(BUILD_DIR)/pippaloo

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/pippaloo_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)

# Further targets (web build, install, the Debian package, ...) live in mk/, one file a concern.
-include mk/*.mk
