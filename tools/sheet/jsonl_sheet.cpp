// Writing each question as one line of JSON, straight from the question's value.
#include "tools/sheet/jsonl_sheet.h"

#include "core/slots.h"

#include <charconv>
#include <cmath>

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

// The typical mistakes of the asked slots: each one's kind, value, text as a learner would type
// it and message.
void AppendMistakes(std::string& out, const TQuestion& question)
{
    AppendAscii(out, ", \"mistakes\": [");
    for (qsizetype i = 0; i < question.mistakes.size(); ++i) {
        const TMistake& m = question.mistakes.at(i);
        AppendAscii(out, i > 0 ? ", {\"slot\": " : "{\"slot\": ");
        AppendInteger(out, m.slot);
        AppendAscii(out, ", \"kind\": \"");
        AppendAscii(out, m.kind);  // plain ASCII words
        AppendAscii(out, "\", \"value\": ");
        AppendJsonNumber(out, m.value);
        AppendAscii(out, ", \"text\": ");
        AppendJsonString(out, question.MistakeText(m));
        AppendAscii(out, ", \"message\": ");
        AppendJsonString(out, m.message);
        out.push_back('}');
    }
    out.push_back(']');
}

}  // namespace

void AppendJsonString(std::string& out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    auto escape16 = [&](char16_t u) {
        const char e[] = {'\\', 'u', hex[(u >> 12) & 15], hex[(u >> 8) & 15], hex[(u >> 4) & 15], hex[u & 15]};
        out.append(e, sizeof e);
    };
    out.push_back('"');
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A run of characters that JSON takes as they are goes in at once.
        qsizetype end = i;
        while (end < n && text[end].unicode() >= 0x20 && text[end].unicode() < 0x80 && text[end] != u'"'
            && text[end] != u'\\')
            ++end;
        if (end > i) {
            const std::size_t at = out.size();
            out.resize(at + std::size_t(end - i));
            for (qsizetype j = i; j < end; ++j)
                out[at + std::size_t(j - i)] = char(text[j].unicode());
            i = end - 1;
            continue;
        }
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            switch (u) {
            case u'"': out.append("\\\""); break;
            case u'\\': out.append("\\\\"); break;
            case u'\n': out.append("\\n"); break;
            case u'\r': out.append("\\r"); break;
            case u'\t': out.append("\\t"); break;
            case u'\b': out.append("\\b"); break;
            case u'\f': out.append("\\f"); break;
            default:
                if (u < 0x20)
                    escape16(u);
                else
                    out.push_back(char(u));
            }
        } else if (u < 0x800) {
            out.push_back(char(0xC0 | (u >> 6)));
            out.push_back(char(0x80 | (u & 0x3F)));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t c = QChar::surrogateToUcs4(u, text[++i].unicode());
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (QChar::isSurrogate(u)) {
            // A lone half of a pair has no UTF-8 form; JSON can still carry it escaped.
            escape16(u);
        } else {
            out.push_back(char(0xE0 | (u >> 12)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(char(0x80 | (u & 0x3F)));
        }
    }
    out.push_back('"');
}

void AppendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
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

JsonlSink::JsonlSink(QIODevice& out) : fOut(out)
{
    fBuffer.reserve(std::size_t(FlushSize) + (64 << 10));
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
    AppendJsonString(o, question.fluid.Name);
    AppendAscii(o, ", \"density\": ");
    AppendInteger(o, std::llround(question.fluid.Density));
    AppendAscii(o, "}, \"statement\": ");
    AppendJsonString(o, question.statement);
    AppendAscii(o, ", \"slots\": [");
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        const double value = question.values[std::size_t(k)];
        AppendAscii(o, k == 1 ? "{\"slot\": " : ", {\"slot\": ");
        AppendInteger(o, k);
        AppendAscii(o, ", \"caption\": ");
        AppendJsonString(o, slot.caption);
        AppendAscii(o, ", \"unit\": ");
        AppendJsonString(o, slot.unit);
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
    AppendMistakes(o, question);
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
