// SPDX-License-Identifier: GPL-3.0-or-later
// The shared random generator, the regional number format, number texts and conversions.
#include "platform/runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

void CheckRange(int n)
{
    if (n < 1)
        throw std::invalid_argument("Draw needs a range of at least one value");
}

// Default-seeded until RandSeed, as a fixed start state.
TRandom gShared;
std::uint32_t gSharedSeed = 5489u;

ScriptedDraws* gScript = nullptr;
std::uint64_t gScriptedGiven = 0;

class SharedSource : public TDraws {
public:
    int Draw(int n) override { return ::Draw(n); }
};

}  // namespace

int TRandom::Draw(int n)
{
    CheckRange(n);
    ++fTaken;
    return DrawFromOutput(std::uint32_t(fGenerator()), n);
}

void RandSeed(std::uint32_t seed)
{
    gShared.Seed(seed);
    gSharedSeed = seed;
}

int Draw(int n)
{
    CheckRange(n);
    for (ScriptedDraws* script = gScript; script; script = script->fOuter) {
        if (script->fNext < script->fValues.size()) {
            const int value = script->fValues[script->fNext++];
            if (value < 0 || value >= n)
                throw std::out_of_range(
                    "scripted draw " + std::to_string(value) + " is not below " + std::to_string(n));
            ++gScriptedGiven;
            return value;
        }
    }
    return gShared.Draw(n);
}

TDraws& SharedDraws()
{
    static SharedSource source;
    return source;
}

std::uint32_t SharedSeed()
{
    return gSharedSeed;
}

std::uint64_t SharedDrawsTaken()
{
    return gShared.Taken();
}

std::uint64_t ScriptedDrawsGiven()
{
    return gScriptedGiven;
}

ScriptedDraws::ScriptedDraws(std::initializer_list<int> values) : ScriptedDraws(std::vector<int>(values)) { }

ScriptedDraws::ScriptedDraws(std::vector<int> values) : fValues(std::move(values)), fOuter(gScript)
{
    gScript = this;
}

ScriptedDraws::~ScriptedDraws()
{
    gScript = fOuter;
}

int ScriptedDraws::Remaining() const
{
    return int(fValues.size() - fNext);
}

std::uint32_t GetTickCount32()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TFormatSettings DefaultFormatSettings;

void InitFormatSettings()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    DefaultFormatSettings.DecimalSeparator = decimal.size() == 1 ? decimal.at(0) : QChar(u'.');
    DefaultFormatSettings.ThousandSeparator = group.size() == 1 ? group.at(0) : QChar(u' ');
}

namespace {

QString WithSeparator(QString text, QChar separator = DefaultFormatSettings.DecimalSeparator)
{
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Checks the shape of a decimal number and writes it in the C form ("-12.5e3") for from_chars.
// `magnitude` is the decimal exponent of its leading digit, for telling overflow from underflow.
bool Normalise(QStringView text, std::string& out, long long& magnitude)
{
    const QChar separator = DefaultFormatSettings.DecimalSeparator;
    qsizetype i = 0;
    const qsizetype n = text.size();
    out.clear();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    long long intDigits = 0, leadingFractionZeros = 0;
    bool nonZeroSeen = false, anyDigit = false;
    while (i < n && IsDigit(text[i])) {
        if (text[i] != u'0')
            nonZeroSeen = true;
        if (nonZeroSeen)
            ++intDigits;
        out += char(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == separator) {
        out += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            if (!nonZeroSeen) {
                if (text[i] == u'0')
                    ++leadingFractionZeros;
                else
                    nonZeroSeen = true;
            }
            out += char(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return false;
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            out += char(text[i].unicode());
            ++i;
        }
        if (i >= n || !IsDigit(text[i]))
            return false;
        while (i < n && IsDigit(text[i])) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            out += char(text[i].unicode());
            ++i;
        }
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    magnitude = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
    if (!nonZeroSeen)
        magnitude = -1;  // zero never overflows
    return true;
}

}  // namespace

QString FloatToStrFixed(double value, int digits)
{
    return FloatToStrFixed(value, digits, DefaultFormatSettings.DecimalSeparator);
}

QString FloatToStrFixed(double value, int digits, QChar separator)
{
    // Qt's routine rounds the exact binary value to the nearest, exact halves away from zero, and
    // writes a minus sign on a negative value that rounds to zero ("-0.00").
    return WithSeparator(QString::number(value, 'f', digits), separator);
}

QString FloatToStr(double value)
{
    return WithSeparator(QString::number(value, 'g', 15));
}

bool TryStrToFloat(const QString& text, double& value)
{
    QStringView view(text);
    while (!view.isEmpty() && IsBlank(view.front()))
        view = view.mid(1);
    while (!view.isEmpty() && IsBlank(view.back()))
        view.chop(1);

    std::string normal;
    long long magnitude = 0;
    if (!Normalise(view, normal, magnitude))
        return false;

    double result = 0.0;
    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    const auto [end, error] = std::from_chars(first, last, result);
    if (end != last)
        return false;
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return false;  // overflows to infinity
        result = normal.front() == '-' ? -0.0 : 0.0;
    } else if (error != std::errc()) {
        return false;
    }
    if (!std::isfinite(result))
        return false;
    value = result;
    return true;
}

QString QuotedInMessage(const QString& text)
{
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kQuotedCharacters; ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    if (end == text.size())
        return u'"' + text + u'"';
    return u'"' + text.left(end) + u"…\""_s;
}

double StrToFloat(const QString& text)
{
    double value = 0.0;
    if (!TryStrToFloat(text, value))
        throw EConvertError(QuotedInMessage(text) + u" is an invalid float"_s);
    return value;
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
}

QString ReplaceFirst(const QString& text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from, 0, Qt::CaseSensitive);
    if (at < 0 || from.isEmpty())
        return text;
    QString result = text;
    result.replace(at, from.size(), to);
    return result;
}

QString AsSentence(const QString& message)
{
    return message.endsWith(u'.') ? message : message + u'.';
}

QByteArray PictureFormat(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return "jpeg";
    if (suffix == u"png"_s)
        return "png";
    return {};
}

QImage ReadPicture(const QString& fileName)
{
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw EFOpenError(Tr("Pictures", "Impossible d’ouvrir le fichier «\u00A0%1\u00A0»").arg(fileName));

    const QByteArray format = PictureFormat(fileName);
    if (format.isEmpty())
        throw EInvalidGraphic(Tr("Pictures", "Type d’image inconnu «\u00A0%1\u00A0» pour le fichier «\u00A0%2\u00A0»")
                                  .arg(info.suffix(), fileName));

    // The pictures weigh a few dozen KiB; reading a file of gigabytes (a sparse one costs no disk)
    // would freeze the window for seconds per GiB before the reader gives up.
    constexpr qint64 kMiB = 1024 * 1024;
    if (file.size() > LargestPicture)
        throw EInvalidGraphic(Tr("Pictures",
            "Impossible de lire l’image du fichier «\u00A0%1\u00A0»\u00A0: fichier de %2 Mio, trop volumineux pour une "
            "image (%3 Mio au plus)")
                                  .arg(fileName, QString::number((file.size() + kMiB - 1) / kMiB),
                                      QString::number(LargestPicture / kMiB)));

    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw EInvalidGraphic(Tr("Pictures", "Impossible de lire l’image du fichier «\u00A0%1\u00A0»\u00A0: %2")
                                  .arg(fileName, reader.errorString()));
    return image;
}
