# `make install` lays the colouring book out as a desktop program: the binary, its menu entry,
# the icon the program draws of itself at three sizes, the AppStream metadata and the manual
# page. PREFIX (default /usr/local) says where, DESTDIR puts it all under a staging folder for a
# package. `make install-files` lays out what $(BUILD_DIR) already holds, without building;
# `make uninstall` takes every file away again.
PREFIX ?= /usr/local
DESTDIR ?=
APP_ID = org.pippaloo.colors
ICON_SIZES = 48 128 256
INSTALL_BIN = $(DESTDIR)$(PREFIX)/bin
INSTALL_SHARE = $(DESTDIR)$(PREFIX)/share
INSTALLED_FILES = "$(INSTALL_BIN)/pippaloo" \
    "$(INSTALL_SHARE)/applications/$(APP_ID).desktop" \
    "$(INSTALL_SHARE)/metainfo/$(APP_ID).metainfo.xml" \
    "$(INSTALL_SHARE)/man/man6/pippaloo.6" \
    $(foreach size,$(ICON_SIZES),"$(INSTALL_SHARE)/icons/hicolor/$(size)x$(size)/apps/$(APP_ID).png")

.PHONY: install install-files uninstall

install: build
	@$(MAKE) --no-print-directory install-files

install-files:
	@test -x "$(BUILD_DIR)/pippaloo" || { echo "No $(BUILD_DIR)/pippaloo: run make install"; exit 1; }
	"$(BUILD_DIR)/pippaloo" --icons "$(BUILD_DIR)/icons"
	install -Dm755 "$(BUILD_DIR)/pippaloo" "$(INSTALL_BIN)/pippaloo"
	install -Dm644 data/$(APP_ID).desktop "$(INSTALL_SHARE)/applications/$(APP_ID).desktop"
	install -Dm644 data/$(APP_ID).metainfo.xml "$(INSTALL_SHARE)/metainfo/$(APP_ID).metainfo.xml"
	install -Dm644 data/pippaloo.6 "$(INSTALL_SHARE)/man/man6/pippaloo.6"
	for size in $(ICON_SIZES); do \
	    install -Dm644 "$(BUILD_DIR)/icons/pippaloo-$$size.png" \
	        "$(INSTALL_SHARE)/icons/hicolor/$${size}x$$size/apps/$(APP_ID).png" || exit 1; \
	done
	@$(MAKE) --no-print-directory refresh-desktop

uninstall:
	rm -f $(INSTALLED_FILES)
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
