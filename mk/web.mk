# The colouring book in a web browser. `make web` builds $(WEB_BUILD_DIR)/ (index.html,
# pippaloo.js, pippaloo.wasm, the web app manifest, the offline worker and the icons) with
# Debian's emscripten; `make serve-web` serves it on
# http://127.0.0.1:$(WEB_PORT)/; `make test-web` drives it in headless Chromium.
WEB_BUILD_DIR ?= build-web
WEB_PORT ?= 8080
WEB_DEB_PACKAGES = emscripten chromium nodejs
# Emscripten's optimiser runs under node and finds its modules (acorn, terser) only there.
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: web-deps web serve-web test-web

web-deps:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(WEB_DEB_PACKAGES)"
	@command -v npm >/dev/null 2>&1 || $(MAKE) --no-print-directory deps DEB_PACKAGES=npm
	@for tool in emcmake node npm; do \
	    command -v $$tool >/dev/null 2>&1 || { \
	        echo "$$tool is missing: install emscripten, Node.js 20+ with npm and Chromium"; \
	        exit 1; }; \
	done

# The web app's icons are the program's own, drawn by the native build.
web: web-deps build
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DPIPPALOO_WERROR=ON >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD_DIR) -j $(JOBS)
	@$(BUILD_DIR)/pippaloo --icons $(WEB_BUILD_DIR)/icons

serve-web: web
	node web/serve.mjs $(WEB_BUILD_DIR) $(WEB_PORT)

test-web: web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/browser_test.mjs $(WEB_BUILD_DIR)
