// SPDX-License-Identifier: GPL-3.0-or-later
// Runtime pieces the program's code relies on: the shared random generator and its draws,
// the regional number format, number texts, text-to-double conversion, string helpers, the
// reading of picture files, the program's exceptions, and its texts in the user's language
// (translation.h). No control: the exercises' library and the sheet command stand on this alone.
#pragma once

#include "platform/translation.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <exception>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// ---- Exceptions ----------------------------------------------------------------------------

class Exception : public std::exception {
public:
    explicit Exception(QString message) : fMessage(std::move(message)), fUtf8(fMessage.toUtf8()) { }
    const QString& Message() const { return fMessage; }
    const char* what() const noexcept override { return fUtf8.constData(); }

private:
    QString fMessage;
    QByteArray fUtf8;
};

class EConvertError : public Exception {
    using Exception::Exception;
};
class EFOpenError : public Exception {
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// ---- Random numbers -----------------------------------------------------------------------

// A source of uniform integer draws. Every question is drawn from one: the window's from the
// shared generator below, a sheet's from a generator of its own.
class TDraws {
public:
    virtual ~TDraws() = default;
    // One uniform integer in [0, n-1]. n >= 1.
    virtual int Draw(int n) = 0;
};

// The draw of n from one 32-bit output u of a Mersenne Twister: floor(u * n / 2^32).
inline int DrawFromOutput(std::uint32_t u, int n)
{
    return int((std::uint64_t(u) * std::uint64_t(n)) >> 32);
}

// A Mersenne Twister (MT19937) of its own, drawing as the shared one does; it counts the outputs
// taken since it was seeded, so that a question's place in the stream can be told and found again.
// Boost's engine gives the same outputs as the standard one, and it jumps far ahead in a few
// milliseconds where the standard one steps through every output (over a second for 2^28).
class TRandom : public TDraws {
public:
    explicit TRandom(std::uint32_t seed = 5489u) : fGenerator(seed) { }
    void Seed(std::uint32_t seed)
    {
        fGenerator.seed(seed);
        fTaken = 0;
    }
    int Draw(int n) override;
    std::uint64_t Taken() const { return fTaken; }
    // Passes over `outputs` outputs, as that many draws would.
    void Skip(std::uint64_t outputs)
    {
        fGenerator.discard(outputs);
        fTaken += outputs;
    }

private:
    boost::random::mt19937 fGenerator;
    std::uint64_t fTaken = 0;
};

// Seeds the shared Mersenne Twister (MT19937).
void RandSeed(std::uint32_t seed);
// One uniform integer in [0, n-1] from the shared generator: floor(u * n / 2^32) for one 32-bit
// output u. n >= 1.
int Draw(int n);
// The shared generator as a draw source (scripted draws included).
TDraws& SharedDraws();
// The shared generator's seed, and the outputs it has given since it was seeded.
std::uint32_t SharedSeed();
std::uint64_t SharedDrawsTaken();
// How many draws scripted values have answered since the start.
std::uint64_t ScriptedDrawsGiven();

// While alive, the next Draw calls return these values in order (each checked to be below its
// n); once they are used up, draws come from the shared generator again.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<int> values);
    explicit ScriptedDraws(std::vector<int> values);
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws();
    // Draws not taken yet.
    int Remaining() const;

private:
    std::vector<int> fValues;
    std::size_t fNext = 0;
    ScriptedDraws* fOuter;
    friend int Draw(int n);
};

// Milliseconds since the system started, as a 32-bit count.
std::uint32_t GetTickCount32();

// ---- Number format ----------------------------------------------------------------------

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
};

extern TFormatSettings DefaultFormatSettings;

// Reads the separators of the user's regional settings.
void InitFormatSettings();

// Fixed-point text with exactly `digits` decimals, the regional separator, no grouping.
QString FloatToStrFixed(double value, int digits);
// The same with the given decimal separator.
QString FloatToStrFixed(double value, int digits, QChar separator);
// The shortest general text (up to 15 significant digits), the regional separator.
QString FloatToStr(double value);
// Converts a text to a double with the regional separator; blanks around it are ignored.
// Throws EConvertError: "<text in double quotes> is an invalid float", the text cut as
// QuotedInMessage cuts it.
double StrToFloat(const QString& text);
// A typed text in double quotes for a message: whole up to kQuotedCharacters characters, else
// its first kQuotedCharacters and "…" (a pasted page would make the error report taller than
// the screen). Never cuts a surrogate pair.
constexpr int kQuotedCharacters = 40;
QString QuotedInMessage(const QString& text);
// Same, without the exception: false when the text is not a number.
bool TryStrToFloat(const QString& text, double& value);

// ---- Numbers and strings -------------------------------------------------------------------

// Rounds to the nearest integer value, halves to the even neighbour.
double RoundHalfEven(double value);
// Replaces the first exact, case-sensitive occurrence of `from` (no change when there is none).
QString ReplaceFirst(const QString& text, const QString& from, const QString& to);
// A message as a sentence: with a full stop added where it ends without one.
QString AsSentence(const QString& message);

// ---- Pictures ------------------------------------------------------------------------------

// The reader's format of a picture file by its name's suffix ("jpeg" for .jpg and .jpeg, "png"
// for .png, any case), or empty for a file of another kind.
QByteArray PictureFormat(const QString& fileName);
inline constexpr qint64 LargestPicture = 8 * 1024 * 1024;  // bytes
// Reads a picture, the reader being chosen by the file's extension (.jpg, .jpeg, .png). Throws
// EFOpenError when the file cannot be opened, EInvalidGraphic when it cannot be read or is larger
// than LargestPicture bytes.
QImage ReadPicture(const QString& fileName);

inline constexpr double Pi = 3.141592653589793;
inline constexpr double DegToRad = 0.017453292519943295;
