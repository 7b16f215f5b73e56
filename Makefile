# The two commands of the README:
#   make test   installs what is missing, builds the sanitizer build and runs every test
#   make demo   builds the demo in the release build (nothing else) and runs it
# Other targets: make release, make bench, make clean.

JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
REL_DIR := build/release
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: test demo release release-config bench bootstrap clean

bootstrap:
	@scripts/bootstrap.sh

test: bootstrap
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DFD_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ln -sf $(ASAN_DIR)/compile_commands.json compile_commands.json
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The release build is configured once, the same way for every target that uses it.
release-config: bootstrap
	cmake -S . -B $(REL_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DFD_BUILD_BENCH=ON

release: release-config
	cmake --build $(REL_DIR) -j $(JOBS)

bench: release
	scripts/run-bench.sh $(REL_DIR)

# Only the demo and what it links, not the tests and benchmarks.
demo: release-config
	cmake --build $(REL_DIR) -j $(JOBS) --target fdemo
	scripts/run-demo.sh $(REL_DIR)

clean:
	rm -rf build
