# `make deb` builds the Debian package in $(DEB_BUILD_DIR)/ from a copy of the source tree,
# without the tests (they have their own runs), and checks it as a distribution would
# (tests/package/check_deb.sh): lintian, the desktop's checks and a start from the menu entry.
DEB_BUILD_DIR ?= build-deb
DEB_TOOL_PACKAGES = build-essential debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream
DEB_SOURCE_DIR = $(DEB_BUILD_DIR)/pippaloo-colors

.PHONY: deb

deb:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(PROGRAM_DEB_PACKAGES) $(DEB_TOOL_PACKAGES)"
	@rm -rf $(DEB_BUILD_DIR) && mkdir -p $(DEB_SOURCE_DIR)
	@if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then \
	    git ls-files -z --cached --others --exclude-standard | \
	        tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null; \
	else \
	    tar --exclude-vcs --exclude='./build*' --exclude=node_modules -cf - .; \
	fi | tar -xf - -C $(DEB_SOURCE_DIR)
	@echo "Building the package (log: $(DEB_BUILD_DIR)/build.log)"
	@cd $(DEB_SOURCE_DIR) && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" \
	    dpkg-buildpackage -us -uc -b -Pnocheck >../build.log 2>&1 || { tail -n 60 ../build.log; exit 1; }
	tests/package/check_deb.sh $(DEB_BUILD_DIR)/pippaloo-colors_*.changes
