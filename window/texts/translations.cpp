// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/texts/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTranslator>

namespace quenlo::window::texts {

namespace {

// Where the build embeds the game's catalogues, quenlo_<code>.qm (translations/).
const QString kCatalogues = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("quenlo_");

// One pair for the whole run, so that a later call replaces what an earlier
// one installed.
QTranslator& gameCatalogue()
{
    static QTranslator catalogue;
    return catalogue;
}
QTranslator& qtCatalogue()
{
    static QTranslator catalogue;
    return catalogue;
}

// "C" and "POSIX", with or without a codeset, as the environment spells them.
bool isPlainLocale(const QString& name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0);
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// A name of a language alone, without script or region ("zh", not "zh-TW").
bool isBareLanguage(const QString& name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return !bare.contains(QLatin1Char('-')) && !bare.contains(QLatin1Char('_'));
}

QString english()
{
    return QLocale::languageToCode(QLocale::English);
}

// The code of the catalogue a locale reads, or nothing where there is none for
// it. Every region of a language reads the one catalogue of that language
// (de_AT reads de, es_MX es). Portuguese is written as Brazil writes it, and a
// player in Portugal or elsewhere gets that too: the spelling and a few words
// differ, but every Portuguese reader reads Brazilian Portuguese at ease,
// which English is not for everyone. Chinese is simplified Chinese alone:
// a reader of traditional characters (Taiwan, Hong Kong, Macao) goes on to
// the next preference, and English at the end.
QString catalogueCode(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    case QLocale::Chinese:
        return locale.script() == QLocale::SimplifiedChineseScript ? QStringLiteral("zh_CN")
                                                                  : QString();
    default:
        return QLocale::languageToCode(locale.language());
    }
}

} // namespace

QString installTranslations(const QStringList& languages)
{
    QCoreApplication::removeTranslator(&gameCatalogue());
    QCoreApplication::removeTranslator(&qtCatalogue());
    // Languages whose preference was passed over for its script or region.
    QList<QLocale::Language> passedOver;
    for (const QString& name : languages) {
        if (isPlainLocale(name))
            return english();
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return english();
        // A name Qt does not know gives the C locale: on to the next preference.
        if (locale.language() == QLocale::C)
            continue;
        // From Qt 6.9 the system's list ends with the bare language of each
        // entry ("zh-Hant-TW", ..., "zh"): after a Taiwanese preference that bare
        // "zh" is not a wish for simplified Chinese.
        if (isBareLanguage(name) && passedOver.contains(locale.language()))
            continue;
        QString code = catalogueCode(locale);
        if (code.isEmpty() || !gameCatalogue().load(kPrefix + code, kCatalogues)) {
            passedOver << locale.language();
            continue;
        }
        QCoreApplication::installTranslator(&gameCatalogue());
        // Qt's own, of the catalogue's language and region (pt_BR for pt_PT too);
        // without it Qt's few texts stay English.
        if (qtCatalogue().load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtCatalogue());
        return code;
    }
    return english();
}

QStringList translatedLanguages()
{
    QStringList codes;
    for (const QString& file : QDir(kCatalogues).entryList({kPrefix + QStringLiteral("*.qm")},
                                                           QDir::Files, QDir::Name))
        codes << file.mid(kPrefix.size()).section(QLatin1Char('.'), 0, 0);
    return codes;
}

} // namespace quenlo::window::texts
