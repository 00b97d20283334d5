// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Linked into a copy of the game: the control that QUENLO_HIDDEN_CONTROL names
// is renamed the moment it is given that name, so that the window, built as
// ever, finds no control of that name when it looks its controls up.
#include <QChildEvent>
#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace {

class ControlHider : public QObject {
public:
    ControlHider(QObject* parent, QString hidden) : QObject(parent), hidden_(std::move(hidden)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            connect(child, &QObject::objectNameChanged, child, [child, this](const QString& name) {
                if (name == hidden_)
                    child->setObjectName(name + QStringLiteral(" (hidden)"));
            });
        }
        return false;
    }

private:
    QString hidden_;
};

void hideControl()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ControlHider(app, qEnvironmentVariable("QUENLO_HIDDEN_CONTROL")));
}

} // namespace

// Runs as soon as the program's application object exists, before the window.
Q_COREAPP_STARTUP_FUNCTION(hideControl)
