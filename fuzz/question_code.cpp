// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the question codes: a code the program writes reads back to its question and
// every single slip of a person copying it (a changed character, two neighbours swapped, one
// typed twice) is refused; any typed text either reads as the question of a code the program
// writes, or is refused with one of the reader's French messages, whole characters only and
// none that reorders the sentence.
//
// Input: the first byte picks the form. Even: the next 15 bytes make a question's origin (the
// exercise, g, the seed and a position up to the farthest a code names), whose code is checked
// with every slip. Odd: the rest is a typed text, as UTF-8, or as raw UTF-16 when bit 1 is set
// (which is how lone surrogates get in).
#include "exercises/code.h"
#include "exercises/table.h"
#include "expect.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const QString Alphabet = QStringLiteral("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");

// The reader's messages, as a learner reads them; a refused character is quoted, or named by its
// number where it would reorder or hide the words.
bool KnownRefusal(const QString& message)
{
    static const QStringList fixed{
        QStringLiteral("Ce code est trop court\u00A0: recopiez-le en entier, avec son dernier groupe."),
        QStringLiteral("Ce code est trop long\u00A0: un code compte au plus quinze caractères."),
        QStringLiteral(
            "Ce code ne se vérifie pas\u00A0: un caractère est mal recopié, doublé ou oublié, ou deux sont inversés."),
        QStringLiteral("Ce code ne désigne aucune question de ce programme."),
    };
    if (fixed.contains(message))
        return true;
    static const QRegularExpression quoted(
        QStringLiteral("^(Un code n’a ni O, ni 0, ni I, ni 1\u00A0: relisez le caractère (?<a>.+)\\.|(?<b>.+) n’est "
                       "pas un caractère de code "
                       "\\(lettres et chiffres 2 à 9\\)\\.)$"));
    const QRegularExpressionMatch match = quoted.match(message);
    if (!match.hasMatch())
        return false;
    const QString named = match.captured(u"a").isEmpty() ? match.captured(u"b") : match.captured(u"a");
    static const QRegularExpression form(QStringLiteral("^(«\u00A0.+\u00A0»|U\\+[0-9A-F]{4,6})$"));
    return form.match(named).hasMatch() && (named.startsWith(u'U') || named.toUcs4().size() == 5);
}

// Nothing in the message turns the sentence right to left or hides a character.
bool Readable(const QString& message)
{
    if (!message.isValidUtf16())
        return false;
    for (const char32_t c : message.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirNSM:
        case QChar::DirBN: return false;
        default: break;
        }
    }
    return true;
}

void CheckRefused(const QString& text)
{
    const TCodeReading reading = ReadQuestionCode(text);
    EXPECT(!reading.origin, text);
    EXPECT(KnownRefusal(reading.error), text);
}

// A written code, and every slip of one character.
void CheckWritten(const TQuestionOrigin& origin)
{
    const QString code = QuestionCode(origin);
    EXPECT(!code.isEmpty(), QString::number(origin.position));
    const TCodeReading reading = ReadQuestionCode(code);
    EXPECT(reading.origin && *reading.origin == origin && reading.error.isEmpty(), code);
    const QString plain = QString(code).remove(u'-');
    for (qsizetype i = 0; i < plain.size(); ++i) {
        for (const QChar c : Alphabet)
            if (c != plain.at(i))
                CheckRefused(QString(plain).replace(i, 1, c));
        CheckRefused(QString(plain).insert(i, plain.at(i)));
        if (i + 1 < plain.size() && plain.at(i) != plain.at(i + 1)) {
            QString swapped = plain;
            std::swap(swapped[i], swapped[i + 1]);
            CheckRefused(swapped);
        }
    }
}

// Any text: the question of a code the program writes, or a known refusal.
void CheckTyped(const QString& text)
{
    const TCodeReading reading = ReadQuestionCode(text);
    if (!reading.origin) {
        EXPECT(KnownRefusal(reading.error), text);
        EXPECT(Readable(reading.error), text);
        return;
    }
    EXPECT(reading.error.isEmpty(), text);
    const TQuestionOrigin& origin = *reading.origin;
    EXPECT(IsExercise(origin.exercise) && origin.position <= LongestCodePosition, text);
    EXPECT(origin.g == 9.8 || origin.g == 9.81 || origin.g == 10.0, text);
    const QString code = QuestionCode(origin);
    const TCodeReading again = ReadQuestionCode(code);
    EXPECT(again.origin && *again.origin == origin, text);
    // The text holds the written code's characters, or those of a twelve-character code
    // written before a code's first character told its length.
    QString typed;
    for (const char32_t c : text.toUcs4())
        if (const QChar upper = QChar(char16_t(QChar::toUpper(c))); c < 0x10000 && Alphabet.contains(upper))
            typed += upper;
    EXPECT(typed == QString(code).remove(u'-') || typed.size() == 12, text);
}

std::uint64_t Bytes(const std::uint8_t* data, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | data[i];
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    if ((mode & 1) == 0) {
        if (size < 16)
            return 0;
        TQuestionOrigin origin;
        origin.exercise = 1 + int(data[1] % std::uint8_t(ExerciseCount()));
        const double gravities[] = {9.8, 9.81, 10.0};
        origin.g = gravities[data[2] % 3];
        origin.seed = std::uint32_t(Bytes(data + 3, 4));
        // Positions of every length of code, the small ones most often.
        const std::uint64_t position = Bytes(data + 7, 8);
        const int bits = 1 + int(Bytes(data + 15, 1) % 29);
        origin.position = std::min(position & ((std::uint64_t(1) << bits) - 1), LongestCodePosition);
        CheckWritten(origin);
        return 0;
    }
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (mode & 2) {
        text = QString(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, std::size_t(length / 2) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(rest, length);
    }
    CheckTyped(text);
    return 0;
}
