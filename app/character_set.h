// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The character set the toolkit starts in, whatever the locale asks for.
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace quenlo::app {

// While it lives, the locale variables name a UTF-8 character set (LC_CTYPE)
// where the player's locale has another one, as no LANG, LC_ALL=C or POSIX
// have; every other category keeps the player's setting. The toolkit is to be
// started in its lifetime; afterwards the variables are as they were.
class Utf8CharacterSet {
public:
    Utf8CharacterSet();
    ~Utf8CharacterSet();
    Utf8CharacterSet(const Utf8CharacterSet&) = delete;
    Utf8CharacterSet& operator=(const Utf8CharacterSet&) = delete;

private:
    void set(const char* name, const QByteArray& value);

    // Each variable changed, with its value before (none: unset).
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace quenlo::app
