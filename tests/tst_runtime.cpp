// SPDX-License-Identifier: GPL-3.0-or-later
// The shared random generator, number texts and the text-to-double conversion.
#include "platform/application.h"
#include "platform/runtime.h"
#include "tests/support/fixture.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// x with d decimals, from every digit of its exact binary value (the C library writes them all
// when asked for enough), the last one kept rounded half away from zero.
QString ExactFixed(double x, int d, QChar separator)
{
    // Room for the longest case: the largest double has 309 integer digits, and with the point,
    // 1100 decimals and the final NUL that makes 1411 characters. The smallest double needs 1074
    // decimals, so 1100 hold any finite value in full and snprintf itself rounds nothing.
    std::vector<char> buffer(1500);
    std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(x));
    const std::string exact(buffer.data());
    const std::size_t point = exact.find('.');
    // Integer digits and the d kept decimals, joined without the point so that a carry can run
    // through both parts.
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, std::size_t(d));
    // The digits are exact, so the first dropped one settles the rounding by itself. With two
    // decimals 0.125 keeps 012, drops a 5 and becomes 013, while 2.675 is stored as 2.67499… and
    // stays 267.
    if (exact[point + 1 + std::size_t(d)] >= '5') {
        std::size_t i = kept.size();
        // Carry: trailing nines turn to zeros and the digit before them goes up by one. When every
        // digit was a nine a 1 is put in front, so 9.5 with no decimals goes from 9 to 0 to 10.
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    QString text = QString::fromLatin1(kept.data(), qsizetype(kept.size()));
    // Counted from the end, since a carry may have added a digit in front but never changes the
    // number of decimals.
    if (d > 0)
        text.insert(text.size() - d, separator);
    // The test is on x, not on the rounded digits: -0.004 with two decimals keeps its minus, while
    // negative zero gets none.
    if (std::signbit(x) && x != 0)
        text.prepend(u'-');
    return text;
}

}  // namespace

// Qt Test runs each private slot as a test, in the order declared; a slot ending in _data fills
// the rows for the slot of the same name, which then runs once per row. RandSeed and Draw work on
// one shared generator, so a test that relies on given draws seeds it first. Tests that read or
// write number texts set their separators themselves, by a SeparatorScope or an argument.
class TestRuntime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawIsTheScaledMersenneOutput()
    {
        // Same seed on both sides, then one reference output per Draw: a Draw that took two
        // outputs, or none, would put every later comparison out of step.
        std::mt19937 reference(12345u);
        RandSeed(12345u);
        for (int n : {1, 2, 3, 6, 11, 101, 901, 1 << 30}) {
            const std::uint32_t u = std::uint32_t(reference());
            // The high half of the 64-bit product maps the output onto 0 to n-1: an output of 2^31
            // with n = 6 gives 3. Both factors must be widened first, as the product does not fit
            // in 32 bits.
            QCOMPARE(Draw(n), int((std::uint64_t(u) * std::uint64_t(n)) >> 32));
        }
    }

    // A generator that skips far ahead lands where stepping through every output would: just below
    // and above the length from which it jumps rather than steps, on either side of a block of
    // the twister's state, and from a generator that has drawn already.
    void skipLandsWhereSteppingDoes_data()
    {
        QTest::addColumn<quint64>("before");
        QTest::addColumn<quint64>("outputs");
        // The twister's state is 624 words, hence 623 to 625; 700 outputs drawn before put the
        // start inside the second block.
        for (quint64 outputs : {0ull, 1ull, 623ull, 624ull, 625ull, 9999999ull, 10000000ull, 10000001ull, 12345678ull})
            for (quint64 before : {0ull, 1ull, 700ull})
                QTest::newRow(qPrintable(u"%1 after %2"_s.arg(outputs).arg(before))) << before << outputs;
    }
    void skipLandsWhereSteppingDoes()
    {
        QFETCH(quint64, before);
        QFETCH(quint64, outputs);
        std::mt19937 reference(4294967295u);
        TRandom random(4294967295u);
        for (quint64 i = 0; i < before; ++i) {
            const std::uint32_t u = std::uint32_t(reference());
            // With n = 2^30 the draw is the output shifted right by two, so a comparison sees 30
            // of its 32 bits.
            QCOMPARE(random.Draw(1 << 30), int((std::uint64_t(u) << 30) >> 32));
        }
        reference.discard(outputs);
        random.Skip(outputs);
        // Taken counts outputs drawn and skipped alike: 700 before and 624 skipped make 1324.
        QCOMPARE(random.Taken(), before + outputs);
        // A thousand draws go past one whole block of 624, so the state is also regenerated at
        // least once after the skip.
        for (int i = 0; i < 1000; ++i) {
            const std::uint32_t u = std::uint32_t(reference());
            QCOMPARE(random.Draw(1 << 30), int((std::uint64_t(u) << 30) >> 32));
        }
    }

    void drawStaysInRange()
    {
        RandSeed(7u);
        for (int i = 0; i < 10000; ++i) {
            const int v = Draw(3);
            QVERIFY(v >= 0 && v < 3);
        }
        // No value lies in an empty range, so Draw(0) must throw rather than return 0.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Draw(0));
    }

    void sameSeedSameSequence()
    {
        RandSeed(99u);
        // Braced initialisers are evaluated from left to right, so the array holds the draws in
        // the order they were made.
        const int a[] = {Draw(1000), Draw(1000), Draw(1000)};
        RandSeed(99u);
        const int b[] = {Draw(1000), Draw(1000), Draw(1000)};
        QVERIFY(std::equal(std::begin(a), std::end(a), std::begin(b)));
    }

    void scriptedDrawsComeFirstThenTheGenerator()
    {
        RandSeed(5u);
        const int first = Draw(50);
        RandSeed(5u);
        {
            ScriptedDraws draws{2, 49};
            QCOMPARE(Draw(3), 2);
            QCOMPARE(Draw(50), 49);
            QCOMPARE(draws.Remaining(), 0);
            // Equal to the first draw after the seed: the two scripted values used up no output of
            // the generator.
            QCOMPARE(Draw(50), first);
        }
        {
            // A scripted value must fit the range asked for; 3 is just past the end of Draw(3),
            // which refuses it instead of returning it.
            ScriptedDraws draws{3};
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, Draw(3));
        }
    }

    void strToFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << u"42"_s << 42.0;
        QTest::newRow("comma") << u"2,718"_s << 2.718;
        QTest::newRow("blanks around") << u"  0,25 \t"_s << 0.25;
        QTest::newRow("negative") << u"-3,5"_s << -3.5;
        QTest::newRow("plus sign") << u"+7"_s << 7.0;
        QTest::newRow("no fraction digits") << u"5,"_s << 5.0;
        QTest::newRow("no integer digits") << u",5"_s << 0.5;
        QTest::newRow("exponent") << u"1e-3"_s << 0.001;
        QTest::newRow("exponent with fraction") << u"2,5E+2"_s << 250.0;
        // Too small for a double is accepted as zero, whereas too large, 1e400, is among the
        // refused texts.
        QTest::newRow("tiny underflows to zero") << u"1e-400"_s << 0.0;
        QTest::newRow("long zeros") << QString(5000, u'0') + u"1"_s << 1.0;
        // The exponent does not fit in 32 bits, yet the digits before it are zero, so the value is
        // zero and not an overflow.
        QTest::newRow("huge exponent of zero") << u"0e999999999999999999"_s << 0.0;
    }
    void strToFloat()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        SeparatorScope comma(u',', u' ');
        // QCOMPARE allows doubles a tiny relative difference, but none against zero: the rows
        // expecting 0.0 need exactly zero.
        QCOMPARE(StrToFloat(text), value);
    }

    void strToFloatRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("point with a comma locale") << u"1.5"_s;
        // Blanks are accepted around a number, not inside it.
        QTest::newRow("thousands separator") << u"1 000"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << u"   "_s;
        QTest::newRow("sign only") << u"-"_s;
        QTest::newRow("separator only") << u","_s;
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("trailing garbage") << u"12x"_s;
        QTest::newRow("two separators") << u"1,2,3"_s;
        QTest::newRow("exponent without digits") << u"1e"_s;
        QTest::newRow("overflow") << u"1e400"_s;
        QTest::newRow("infinity word") << u"inf"_s;
        QTest::newRow("nan word") << u"nan"_s;
        QTest::newRow("hex") << u"0x10"_s;
        // The length is given because fromUtf16 would otherwise stop at the NUL and leave a valid
        // "1".
        QTest::newRow("NUL inside") << QString::fromUtf16(u"1\u0000"
                                                          u"2",
            3);
        QTest::newRow("arabic digits") << u"١٢"_s;
        QTest::newRow("double sign") << u"--1"_s;
    }
    void strToFloatRefuses()
    {
        QFETCH(QString, text);
        SeparatorScope comma(u',', u' ');
        // A value no row could produce by chance, to show that a refusal leaves the caller's
        // variable untouched.
        double value = 123;
        QVERIFY(!TryStrToFloat(text, value));
        QCOMPARE(value, 123.0);
        try {
            StrToFloat(text);
            QFAIL("no error raised");
        } catch (const EConvertError& e) {
            // The text is quoted as it was passed, blanks included: the row of three blanks
            // expects all three between the quotes.
            QCOMPARE(e.Message(), u'"' + text + u"\" is an invalid float"_s);
        }
    }

    // A long text is quoted cut in the message, so that the report stays a few lines high.
    void strToFloatQuotesALongTextCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString forty = u"x"_s.repeated(40);
        QTest::newRow("forty characters, whole") << forty << forty;
        QTest::newRow("forty-one, cut") << forty + u"y"_s << forty + u"…"_s;
        // Only digits, but 400 nines exceed the largest double, about 1.8e308, so the text is
        // refused and then cut like the others.
        QTest::newRow("long overflow") << u"9"_s.repeated(400) << u"9"_s.repeated(40) + u"…"_s;
        // The repeated phrase is 21 characters long, so the cut falls 19 into the second copy; the
        // blank that ends those 40 stays before the ellipsis.
        QTest::newRow("pasted page") << u"Débit Q = 12,5 L/s ; "_s.repeated(600)
                                     << u"Débit Q = 12,5 L/s ; Débit Q = 12,5 L/s "_s + u"…"_s;
        // Characters outside the basic plane count once and are never split.
        QTest::newRow("pairs, whole") << u"🙂"_s.repeated(40) << u"🙂"_s.repeated(40);
        // The fortieth character is a surrogate pair, units 40 and 41 of the string. Cutting at 40
        // units would leave half of it.
        QTest::newRow("pair across the cut")
            << u"x"_s.repeated(39) + u"🙂🙂"_s << u"x"_s.repeated(39) + u"🙂…"_s;
        // A high surrogate with no low one after it counts as one character, and the y that
        // follows must not be taken for its other half.
        QTest::newRow("lone surrogate at the cut")
            << u"x"_s.repeated(39) + QChar(0xD83D) + u"yz"_s << u"x"_s.repeated(39) + QChar(0xD83D) + u"…"_s;
    }
    void strToFloatQuotesALongTextCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        SeparatorScope comma(u',', u' ');
        try {
            StrToFloat(text);
            QFAIL("no error raised");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), u'"' + quoted + u"\" is an invalid float"_s);
        }
    }

    void strToFloatWithPointSeparator()
    {
        // The two separators trade places, so the text accepted under the comma is refused here
        // and the other way round.
        SeparatorScope point(u'.', u',');
        QCOMPARE(StrToFloat(u"1.5"_s), 1.5);
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(u"1,5"_s));
    }

    void floatTexts()
    {
        SeparatorScope comma(u',', u' ');
        // Whole numbers come out without grouping, though the scope sets a blank as second
        // separator, and keep their own final zeros.
        QCOMPARE(FloatToStr(1000), u"1000"_s);
        QCOMPARE(FloatToStr(700), u"700"_s);
        QCOMPARE(FloatToStr(0.1), u"0,1"_s);
        QCOMPARE(FloatToStrFixed(1.5, 2), u"1,50"_s);
        QCOMPARE(FloatToStrFixed(-0.004, 2), u"-0,00"_s);
    }

    // The fixed-point texts, written by Qt's routine, are those the program has always written:
    // the exact binary value rounded at the last decimal, exact halves away from zero, a minus
    // sign kept on a negative value that rounds to zero, no grouping, the separator given. Over
    // values of every size, with each separator.
    void fixedTextsRoundTheExactValue_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(u',');
        QTest::newRow("point") << QChar(u'.');
        QTest::newRow("Arabic separator") << QChar(u'\u066B');
        QTest::newRow("middle dot") << QChar(u'\u00B7');
    }
    void fixedTextsRoundTheExactValue()
    {
        QFETCH(QChar, separator);
        // A fixed seed, so that a failing value comes back on the next run.
        std::mt19937_64 random(20261220);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> magnitude(-12, 17), digits(0, 9);
        // A failed QCOMPARE returns from the lambda only, not from the test; the loop below
        // therefore has to ask whether the test has failed.
        auto check = [&](double x, int d) { QCOMPARE(FloatToStrFixed(x, d, separator), ExactFixed(x, d, separator)); };
        for (int i = 0; i < 20000; ++i) {
            const double x = (unit(random) - 0.5) * std::pow(10.0, magnitude(random));
            const int d = digits(random);
            check(x, d);
            // Values one or two decimals from a half of the last digit, where rounding is decided.
            const double scale = std::pow(10.0, d);
            // For x = 3.2 and no decimals this is 3.5, which rounds to 4, and its neighbour
            // towards zero rounds to 3. With decimals the half is seldom exact in binary: 1.234
            // with two gives 1.235, stored slightly to one side, and that side decides.
            const double half = (std::round(x * scale) + 0.5) / scale;
            check(half, d);
            check(std::nextafter(half, 0.0), d);
            // Seventeen significant digits are enough to identify a double, so the message is
            // sufficient to reproduce the case.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"%1 with %2 decimals"_s.arg(x, 0, 'g', 17).arg(d)));
        }
        // Exact halves, signed zeros, the smallest and the largest.
        const double edges[] = {0.125, -0.125, 2.5, -2.5, 0.0625, 1.0005, 2.675, 0.0, -0.0, -0.004, 1e-300, -1e-300,
            5e-324, -5e-324, 0.5, -0.5, 4503599627370495.5, 9007199254740991.0, 9007199254740992.0, -9007199254740993.0,
            1e21, 123456789012345678.0, std::numeric_limits<double>::max()};
        for (double x : edges)
            for (int d = 0; d <= 12; ++d)
                check(x, d);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("rounded");
        // Halves go to the even neighbour, unlike in the fixed texts, where they go away from
        // zero: 12.5 gives 12 and 13.5 gives 14.
        QTest::newRow("12.5") << 12.5 << 12.0;
        QTest::newRow("13.5") << 13.5 << 14.0;
        QTest::newRow("37.5") << 37.5 << 38.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("66.67") << 66.666666 << 67.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, x);
        QFETCH(double, rounded);
        QCOMPARE(RoundHalfEven(x), rounded);
    }

    void replaceFirst()
    {
        QCOMPARE(ReplaceFirst(u"par 4 et par 4"_s, u"par 4"_s, u"par 2"_s), u"par 2 et par 4"_s);
        QCOMPARE(ReplaceFirst(u"Pression P1"_s, u"1"_s, u"₁"_s), u"Pression P₁"_s);
        // The search minds case, and a text without a match comes back unchanged.
        QCOMPARE(ReplaceFirst(u"abc"_s, u"B"_s, u"x"_s), u"abc"_s);
        // An empty search text replaces nothing; it does not count as found at the start, which
        // would give "xabc".
        QCOMPARE(ReplaceFirst(u"abc"_s, QString(), u"x"_s), u"abc"_s);
    }

    // The reports say in French what happened and what happens next; none offers to end the
    // program.
    void errorReportText()
    {
        // The message has no full stop and the report adds one; the message that already ends in
        // one, checked below, must not get a second.
        const TErrorReport report = ErrorReport(u"Plus de mémoire"_s, false, nullptr);
        QCOMPARE(report.kind, TErrorReport::Kind::Unexpected);
        QCOMPARE(report.title, u"Erreur"_s);
        QCOMPARE(report.text,
            u"Plus de mémoire.\n\nL’opération en cours s’est arrêtée à cette erreur\u00a0; la fenêtre reste utilisable."_s);
        QVERIFY(ErrorReport(u"Fait."_s, false, nullptr).text.startsWith(u"Fait.\n\n"_s));
        // A conversion that no field was being read for is unexpected too.
        QCOMPARE(ErrorReport(u"x"_s, true, nullptr).kind, TErrorReport::Kind::Unexpected);
    }

    void dispatchReportsAndContinues()
    {
        // Declared before the first Dispatch so that it is there to record both errors.
        ReportRecorder reports;
        bool after = false;
        // An exception of the program's own and a standard one must both stop inside Dispatch; if
        // either escaped, the test would end before the third call sets the flag.
        Application.Dispatch([] { throw EConvertError(u"bad"_s); });
        Application.Dispatch([] { throw std::runtime_error("plain"); });
        Application.Dispatch([&] { after = true; });
        QVERIFY(after);
        QCOMPARE(reports.errors.size(), 2);
        QCOMPARE(reports.LastMessage(), u"plain."_s);
    }
};

// Runs without a GUI application object. The moc output is included after it because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
