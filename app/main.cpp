// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Quenlo: starts the toolkit, builds the one window and runs the event loop.
#include "app/app_icon.h"
#include "app/character_set.h"
#include "app/start_up.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/mainwindow/window_placement.h"
#include "window/texts/translations.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

using namespace quenlo::app;
using namespace quenlo::window;

int main(int, char* argv[])
{
    openClosedStandardDescriptors();
    // The program takes no arguments: the toolkit sees only the program's name,
    // so options such as -style or -reverse change nothing.
    int argc = 1;
    char* arguments[] = {argv[0], nullptr};
    // The toolkit starts in a UTF-8 character set, as it would switch to one
    // itself with a warning; the environment is the player's again once it runs.
    const std::unique_ptr<QApplication> app = [&] {
        const Utf8CharacterSet utf8;
        return startToolkit(argc, arguments);
    }();
    // The desktop's languages, as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    texts::installTranslations(QLocale::system().uiLanguages());
    QApplication::setWindowIcon(appIcon());
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUENLO_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));

    std::unique_ptr<TfQuenlo> window;
    try {
        window = std::make_unique<TfQuenlo>();
    } catch (const std::exception& error) {
        // A layout that lacks a control the game needs cannot run it.
        // fputs, as printf's checked form is GCC's alone: a Clang build would
        // carry an unchecked call into the package.
        std::fputs(qPrintable(QStringLiteral("quenlo: cannot build the window: %1.\n")
                                  .arg(QString::fromLocal8Bit(error.what()))),
                   stderr);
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
