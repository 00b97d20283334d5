#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# Renders the application icon quenlo.svg into the PNG sizes kept in icons/.
# Run it after changing the SVG and commit the PNGs: the build itself uses the
# committed PNGs and needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --output "icons/${size}x${size}/quenlo.png" quenlo.svg
done
