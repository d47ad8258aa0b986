# Velunor's two entry points: `make run` and `make test`. Everything else is CMake.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20

.PHONY: setup configure build run test test-sanitize fuzz bench sounds art format clean

setup:
	bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	bash scripts/run.sh $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer (no benchmark).
test-sanitize: setup
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELUNOR_SANITIZE=ON -DVELUNOR_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The fuzzers of fuzz/, built with clang, each run FUZZ_SECONDS from its seeds under res/.
fuzz: setup
	CC=clang-16 CXX=clang++-16 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNOR_FUZZ=ON -DVELUNOR_BUILD_TESTS=OFF -DVELUNOR_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target velunor_fuzzers
	bash scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	$(BUILD_DIR)/bench/velunor_bench
	$(BUILD_DIR)/bench/velunor_pixman_compare

# Synthesises every music loop and effect of tools/sounds/*.json into res/ again.
sounds: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target velunor_sounds

# Renders the drawings under art/ into the PNGs and sprite sheets under res/ (commit the result).
art: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target velunor_art

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
