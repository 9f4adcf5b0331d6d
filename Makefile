# One-command entry points: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test fuzz asan format-check clean

setup:
	./setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/desktop/tunefrost $(ARGS)

test: build
	./tools/check_layers.sh
	./tools/format_check.sh
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS)
	if [ "$$CI" = "true" ]; then $(MAKE) --no-print-directory -j2 --output-sync=target fuzz asan; fi

# MAKEFLAGS is cleared for the builds below so that, when `make -j2 fuzz asan` runs them side by side, each
# keeps its own -j $(JOBS) instead of sharing the outer make's two job slots.

# The whole suite under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in its own build;
# the suppression files of tools/sanitizers/ are read by every program of that build.
asan: setup
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTF_ASAN=ON $(CMAKE_FLAGS)
	MAKEFLAGS= cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure --timeout 900 -j $(JOBS) -LE 'fuzz|heap'

# The libFuzzer targets in their own clang build (libraries instrumented too), all run side by side for
# FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_FUZZ=ON \
	  -DTF_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_FLAGS)
	MAKEFLAGS= cmake --build $(BUILD)-fuzz -j $(JOBS) --target tf_fuzzers
	cd $(BUILD)-fuzz && ctest -L fuzz --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
