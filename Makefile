# Set-up, build, run and test in one command each; see README.md.
BUILD_DIR ?= build
DATA_DIR ?= $(CURDIR)/data
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/tillora --data-dir "$(DATA_DIR)"

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/tillora_bench
	@$(BUILD_DIR)/tillora_startup_bench

clean:
	rm -rf $(BUILD_DIR)
