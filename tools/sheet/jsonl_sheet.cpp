// Writing each question as one line of JSON, straight from the question's value.
#include "tools/sheet/jsonl_sheet.h"

#include "core/slots.h"

#include <charconv>
#include <cmath>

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

JsonlSink::JsonlSink(QIODevice& out, bool mistakes) : fOut(out), fMistakes(mistakes)
{
    fBuffer.reserve(std::size_t(FlushSize) + (64 << 10));
}

void JsonlSink::AppendMistakes(const TQuestion& question)
{
    std::string& o = fBuffer;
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
        AppendText(m.message);
        o.push_back('}');
    }
    o.push_back(']');
}

void JsonlSink::AppendText(const QString& text)
{
    const auto found = fKnown.find(text.constData());
    if (found != fKnown.end() && found->second.text.size() == text.size()) {
        fBuffer.append(found->second.json);
        return;
    }
    const std::size_t start = fBuffer.size();
    AppendJsonString(fBuffer, text);
    // A text that nothing else holds dies with its question; a shared one lives on, and its data
    // cannot become another text's while it is kept here.
    constexpr std::size_t MostKnown = 256;
    if (!text.isDetached() && found == fKnown.end() && fKnown.size() < MostKnown)
        fKnown.emplace(text.constData(), Known{text, fBuffer.substr(start)});
}

bool JsonlSink::BeginCopy(int, std::uint32_t)
{
    return true;
}

bool JsonlSink::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    std::string& o = fBuffer;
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
    AppendText(question.fluid.Name);
    AppendAscii(o, ", \"density\": ");
    AppendInteger(o, std::llround(question.fluid.Density));
    AppendAscii(o, "}, \"statement\": ");
    AppendText(question.statement);
    AppendAscii(o, ", \"slots\": [");
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        const double value = question.values[std::size_t(k)];
        AppendAscii(o, k == 1 ? "{\"slot\": " : ", {\"slot\": ");
        AppendInteger(o, k);
        AppendAscii(o, ", \"caption\": ");
        AppendText(slot.caption);
        AppendAscii(o, ", \"unit\": ");
        AppendText(slot.unit);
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
        AppendMistakes(question);
    AppendAscii(o, "}\n");
    return o.size() < std::size_t(FlushSize) || Flush();
}

bool JsonlSink::EndCopy()
{
    return true;
}

bool JsonlSink::Flush()
{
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
    return Flush();
}
