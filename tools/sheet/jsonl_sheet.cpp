// Writing each question as one line of JSON, straight from the question's value.
#include "tools/sheet/jsonl_sheet.h"

#include "core/slots.h"

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype FlushSize = 1 << 20;

void AppendAscii(std::string& out, std::string_view text)
{
    out.append(text);
}

template <class Integer> void AppendInteger(std::string& out, Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void AppendBool(std::string& out, bool value)
{
    out.append(value ? "true" : "false");
}

}  // namespace

void AppendJsonString(std::string& out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    // Written through a pointer into room made once: three bytes per unit at most, but for the
    // rare \uXXXX escapes, which make more room when they come.
    const qsizetype n = text.size();
    std::size_t start = out.size();
    std::size_t room = start + 2 + 3 * std::size_t(n);
    out.resize(room);
    char* p = out.data() + start;
    auto escape16 = [&](char16_t u, qsizetype left) {
        const std::size_t at = std::size_t(p - out.data());
        room += 3 + 3 * std::size_t(left);
        out.resize(room);
        p = out.data() + at;
        *p++ = '\\';
        *p++ = 'u';
        *p++ = hex[(u >> 12) & 15];
        *p++ = hex[(u >> 8) & 15];
        *p++ = hex[(u >> 4) & 15];
        *p++ = hex[u & 15];
    };
    const char16_t* units = reinterpret_cast<const char16_t*>(text.data());
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
        // Eight plain characters at a time (printable ASCII but for " and \\), the most of every text.
        const __m128i high = _mm_set1_epi16(short(0xFF80)), space = _mm_set1_epi16(0x1F);
        const __m128i quote = _mm_set1_epi16(u'"'), backslash = _mm_set1_epi16(u'\\');
        while (i + 8 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
            const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128());
            const __m128i printable = _mm_cmpgt_epi16(v, space);
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash));
            if (_mm_movemask_epi8(_mm_andnot_si128(special, _mm_and_si128(ascii, printable))) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
            p += 8;
            i += 8;
        }
        if (i == n)
            break;
#endif
        char16_t u = units[i];
        while (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            *p++ = char(u);
            if (++i == n)
                break;
            u = units[i];
        }
        if (i == n)
            break;
        if (u < 0x80) {
            switch (u) {
            case u'"': *p++ = '\\', *p++ = '"'; break;
            case u'\\': *p++ = '\\', *p++ = '\\'; break;
            case u'\n': *p++ = '\\', *p++ = 'n'; break;
            case u'\r': *p++ = '\\', *p++ = 'r'; break;
            case u'\t': *p++ = '\\', *p++ = 't'; break;
            case u'\b': *p++ = '\\', *p++ = 'b'; break;
            case u'\f': *p++ = '\\', *p++ = 'f'; break;
            default: escape16(u, n - i);
            }
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t c = QChar::surrogateToUcs4(u, units[++i]);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // A lone half of a pair has no UTF-8 form; JSON can still carry it escaped.
            escape16(u, n - i);
        } else {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    *p++ = '"';
    out.resize(std::size_t(p - out.data()));
}

void AppendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // Whole values, the most of them (-1 where a slot is not written), need no shortest search:
    // below 10⁵ the shortest form of a whole value is its digits (from 10⁵ on, "1e+05" is shorter).
    if (value == std::trunc(value) && std::abs(value) < 1e5 && !(value == 0 && std::signbit(value))) {
        AppendInteger(out, static_cast<long long>(value));
        out.append(".0");
        return;
    }
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end - text);
    bool real = false;
    for (const char* c = text; c != end; ++c)
        real = real || *c == '.' || *c == 'e';
    if (!real)
        out.append(".0");
}

void JsonlLines::AppendMistakes(std::string& o, const TQuestion& question)
{
    AppendAscii(o, ", \"mistakes\": [");
    for (qsizetype i = 0; i < question.mistakes.size(); ++i) {
        const TMistake& m = question.mistakes.at(i);
        AppendAscii(o, i > 0 ? ", {\"slot\": " : "{\"slot\": ");
        AppendInteger(o, m.slot);
        AppendAscii(o, ", \"kind\": \"");
        AppendAscii(o, m.kind);  // plain ASCII words
        AppendAscii(o, "\", \"value\": ");
        AppendJsonNumber(o, m.value);
        AppendAscii(o, ", \"text\": ");
        // As MistakeText writes it, without making a QString for a number.
        const TFixedText text = FormatValueText(m.value, question.separator);
        if (text.ok && !(m.slot == question.timeSlot && !m.number))
            AppendJsonString(o, text.View());
        else
            AppendJsonString(o, question.MistakeText(m));
        AppendAscii(o, ", \"message\": ");
        AppendText(o, m.message);
        o.push_back('}');
    }
    o.push_back(']');
}

void JsonlLines::AppendText(std::string& out, const QString& text)
{
    const auto found = fKnown.find(text.constData());
    if (found != fKnown.end() && found->second.text.size() == text.size()) {
        out.append(found->second.json);
        return;
    }
    const std::size_t start = out.size();
    AppendJsonString(out, text);
    // A text that nothing else holds dies with its question; a shared one lives on, and its data
    // cannot become another text's while it is kept here.
    constexpr std::size_t MostKnown = 256;
    if (!text.isDetached() && found == fKnown.end() && fKnown.size() < MostKnown)
        fKnown.emplace(text.constData(), Known{text, out.substr(start)});
}

void JsonlLines::Line(std::string& o, const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    AppendAscii(o, "{\"copy\": ");
    AppendInteger(o, place.copy);
    AppendAscii(o, ", \"exercise\": ");
    AppendInteger(o, place.exercise);
    AppendAscii(o, ", \"index\": ");
    AppendInteger(o, place.index);
    AppendAscii(o, ", \"seed\": ");
    AppendInteger(o, place.seed);
    AppendAscii(o, ", \"code\": ");
    AppendJsonString(o, question.Code());
    AppendAscii(o, ", \"gravity\": ");
    AppendJsonNumber(o, question.g);
    AppendAscii(o, ", \"fluid\": {\"name\": ");
    AppendText(o, question.fluid.Name);
    AppendAscii(o, ", \"density\": ");
    AppendInteger(o, std::llround(question.fluid.Density));
    AppendAscii(o, "}, \"statement\": ");
    AppendText(o, question.statement);
    AppendAscii(o, ", \"slots\": [");
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        const double value = question.values[std::size_t(k)];
        AppendAscii(o, k == 1 ? "{\"slot\": " : ", {\"slot\": ");
        AppendInteger(o, k);
        AppendAscii(o, ", \"caption\": ");
        AppendText(o, slot.caption);
        AppendAscii(o, ", \"unit\": ");
        AppendText(o, slot.unit);
        AppendAscii(o, ", \"captionVisible\": ");
        AppendBool(o, slot.captionVisible);
        AppendAscii(o, ", \"editVisible\": ");
        AppendBool(o, slot.editVisible);
        AppendAscii(o, ", \"unitVisible\": ");
        AppendBool(o, slot.unitVisible);
        AppendAscii(o, ", \"given\": ");
        AppendBool(o, question.Given(k));
        AppendAscii(o, ", \"value\": ");
        AppendJsonNumber(o, value);
        AppendAscii(o, ", \"text\": ");
        const TFixedText text = FormatValueText(value, question.separator);
        if (text.ok)
            AppendJsonString(o, text.View());
        else
            AppendJsonString(o, FormatValue(value, question.separator));
        AppendAscii(o, ", \"top\": ");
        AppendInteger(o, slot.editTop);
        o.push_back('}');
    }
    AppendAscii(o, "], \"solution\": [");
    for (qsizetype i = 0; i < question.steps.size(); ++i) {
        if (i > 0)
            AppendAscii(o, ", ");
        AppendJsonString(o, question.steps.at(i).Text);
    }
    AppendAscii(o, "]");
    if (fMistakes)
        AppendMistakes(o, question);
    AppendAscii(o, "}\n");
}

// ---- Lines written to the output while the next ones are made -----------------------------------

// One thread writes the full buffers to the output, in order, while the drawing thread fills the
// next one: the system's work of writing a file of some hundred megabytes no longer waits on the
// questions, nor they on it.
class JsonlWriter {
public:
    explicit JsonlWriter(QIODevice& out) : fOut(out), fThread([this] { Run(); }) { }
    ~JsonlWriter()
    {
        {
            const std::lock_guard lock(fMutex);
            fStopping = true;
        }
        fChanged.notify_all();
        fThread.join();
    }

    // Hands `lines` over to be written, and gives back an empty buffer with room; false once the
    // output has refused a write.
    bool Hand(std::string& lines)
    {
        std::unique_lock lock(fMutex);
        fChanged.wait(lock, [&] { return fFailed || !fFull; });
        if (fFailed)
            return false;
        std::swap(lines, fLines);
        fFull = true;
        lock.unlock();
        fChanged.notify_all();
        lines.clear();
        return true;
    }
    // Waits until what was handed over is written; false, with the reason, when the output refused it.
    bool Drain(QString& error)
    {
        std::unique_lock lock(fMutex);
        fChanged.wait(lock, [&] { return fFailed || !fFull; });
        error = fError;
        return !fFailed;
    }

private:
    void Run()
    {
        std::unique_lock lock(fMutex);
        for (;;) {
            fChanged.wait(lock, [&] { return fStopping || fFull; });
            if (!fFull)
                return;
            lock.unlock();
            const qint64 size = qint64(fLines.size());
            const bool written = fOut.write(fLines.data(), size) == size;
            lock.lock();
            fFull = false;
            if (!written && !fFailed) {
                fFailed = true;
                fError = fOut.errorString();
            }
            fChanged.notify_all();
        }
    }

    QIODevice& fOut;
    std::mutex fMutex;
    std::condition_variable fChanged;
    std::string fLines;  // being written while fFull
    bool fFull = false, fStopping = false, fFailed = false;
    QString fError;
    std::thread fThread;
};

JsonlSink::JsonlSink(QIODevice& out, bool mistakes, bool writerThread) : fOut(out), fLines(mistakes)
{
    fBuffer.reserve(std::size_t(FlushSize) + (64 << 10));
    if (writerThread && std::thread::hardware_concurrency() > 1)
        fWriter = std::make_unique<JsonlWriter>(out);
}

JsonlSink::~JsonlSink() = default;

bool JsonlSink::BeginCopy(int, std::uint32_t)
{
    return true;
}

bool JsonlSink::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    fLines.Line(fBuffer, place, question, slots);
    return fBuffer.size() < std::size_t(FlushSize) || Flush();
}

bool JsonlSink::EndCopy()
{
    return true;
}

bool JsonlSink::Flush()
{
    if (fWriter) {
        if (fBuffer.empty() || fWriter->Hand(fBuffer)) {
            if (fBuffer.capacity() < std::size_t(FlushSize))
                fBuffer.reserve(std::size_t(FlushSize) + (64 << 10));
            return true;
        }
        fWriter->Drain(fError);
        return false;
    }
    if (fBuffer.empty())
        return true;
    if (fOut.write(fBuffer.data(), qint64(fBuffer.size())) != qint64(fBuffer.size())) {
        fError = fOut.errorString();
        return false;
    }
    fBuffer.clear();  // keeps its room for the next lines
    return true;
}

bool JsonlSink::Finish()
{
    return Flush() && (!fWriter || fWriter->Drain(fError));
}
