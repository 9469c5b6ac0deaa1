# Two commands set everything up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, starts the program
#   make test   installs what is missing, builds, runs every test
BUILD_TYPE ?= Release
# SANITIZE=1: AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of their own.
SANITIZE   ?=
# WERROR=1: compiler warnings fail the build (CI's plain build).
WERROR     ?=
BUILD_DIR  ?= build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)$(if $(SANITIZE),-sanitize)
JOBS       ?= $(shell nproc)
# ccache, where installed, keeps rebuilds of other build folders and clones cheap.
# Expanded when the configure step runs, after deps may have installed it.
LAUNCHER   = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Paths below the source folder enter the cache relative to it, so that
# clones in other folders share one cache.
CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: deps configure build run test bench clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER) $(if $(SANITIZE),-DTAMRELL_SANITIZE=ON) -DTAMRELL_WERROR=$(if $(WERROR),ON,OFF)

build: configure
	CCACHE_BASEDIR=$(CCACHE_BASEDIR) cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run-program $(BUILD_DIR)/bin/Tamrell2025 -sim "$(CURDIR)/$(BUILD_DIR)/testdata/556677-8899/Tamrell" "$(CURDIR)/$(BUILD_DIR)/testdata/556677-8899/Tamrell/Bokslut 2025" -k

# Each window test starts an X server of its own with a window manager on
# it (tests/support/run_with_window_manager, through ctest); the run as a
# whole stands on one too, so that nothing meets a display without one.
test: build
	cd $(BUILD_DIR) && "$(CURDIR)/tests/support/run_with_window_manager" \
		ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	for b in $(BUILD_DIR)/bench/*_bench; do $$b || exit 1; done

clean:
	rm -rf build
