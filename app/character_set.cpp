// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The toolkit's text handling is UTF-8 throughout. When it starts, it sets the
// C library's locale from the environment (setlocale(LC_ALL, "")); where the
// character set is not UTF-8, Qt 6.8 then switches LC_CTYPE alone to the UTF-8
// form of the same locale, or to C.UTF-8, and says so in four lines on stderr
// at every start (Qt 6.4 switches nothing and says nothing). The game does the
// same switch beforehand, through the one place the toolkit reads: the locale
// variables, for the length of its start. Only LC_CTYPE changes; the language,
// numbers, dates and messages stay as the player set them, and the programs
// the game starts later (the browser) inherit the environment unchanged.
#include "app/character_set.h"

#include <QtGlobal>

#include <clocale>
#include <cstddef>
#include <langinfo.h>
#include <string>

namespace quenlo::app {

namespace {

bool isUtf8(const char* codeset)
{
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}

// The UTF-8 form of the locale that LC_CTYPE has now (de_DE@euro gives
// de_DE.UTF-8), else C.UTF-8: the first the C library has, as Qt tries them.
std::string utf8Locale()
{
    std::string same = std::setlocale(LC_CTYPE, nullptr);
    if (const std::size_t suffix = same.find_first_of(".@"); suffix != std::string::npos)
        same.erase(suffix);
    same += ".UTF-8";
    for (const std::string& name : {same, std::string("C.UTF-8"), std::string("C.utf8")})
        if (std::setlocale(LC_CTYPE, name.c_str()))
            return name;
    return {};
}

// The categories besides LC_CTYPE that LC_ALL overrides.
constexpr const char* kOtherCategories[] = {
    "LC_COLLATE", "LC_NUMERIC", "LC_TIME", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
    "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

} // namespace

Utf8CharacterSet::Utf8CharacterSet()
{
    // What the toolkit's setlocale() will find. A locale that is not installed
    // fails as a whole; only the player can mend that.
    if (!std::setlocale(LC_ALL, "") || isUtf8(nl_langinfo(CODESET)))
        return;
    const std::string utf8 = utf8Locale();
    if (utf8.empty())
        return;
    // LC_ALL outranks LC_CTYPE: its value goes to every other category instead.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        for (const char* category : kOtherCategories)
            set(category, all);
        saved_.emplace_back("LC_ALL", all);
        qunsetenv("LC_ALL");
    }
    set("LC_CTYPE", QByteArray::fromStdString(utf8));
}

// Qt's own setenv and getenv hold one lock, so that a thread the toolkit
// started and that reads a variable meanwhile sees one value or the other.
Utf8CharacterSet::~Utf8CharacterSet()
{
    // Each variable is saved once, so the order does not matter.
    for (const auto& [name, value] : saved_) {
        if (value.has_value())
            qputenv(name, value.value_or(QByteArray()));
        else
            qunsetenv(name);
    }
}

void Utf8CharacterSet::set(const char* name, const QByteArray& value)
{
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                              : std::nullopt);
    qputenv(name, value);
}

} // namespace quenlo::app
