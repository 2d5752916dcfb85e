# `make install` lays the colouring book out as a desktop program through CMake's install rules:
# the program in the games folder, its menu entry, the icons it draws of itself at build time, the
# AppStream metadata and the manual page. PREFIX (default /usr/local) says where, DESTDIR puts it
# all under a staging folder. It builds what it installs if needed, but installs no packages:
# run `make build` first. `make uninstall` takes every file away again.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: install uninstall

install:
	@test -f "$(BUILD_DIR)/CMakeCache.txt" || { echo "No build in $(BUILD_DIR): run make build first"; exit 1; }
	@cmake --build "$(BUILD_DIR)" -j $(JOBS) --target pippaloo pippaloo_icons
	DESTDIR="$(DESTDIR)" cmake --install "$(BUILD_DIR)" --prefix "$(PREFIX)"
	@$(MAKE) --no-print-directory refresh-desktop

# The files to take away are the ones the install rules lay out now, found by laying them out in
# a scratch folder.
uninstall:
	@test -f "$(BUILD_DIR)/CMakeCache.txt" || { echo "No build in $(BUILD_DIR): run make build first"; exit 1; }
	@scratch=$$(mktemp -d) && trap 'rm -rf "$$scratch"' EXIT && \
	DESTDIR="$$scratch" cmake --install "$(BUILD_DIR)" --prefix "$(PREFIX)" >/dev/null && \
	(cd "$$scratch" && find . ! -type d) | while read -r file; do \
	    echo "rm -f $(DESTDIR)$${file#.}"; rm -f "$(DESTDIR)$${file#.}" || exit 1; \
	done
	@$(MAKE) --no-print-directory refresh-desktop

# Menus and icon themes learn of the change at once; a staged install leaves that to its package.
.PHONY: refresh-desktop
refresh-desktop:
	@if [ -z "$(DESTDIR)" ]; then \
	    if command -v gtk-update-icon-cache >/dev/null 2>&1 && \
	       [ -f "$(PREFIX)/share/icons/hicolor/index.theme" ]; then \
	        gtk-update-icon-cache -q -t -f "$(PREFIX)/share/icons/hicolor" || true; \
	    fi; \
	    if command -v update-desktop-database >/dev/null 2>&1; then \
	        update-desktop-database -q "$(PREFIX)/share/applications" 2>/dev/null || true; \
	    fi; \
	fi
