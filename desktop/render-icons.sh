#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Renders the application icon quenlo.svg into the PNG sizes kept in icons/.
# Run it after changing the SVG and commit the PNGs: the build itself uses the
# committed PNGs and needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"
# The sizes the build installs and embeds, from the top CMakeLists.txt.
sizes=$(sed -n 's/^set(QUENLO_ICON_SIZES \(.*\))$/\1/p' ../CMakeLists.txt)
for size in $sizes; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --output "icons/${size}x${size}/quenlo.png" quenlo.svg
done
