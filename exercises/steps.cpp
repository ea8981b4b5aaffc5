// Writing the lines of a worked solution.
#include "exercises/steps.h"

QString Fill(const QString& pattern, std::initializer_list<QString> pieces)
{
    const QList<QString> list(pieces);
    QString text;
    text.reserve(pattern.size() + 16 * qsizetype(list.size()));
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' && pattern.at(i + 1) <= u'9') {
            text += list.at(pattern.at(i + 1).unicode() - u'1');
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString WithUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + u' ' + unit;
}

void TSteps::Add(const QString& law, std::initializer_list<QString> chain, QList<int> slots)
{
    QString text = law.isEmpty() ? QString() : law + u" : "_s;
    bool first = true;
    for (const QString& piece : chain) {
        if (!first)
            text += u" = "_s;
        text += piece;
        first = false;
    }
    fSteps.append({text, std::move(slots)});
}

void TSteps::AddFlow(
    const QString& law, const QString& relation, double d, double speed, double litres, QList<int> slots)
{
    Add(law,
        {relation, Fill(u"π × (%1)² / 4 × %2"_s, {Milli(d), N(speed)}), WithUnit(Milli(litres), u"m³/s"_s),
            WithUnit(N(litres), u"L/s"_s)},
        std::move(slots));
}
