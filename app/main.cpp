// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Quenlo: starts the toolkit, builds the one window and runs the event loop.
#include "app/start_up.h"
#include "window/layout_geometry.h"
#include "window/tfquenlo.h"
#include "window/window_placement.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

int main(int, char* argv[])
{
    openClosedStandardDescriptors();
    // The program takes no arguments: the toolkit sees only the program's name,
    // so options such as -style or -reverse change nothing.
    int argc = 1;
    char* arguments[] = {argv[0], nullptr};
    const std::unique_ptr<QApplication> app = startToolkit(argc, arguments);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/quenlo.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quenlo.Quenlo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));

    std::unique_ptr<TfQuenlo> window;
    try {
        window = std::make_unique<TfQuenlo>();
    } catch (const std::exception& error) {
        // A layout that lacks a control the game needs cannot run it.
        std::fprintf(stderr, "quenlo: cannot build the window: %s.\n", error.what());
        return EXIT_FAILURE;
    }
    fQuenlo = window.get();
    placeOnScreen(*window, layout::kWindowPosition);
    window->show();
    const int status = QApplication::exec();
    fQuenlo = nullptr;
    window.reset();
    endToolkit(status);
    return status;
}
