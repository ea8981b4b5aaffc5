// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, reading and checking question codes.
#include "exercises/code.h"

#include "exercises/table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// 32 symbols: the digits 2 to 9 and the letters but I and O.
constexpr char16_t Alphabet[] = u"23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int Base = 32;
constexpr double Gravities[] = {9.8, 9.81, 10.0};
constexpr int GravityChoices = 4;  // the fourth value is kept for a later form of the code
constexpr int ExerciseChoices = 32;

// The payload as one whole number: seed + 2^32 × (exercise − 1 + 32 × (g + 4 × position)), at
// most 32 + 5 + 2 + 28 bits, written with 11 to 14 digits (so a code has three or four groups).
// The first digit tells how many there are: 0 to 7 for 11, 8 to 15 for 12, and so on; so a
// doubled or dropped character is always refused, whatever the check says. Codes of 11 digits
// read as before that rule, whatever their first digit.
__extension__ typedef unsigned __int128 Whole;
constexpr std::size_t ShortestPayload = 11;
constexpr std::size_t LongestPayload = 14;
constexpr int LengthSpan = 8;  // first digits per length
// Added to the check of the longer codes, so that a code of 12 digits or more written before the
// first digit told the length fails the check rather than reading as another question.
constexpr int LongCheck = 1;

// Arithmetic in GF(32) (x^5 + x^2 + 1): a check symbol that tells every changed character and
// every swap of two neighbours.
struct Field {
    std::array<int, 62> exp{};
    std::array<int, 32> log{};
    Field()
    {
        int x = 1;
        for (int i = 0; i < 31; ++i) {
            exp[std::size_t(i)] = exp[std::size_t(i + 31)] = x;
            log[std::size_t(x)] = i;
            x <<= 1;
            if (x & 32)
                x ^= 0b100101;
        }
    }
    int Times(int a, int b) const
    {
        return a == 0 || b == 0 ? 0 : exp[std::size_t(log[std::size_t(a)] + log[std::size_t(b)])];
    }
};

int Check(const int* digits, std::size_t count)
{
    static const Field field;
    int check = 0;
    for (std::size_t i = 0; i < count; ++i)
        check ^= field.Times(field.exp[(i + 1) % 31], digits[i]);
    return check;
}

int Value(QChar c)
{
    for (int i = 0; i < Base; ++i)
        if (Alphabet[i] == c.unicode())
            return i;
    return -1;
}

int GravityIndex(double g)
{
    for (int i = 0; i < 3; ++i)
        if (Gravities[i] == g)
            return i;
    return -1;
}

}  // namespace

QString QuestionCode(const TQuestionOrigin& origin)
{
    const int gravity = GravityIndex(origin.g);
    if (gravity < 0 || !IsExercise(origin.exercise) || origin.exercise > ExerciseChoices
        || origin.position > LongestCodePosition)
        return QString();
    Whole n = Whole(origin.position) * GravityChoices + Whole(gravity);
    n = (n * ExerciseChoices + Whole(origin.exercise - 1)) << 32 | origin.seed;

    // As many digits as the first one leaves room for: it takes 3 bits of the payload.
    std::size_t count = ShortestPayload;
    while (n >> (5 * count - 2) != 0)
        ++count;
    // The digits, the most significant first, then the check.
    int digits[LongestPayload + 1];
    static_assert(Base == 32);
    Whole rest = n;
    for (std::size_t i = count; i-- > 0; rest >>= 5)
        digits[i] = int(rest & (Base - 1));
    digits[0] += LengthSpan * int(count - ShortestPayload);
    digits[count] = Check(digits, count) ^ (count > ShortestPayload ? LongCheck : 0);
    ++count;

    // In groups of four, made in place and copied once: a sheet writes a code for every question.
    char16_t code[LongestPayload + 1 + LongestPayload / 4];
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && i % 4 == 0)
            code[length++] = u'-';
        code[length++] = Alphabet[digits[i]];
    }
    return QString(reinterpret_cast<const QChar*>(code), qsizetype(length));
}

namespace {

// Whether a character shows as it is in a left-to-right sentence: a right-to-left letter, a mark
// or a control would reorder or hide the words around it.
bool Plain(char32_t c)
{
    bool plain = QChar::isPrint(c) && !QChar::isSpace(c);
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: plain = false; break;
    default: break;
    }
    switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirAN:
    case QChar::DirCS:
    case QChar::DirON: break;
    default: plain = false; break;
    }
    return plain;
}

QString Number(char32_t c)
{
    return u"U+"_s + QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0');
}

// A character as a message names it: itself between quotes where it is plain, else its number.
QString Quoted(char32_t c)
{
    if (Plain(c))
        return Tr("Codes", "«\u00A0%1\u00A0»", "a character of a code, quoted").arg(QString::fromUcs4(&c, 1));
    return Number(c);
}

// Blanks and dashes of any kind part the groups: spaces, tabs, the dashes a word processor or a
// web page puts for "-", the minus sign, soft hyphens and zero-width spaces.
bool Separator(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Punctuation_Dash || c == U'\u2212' || c == U'\u00AD'
        || c == U'\u200B' || c == U'\u2060' || c == U'\uFEFF';
}

}  // namespace

QString TypedCodeShown(const QString& text)
{
    QString shown;
    int count = 0;
    for (const char32_t c : text.toUcs4()) {
        if (++count > 40)
            return shown.trimmed() + u'…';
        // A space shows as it is; other blanks and controls by their number.
        shown += c == U' ' || Plain(c) ? QString::fromUcs4(&c, 1) : u' ' + Number(c) + u' ';
    }
    return shown.trimmed();
}

TCodeReading ReadQuestionCode(const QString& text)
{
    std::vector<int> digits;
    for (const char32_t c : text.toUcs4()) {
        if (Separator(c))
            continue;
        const char32_t upper = QChar::toUpper(c);
        if (upper == U'O' || upper == U'0' || upper == U'I' || upper == U'1')
            return {std::nullopt,
                Tr("Codes", "Un code n’a ni O, ni 0, ni I, ni 1\u00A0: relisez le caractère %1.").arg(Quoted(c))};
        const int value = upper < 0x10000 ? Value(QChar(char16_t(upper))) : -1;
        if (value < 0)
            return {std::nullopt,
                Tr("Codes", "%1 n’est pas un caractère de code (lettres et chiffres 2 à 9).").arg(Quoted(c))};
        digits.push_back(value);
    }
    if (digits.size() < ShortestPayload + 1)
        return {
            std::nullopt, Tr("Codes", "Ce code est trop court\u00A0: recopiez-le en entier, avec son dernier groupe.")};
    if (digits.size() > LongestPayload + 1)
        return {std::nullopt, Tr("Codes", "Ce code est trop long\u00A0: un code compte au plus quinze caractères.")};
    const QString unchecked = Tr("Codes",
        "Ce code ne se vérifie pas\u00A0: un caractère est mal recopié, doublé ou oublié, ou deux sont inversés.");
    const int check = digits.back();
    digits.pop_back();
    const std::size_t count = digits.size();
    const int span = digits[0] / LengthSpan;
    if (count > ShortestPayload && span != int(count - ShortestPayload))
        return {std::nullopt, unchecked};
    if ((Check(digits.data(), count) ^ (count > ShortestPayload ? LongCheck : 0)) != check)
        return {std::nullopt, unchecked};
    if (count > ShortestPayload)
        digits[0] %= LengthSpan;

    Whole n = 0;
    for (int d : digits)
        n = n * Base + Whole(d);
    TQuestionOrigin origin;
    origin.seed = std::uint32_t(n & 0xFFFFFFFFu);
    n >>= 32;
    origin.exercise = int(n % ExerciseChoices) + 1;
    n /= ExerciseChoices;
    const int gravity = int(n % GravityChoices);
    n /= GravityChoices;
    // A code that checks but that no version of the program writes: another program's, or altered.
    if (!IsExercise(origin.exercise) || gravity >= 3 || n > LongestCodePosition)
        return {std::nullopt, Tr("Codes", "Ce code ne désigne aucune question de ce programme.")};
    origin.g = Gravities[gravity];
    origin.position = std::uint64_t(n);
    return {origin, QString()};
}

TQuestion DrawCodedQuestion(const TQuestionOrigin& origin, QChar separator)
{
    TRandom draws(origin.seed);
    draws.Skip(origin.position);
    TQuestion question = DrawQuestion(origin.exercise, draws, origin.g, separator);
    question.origin = origin;
    return question;
}
