# The two commands of the README: `make play` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build game play test bench install package format format-check clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(if $(CI),-DDRIFT_WERROR=ON,)

# Everything: the game, every test and benchmark.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what playing needs, so a first `make play` opens the window without building the tests.
game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target drift

play: game
	./$(BUILD_DIR)/drift $(ARGS)

# `make install` (PREFIX=/usr/local, DESTDIR for a staging root) and `make package` (the .deb in
# BUILD_DIR) build the game and its manual page, not the tests.
PREFIX ?= /usr/local
install: game
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target drift_manpage
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

package: game
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target drift_manpage
	@cd $(BUILD_DIR) && cpack -G DEB

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# Every C++ source folder (tests/ holds the fuzz targets); `format-check` fails on any file clang-format would change.
SOURCE_DIRS := engine touch adnet vehicle game content app tests bench
SOURCES = $(shell find $(SOURCE_DIRS) \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null)

format:
	@clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf $(BUILD_DIR)
