// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The start of the process, before the window.
#pragma once

#include <QApplication>

#include <memory>

namespace quenlo::app {

// Opens any of descriptors 0, 1 and 2 that is closed on /dev/null. Called first,
// before anything else opens a file.
void openClosedStandardDescriptors();

// The toolkit, started with the given arguments. Where it cannot start (no
// display, no usable platform plugin, no screen), prints one line naming the
// reason and what to try, and ends the process with status 1.
std::unique_ptr<QApplication> startToolkit(int& argc, char** argv);

// Where the toolkit cannot be torn down safely, ends the process here with the
// status of its event loop; elsewhere returns, and the application object goes
// with the end of main().
void endToolkit(int status);

} // namespace quenlo::app
