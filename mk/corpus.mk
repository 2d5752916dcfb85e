# The own-picture corpus, in $(BUILD_DIR)/corpus (no image of it is kept in the repository):
#   make corpus   gathers real pages from Debian's packages (corpus/gather.sh), makes the clean
#                 and photographed pages (corpus/make_pages.cpp) and prints the table of them all
#                 before and after the conversion, with its targets (corpus/measure.cpp)
CORPUS_DIR ?= $(BUILD_DIR)/corpus
CORPUS_DEB_PACKAGES = imagemagick

.PHONY: corpus

corpus: build
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(CORPUS_DEB_PACKAGES)"
	corpus/gather.sh $(CORPUS_DIR)
	$(BUILD_DIR)/pippaloo_corpus_pages $(CORPUS_DIR)/made
	$(BUILD_DIR)/pippaloo_corpus_measure $(CORPUS_DIR)/made $(CORPUS_DIR)/gathered
