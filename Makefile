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
	if [ "$$CI" = "true" ]; then $(MAKE) --no-print-directory fuzz; fi
	if [ "$$CI" = "true" ]; then $(MAKE) --no-print-directory asan; fi

# The engine core suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build.
asan: setup
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTF_ASAN=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS) --target test_engine_core
	cd $(BUILD)-asan && ctest -R '^test_engine_core$$' --output-on-failure

# The libFuzzer targets in their own clang build, each run briefly.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target tf_fuzzers
	cd $(BUILD)-fuzz && ctest -L fuzz --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
