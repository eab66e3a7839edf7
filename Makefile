# Seismic teaching suite: make deps | make | make test | make demo
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make qt6-base-dev libqt6printsupport6 qt6-qpa-plugins libgl1-mesa-dev \
           libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation poppler-utils imagemagick \
           xvfb xauth openbox xdotool x11-utils wmctrl \
           desktop-file-utils shared-mime-info dpkg-dev file
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build test demo bench clean check-asan fuzz install uninstall package

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: deps
	$(MAKE) build
	./demo/run.sh $(BUILD)

bench: deps
	$(MAKE) build
	for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done

# The whole test suite built with AddressSanitizer and UBSan (lean: -O1, no
# benchmarks); any report fails the run.
ASAN_BUILD ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
check-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSUITE_BENCHMARKS=OFF \
	  "-DCMAKE_CXX_FLAGS=-O1 -g $(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Every reader's libFuzzer harness for FUZZ_SECONDS each (clang, with ASan and
# UBSan), seeded from data/; crashing inputs are left in build-fuzz/fuzz-artifacts.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	$(MAKE) deps PACKAGES="$(PACKAGES) clang libclang-rt-14-dev"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSUITE_FUZZ=ON -DSUITE_BENCHMARKS=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  "-DCMAKE_CXX_FLAGS=-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Installing like desktop software: programs, tools, sample data, desktop
# entries, icons, manual pages and file types under PREFIX (DESTDIR for a
# staged install). Into this system's PREFIX: `make && sudo make install`.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database "$(PREFIX)/share/mime" 2>/dev/null || true; \
	  update-desktop-database "$(PREFIX)/share/applications" 2>/dev/null || true; \
	  touch "$(PREFIX)/share/icons/hicolor" 2>/dev/null || true; \
	fi

# Removes what the last `make install` put there (its list of files).
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f -- < $(BUILD)/install_manifest.txt
	-rmdir --ignore-fail-on-non-empty "$(DESTDIR)$(PREFIX)/share/seismic-teaching-suite/data" \
	  "$(DESTDIR)$(PREFIX)/share/seismic-teaching-suite" "$(DESTDIR)$(PREFIX)/share/doc/seismic-teaching-suite" 2>/dev/null
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database "$(PREFIX)/share/mime" 2>/dev/null || true; \
	  update-desktop-database "$(PREFIX)/share/applications" 2>/dev/null || true; \
	fi

# A Debian package (installed under /usr) in $(BUILD)/package/.
package: deps
	$(MAKE) build
	cd $(BUILD) && cpack -G DEB
	for d in $(BUILD)/package/*.deb; do echo "$$d"; dpkg-deb -f "$$d" Package Version Depends; done

clean:
	rm -rf $(BUILD)
