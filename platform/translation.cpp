// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: choosing it, loading its translation, and the texts looked up in it.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString French = u"fr"_s;

// Changed with the language: each thread's texts looked up before are looked up again.
std::atomic<unsigned> gGeneration{0};
QString gLanguage = French;
QPointer<QTranslator> gTranslator;

struct Key {
    const char* context;
    const char* source;
    const char* comment;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept
    {
        const std::hash<const void*> h;
        return h(k.source) ^ (h(k.context) << 1) ^ (h(k.comment) << 2);
    }
};

// "en", "en_GB", "qaa": letters and one territory, never a path.
bool WellFormed(const QString& language)
{
    static const QRegularExpression form(u"^[a-z]{2,3}(_[A-Z]{2})?$"_s);
    return form.match(language).hasMatch();
}

QString FileName(const QString& language)
{
    return u"rivulon2_"_s + language + u".qm"_s;
}

// The folder of `folders` that holds the translation of `language`; empty when none does.
QString FolderOf(const QString& language, const QStringList& folders)
{
    if (!WellFormed(language))
        return QString();
    for (const QString& folder : folders)
        if (QFileInfo(QDir(folder).filePath(FileName(language))).isFile())
            return folder;
    return QString();
}

}  // namespace

QString Tr(const char* context, const char* source, const char* comment)
{
    thread_local std::unordered_map<Key, QString, KeyHash> texts;
    thread_local unsigned generation = 0;
    const unsigned now = gGeneration.load(std::memory_order_acquire);
    if (generation != now) {
        texts.clear();
        generation = now;
    }
    const auto [entry, added] = texts.try_emplace(Key{context, source, comment});
    if (added)
        entry->second = QCoreApplication::translate(context, source, comment);
    return entry->second;
}

QStringList TranslationFolders(const QStringList& more)
{
    QStringList folders;
    const QString chosen = qEnvironmentVariable("RIVULON2_DATA");
    if (!chosen.isEmpty())
        folders << QDir(chosen).filePath(u"translations"_s);
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(u"../share/rivulon2/translations"_s);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(u"rivulon2/translations"_s);
    return folders + more;
}

bool LanguageAvailable(const QString& language, const QStringList& folders)
{
    return language == French || !FolderOf(language, folders).isEmpty();
}

QString LocaleLanguage(const QStringList& folders)
{
    // The locale of messages, as the C library takes it: C and POSIX name no language.
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages.isEmpty())
            messages = qEnvironmentVariable(variable);
    if (messages.isEmpty() || messages == u"POSIX" || messages == u"C" || messages.startsWith(u"C."))
        return French;
    for (QString tag : QLocale::system().uiLanguages()) {
        tag.replace(u'-', u'_');
        // "en_Latn_GB" names no file: the language and its territory, then the language alone.
        const QStringList parts = tag.split(u'_');
        QStringList tried{tag};
        if (parts.size() > 1)
            tried << parts.first() + u'_' + parts.last() << parts.first();
        for (const QString& language : std::as_const(tried))
            if (LanguageAvailable(language, folders))
                return language;
    }
    return French;
}

bool SetLanguage(const QString& language, const QStringList& folders)
{
    QTranslator* translator = nullptr;
    if (language != French) {
        const QString folder = FolderOf(language, folders);
        if (folder.isEmpty() || !QCoreApplication::instance())
            return false;
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(FileName(language), folder)) {
            delete translator;
            return false;
        }
    }
    if (gTranslator) {
        QCoreApplication::removeTranslator(gTranslator);
        delete gTranslator.data();
    }
    gTranslator = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
    gLanguage = language;
    gGeneration.fetch_add(1, std::memory_order_release);
    return true;
}

QString Language()
{
    return gLanguage;
}

bool SaysSingular(long long n)
{
    return gLanguage == French ? n < 2 : n == 1;
}

unsigned LanguageGeneration()
{
    return gGeneration.load(std::memory_order_acquire);
}
