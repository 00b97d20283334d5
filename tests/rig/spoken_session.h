// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A real screen reader on the rig's X server: the AT-SPI bus, speech-dispatcher
// with an output module that writes each utterance to a file instead of a sound
// card, and Orca with settings of its own (speech on, the desktop keyboard
// layout). Keys reach it as a player's do, through the X server.
#pragma once

#include "accessibility_bus.h"
#include "x_session.h"

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class SpokenSession {
public:
    explicit SpokenSession(XSession& x);
    ~SpokenSession();
    SpokenSession(const SpokenSession&) = delete;
    SpokenSession& operator=(const SpokenSession&) = delete;

    // What is missing for a screen reader on this machine, or an empty string.
    static QString missingComponent();
    // Orca's major version ("43.1", "Orca version 48.1, ..."), or 0 if it does not say.
    static int orcaVersion();
    // Starts the buses, the speech server and Orca, and waits until Orca has
    // spoken. Returns an empty string or what went wrong.
    QString start();

    // Every utterance so far, one a line, trimmed.
    QStringList spoken() const;
    // An utterance without the full stop Orca puts after an object it presents.
    static QString plain(const QString& utterance);
    // Sends keys by their X names through the X server, as typed; "Insert+KP_Home"
    // holds Orca's modifier. Each goes as the code of the key that types it
    // unmodified on the server's keymap, so no keymap adds a modifier to it.
    bool type(const QStringList& keys);
    // Waits until an utterance after the first `from` ones satisfies the condition;
    // returns it, or a null string when none came in time.
    QString waitFor(qsizetype from, const std::function<bool(const QString&)>& condition,
                    int timeoutMs = 15000) const;
    // Waits until Orca has said nothing new for a while, and returns the count.
    qsizetype quiet(int quietMs = 700, int timeoutMs = 15000) const;

    QString orcaLog() const; // Orca's debug output, for a failure's message

private:
    QString writeSpeechConfig();
    // Each keysym of the server's keymap, by its name, to the key code that types it.
    QHash<QString, QString> keycodes() const;
    QString writeOrcaSettings();

    XSession& x_;
    QString spokenFile_;
    QString speechSocket_;
    AccessibilityBus bus_;
    QProcess speechServer_;
    QProcess orca_;
    QHash<QString, QString> keycodes_;
};
