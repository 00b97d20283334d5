// Quenlo: starts the toolkit, builds the one window and runs the event loop.
#include "window/tfquenlo.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int, char* argv[])
{
    // The program takes no arguments: the toolkit sees only the program's name,
    // so options such as -style or -reverse change nothing.
    int argc = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication app(argc, arguments);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/quenlo.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quenlo.Quenlo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));

    auto window = std::make_unique<TfQuenlo>();
    fQuenlo = window.get();
    window->show();
    const int status = QApplication::exec();
    fQuenlo = nullptr;
    return status;
}
