# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# On a fresh Debian 12 or 13 machine, for a player:
#   make run        installs what the game's build needs, builds a Release of
#                   the game alone and starts it
#   make install    the same Release, installed under $(PREFIX) (DESTDIR is
#                   honoured) and put into the desktop's menu
#   make uninstall  removes exactly what make install wrote
# for a developer:
#   make test  installs what the tests need as well, builds and runs every test
#              through CTest: once in $(BUILD_DIR) (with the static analysis),
#              and once more under AddressSanitizer and
#              UndefinedBehaviorSanitizer in $(SANITIZE_DIR)
# and, when wanted:
#   make soak  a million actions of random play under the sanitizers
#   make deb   the Debian package, built in $(DEB_DIR) from a clean build tree
#   make test-debian13
#              $(DEBIAN13_TEST) in a fresh Debian 13 root that debootstrap
#              makes in $(DEBIAN13_DIR) and deletes afterwards
#   make test-unstable
#              $(UNSTABLE_TEST) the same way in a fresh root of Debian
#              unstable (the newest Qt), in $(UNSTABLE_DIR)
# BUILD_DIR, JOBS, PREFIX and the like may be set on the command line.

BUILD_DIR ?= build
RELEASE_DIR ?= build-release
SANITIZE_DIR ?= build-sanitize
DEB_DIR ?= build-deb
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# make install: where the game goes; DESTDIR, if set, is put before it.
PREFIX ?= /usr/local
DESTDIR ?=
# Both reach the recipes through the environment as they were written, never
# as recipe text: a blank or a quote in them is part of the folder's name, and
# nothing in them is run, by make or by the shell.
override PREFIX := $(value PREFIX)
override DESTDIR := $(value DESTDIR)
export PREFIX DESTDIR

# Debian packages that building and starting the game need: the compiler and
# CMake, Qt (whose OpenGL headers come from libgl-dev), and dpkg-dev for the
# hardening flags of dpkg-buildflags, which the Makefile's builds ask for. Each addition is a line of its own
# (GAME_PACKAGES += ...); the lists below take it up wherever it stands.
GAME_PACKAGES := cmake make g++ pkgconf qt6-base-dev libgl-dev dpkg-dev
# Qt's Linguist tools turn the translations into the catalogues the game embeds.
GAME_PACKAGES += qt6-tools-dev qt6-l10n-tools
# Qt's own texts in the player's language (the buttons of a message box).
GAME_PACKAGES += qt6-translations-l10n

# The .deb: CPack finds the programs among its files with file(1), for
# dpkg-shlibdeps to compute Depends from.
DEB_PACKAGES = $(GAME_PACKAGES) file

# The tests need the game's packages and these besides. orca and
# speech-dispatcher: the screen reader the tests listen to, and the speech
# server it talks to (whose generic module writes each utterance to a file).
PACKAGES = $(DEB_PACKAGES) libbenchmark-dev \
	xvfb xdotool openbox wmctrl fonts-dejavu-core \
	libxcb1-dev desktop-file-utils appstream \
	clang-tidy cppcheck \
	qt6-gtk-platformtheme x11-xserver-utils \
	qt6-base-private-dev at-spi2-core dbus python3-pyatspi \
	lintian devscripts reuse dbus-daemon \
	weston qt6-wayland # the real-window rig's Wayland leg: a compositor nested in Xvfb, Qt's Wayland plugin
# The real-window test with a screen reader: Orca, speaking through speech-dispatcher.
PACKAGES += orca speech-dispatcher
# The start-up benchmark counts instructions with callgrind.
PACKAGES += valgrind
# The fit test: the CJK font a Chinese or Japanese desktop draws with.
PACKAGES += fonts-noto-cjk

# What test-debian13 and test-unstable need on the host besides.
DEBOOTSTRAP_PACKAGES := debootstrap \
	debian-archive-keyring

# test-debian13: the root's folder, what make runs inside, and where the
# downloaded packages are kept between runs (empty: nowhere).
DEBIAN13_DIR ?= build-debian13
DEBIAN13_TEST ?= test
DEBIAN13_CACHE ?=
# test-unstable: the same for Debian unstable.
UNSTABLE_DIR ?= build-unstable
UNSTABLE_TEST ?= test
UNSTABLE_CACHE ?=

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# A sanitizer report stops the program at once, with a stack trace, and fails
# its test; leaks are reported at exit, less the few inside libraries that are
# not ours (tests/lsan.supp says which and why).
SANITIZE_ENV := \
	ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all deps deps-game deps-deb deps-debootstrap run install uninstall test build release sanitize \
	soak deb test-debian13 test-unstable clean

all: build

# Installs those of the packages $(1) that are missing, with apt-get as root or
# through sudo; asks for no right when none is missing. Where there is neither
# root nor sudo, or installing fails, it says in one line which packages are
# missing and what an administrator would run, and fails.
install_missing = \
	if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then \
		echo "make: $(NO_APT_LINE)" >&2; exit 1; \
	fi; \
	missing=$$(for p in $(1); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	missing=$$(echo $$missing); \
	[ -n "$$missing" ] || exit 0; \
	command="apt-get install --no-install-recommends $$missing"; \
	if [ "$$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then \
		echo "make: missing Debian packages: $$missing. Without root or sudo rights they cannot be installed here; an administrator installs them as root with: $$command" >&2; \
		exit 1; \
	fi; \
	echo "Installing:" $$missing; \
	{ $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; } || { \
		echo "make: could not install the missing Debian packages: $$missing. An administrator installs them as root with: $$command" >&2; \
		exit 1; }
NO_APT_LINE := this system has no apt-get and dpkg-query, which install the packages here; \
	install a C++20 compiler, CMake and Qt 6 (Widgets, Linguist tools) and build with CMake as README.md shows

deps:
	@$(call install_missing,$(PACKAGES))

deps-game:
	@$(call install_missing,$(GAME_PACKAGES))

deps-deb:
	@$(call install_missing,$(DEB_PACKAGES))

deps-debootstrap:
	@$(call install_missing,$(DEBOOTSTRAP_PACKAGES))

# The game alone: no test and no benchmark is built, so none of their packages is needed.
# Every build of the Makefile but the sanitizers' is hardened as Debian hardens its packages.
release: deps-game
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DQUENLO_BENCHMARKS=OFF -DQUENLO_HARDENING=ON $(CMAKE_FLAGS)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	./$(RELEASE_DIR)/app/quenlo

# cmake/install.cmake keeps a record of what it wrote beside it, in
# $(PREFIX)/share/quenlo, from which uninstall removes exactly that, with or
# without the build tree; the destination's owner runs both (root, through
# sudo, for /usr/local).
install_script = cmake -DACTION=$(1) "-DBUILD_DIR=$(abspath $(RELEASE_DIR))" "-DPREFIX=$$PREFIX" \
	"-DDESTDIR=$$DESTDIR" -P "$(CURDIR)/cmake/install.cmake"
as_destination_owner = d="$$DESTDIR$$PREFIX"; \
	while [ ! -e "$$d" ]; do d=$$(dirname "$$d"); done; \
	if [ -w "$$d" ]; then $(1); else $(SUDO) $(1); fi

install: release
	@$(call as_destination_owner,$(call install_script,install))

# With nothing recorded there is nothing to remove, and no right to ask for.
uninstall:
	@if [ -e "$$DESTDIR$$PREFIX/share/quenlo/installed.txt" ]; then \
		$(call as_destination_owner,$(call install_script,uninstall)); \
	else $(call install_script,uninstall); fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLO_WARNINGS_AS_ERRORS=ON \
		-DBUILD_TESTING=ON -DQUENLO_BENCHMARKS=ON -DQUENLO_HARDENING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLO_SANITIZE=ON \
		-DQUENLO_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON -DQUENLO_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Every test, then every test but the soak again under the sanitizers.
test: build sanitize
	$(CTEST) --test-dir $(BUILD_DIR)
	$(SANITIZE_ENV) $(CTEST) --test-dir $(SANITIZE_DIR) -LE soak

soak: sanitize
	$(SANITIZE_ENV) $(CTEST) --test-dir $(SANITIZE_DIR) -L soak

# cmake/package.cmake: a hardened Release that installs the game in /usr/games.
deb: deps-deb
	rm -rf $(DEB_DIR)
	cmake -S . -B $(DEB_DIR) -C cmake/package.cmake $(CMAKE_FLAGS)
	cmake --build $(DEB_DIR) -j $(JOBS)
	cpack --config $(DEB_DIR)/CPackConfig.cmake -B $(DEB_DIR)/package

# .ci/test-in-debootstrap: the source as a release tarball has it, without
# git, in a root that has only make; the Makefile installs the rest inside.
test-debian13: deps-debootstrap
	$(SUDO) .ci/test-in-debootstrap $(if $(DEBIAN13_CACHE),--cache $(abspath $(DEBIAN13_CACHE))) \
		trixie $(DEBIAN13_DIR) $(DEBIAN13_TEST) JOBS=$(JOBS)

# The same in Debian unstable, for the newest Qt; not part of CI.
test-unstable: deps-debootstrap
	$(SUDO) .ci/test-in-debootstrap $(if $(UNSTABLE_CACHE),--cache $(abspath $(UNSTABLE_CACHE))) \
		sid $(UNSTABLE_DIR) $(UNSTABLE_TEST) JOBS=$(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(SANITIZE_DIR) $(DEB_DIR) $(DEBIAN13_DIR) $(UNSTABLE_DIR)
