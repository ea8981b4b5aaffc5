// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' texts in the user's language. Every text is written in French in the code, and
// French needs no file; another language comes from its translation, rivulon2_<language>.qm,
// compiled by the build from i18n/rivulon2_<language>.ts and installed in share/rivulon2/translations.
#pragma once

#include <QString>
#include <QStringList>

// The text `source` of `context` in the program's language, as QCoreApplication::translate gives
// it; `comment` tells apart two uses of the same words. Each text is looked up once per language,
// since the models ask for the same texts for every question. The three are string literals:
// lupdate reads them from the call, as it reads QCoreApplication::translate's.
QString Tr(const char* context, const char* source, const char* comment = nullptr);

// The folders that may hold the translations, in order: RIVULON2_DATA's translations folder when
// it is set, the installed one beside the program (../share/rivulon2/translations), the
// rivulon2/translations folder of each XDG data folder, then `more`.
QStringList TranslationFolders(const QStringList& more = {});

// Whether `language` is French, the texts' own, or has a translation in one of `folders`.
bool LanguageAvailable(const QString& language, const QStringList& folders);

// The language of the user's locale: the first of its languages (QLocale::system().uiLanguages(),
// LANGUAGE first) that is French or has a translation in `folders`; French when none has, and
// under the C locale, where LANGUAGE does not count (as for every program of the system).
QString LocaleLanguage(const QStringList& folders);

// Makes `language` the program's language, its translation read from the first of `folders`
// that has it: every text asked from then on is in it. Needs the application object. False,
// and the language left as it was, when it has no translation there.
bool SetLanguage(const QString& language, const QStringList& folders);

// The program's language: "fr" until SetLanguage makes it another.
QString Language();
// Whether the program's language says a count of n in the singular: French for 0 and 1, English
// and the test language for 1 alone. A text about a count comes in two, chosen by it, so that
// French, the texts' own language, needs no translation file for its plurals.
bool SaysSingular(long long n);

// A number that changes whenever the language does.
unsigned LanguageGeneration();

// A value made of texts (a table of captions, a set of headings), made again by `make` when the
// language has changed since it was last made. A reference to it stays valid: the value is
// replaced in place.
template <class T> class TPerLanguage {
public:
    explicit TPerLanguage(T (*make)()) : fMake(make) { }
    const T& Get()
    {
        if (!fMade || fGeneration != LanguageGeneration()) {
            fValue = fMake();
            fGeneration = LanguageGeneration();
            fMade = true;
        }
        return fValue;
    }

private:
    T (*fMake)();
    T fValue{};
    unsigned fGeneration = 0;
    bool fMade = false;
};
