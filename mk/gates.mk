# The quality gates beyond `make test`; .ci/run runs the first three after it.
#   make asan      the whole test suite (the monkey run with it) built with AddressSanitizer and
#                  UndefinedBehaviorSanitizer in $(ASAN_BUILD_DIR); any report fails it
#   make fuzz      the libFuzzer targets of fuzz/ in $(FUZZ_BUILD_DIR), each run FUZZ_SECONDS
#   make e2e       the program in a real window under Xvfb, end to end (tests/e2e/)
#   make monkey    the full monkey measurement: MONKEY_SECONDS of virtual time from MONKEY_SEED
#   make measure   whole-program figures in a window under Xvfb (bench/measure_window.sh);
#                  `make bench` runs it before the benchmarks
# docs/performance.md has the figures these give and how to read them.
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = draw_path play_music script flood_fill own_picture idle_skip
# Memory a target's run may take before it counts as a failure. The own-picture reader keeps any
# file it accepts under about 100 MB, so its limit is lower and catches a file that costs more;
# AddressSanitizer then keeps only 16 MB of freed memory aside (256 MB by default, which alone
# would pass the limit after a few inputs of a few megabytes each).
FUZZ_RSS_LIMIT_MB = 2048
OWN_PICTURE_RSS_LIMIT_MB = 256
OWN_PICTURE_ASAN_OPTIONS = quarantine_size_mb=16
MONKEY_SECONDS ?= 30000
MONKEY_SEED ?= 1
GATE_DEB_PACKAGES = clang xvfb openbox x11-utils xdotool imagemagick bc
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: gate-deps asan fuzz e2e monkey measure

# The fuzzers link the runtime of the clang that is installed, whichever its version.
gate-deps:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(GATE_DEB_PACKAGES)"
	@if command -v clang >/dev/null 2>&1; then \
	    $(MAKE) --no-print-directory deps \
	        DEB_PACKAGES="libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev"; \
	fi

asan: deps
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPPALOO_SANITIZE=ON \
	    -DPIPPALOO_BENCH=OFF -DPIPPALOO_WERROR=ON >/dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Each target starts from its seeds (fuzz/seeds/) and what earlier runs found (kept in the build
# directory); a crash leaves its input as $(FUZZ_BUILD_DIR)/TARGET-crash-... and fails the run.
fuzz: gate-deps
	@cmake -S fuzz -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DPIPPALOO_WERROR=ON >/dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD_DIR)/corpus/$$target; \
	    rss=$(FUZZ_RSS_LIMIT_MB); asan=; \
	    if [ $$target = own_picture ]; then \
	        rss=$(OWN_PICTURE_RSS_LIMIT_MB); asan=$(OWN_PICTURE_ASAN_OPTIONS); \
	    fi; \
	    ASAN_OPTIONS=$$asan $(FUZZ_BUILD_DIR)/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -rss_limit_mb=$$rss -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD_DIR)/$$target- \
	        $(FUZZ_BUILD_DIR)/corpus/$$target fuzz/seeds/$$target \
	        >$(FUZZ_BUILD_DIR)/$$target.log 2>&1 || { tail -n 60 $(FUZZ_BUILD_DIR)/$$target.log; exit 1; }; \
	    printf 'fuzz %-11s %s\n' $$target "$$(sed -n 's/^#\([0-9]*\)[[:space:]]*DONE *\(cov: [0-9]*\).*\(corp: [^ ]*\).*/\1 runs, \2, \3/p' \
	        $(FUZZ_BUILD_DIR)/$$target.log)"; \
	done

e2e: build gate-deps
	tests/e2e/window_e2e.sh $(BUILD_DIR)/pippaloo

monkey: build
	PIPPALOO_MONKEY_SECONDS=$(MONKEY_SECONDS) PIPPALOO_MONKEY_SEED=$(MONKEY_SEED) \
	    $(BUILD_DIR)/pippaloo_tests --gtest_filter='Monkey.LongRun*'

measure: build gate-deps
	bench/measure_window.sh $(BUILD_DIR)/pippaloo

bench: measure
